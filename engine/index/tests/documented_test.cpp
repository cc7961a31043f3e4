// Reading documented questions into templates, on a small hand-made pack:
// where each input is written, how, and which checks prove it.

#include "engine/index/documented.hpp"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/index/written_values.hpp"
#include "engine/model/units.hpp"

namespace torven::index {
namespace {


// Builds a quantity kind whose dimensions come from parsing its own unit. value() is taken
// unchecked, so every unit listed in the test pack must be one parse_unit accepts.
model::QuantityKind kind(std::string name, std::string unit, bool difference = false) {
  model::QuantityKind k;
  k.name = std::move(name);
  k.unit = std::move(unit);
  k.dim = model::parse_unit(k.unit).value().dims;
  k.difference = difference;
  return k;
}

// Each pair is (symbol name, kind name). The kind is only named, never looked up here, which is
// how "broken" can refer to a kind "nope" that the pack does not hold.
model::Relation relation(std::string key,
                         std::vector<std::pair<std::string, std::string>> symbols) {
  model::Relation r;
  r.key = std::move(key);
  for (auto& [name, k] : symbols) {
    model::SymbolSpec s;
    s.name = name;
    s.kind = k;
    r.symbols.push_back(std::move(s));
  }
  return r;
}

// Formulas "motion", "heating", "optics" and "broken" (a kind the pack
// lacks); any other key is a procedure.
const model::ModelPack& test_pack() {
  // The pack is built once, by an immediately invoked lambda, and every test reads the same object
  // by reference.
  static const model::ModelPack pack = [] {
    model::ModelPack p;
    // temperature_difference is the one kind built with difference set, and the heating test
    // relies on it. ratio has unit "1", which makes it the dimensionless kind used by the optics
    // test.
    for (auto k :
         {kind("length", "m"), kind("time", "s"), kind("speed", "m/s"),
          kind("acceleration", "m/s^2"), kind("mass", "kg"), kind("temperature", "K"),
          kind("temperature_difference", "K", true), kind("ratio", "1"), kind("angle", "rad")}) {
      p.kinds.emplace(k.name, k);
    }
    p.relations.push_back(relation("motion", {{"v", "speed"},
                                              {"u", "speed"},
                                              {"a", "acceleration"},
                                              {"t", "time"},
                                              {"s", "length"},
                                              {"m", "mass"}}));
    p.relations.push_back(
        relation("heating", {{"dT", "temperature_difference"}, {"T", "temperature"}}));
    p.relations.push_back(relation("optics", {{"n", "ratio"}, {"theta", "angle"}}));
    // The kind "nope" is absent from p.kinds, so the broken test expects its input to stay fixed
    // even though no checks are given.
    p.relations.push_back(relation("broken", {{"x", "nope"}}));
    return p;
  }();
  return pack;
}

// value() is taken unchecked, so every JSON literal passed in by these tests must parse.
base::Json json(std::string_view text) {
  return base::parse_json(text).value();
}

// Every read goes through the shared pack. An empty result is how the tests see an item that could
// not be read.
std::optional<DocumentedQuestion> read(std::string_view item) {
  return read_documented_question(json(item), test_pack());
}

// Renders each SlotForm alternative as short text, so that slot expectations compare as plain
// strings. The final else branch takes whatever alternative is left and prints it through its
// bracketed flag.
std::string form_text(const SlotForm& form) {
  return std::visit(
      [](const auto& f) -> std::string {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, SlotForm::Number>) {
          return f.whole ? "Number(whole)" : "Number";
        } else if constexpr (std::is_same_v<F, SlotForm::Percent>) {
          return "Percent";
        } else if constexpr (std::is_same_v<F, SlotForm::Quantity>) {
          return "Quantity(" + f.unit + (f.negated ? ",-)" : ")");
        } else if constexpr (std::is_same_v<F, SlotForm::NumberUnit>) {
          return "NumberUnit(" + f.unit + ")";
        } else if constexpr (std::is_same_v<F, SlotForm::ListItem>) {
          return "ListItem(" + std::to_string(f.index) + (f.whole ? ",whole)" : ")");
        } else if constexpr (std::is_same_v<F, SlotForm::List>) {
          return "List";
        } else {
          return f.bracketed ? "ListText([])" : "ListText";
        }
      },
      form.value);
}

// Slots as "name@position Form" or "name=json", joined by "; ".
std::string slots_text(const DocumentedQuestion& d) {
  std::string out;
  for (const ValueSlot& s : d.slots) {
    if (!out.empty()) out += "; ";
    // A located slot prints its token position and form, as in "r1@5 Quantity(ohm)". Any other
    // slot is Fixed and prints its JSON value, as in "m=4.0".
    if (const auto* at = std::get_if<ValueSlot::Located>(&s.value)) {
      out += s.name + "@" + std::to_string(at->position) + " " + form_text(at->form);
    } else {
      out += s.name + "=" + base::write_json(std::get<ValueSlot::Fixed>(s.value).json);
    }
  }
  return out;
}

// The texts of the tokens, with "*" after each fixed one.
std::string tokens_text(const DocumentedQuestion& d) {
  std::string out;
  for (std::size_t i = 0; i < d.tokens.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += d.tokens[i].text;
    // fixed runs in parallel with tokens. at() would throw if it held fewer entries than tokens.
    if (d.fixed.at(i)) out += '*';
  }
  return out;
}

// The question is normalized, request phrases are cut to the range [start, end), and only that
// span of tokens is matched against the template.
std::optional<StatedInputs> match(const DocumentedQuestion& d, std::string_view text) {
  const auto all = normalize_question(text);
  const auto [start, end] = strip_request_phrases(all);
  return match_documented_question(d, std::span<const Token>(all).subspan(start, end - start));
}

// Each item lacks something the reader needs: a string q, a non-empty key, an inputs object, or a
// usable formula value. The si of 1e400 is too large for a double, so it does not give a finite
// value. Roots that are not objects are rejected as well.
TEST(ReadDocumentedQuestion, UnreadableItemsAreAbsent) {
  const std::vector<std::string> items = {
      R"({"key": "motion", "outcome": "SOLVED", "inputs": {}})",
      R"({"q": 5, "key": "motion", "outcome": "SOLVED", "inputs": {}})",
      R"({"q": "go", "outcome": "SOLVED", "inputs": {}})",
      R"({"q": "go", "key": "", "outcome": "SOLVED", "inputs": {}})",
      R"({"q": "go", "key": "motion", "outcome": "SOLVED", "inputs": [1]})",
      R"({"q": "go", "key": "motion", "outcome": "SOLVED"})",
      // A formula input neither written nor with a finite "si".
      R"({"q": "go", "key": "motion", "outcome": "SOLVED", "inputs": {"t": {"unit": "s"}}})",
      R"({"q": "go", "key": "motion", "outcome": "SOLVED", "inputs": {"t": {"si": "2"}}})",
      R"({"q": "go", "key": "motion", "outcome": "SOLVED", "inputs": {"t": {"si": 1e400}}})",
      R"({"q": "go", "key": "motion", "outcome": "SOLVED", "inputs": {"t": 2}})",
      "[]",
      "null",
  };
  for (const auto& item : items) EXPECT_FALSE(read(item).has_value()) << item;
}

TEST(ReadDocumentedQuestion, UnansweredItemsKeepOnlyTheirTokensAndOutcome) {
  // An outcome other than the string "SOLVED" still reads. This includes the lowercase "solved"
  // and the number 7. A non-string outcome is kept as "". In every one of these cases the key,
  // slots and target are dropped.
  for (const std::string outcome : {R"("NEEDS_INPUT")", "7", R"("solved")"}) {
    const auto d = read(R"({"q": "What is the speed of light?", "key": "motion", "outcome": )" +
                        outcome + R"(, "target": "v", "inputs": {"v": {"si": 3}}})");
    ASSERT_TRUE(d.has_value()) << outcome;
    // The leading "What is the" and the trailing "?" are not kept as tokens.
    EXPECT_EQ(tokens_text(*d), "speed of light");
    EXPECT_EQ(d->outcome, outcome == "7" ? "" : json(outcome).as_string());
    EXPECT_EQ(d->key, "");
    EXPECT_TRUE(d->slots.empty());
    EXPECT_FALSE(d->target.has_value());
  }
  // An item holding nothing but q still reads, and its outcome is empty.
  const auto missing = read(R"({"q": "go"})");
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->outcome, "");
}

