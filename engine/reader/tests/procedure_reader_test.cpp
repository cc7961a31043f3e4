// The procedure reader, its asked output and its wording checks, on small
// procedures made for each case.

#include "engine/reader/procedure_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/units.hpp"
#include "engine/reader/asked_output.hpp"
#include "engine/reader/procedure_checks.hpp"
#include "reader_fixture.hpp"

namespace torven::reader {
namespace {

using Texts = std::vector<std::string>;

// Builds a procedure input. Inputs are required unless stated otherwise, and choices are given
// only for choice-type inputs.
model::ProcedureInput in(std::string symbol, std::string kind, std::string type,
                         std::string meaning, bool required = true, Texts choices = {}) {
  model::ProcedureInput i;
  i.symbol = std::move(symbol);
  i.kind = std::move(kind);
  i.type = std::move(type);
  i.meaning = std::move(meaning);
  i.required = required;
  i.choices = std::move(choices);
  return i;
}

// Builds an output with only its symbol and meaning set; the other two fields are left empty.
model::ProcedureOutput out(std::string symbol, std::string meaning) {
  return {std::move(symbol), "", std::move(meaning), std::nullopt};
}

// When no primary output is given, the first output's symbol becomes the primary. A procedure with
// no outputs keeps an empty primary.
model::Procedure proc(std::string key, std::string name, std::vector<model::ProcedureInput> inputs,
                      std::vector<model::ProcedureOutput> outputs, std::string primary = "") {
  model::Procedure p;
  p.key = std::move(key);
  p.name = std::move(name);
  p.inputs = std::move(inputs);
  p.outputs = std::move(outputs);
  p.primary = primary.empty() && !p.outputs.empty() ? p.outputs[0].symbol : std::move(primary);
  return p;
}

// The kind's dimension comes from parsing its unit. The unit must parse, since value() is taken on
// the result.
model::QuantityKind kind(std::string name, std::string unit) {
  model::QuantityKind k;
  k.name = std::move(name);
  k.unit = std::move(unit);
  k.dim = model::parse_unit(k.unit).value().dims;
  return k;
}

struct Fixture {
  model::ModelPack pack;
  index::QuestionIndex index;
};

// Built once, on first use, and shared by every test that calls it. The index is built after all
// procedures are pushed, so every procedure is indexed.
const Fixture& fixture() {
  static const Fixture f = [] {
    Fixture f;
    for (auto k : {kind("resistance", "ohm"), kind("length", "m"), kind("speed", "m/s"),
                   kind("mass", "kg"), kind("ratio", "1"), kind("count", "1")})
      f.pack.kinds.emplace(k.name, k);
    // The tau symbol belongs to another capability, so a question that writes "tau" can be checked
    // as counted unread. The name also gives RC as an acronym the question-wording checks refer
    // to.
    model::Relation rc;
    rc.key = "rc_circuit";
    rc.name = "RC circuit time constant";
    rc.symbols = {{"tau", "time", "plain", "any", "time constant", std::nullopt, std::nullopt,
                   std::nullopt, false, false}};
    f.pack.relations.push_back(rc);
    auto& ps = f.pack.procedures;
    ps.push_back(proc("resistors", "Two resistors in series and in parallel",
                      {in("r1", "resistance", "number", "first resistance"),
                       in("r2", "resistance", "number", "second resistance")},
                      {out("rs", "series equivalent"), out("rp", "parallel equivalent")}));
    // One input of each type: integer, number, choice, text and boolean. There is also an optional
    // ratio, q, for the percentage and optional-input cases.
    ps.push_back(
        proc("shares", "Shares of a count",
             {in("n", "count", "integer", "number of trials"),
              in("p", "ratio", "number", "percentage of successes"),
              in("q", "ratio", "number", "loss share", false),
              in("mode", "", "choice", "mode", false, {"fast", "slow exact"}),
              in("label", "", "text", "label", false), in("flag", "", "boolean", "flag", true)},
             {out("k", "expected successes")}));
    ps.push_back(
        proc("series_stats", "Statistics of a data series",
             {in("x", "", "vector", "data values"), in("w", "", "vector", "weights", false)},
             {out("mean", "mean value")}));
    ps.push_back(
        proc("grid", "Grid sums",
             {in("m", "", "matrix", "grid of values"), in("x", "", "vector", "row weights")},
             {out("total_sum", "total sum")}));
    // A single required pure input whose meaning, "n", is its symbol. This is the shape the lone
    // number rule needs.
    ps.push_back(proc("lone", "Lone count",
                      {in("n", "", "integer", "n"), in("a", "", "number", "angle", false)},
                      {out("y", "doubled")}));
    // ke, pe and data_sum share their inputs and output and differ only in key and name. That
    // makes each a sibling of the others for the wording checks.
    ps.push_back(proc("ke", "Kinetic energy",
                      {in("m", "mass", "number", "mass"), in("v", "speed", "number", "speed")},
                      {out("E", "energy")}));
    ps.push_back(proc("pe", "Potential energy",
                      {in("m", "mass", "number", "mass"), in("v", "speed", "number", "speed")},
                      {out("E", "energy")}));
    ps.push_back(proc("data_sum", "Data sum",
                      {in("m", "mass", "number", "mass"), in("v", "speed", "number", "speed")},
                      {out("E", "energy")}));
    f.index = index::build_index(f.pack);
    return f;
  }();
  return f;
}

// The key must exist in the fixture, because the found procedure is dereferenced without a check.
const model::Procedure& procedure(std::string_view key) {
  return *model::find_relation(fixture().pack.procedures, key);
}

Reading read(std::string_view key, std::string_view question) {
  return read_as_procedure(fixture().pack, fixture().index, procedure(key),
                           index::normalize_question(question));
}

bool has_doubt(const Reading& r, std::string_view doubt) {
  return std::find(r.doubts.begin(), r.doubts.end(), doubt) != r.doubts.end();
}

const StatedValue* value(const Reading& r, std::string_view symbol) {
  for (const auto& [name, v] : r.values)
    if (name == symbol) return &v;
  return nullptr;
}

base::Json json(std::string_view text) {
  return base::parse_json(text).value();
}

// Naming the output "final velocity" sets the target v and gives own_score 3.5. The score stays 0
// because read_as_procedure receives no rank score.
TEST(ProcedureReader, ConstantAccelerationExample) {
  const model::ModelPack& pack = testing::fixture_pack();
  const Reading r = read_as_procedure(
      pack, testing::fixture_index(), *model::find_relation(pack.procedures, "suvat"),
      index::normalize_question("u = 4 m/s, a = 2 m/s^2, t = 5 s. What is the final velocity?"));
  EXPECT_EQ(r.capability, "suvat");
  EXPECT_EQ(r.values, (StatedValues{{"u", StatedValue::text("4 m/s")},
                                    {"a", StatedValue::text("2 m/s^2")},
                                    {"t", StatedValue::text("5 s")}}));
  EXPECT_TRUE(r.needs.empty());
  EXPECT_EQ(r.unread, 0u);
  EXPECT_EQ(r.target, "v");
  EXPECT_EQ(r.own_score, 3.5f);
  EXPECT_EQ(r.score, 0.0f);
  EXPECT_TRUE(r.doubts.empty()) << r.doubts.front();
}

TEST(ProcedureReader, WrittenValues) {
  // When an input is written twice, the later value wins and a doubt is raised. The units were
  // used, so nothing is counted unread.
  Reading r = read("resistors", "r1 = 6 ohm and r1 = 4 ohm");
  EXPECT_EQ(*value(r, "r1"), StatedValue::text("4 ohm"));
  EXPECT_TRUE(has_doubt(r, "r1 is given twice"));
  EXPECT_EQ(r.unread, 0u);  // the units were used
  r = read("resistors", "r1 = 6, r2 = 3 ohm");
  EXPECT_EQ(value(r, "r1"), nullptr);
  EXPECT_TRUE(has_doubt(r, "r1 needs a unit of its kind"));
  EXPECT_EQ(*value(r, "r2"), StatedValue::text("3 ohm"));
  EXPECT_EQ(read("resistors", "r1 =").unread, 0u);  // two tokens: no scan

  // With "=", 20 % becomes the number 0.2. The integer input n, written with a unit, is rejected.
  r = read("shares", "n = 6 m and p = 20 %");
  EXPECT_TRUE(has_doubt(r, "n is a pure number, but a unit is written after it"));
  EXPECT_EQ(*value(r, "p"), StatedValue::number(0.2));
  EXPECT_EQ(r.unread, 1u);  // the 6 m goes to the number stage and finds no input
  // A value written with "=" is stored as a number even for an integer input. Choice and text
  // inputs keep their text.
  r = read("shares", "n = 7, mode = fast. label: blue");
  EXPECT_EQ(*value(r, "n"), StatedValue::number(7));  // written values are numbers
  EXPECT_EQ(*value(r, "mode"), StatedValue::text("fast"));
  EXPECT_EQ(*value(r, "label"), StatedValue::text("blue"));
  r = read("shares", "mode = fast car");
  EXPECT_EQ(*value(r, "mode"), StatedValue::text("fast"));  // the choice stage still finds it
  EXPECT_TRUE(has_doubt(r, "mode is written as an expression this reader does not read"));
  // A symbol of another capability: counted unread, kept from the numbers.
  r = read("shares", "tau = 5 and the number of trials is 8");
  EXPECT_EQ(r.unread, 1u);
  EXPECT_EQ(*value(r, "n"), StatedValue::integer(8));
  // A boolean input takes only a written list.
  r = read("shares", "flag = yes");
  EXPECT_EQ(std::count(r.needs.begin(), r.needs.end(), "flag"), 1);
  r = read("shares", "flag = [1]");
  EXPECT_EQ(*value(r, "flag"), StatedValue::json(json("[1]")));
}

TEST(ProcedureReader, ListsAndRuns) {
  // "1, 2 and 3" reads as one list. "1 and 2" is not a list, and both numbers count as unread. "1,
  // 2 and 3, 4" places nothing and leaves all four numbers unread.
  Reading r = read("series_stats", "the data values 1, 2 and 3");
  EXPECT_EQ(*value(r, "x"), StatedValue::json(json("[1, 2, 3]")));
  r = read("series_stats", "the data values 1 and 2");
  EXPECT_EQ(value(r, "x"), nullptr);
  EXPECT_EQ(r.unread, 2u);
  r = read("series_stats", "the data values 1, 2 and 3, 4");
  EXPECT_EQ(value(r, "x"), nullptr);
  EXPECT_EQ(r.unread, 4u);
  // List numbers keep their written text, such as 1.50 and 2e0. Only the leading-dot .5 is
  // rewritten as 0.5.
  r = read("series_stats", "the values 1.50, 2e0, .5");
  EXPECT_EQ(base::write_json(std::get<StatedValue::Json>(value(r, "x")->value).value),
            "[1.50,2e0,0.5]");
  // Each written pair raises its own doubt, so two pairs give the same doubt twice.
  r = read("series_stats", "(1, 2) and (3, 4)");
  EXPECT_EQ(std::count(r.doubts.begin(), r.doubts.end(),
                       "points written as pairs are read only by a documented form"),
            2);
  r = read("series_stats", "values [1, [2]] and weights [1, 2]");
  EXPECT_EQ(*value(r, "x"), StatedValue::json(json("[1, [2]]")));  // depth from the first element
  // Two lists matched to two list inputs by the words before them.
  r = read("series_stats", "weights [1, 2, 3] and data values [4, 5]");
  EXPECT_EQ(*value(r, "x"), StatedValue::json(json("[4, 5]")));
  EXPECT_EQ(*value(r, "w"), StatedValue::json(json("[1, 2, 3]")));
  // A flat list for a required matrix that comes first stays unplaced.
  r = read("grid", "[1, 2]");
  EXPECT_EQ(value(r, "m"), nullptr);
  EXPECT_EQ(r.unread, 1u);
  // A list in a question read as a procedure without list inputs.
  r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm [1, 2]");
  EXPECT_EQ(r.unread, 1u);
}

TEST(ProcedureReader, NumbersByWords) {
  // An integer input never takes 2.5, nor a percentage; a whole 3 is an integer.
  Reading r = read("shares", "2.5 trials");
  EXPECT_EQ(value(r, "n"), nullptr);
  r = read("shares", "20 % trials");
  EXPECT_EQ(value(r, "n"), nullptr);
  r = read("shares", "3 trials");
  EXPECT_EQ(*value(r, "n"), StatedValue::integer(3));
  // A percentage of an input meant as a percentage stays as written.
  r = read("shares", "a percentage of successes of 20 %");
  EXPECT_EQ(*value(r, "p"), StatedValue::number(20));
  r = read("shares", "a loss share of 20 %");
  EXPECT_EQ(*value(r, "q"), StatedValue::number(0.2));
  // An exponent is never a stated value.
  r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm, x^2");
  EXPECT_EQ(r.unread, 0u);
  r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm^2");  // ohm^2 is not a resistance
  EXPECT_TRUE(has_doubt(r, "r2 needs a unit of its kind"));
  EXPECT_EQ(r.unread, 1u);
  // The lone number rule: a single pure required input with a symbol-like meaning.
  r = read("lone", "double 7");
  EXPECT_EQ(*value(r, "n"), StatedValue::integer(7));
  // In "7 doubled" the word after the number describes the result, so the lone number rule does
  // not place the 7.
  r = read("lone", "7 doubled");
  EXPECT_EQ(value(r, "n"), nullptr);  // the words after it describe the result
  // Words around a value that describe a result.
  r = read("resistors", "series equivalent 6 ohm first");
  EXPECT_TRUE(has_doubt(r, "the words before 6 describe a result, not r1")) << r.doubts.size();
}

TEST(ProcedureReader, ChoicesAndOptionalInputs) {
  // "slow and exact" does not match the choice "slow exact", which must appear as written. Writing
  // two choices raises a doubt instead of picking one.
  Reading r = read("shares", "run it slow and exact please");
  EXPECT_EQ(value(r, "mode"), nullptr);
  r = read("shares", "run it slow exact");
  EXPECT_EQ(*value(r, "mode"), StatedValue::text("slow exact"));
  r = read("shares", "fast or slow exact");
  EXPECT_TRUE(has_doubt(r, "several values of mode are written"));
  // "loss" is a word of the optional input q's meaning, and q gets no value, so the question is
  // flagged.
  r = read("shares", "what about the loss?");
  EXPECT_TRUE(
      has_doubt(r, "the question mentions 'loss' of the optional input q, which is not read"));
}

TEST(ProcedureReader, TargetAndOwnScore) {
  // With no output named there is no target and own_score stays 0. A bare list of written values
  // is flagged as asking for the symbol r1.
  Reading r = read("resistors", "r1 = 6 ohm and r2 = 3 ohm. How far is it?");
  EXPECT_FALSE(r.target.has_value());
  EXPECT_EQ(r.own_score, 0.0f);
  EXPECT_TRUE(has_doubt(r, "the question does not name a result this capability gives"));
  r = read("resistors", "r1 = 6 ohm and r2 = 3 ohm");
  EXPECT_TRUE(has_doubt(r, "the asked quantity is written as the symbol 'r1'"));
  r = read("resistors", "Is it true that r1 = 6 ohm and r2 = 3 ohm?");
  EXPECT_TRUE(has_doubt(r, "the question does not say which quantity it asks for"));
  // Naming an output's meaning sets it as the target, gives own_score 3.5 and raises no doubts.
  r = read("resistors", "r1 = 6 ohm and r2 = 3 ohm. What is the series equivalent?");
  EXPECT_EQ(r.target, "rs");
  EXPECT_EQ(r.own_score, 3.5f);
  EXPECT_TRUE(r.doubts.empty()) << r.doubts.front();
  // The question names r1, which is an input of this procedure rather than a result, and that
  // raises a doubt.
  r = read("resistors", "r1 = 6 ohm and r2 = 3 ohm. What is the rs of the first resistance r1?");
  EXPECT_TRUE(has_doubt(r, "the asked quantity is the input r1"));
}

TEST(AskedOutput, ReadByForm) {
  const model::ModelPack& pack = testing::fixture_pack();
  const model::Procedure& suvat = *model::find_relation(pack.procedures, "suvat");
  // read_by_form picks the asked output from the question's form alone, or returns nullopt.
  auto form = [&](const model::Procedure& p, std::string_view q) {
    return read_by_form(p, index::normalize_question(q));
  };
  EXPECT_EQ(form(suvat, "What is v?"), "v");
  EXPECT_EQ(form(suvat, "What is the final velocity?"), "v");
  EXPECT_EQ(form(suvat, "How far does it travel?"), std::nullopt);
  EXPECT_EQ(form(suvat, "What is the displacement?"), "s");
  // The name fallback: the key word is the last head word of the name.
  EXPECT_EQ(form(procedure("resistors"), "What is the resistor?"), "rs");
  model::Procedure renamed = procedure("resistors");
  renamed.primary = "RS";  // no output has it, and there are two
  // The primary "RS" is not the symbol of any output, so with two outputs there is no answer. With
  // one output left, that output is returned.
  EXPECT_EQ(form(renamed, "What is the resistor?"), std::nullopt);
  renamed.outputs.pop_back();
  EXPECT_EQ(form(renamed, "What is the resistor?"), "rs");
  // Tie of two outputs.
  EXPECT_EQ(form(procedure("resistors"), "What is the equivalent?"), std::nullopt);
  EXPECT_EQ(form(procedure("resistors"), "What is the parallel equivalent?"), "rp");
  // Without a key word: the request sentence counts.
  EXPECT_EQ(form(procedure("resistors"), "What is a b, in parallel?"), std::nullopt);
  EXPECT_EQ(form(procedure("resistors"), "Which is parallel: x y?"), "rp");
  // No outputs.
  const model::Procedure none = proc("none", "Nothing", {}, {});
  EXPECT_EQ(form(none, "What is v?"), std::nullopt);
  EXPECT_EQ(form(none, "Which one?"), std::nullopt);
  // Form words: hyphen pieces, stop words and list nouns dropped.
  EXPECT_EQ(form_words({"x-ray", "the", "data", "set-up"}), (Texts{"x-ray", "x", "ray", "set-up"}));
  // Outputs can be found by a word of their meaning, as "velocity" finds index 0, or by their
  // symbol, as "s" finds index 1.
  EXPECT_EQ(outputs_named_by(suvat.outputs, "velocity"), (std::vector<std::size_t>{0}));
  EXPECT_EQ(outputs_named_by(suvat.outputs, "s"), (std::vector<std::size_t>{1}));
}

TEST(WordingChecks, ResultWordingAndSymbols) {
  // Asking for rp by its symbol sets the target but raises two doubts. One is that the question
  // never says "parallel"; the other is that it uses the symbol itself.
  Reading r = read("resistors", "What is rp for 6 ohm and 3 ohm?");
  EXPECT_EQ(r.target, "rp");
  EXPECT_TRUE(has_doubt(r, "the result is the 'parallel' one, which the question does not say"));
  EXPECT_TRUE(has_doubt(r, "the asked quantity is written as the symbol 'rp'"));
  r = read("resistors", "What is a/b?");
  EXPECT_TRUE(has_doubt(r, "the question asks about '/', which this capability does not mention"));
}

TEST(WordingChecks, RequestWordsAndAcronyms) {
  // Written in capitals, RC is an acronym this capability does not mention, so it is flagged.
  // Lowercase "rc" outside the request sentence is not flagged, but inside the request sentence it
  // is.
  Reading r =
      read("resistors", "For an RC pair, r1 = 6 ohm, r2 = 3 ohm. What is the series equivalent?");
  EXPECT_TRUE(has_doubt(r, "the question asks about 'rc', which this capability does not mention"));
  r = read("resistors", "For an rc pair, r1 = 6 ohm, r2 = 3 ohm. What is the series equivalent?");
  EXPECT_FALSE(
      has_doubt(r, "the question asks about 'rc', which this capability does not mention"));
  r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm. What is the rc series equivalent?");
  EXPECT_TRUE(has_doubt(r, "the question asks about 'rc', which this capability does not mention"));
  r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm. What is twice the series equivalent?");
  EXPECT_TRUE(
      has_doubt(r, "the question asks about 'twice', which this capability does not mention"));
  // "LC2" counts as an acronym. "Lc" and the single letter "L" do not.
  EXPECT_TRUE(is_acronym(index::normalize_question("LC2")[0]));
  EXPECT_FALSE(is_acronym(index::normalize_question("Lc")[0]));
  EXPECT_FALSE(is_acronym(index::normalize_question("L")[0]));
}

TEST(WordingChecks, Siblings) {
  // The name word "kinetic" tells ke apart from pe, so leaving it out raises a doubt that names
  // the sibling.
  Reading r = read("ke", "m = 2 kg, v = 3 m/s. What is the energy?");
  EXPECT_TRUE(has_doubt(
      r, "the question does not say 'kinetic', which tells this capability from Potential energy"));
  r = read("ke", "m = 2 kg, v = 3 m/s. What is the kinetic energy?");
  EXPECT_FALSE(std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) {
    return d.find("tells this") != std::string::npos;
  }));
  // "data" is a list noun and never tells procedures apart; "sum" does.
  r = read("pe", "m = 2 kg, v = 3 m/s. What is the potential energy?");
  EXPECT_FALSE(std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) {
    return d.find("tells this") != std::string::npos;
  }));
  // "data" is a list noun and never tells procedures apart, but "sum" does. So data_sum is flagged
  // when the question asks only for "energy".
  r = read("data_sum", "m = 2 kg, v = 3 m/s. What is the energy?");
  EXPECT_TRUE(has_doubt(
      r, "the question does not say 'sum', which tells this capability from Kinetic energy"))
      << ::testing::PrintToString(r.doubts);
}

