// The compute engine over the whole compiled-in model: every worked example
// solves to the answer its source worked by hand, every relation gives back each of its quantities from the others,
// and no input makes a computation throw.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/solver.hpp"
#include "engine/model/units.hpp"
#include "classical-physics/tests/worked_examples.hpp"

namespace torven::compute {
namespace {

using torven::testing::WorkedExample;
using torven::testing::worked_examples;

// Every example must compute without throwing, procedures included, since ASSERT_NO_THROW comes
// before the kind check; only kind "formula" is then held to a SOLVED outcome with the asked
// target and a finite single value, because procedures report through a.values instead.
TEST(ComputeData, EveryWorkedExampleSolves) {
  const model::ModelPack& pack = model::bundled_pack();
  const auto examples = worked_examples();
  ASSERT_FALSE(examples.empty());
  for (const WorkedExample& ex : examples) {
    Answer a;
    ASSERT_NO_THROW(a = compute(pack, ex.key, ex.inputs, ex.target)) << ex.key;
    if (ex.kind != "formula") continue;  // procedures have their own tests
    EXPECT_EQ(a.outcome, "SOLVED") << ex.key << ": " << a.message;
    EXPECT_EQ(a.target, ex.target) << ex.key;
    EXPECT_TRUE(a.value && std::isfinite(*a.value)) << ex.key;
  }
}

// The hand-worked answers of the model's readable source: capability key to
// (symbol, "number unit") as the source writes them.
std::map<std::string, std::vector<std::pair<std::string, std::string>>> hand_worked_answers() {
  // Reads the source with line regexes, not a TOML parser. A key is taken only from the first key
  // line after a [[relation]] or [[procedure]] header, and each later answer line is filed under
  // the last key taken.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> out;
  const std::filesystem::path source = std::filesystem::path(TORVEN_SOURCE_DIR) / "classical-physics" / "source";
  std::vector<std::filesystem::path> files{source / "procedures.toml"};
  // The directory iteration order is unspecified, but the result is a map by key, so order only
  // matters if two files write answers for the same key.
  for (const auto& entry : std::filesystem::directory_iterator(source / "topics"))
    if (entry.path().extension() == ".toml") files.push_back(entry.path());
  // All three patterns are anchored with ^ where used on whole lines, so indented key or answer
  // lines are never read.
  const std::regex key_line(R"re(^key = "([^"]+)")re");
  const std::regex answer_line(R"re(^answer = \{(.*)\}\s*$)re");
  // Splits an inline table such as answer = { v = "6 km", t = "2 s" } into ("v", "6 km") and ("t",
  // "2 s"); the unit text stays attached to the number.
  const std::regex pair(R"re(([A-Za-z_][A-Za-z0-9_]*) = "([^"]*)")re");
  for (const auto& file : files) {
    std::ifstream in(file);
    std::string line, key;
    bool expect_key = false;
    while (std::getline(in, line)) {
      std::smatch m;
      // After a header only the next key line counts, so any further key line inside the same
      // block cannot replace the capability key.
      if (line.starts_with("[[relation]]") || line.starts_with("[[procedure]]")) {
        expect_key = true;
      } else if (expect_key && std::regex_search(line, m, key_line)) {
        key = m[1];
        expect_key = false;
      } else if (!key.empty() && std::regex_search(line, m, answer_line)) {
        const std::string body = m[1];
        for (auto it = std::sregex_iterator(body.begin(), body.end(), pair); it != std::sregex_iterator(); ++it)
          out[key].emplace_back((*it)[1], (*it)[2]);
      }
    }
  }
  return out;
}

// The value agrees with the answer as written ("6 km", "3.333 m/s") to
// within half a unit of its last written digit.
bool agrees_with_written(double si, const std::string& written, std::string& why) {
  // The number and unit are split at the first blank; with no blank the unit is "1", a bare
  // number.
  const std::size_t blank = written.find(' ');
  const std::string number = written.substr(0, blank);
  const std::string unit_text = blank == std::string::npos ? "1" : written.substr(blank + 1);
  auto unit = model::parse_unit(unit_text);
  if (!unit) {
    why = "unit '" + unit_text + "' does not read";
    return false;
  }
  // Inverts si = written * factor + offset to express the result in the written unit, e.g. 6000 m
  // against "6 km" (factor 1000) gives 6.
  const double value = (si - unit->offset) / unit->factor;
  // The written precision sets the tolerance: "3.333" gives places 3 and half unit 0.0005, "6"
  // gives 0 and 0.5, and "1.5e3" gives 1 - 3 = -2 places and half unit 50.
  const std::size_t dot = number.find_first_of(".eE");
  int places = 0;  // digits after the point, less the exponent
  if (dot != std::string::npos && number[dot] == '.') {
    std::size_t end = number.find_first_of("eE", dot);
    places = static_cast<int>((end == std::string::npos ? number.size() : end) - dot - 1);
  }
  if (std::size_t e = number.find_first_of("eE"); e != std::string::npos)
    places -= std::stoi(number.substr(e + 1));
  const double written_value = std::stod(number);
  const double half_unit = 0.5 * std::pow(10.0, -places);
  why = "computes to " + std::to_string(value) + " " + unit_text;
  // The relative 1e-12 slack lets a value that matches exactly at the edge pass despite rounding
  // in the unit conversion.
  return std::fabs(value - written_value) <= half_unit + 1e-12 * std::fabs(value);
}

// Every worked example must have a written answer in the source, and the ASSERT stops the test at
// the first one without; each written symbol is then compared with what the engine computed.
TEST(ComputeData, EveryWorkedExampleGivesTheHandWorkedAnswer) {
  const model::ModelPack& pack = model::bundled_pack();
  const auto answers = hand_worked_answers();
  int checked = 0;
  for (const WorkedExample& ex : worked_examples()) {
    auto hand = answers.find(ex.key);
    ASSERT_NE(hand, answers.end()) << ex.key << ": no hand-worked answer in the source";
    const Answer a = compute(pack, ex.key, ex.inputs, ex.target);
    ASSERT_EQ(a.outcome, "SOLVED") << ex.key << ": " << a.message;
    for (const auto& [symbol, written] : hand->second) {
      std::optional<double> si;
      if (ex.kind == "formula") {
        EXPECT_EQ(a.target, symbol) << ex.key;
        // For a formula the written symbol must be the computed target, and the single value is
        // compared.
        si = a.value;
      } else {
        // For a procedure the symbol is looked up among the named values; if two share a name, the
        // last one is used.
        for (const AnswerValue& v : a.values)
          if (v.name == symbol) si = v.value.to_double();
      }
      ASSERT_TRUE(si) << ex.key << " " << symbol;
      std::string why;
      EXPECT_TRUE(agrees_with_written(*si, written, why))
          << ex.key << ": " << symbol << " " << why << ", not the " << written << " worked by hand";
      ++checked;
    }
  }
  // Counts symbol comparisons, not examples, so a regex that quietly stopped finding answer lines
  // would show up here.
  EXPECT_GT(checked, 130);
}

// Every relation's quantities at the worked example, in SI.
std::vector<std::pair<std::string, double>> example_point(const model::ModelPack& pack,
                                                          const WorkedExample& ex) {
  // A failed solve gives an empty point, which then fails the size check in the round-trip test
  // rather than being skipped.
  Answer a = compute(pack, ex.key, ex.inputs, ex.target);
  if (a.outcome != "SOLVED" || !a.value || !a.target) return {};
  // The point is the inputs as the engine converted them to SI plus the solved target, so it holds
  // one value per symbol only if the example gave every other symbol.
  auto point = a.si;
  point.emplace_back(*a.target, *a.value);
  return point;
}

TEST(ComputeData, EveryRelationRoundTripsForEverySymbol) {
  const model::ModelPack& pack = model::bundled_pack();
  int checked = 0;
  for (const WorkedExample& ex : worked_examples()) {
    if (ex.kind != "formula") continue;
    const model::Relation* rel = model::find_relation(pack.relations, ex.key);
    ASSERT_NE(rel, nullptr) << ex.key;
    const auto point = example_point(pack, ex);
    ASSERT_EQ(point.size(), rel->symbols.size()) << ex.key;
    // Each quantity in turn becomes the unknown, with all the others fed back as floating SI
    // values.
    for (const auto& [target, expected] : point) {
      InputList inputs;
      for (const auto& [name, v] : point)
        if (name != target) inputs.emplace_back(name, InputValue::floating(v));
      Answer a = compute(pack, ex.key, inputs, target);
      // The tolerance is 1e-9 relative; for an expected value of exactly 0 it shrinks to 1e-309,
      // so zero must come back essentially exact.
      const double tol = 1e-9 * std::max(std::fabs(expected), 1e-300);
      // compute declines to choose between roots, so the solver is called directly on the same
      // known values to list them.
      if (a.outcome == "AMBIGUOUS") {
        // Two roots: the example's value must be one of them.
        KnownValues known;
        for (const auto& [name, v] : point)
          if (name != target) known[name] = v;
        SolveOutcome o = solve_formula(*rel, target, known);
        ASSERT_TRUE(std::holds_alternative<Several>(o)) << ex.key << " " << target;
        bool found = false;
        for (double v : std::get<Several>(o).values)
          found = found || std::fabs(v - expected) <= tol;
        EXPECT_TRUE(found) << ex.key << " " << target << " = " << expected;
      } else {
        ASSERT_EQ(a.outcome, "SOLVED") << ex.key << " " << target << ": " << a.message;
        EXPECT_NEAR(*a.value, expected, tol) << ex.key << " " << target;
      }
      ++checked;
    }
  }
  // Only guards that at least one formula example was tried.
  EXPECT_GT(checked, 0);
}

// A harmonic or a number of turns that the model states is a whole (or odd)
// number is refused when given otherwise, with the rule named; the sign rule
// still speaks first.
TEST(ComputeData, WholeAndOddCountsAreChecked) {
  // Each case asks for "f"; only INVALID_INPUT cases carry a message part, and an empty part
  // always matches because find("") returns 0.
  const model::ModelPack& pack = model::bundled_pack();
  struct Case {
    const char* key;
    InputList inputs;
    const char* outcome;
    const char* message_part;  // empty: not checked
  };
  const auto s = [](const char* t) { return InputValue::str(t); };
  const Case cases[] = {
      {"closed_pipe_harmonics", {{"L", s("30 cm")}, {"n", s("3")}}, "SOLVED", ""},
      {"closed_pipe_harmonics", {{"L", s("30 cm")}, {"n", s("2")}}, "INVALID_INPUT",
       "harmonic number (odd) (n) must be an odd whole number (1, 3, 5, ...), but it was given as 2. "},
      {"closed_pipe_harmonics", {{"L", s("30 cm")}, {"n", InputValue::integer(4)}}, "INVALID_INPUT",
       "must be an odd whole number"},
      {"closed_pipe_harmonics", {{"L", s("30 cm")}, {"n", s("1.5")}}, "INVALID_INPUT",
       "(n) must be a whole number, but it was given as 1.5. "},
      {"closed_pipe_harmonics", {{"L", s("30 cm")}, {"n", s("0")}}, "INVALID_INPUT",
       "(n) must be greater than zero, but it was given as 0. "},
      {"closed_pipe_harmonics", {{"L", s("30 cm")}, {"n", s("-3")}}, "INVALID_INPUT",
       "(n) must be greater than zero"},
      {"open_pipe_harmonics", {{"L", s("68.6 cm")}, {"n", s("2")}}, "SOLVED", ""},
      {"open_pipe_harmonics", {{"L", s("68.6 cm")}, {"n", s("2.5")}}, "INVALID_INPUT",
       "harmonic number (n) must be a whole number"},
      {"string_harmonics",
       {{"L", s("50 cm")}, {"T", s("72 N")}, {"mu", s("1.8 g/m")}, {"n", InputValue::floating(2.5)}},
       "INVALID_INPUT",
       "Harmonic frequencies of a stretched string: harmonic number (n) must be a whole number"},
      {"string_harmonics",
       {{"L", s("50 cm")}, {"T", s("72 N")}, {"mu", s("1.8 g/m")}, {"n", InputValue::floating(2.0)}},
       "SOLVED", ""},
  };
  for (const Case& c : cases) {
    Answer a = compute(pack, c.key, c.inputs, std::string("f"));
    EXPECT_EQ(a.outcome, c.outcome) << c.key << ": " << a.message;
    EXPECT_NE(a.message.find(c.message_part), std::string::npos) << a.message;
    if (a.outcome != "SOLVED") {
      // A refused answer must carry no value at all.
      EXPECT_FALSE(a.value) << c.key;
    }
  }
  // A computed harmonic number is an answer, not an input: it is not refused
  // for being fractional (a measured frequency seldom gives a whole number).
  Answer n = compute(pack, "open_pipe_harmonics", {{"L", s("1 m")}, {"f", s("200 Hz")}},
                     std::string("n"));
  // Here n is the target, solved from L and f, so the whole-number rule on inputs does not apply
  // to it.
  EXPECT_EQ(n.outcome, "SOLVED") << n.message;
  // A count of electrons is whole up to rounding: half an electron is no answer.
  Answer half = compute(pack, "charge_quantization", {{"q", s("8e-20 C")}}, std::string("N"));
  EXPECT_EQ(half.outcome, "INVALID_INPUT") << half.message;
  EXPECT_NE(half.message.find("must be a whole number"), std::string::npos) << half.message;
  Answer ten = compute(pack, "charge_quantization", {{"q", s("1.6e-18 C")}}, std::string("N"));
  EXPECT_EQ(ten.outcome, "SOLVED") << ten.message;
}

// For every relation and symbol, each odd text is given to that symbol while the others get "2";
// the lhs is left out unless it is the symbol under test, and the target is left for compute to
// choose.
TEST(ComputeData, OddInputsNeverThrow) {
  const model::ModelPack& pack = model::bundled_pack();
  // Covers empty text, overflow (1e999), subnormal (1e-320), signed zero, an unknown unit, an
  // offset unit, a dangling operator and a byte that is not valid UTF-8.
  const char* const texts[] = {"",      "0",      "-1",  "1e308",     "-1e308", "1e-320",
                               "1e999", "nan",    "abc", "3 furlong", "5 degC", "1e300 km",
                               "-0",    "1e-300", "2 ^", "\xff"};
  for (const model::Relation& r : pack.relations) {
    for (const model::SymbolSpec& s : r.symbols) {
      for (const char* text : texts) {
        InputList inputs;
        for (const model::SymbolSpec& o : r.symbols)
          if (o.name != s.name && o.name != r.lhs)
            inputs.emplace_back(o.name, InputValue::str("2"));
        inputs.emplace_back(s.name, InputValue::str(text));
        Answer a;
        ASSERT_NO_THROW(a = compute(pack, r.key, inputs, std::nullopt))
            << r.key << " " << s.name << "=" << text;
        // Any outcome is allowed except an empty one or INTERNAL_ERROR; only SOLVED answers are
        // checked for a finite value.
        EXPECT_FALSE(a.outcome.empty());
        EXPECT_NE(a.outcome, "INTERNAL_ERROR") << r.key << " " << s.name << "=" << text << ": "
                                               << a.message;
        if (a.outcome == "SOLVED") {
          EXPECT_TRUE(a.value && std::isfinite(*a.value)) << r.key;
        }
      }
    }
    // Each symbol alone as the unknown, the others at 0 and at huge values.
    for (const model::SymbolSpec& s : r.symbols) {
      // 1e-310 is subnormal, and products of 1e200 values overflow a double, so the solver's
      // handling of zero, underflow and infinity is exercised.
      for (double v : {0.0, 1e-310, 1e200, -1e200}) {
        InputList inputs;
        for (const model::SymbolSpec& o : r.symbols)
          if (o.name != s.name) inputs.emplace_back(o.name, InputValue::floating(v));
        Answer a;
        // Here the target is named explicitly and every other symbol, lhs included, is given.
        ASSERT_NO_THROW(a = compute(pack, r.key, inputs, s.name)) << r.key << " " << s.name;
        EXPECT_NE(a.outcome, "INTERNAL_ERROR") << r.key << " " << s.name << " others " << v << ": "
                                               << a.message;
      }
    }
  }
}

}  // namespace
}  // namespace torven::compute