// "pair" is not a relation in the pack, so its string inputs are read as procedure values. Token
// positions count from "series" as 0, which puts 6 at 5 and 3 at 8. Each unit token is fixed, and
// the number before it becomes the slot.
TEST(ReadDocumentedQuestion, ResistorsLocateBothInputsWithTheirUnits) {
  const auto d = read(R"({
    "q": "What are the series and parallel equivalents of 6 ohm and 3 ohm resistors?",
    "key": "pair", "outcome": "SOLVED", "inputs": {"r1": "6 ohm", "r2": "3 ohm"},
    "checks": [
      {"q": "What are the series and parallel equivalents of 7 ohm and 3 ohm resistors?",
       "inputs": {"r1": "7 ohm", "r2": "3 ohm"}},
      {"q": "What are the series and parallel equivalents of 6 ohm and 4 ohm resistors?",
       "inputs": {"r1": "6 ohm", "r2": "4 ohm"}}]})");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(tokens_text(*d), "series and parallel equivalents of 6 ohm* and 3 ohm* resistors");
  EXPECT_EQ(slots_text(*d), "r1@5 Quantity(ohm); r2@8 Quantity(ohm)");
  EXPECT_EQ(d->key, "pair");
  EXPECT_FALSE(d->target.has_value());

  const auto values =
      match(*d, "Please, the series and parallel equivalents of 10 ohm and 2.5 ohm resistors");
  EXPECT_FALSE(values.has_value());  // the comma stops the cutting
  const auto typed =
      match(*d, "Find the series and parallel equivalents of 10 ohm and 2.5 ohm resistors.");
  ASSERT_TRUE(typed.has_value());
  // Procedure quantities are restated as text, with the number followed by the unit as written.
  EXPECT_EQ((*typed)[0].second, StatedValue::text("10 ohm"));
  EXPECT_EQ((*typed)[1].second, StatedValue::text("2.5 ohm"));
  // "Ohm" differs from the fixed token "ohm", so the match fails.
  EXPECT_FALSE(match(*d, "series and parallel equivalents of 10 Ohm and 2.5 ohm resistors"));
}