TEST(WordingChecks, AskedAndComplementWords) {
  // "voltage" is not among this capability's words. "circuit" follows "of" as a complement, and a
  // complement that is a list noun like "data" is not flagged.
  Reading r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm. What is the series voltage?");
  EXPECT_TRUE(has_doubt(r, "the asked 'voltage' is not a word of this capability"));
  r = read("resistors",
           "r1 = 6 ohm, r2 = 3 ohm. What is the series equivalent of the set of circuit?");
  EXPECT_TRUE(has_doubt(
      r, "the question asks about a result of 'circuit', which this capability does not name"));
  r = read("resistors", "r1 = 6 ohm, r2 = 3 ohm. What is the series equivalent of the data?");
  EXPECT_FALSE(std::any_of(r.doubts.begin(), r.doubts.end(), [](const std::string& d) {
    return d.find("a result of") != std::string::npos;
  }));
}

TEST(ProcedureReader, ListDepth) {
  // The depth of a scalar is 0 and of an empty list is 1. Depth follows the first element: [[1],
  // 2] has depth 2.
  EXPECT_EQ(list_depth(json("3")), 0u);
  EXPECT_EQ(list_depth(json("[]")), 1u);
  EXPECT_EQ(list_depth(json("[[1], 2]")), 2u);
  EXPECT_EQ(list_depth(json("[[[]]]")), 3u);
}

}  // namespace
}  // namespace torven::reader