TEST(ReadDocumentedQuestion, RepeatedValuesStayFixed) {
  // Both inputs are written as "3 ohm", so neither written value can be tied to one name. Both
  // stay fixed, and only the original numbers match.
  const auto d = read(R"({
    "q": "What are the series and parallel equivalents of 3 ohm and 3 ohm resistors?",
    "key": "pair", "outcome": "SOLVED", "inputs": {"r1": "3 ohm", "r2": "3 ohm"},
    "checks": [
      {"q": "What are the series and parallel equivalents of 4 ohm and 3 ohm resistors?",
       "inputs": {"r1": "4 ohm", "r2": "3 ohm"}}]})");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(slots_text(*d), R"(r1="3 ohm"; r2="3 ohm")");
  EXPECT_TRUE(match(*d, "series and parallel equivalents of 3 ohm and 3 ohm resistors"));
  EXPECT_FALSE(match(*d, "series and parallel equivalents of 4 ohm and 3 ohm resistors"));

  // A number written again elsewhere (not as a value) is as ambiguous.
  const auto box =
      read(R"({"q": "A 4 kg box and 4 more boxes", "key": "motion", "outcome": "SOLVED",
                            "inputs": {"m": {"si": 4}}})");
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(slots_text(*box), "m=4.0");
}

TEST(ReadDocumentedQuestion, EmptyChecksFixEveryFormulaInput) {
  // An empty checks list proves no slot, so every formula input stays fixed. The integer si 25
  // prints as 25.0.
  const auto d =
      read(R"({"q": "A car drives at 25 m/s for 8 s.", "key": "motion", "outcome": "SOLVED",
                          "target": "s", "checks": [],
                          "inputs": {"v": {"si": 25, "source": "given", "unit": "m/s"},
                                     "t": {"si": 8.0}}})");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(slots_text(*d), "v=25.0; t=8.0");
  EXPECT_EQ(d->target, "s");
  // Fixed formula values are stated as numbers, never as integers.
  const auto values = match(*d, "A car drives at 25 m/s for 8 s");
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ((*values)[0].second, StatedValue::number(25.0));
  EXPECT_FALSE(match(*d, "A car drives at 26 m/s for 8 s"));

  // Without a "checks" list every accepted slot stays.
  const auto unchecked = read(R"({"q": "A car drives at 25 m/s for 8 s.", "key": "motion",
                                  "outcome": "SOLVED", "checks": {},
                                  "inputs": {"v": {"si": 25}, "t": {"si": 8}}})");
  ASSERT_TRUE(unchecked.has_value());
  EXPECT_EQ(slots_text(*unchecked), "v@4 Quantity(m/s); t@9 Quantity(s)");
  EXPECT_EQ(tokens_text(*unchecked), "A car drives at 25 m* /* s* for 8 s*");
}

// A formula item about acceleration and time with the given checks.
std::optional<DocumentedQuestion> accelerating(const std::string& checks) {
  return read(R"({"q": "A car accelerates at 3 m/s^2 for 2 s from rest.", "key": "motion",
                  "outcome": "SOLVED", "target": "v",
                  "inputs": {"a": {"si": 3.0}, "t": {"si": 2.0}, "u": {"si": 0.0, "source": "implied"}},
                  "checks": [)" +
              checks + "]}");
}

// check_a4 changes only a, from 3 to 4, and check_t5 changes only t, from 2 to 5. Both leave every
// other word as it is.
const std::string check_a4 =
    R"({"q": "A car accelerates at 4 m/s^2 for 2 s from rest.", "inputs": {"a": {"si": 4.0}, "t": {"si": 2.0}, "u": {"si": 0.0}}})";
const std::string check_t5 =
    R"({"q": "A car accelerates at 3 m/s^2 for 5 s from rest.", "inputs": {"a": {"si": 3.0}, "t": {"si": 5.0}, "u": {"si": 0.0}}})";

TEST(ReadDocumentedQuestion, ChecksProveSlots) {
  // Each case supplies the checks to use and the slots the reader should end with.
  struct Case {
    std::string label;
    std::string checks;
    std::string slots;
  };
  // Positions count "A" as 0. The 3 sits at 4, the exponent 2 of "m/s^2" at 9, and t's 2 at 11. A
  // slot is located only where a check changes exactly that one number, keeps every other token,
  // and reads back the changed value with the other inputs unchanged. Every other case here leaves
  // the slots fixed.
  const std::vector<Case> cases = {
      {"both proven; the exponent 2 is no slot and does not make t ambiguous",
       check_a4 + "," + check_t5, "a@4 Quantity(m/s^2); t@11 Quantity(s); u=0.0"},
      {"only a proven", check_a4, "a@4 Quantity(m/s^2); t=2.0; u=0.0"},
      {"two numbers changed at once",
       R"({"q": "A car accelerates at 4 m/s^2 for 5 s from rest.", "inputs": {"a": {"si": 4.0}, "t": {"si": 5.0}, "u": {"si": 0.0}}})",
       "a=3.0; t=2.0; u=0.0"},
      {"a word added",
       R"({"q": "A red car accelerates at 4 m/s^2 for 2 s from rest.", "inputs": {"a": {"si": 4.0}, "t": {"si": 2.0}, "u": {"si": 0.0}}})",
       "a=3.0; t=2.0; u=0.0"},
      {"a word changed, no slot there",
       R"({"q": "A bus accelerates at 3 m/s^2 for 2 s from rest.", "inputs": {"a": {"si": 3.0}, "t": {"si": 2.0}, "u": {"si": 0.0}}})",
       "a=3.0; t=2.0; u=0.0"},
      {"a wrong read-back refutes a confirmed slot",
       check_a4 + "," +
           R"({"q": "A car accelerates at 5 m/s^2 for 2 s from rest.", "inputs": {"a": {"si": 6.0}, "t": {"si": 2.0}, "u": {"si": 0.0}}})",
       "a=3.0; t=2.0; u=0.0"},
      {"the check changes another input as well",
       R"({"q": "A car accelerates at 4 m/s^2 for 2 s from rest.", "inputs": {"a": {"si": 4.0}, "t": {"si": 2.0}, "u": {"si": 1.0}}})",
       "a=3.0; t=2.0; u=0.0"},
      {"the check lacks the input",
       R"({"q": "A car accelerates at 4 m/s^2 for 2 s from rest.", "inputs": {"t": {"si": 2.0}, "u": {"si": 0.0}}})",
       "a=3.0; t=2.0; u=0.0"},
      {"malformed checks are skipped", R"({"q": 1, "inputs": {}}, {"q": "x"}, 5, )" + check_t5,
       "a=3.0; t@11 Quantity(s); u=0.0"},
  };
  for (const Case& c : cases) {
    const auto d = accelerating(c.checks);
    ASSERT_TRUE(d.has_value()) << c.label;
    EXPECT_EQ(slots_text(*d), c.slots) << c.label;
  }
}

TEST(ReadDocumentedQuestion, OnlyTheFirst32ChecksCount) {
  std::string skipped;
  // Each filler check is malformed, yet it still counts toward the 32.
  for (int i = 0; i < 31; ++i) skipped += R"({"q": "nothing"}, )";
  EXPECT_EQ(slots_text(*accelerating(skipped + check_a4)), "a@4 Quantity(m/s^2); t=2.0; u=0.0");
  // The added "{}" pushes check_a4 to the 33rd place, so it is ignored and a stays fixed at 3.0.
  EXPECT_EQ(slots_text(*accelerating(skipped + "{}, " + check_a4)), "a=3.0; t=2.0; u=0.0");
}

TEST(ReadDocumentedQuestion, NegatedAndTemperatureAndDimensionlessValues) {
  // The si of -4.0 is written as 4, so the slot is marked negated. Matching restates the value
  // with a leading minus, giving "-6 m/s^2" for a written 6.
  const auto slowing =
      read(R"({"q": "A car decelerates at 4 m/s^2.", "key": "motion", "outcome": "SOLVED",
      "inputs": {"a": {"si": -4.0}},
      "checks": [{"q": "A car decelerates at 5 m/s^2.", "inputs": {"a": {"si": -5.0}}}]})");
  ASSERT_TRUE(slowing.has_value());
  EXPECT_EQ(slots_text(*slowing), "a@4 Quantity(m/s^2,-)");
  const auto values = match(*slowing, "A car decelerates at 6 m/s^2");
  ASSERT_TRUE(values.has_value());
  EXPECT_EQ((*values)[0].second, StatedValue::text("-6 m/s^2"));

  // A temperature difference converts without the offset of °C.
  const auto heating = read(R"({"q": "Water at 20 °C warms by 10 °C.", "key": "heating",
      "outcome": "SOLVED", "inputs": {"dT": {"si": 10.0}, "T": {"si": 293.15}},
      "checks": [{"q": "Water at 30 °C warms by 10 °C.", "inputs": {"dT": {"si": 10.0}, "T": {"si": 303.15}}},
                 {"q": "Water at 20 °C warms by 15 °C.", "inputs": {"dT": {"si": 15.0}, "T": {"si": 293.15}}}]})");
  ASSERT_TRUE(heating.has_value());
  EXPECT_EQ(slots_text(*heating), "dT@7 Quantity(°C); T@2 Quantity(°C)");
  EXPECT_EQ(tokens_text(*heating), "Water at 20 °* C* warms by 10 °* C*");

  // A dimensionless input is the bare number; a kind the pack lacks is never located.
  const auto optics = read(R"({"q": "Glass of index 1.5", "key": "optics", "outcome": "SOLVED",
      "inputs": {"n": {"si": 1.5}}})");
  ASSERT_TRUE(optics.has_value());
  EXPECT_EQ(slots_text(*optics), "n@3 Quantity()");
  EXPECT_EQ(tokens_text(*optics), "Glass of index 1.5");
  const auto broken =
      read(R"({"q": "x is 4", "key": "broken", "outcome": "SOLVED", "inputs": {"x": {"si": 4}}})");
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(slots_text(*broken), "x=4.0");
}

TEST(ReadDocumentedQuestion, ProcedureForms) {
  // Lists are single tokens, so the positions run Run 0, 3 at 1, 25 at 4, 72 at 7, [1, 7, 8] at
  // 12, [[1, 2], [5, 6]] at 14, [8, 9] at 17, (4, 5) at 19 and 2 at 22. u is 20 from "72 km/h", so
  // "36 km/h" gives 10.0. k is element 1 of its list.
  const auto d = read(
      R"({"q": "Run 3 steps at 25 % with 72 km/h over [1, 7, 8] and [[1, 2], [5, 6]], edges [8, 9] and (4, 5), then 2 m/s^2", "key": "proc", "outcome": "SOLVED",
      "inputs": {"n": 3, "p": 0.25, "u": 20, "k": 7, "m": [[1, 2], [5, 6]], "e": "8, 9",
                 "f": "[4, 5]", "a": "2 m/s^2"}})");
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(slots_text(*d),
            "n@1 Number(whole); p@4 Percent; u@7 NumberUnit(km/h); k@12 ListItem(1,whole); "
            "m@14 List; e@17 ListText; f@19 ListText([]); a@22 Quantity(m/s^2)");
  EXPECT_EQ(tokens_text(*d),
            "Run 3 steps at 25 % with 72 km* /* h* over [1, 7, 8] and [[1, 2], [5, 6]] , edges "
            "[8, 9] and (4, 5) , then 2 m* /* s* ^* 2*");

  const auto values = match(*d,
                            "Run 4 steps at 50 % with 36 km/h over [1, 9, 8] and [[0, 1]], edges "
                            "[1,2,3] and (6, 7), then 3 m/s^2");
  ASSERT_TRUE(values.has_value());
  std::vector<std::string> got;
  for (const auto& [name, v] : *values)
    got.push_back(name + ":" + base::write_json(stated_value_json(v)));
  // e keeps the text exactly as typed, spacing included. f was written with round brackets, yet it
  // is restated in square ones, so "(6, 7)" becomes "[6, 7]".
  EXPECT_EQ(got, (std::vector<std::string>{"n:4", "p:0.5", "u:10.0", "k:9", "m:[[0,1]]",
                                           R"(e:"1,2,3")", R"(f:"[6, 7]")", R"(a:"3 m/s^2")"}));
}

TEST(ReadDocumentedQuestion, ProcedureNumbersThatAreNotWhole) {
  // A list element equal to the value twice: two candidates for one name.
  const auto twice =
      read(R"({"q": "values [7, 7.0]", "key": "proc", "outcome": "SOLVED", "inputs": {"k": 7}})");
  ASSERT_TRUE(twice.has_value());
  EXPECT_EQ(slots_text(*twice), "k=7");

  // 2.5 is not whole and gives a plain Number. The large integer is still read as whole. "2.5
  // parsecs" is not written in the question, so it stays fixed text.
  const auto real =
      read(R"({"q": "rate 2.5 and 18446744073709551615", "key": "proc", "outcome": "SOLVED",
      "inputs": {"r": 2.5, "big": 18446744073709551615, "text": "2.5 parsecs"}})");
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(slots_text(*real), R"(r@1 Number; big@3 Number(whole); text="2.5 parsecs")");
}

TEST(VerifyDocumentedQuestion, AHitMustReadBackTheCheckedValue) {
  // The single hit claims that token 4 of the question holds input a, with unit m/s^2 and not
  // negated.
  const model::ModelPack& pack = test_pack();
  const model::Relation* motion = model::find_relation(pack.relations, "motion");
  const auto all = normalize_question("A car accelerates at 4 m/s^2");
  const std::vector<SlotHit> hits = {{"a", 4, SlotForm{SlotForm::Quantity{"m/s^2", false}}}};
  const std::vector<std::string> changed = {"a"};
  const std::vector<std::string> other = {"t"};
  const base::Json right = json(R"({"a": {"si": 4.0}})");
  const base::Json wrong = json(R"({"a": {"si": 4.5}})");
  const base::Json none = json(R"({"t": {"si": 4.0}})");
  // The hit passes only when the check's inputs give a value equal to the one read at the hit, and
  // the hit's name is among the changed names. A value of 4.5, a changed list naming only t, or
  // inputs without a each fail.
  EXPECT_TRUE(verify_documented_question(hits, {all, right, changed, "motion", motion, pack}));
  EXPECT_FALSE(verify_documented_question(hits, {all, wrong, changed, "motion", motion, pack}));
  EXPECT_FALSE(verify_documented_question(hits, {all, right, other, "motion", motion, pack}));
  EXPECT_FALSE(verify_documented_question(hits, {all, none, changed, "motion", motion, pack}));
  // Read as a procedure, the same hit gives the text, which a number does not agree with.
  const base::Json text = json(R"({"a": "4 m/s^2"})");
  const base::Json number = json(R"({"a": 4})");
  EXPECT_TRUE(verify_documented_question(hits, {all, text, changed, "proc", nullptr, pack}));
  EXPECT_FALSE(verify_documented_question(hits, {all, number, changed, "proc", nullptr, pack}));
  // An empty hit list has nothing to disagree with, so it verifies.
  EXPECT_TRUE(verify_documented_question({}, {all, number, changed, "proc", nullptr, pack}));
}

}  // namespace
}  // namespace torven::index
