/*
 * Tests the compute entry points against the fixed model pack that fixture_pack returns. A request
 * goes in through compute or compute_request_text, and the resulting Answer is checked field by
 * field and also as the JSON text that write_answer produces. The cases cover reading inputs
 * (splitting number from unit, resolving names by symbol, kind, description or label, and
 * rejecting values that are not finite), choosing the target, turning defaults into assumptions,
 * and mapping solver failures to outcomes and messages. Table-driven tests loop over arrays of
 * cases and stream an identifying value, so a failing case names itself. Every computation uses
 * the same pack, so the expected messages depend on that pack's relations and symbol descriptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/compute/engine.hpp"
#include "fixture_pack.hpp"

namespace torven::compute {
namespace {

using testing::fixture_pack;

// Wraps a text value so the case tables can write str("3 m/s") instead of the longer factory call.
InputValue str(const char* s) {
  return InputValue::str(s);
}

// Runs one request against the fixture pack. With no target, compute picks the target itself: the
// left-hand side if it is unknown, otherwise the one quantity left unknown, as NeedsInputMessages
// and DefaultsBecomeAssumptions check.
Answer run(std::string_view key, InputList inputs,
           std::optional<std::string> target = std::nullopt) {
  return compute(fixture_pack(), key, inputs, target);
}

// A request and the outcome and message it is answered with.
struct AnswerCase {
  const char* key;
  InputList inputs;
  // std::nullopt leaves the choice of target to compute.
  std::optional<std::string> target;
  // Compared as text, such as "INVALID_INPUT" or "OUT_OF_SCOPE".
  const char* outcome;
  // Compared exactly, so an empty string asserts that no message is given.
  const char* message;
};

// Checks the full JSON of a solved answer. v = 3 m/s and t = 4 give d = 3 * 4 = 12 m, and the bare
// "4" is taken in t's SI unit, s. The si list holds the given inputs in SI, in the order they were
// given, and it comes before the relation's descriptive fields.
TEST(ComputeTest, UniformMotionAnswerJson) {
  Answer a = run("uniform_motion", {{"v", str("3 m/s")}, {"t", str("4")}});
  EXPECT_EQ(
      write_answer(a),
      R"({"outcome":"SOLVED","message":"","value":12.0,"unit":"m","solved_for":"d",)"
      R"("si":[["v",3.0],["t",4.0]],"target":"d","phrase":"distance travelled",)"
      R"("assumptions":["constant velocity"],"name":"Motion at constant velocity","equation":"d = v*t"})");
  // The inputs echo records the unit that was applied, so a bare "4" for t reads back as "4 s"
  // while its si value stays 4.0.
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[0].name, "v");
  EXPECT_EQ(a.inputs[0].unit, "m/s");
  EXPECT_EQ(a.inputs[0].given, "3 m/s");
  EXPECT_EQ(a.inputs[1].given, "4 s");
  EXPECT_EQ(a.inputs[1].si, 4.0);
}

// A value without a unit reads as the number alone ("0", not "0 1", which
// reads as two numbers); every other unit stays as typed.
TEST(ComputeTest, GivenTextOfValuesWithoutUnit) {
  struct Case {
    double number;
    const char* unit;
    const char* expected;
  };
  // The unit "1" and the empty unit leave only the number, even with blanks around the "1". Blanks
  // around any other unit are trimmed before it is joined with a single space. The number is
  // written with six significant digits, so 1234567 becomes 1.23457e+06.
  const Case cases[] = {
      {0.0, "1", "0"},           {0.4, "1", "0.4"},         {-1.0, " 1 ", "-1"},
      {3.0, "m/s", "3 m/s"},     {40.0, "%", "40 %"},       {2.0, "", "2"},
      {1234567.0, "1", "1.23457e+06"}, {5.0, " degC", "5 degC"},
  };
  // The unit is streamed so that a failing case can be told apart from the others.
  for (const Case& c : cases) EXPECT_EQ(given_text(c.number, c.unit), c.expected) << c.unit;
}

// Parses a whole JSON request. 3 km/h is 3000 / 3600 m/s, and 2 h is 7200 s, so d = 6000 m; the
// given text is still echoed as typed.
TEST(ComputeTest, RequestTextRoundTrip) {
  Answer a = compute_request_text(
      fixture_pack(), R"({"key":"uniform_motion","inputs":{"v":"3 km/h","t":"2 h"},"target":"d"})");
  EXPECT_EQ(a.outcome, "SOLVED");
  ASSERT_TRUE(a.value);
  EXPECT_NEAR(*a.value, 6000.0, 1e-9);
  EXPECT_EQ(a.inputs[0].given, "3 km/h");

  // An unquoted key is not JSON, so the outcome is UNRECOGNIZED_FORMAT; rfind(prefix, 0) == 0
  // checks that the message starts with the fixed prefix.
  Answer bad = compute_request_text(fixture_pack(), "{key: 1}");
  EXPECT_EQ(bad.outcome, "UNRECOGNIZED_FORMAT");
  EXPECT_EQ(bad.message.rfind("not a JSON request: ", 0), 0u);

  // An empty object does parse, but it has no key, so it is reported as an unknown capability with
  // an empty name. A failure answer still writes value and unit as null and leaves out every
  // solved-only field.
  Answer empty = compute_request_text(fixture_pack(), "{}");
  EXPECT_EQ(
      write_answer(empty),
      R"({"outcome":"INVALID_INPUT","message":"unknown capability ''","value":null,"unit":null})");
}

// A NEEDS_INPUT message lists each missing input with its description and SI unit. It then gives
// an example call that names every quantity of the relation except the target.
TEST(ComputeTest, NeedsInputMessages) {
  struct Case {
    const char* key;
    InputList inputs;
    std::optional<std::string> target;
    const char* message;
  };
  // Expected text shared by the three cases where d is the target, whether it is named or chosen.
  const char* needs_v_and_t =
      "uniform_motion needs v (constant speed, m/s), t (elapsed time, s). "
      "Example: solve('uniform_motion', v='... m/s', t='... s').";
  const Case cases[] = {
      {"uniform_motion", {}, "d", needs_v_and_t},
      // No target and d (the left-hand side) unknown: d becomes the target.
      {"uniform_motion", {}, std::nullopt, needs_v_and_t},
      // Two unknowns, neither the left-hand side: both listed, lhs excluded.
      {"uniform_motion", {{"d", str("5")}}, std::nullopt, needs_v_and_t},
      {"uniform_motion",
       {{"v", str("5")}},
       std::nullopt,
       "uniform_motion needs t (elapsed time, s). Example: solve('uniform_motion', v='... m/s', "
       "t='... s')."},
      // Without a description, the kind exactly as written.
      {"velocity_change",
       {{"u", str("1")}},
       "v",
       "velocity_change needs a (acceleration, m/s^2), t (time, s). "
       "Example: solve('velocity_change', u='... m/s', a='... m/s^2', t='... s')."},
  };
  // A NEEDS_INPUT answer must never carry solved_for, which is checked by searching the written
  // JSON.
  for (const Case& c : cases) {
    Answer a = run(c.key, c.inputs, c.target);
    EXPECT_EQ(a.outcome, "NEEDS_INPUT") << c.message;
    EXPECT_EQ(a.message, c.message);
    EXPECT_EQ(write_answer(a).find("solved_for"), std::string::npos);
  }
}

// Each case makes a single mistake. The message quotes the bad name or text back, and where useful
// it lists the relation's quantities with their kind and SI unit. A non-text input is quoted in
// repr form, True or a dict with quoted keys, not as JSON text. The last case gives all three
// quantities and no target, so nothing is left to solve.
TEST(ComputeTest, InputAndTargetErrors) {
  const AnswerCase cases[] = {
      {"no_such", {}, std::nullopt, "INVALID_INPUT", "unknown capability 'no_such'"},
      {"uniform_motion",
       {{"x", str("1")}},
       std::nullopt,
       "INVALID_INPUT",
       "'x' is not an input of uniform_motion. It takes: d (length/distance, m), v (speed, m/s), t "
       "(time, s)."},
      {"uniform_motion",
       {{"v", str("3 kg")}},
       std::nullopt,
       "INVALID_INPUT",
       "v is a speed: its unit must be like m/s, not 'kg'."},
      {"velocity_change",
       {{"a", str("3 m/s")}},
       std::nullopt,
       "INVALID_INPUT",
       "a is a acceleration: its unit must be like m/s^2, not 'm/s'."},
      {"uniform_motion",
       {{"v", str("3 furlong")}},
       std::nullopt,
       "INVALID_INPUT",
       "cannot read v='3 furlong': give a number and a unit of speed (e.g. '3 m/s')."},
      {"uniform_motion",
       {{"v", str("fast")}},
       std::nullopt,
       "INVALID_INPUT",
       "cannot read v='fast': give a number and a unit of speed (e.g. '3 m/s')."},
      {"uniform_motion",
       {{"v", InputValue::json(base::Json(true))}},
       std::nullopt,
       "INVALID_INPUT",
       "cannot read v=True: give a number and a unit of speed (e.g. '3 m/s')."},
      {"uniform_motion",
       {{"v", InputValue::json(base::Json(
                  base::JsonObject{{"value", base::Json(3)}, {"unit", base::Json("m/s")}}))}},
       std::nullopt,
       "INVALID_INPUT",
       "cannot read v={'value': 3, 'unit': 'm/s'}: give a number and a unit of speed (e.g. '3 "
       "m/s')."},
      {"uniform_motion",
       {{"v", str("1")}},
       "speedy",
       "INVALID_INPUT",
       "target 'speedy' is not a quantity of uniform_motion. It has: d (length/distance, m), v "
       "(speed, m/s), t "
       "(time, s)."},
      {"uniform_motion",
       {{"v", str("1")}},
       "v",
       "INVALID_INPUT",
       "v is given as an input and asked for as the target."},
      // Input errors come before target errors.
      {"uniform_motion",
       {{"v", str("x")}},
       "speedy",
       "INVALID_INPUT",
       "cannot read v='x': give a number and a unit of speed (e.g. '3 m/s')."},
      {"uniform_motion",
       {{"d", str("1")}, {"v", str("1")}, {"t", str("1")}},
       std::nullopt,
       "INVALID_INPUT",
       "every quantity of uniform_motion is given; leave out the one to compute (or pass "
       "target=)."},
  };
  for (const AnswerCase& c : cases) {
    Answer a = run(c.key, c.inputs, c.target);
    EXPECT_EQ(a.outcome, c.outcome) << c.message;
    EXPECT_EQ(a.message, c.message);
  }
}

// Values that are not finite never reach the solver.
TEST(ComputeTest, NonFiniteInputsCannotBeRead) {
  // Used below to build an infinite floating input directly.
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    InputValue value;
    const char* shown;
  };
  // Text inputs are quoted in the message and numeric inputs are not. The "1e308 km/s" case passes
  // as typed but overflows once multiplied by 1000 into m/s, which is beyond the largest double,
  // about 1.8e308.
  const Case cases[] = {
      {str("1e999 m/s"), "'1e999 m/s'"},
      {str("-1e400"), "'-1e400'"},
      {str("nan"), "'nan'"},
      {str("inf m/s"), "'inf m/s'"},
      {InputValue::floating(std::nan("")), "nan"},
      {InputValue::floating(inf), "inf"},
      {input_value_from_json(*base::parse_json("1e999")), "nan"},
      // Finite as typed, but beyond a double in SI.
      {str("1e308 km/s"), "'1e308 km/s'"},
  };
  for (const Case& c : cases) {
    // t is fixed at a valid 1 so that only v can make the request fail.
    Answer a = run("uniform_motion", {{"v", c.value}, {"t", str("1")}});
    EXPECT_EQ(a.outcome, "INVALID_INPUT") << c.shown;
    EXPECT_EQ(a.message, std::string("cannot read v=") + c.shown +
                             ": give a number and a unit of speed (e.g. '3 m/s').");
  }
}

// split_number_unit reads a leading number and takes the trimmed remainder as the unit, falling
// back to the default passed in ("m" here) when there is none. An exponent marker without digits,
// as in "1e" or "1e+ x", is left to the unit. No-break and em spaces count as blanks. Text with no
// leading number, a lone sign, blank or empty text, and JSON null give no value, and numeric
// inputs always take the default unit.
TEST(ComputeTest, NumberAndUnitSplitting) {
  struct Case {
    InputValue value;
    std::optional<double> number;
    const char* unit;
  };
  const Case cases[] = {
      {str("3.5 km/h"), 3.5, "km/h"},
      {str("2e3mm"), 2000.0, "mm"},
      {str("5."), 5.0, "m"},
      {str(".5 s"), 0.5, "s"},
      {str("  -4.25e-1  m/s "), -0.425, "m/s"},
      {str("+7"), 7.0, "m"},
      {str("1e"), 1.0, "e"},
      {str("1e+ x"), 1.0, "e+ x"},
      {str("\u00a03\u2003m"), 3.0, "m"},
      {str("abc"), std::nullopt, ""},
      {str("-"), std::nullopt, ""},
      {str("-.x"), std::nullopt, ""},
      {str("   "), std::nullopt, ""},
      {str(""), std::nullopt, ""},
      {InputValue::integer(-3), -3.0, "m"},
      {InputValue::floating(2.5), 2.5, "m"},
      {InputValue::json(base::Json()), std::nullopt, ""},
  };
  for (const Case& c : cases) {
    auto r = split_number_unit(c.value, "m");
    // The presence of a value is asserted first because the checks below dereference it.
    ASSERT_EQ(r.has_value(), c.number.has_value()) << repr_input_value(c.value);
    // A case that correctly fails has nothing more to compare.
    if (!r) continue;
    EXPECT_EQ(r->first, *c.number) << repr_input_value(c.value);
    EXPECT_EQ(r->second, c.unit) << repr_input_value(c.value);
  }
}

// A name resolves to a symbol by the exact symbol, by kind/role, by kind, description or label.
// The kind, description and label forms ignore case and surrounding blanks and accept underscores
// for spaces, but the exact symbol form does not, as "v " shows. A name that fits more than one
// symbol resolves to none, as "Speed" does in velocity_change, which has two speed symbols.
TEST(ComputeTest, InputNameResolution) {
  const model::ModelPack& pack = fixture_pack();
  // Both relations are dereferenced without a check, so the fixture pack must define them.
  const auto& um = model::find_relation(pack.relations, "uniform_motion")->symbols;
  const auto& vc = model::find_relation(pack.relations, "velocity_change")->symbols;
  struct Case {
    const std::vector<model::SymbolSpec>* symbols;
    const char* name;
    const char* expected;  // nullptr: none
  };
  const Case cases[] = {
      {&um, "v", "v"},
      {&um, "speed/", "v"},
      {&um, "speed/plain", "v"},
      {&um, "length/distance", "d"},
      {&um, "length/", nullptr},  // a slash decides: no later rule
      {&um, "Speed", "v"},
      {&um, "  SPEED ", "v"},
      {&um, "v ", nullptr},
      {&um, "Elapsed Time", "t"},
      {&um, "elapsed_time", "t"},
      {&um, "velocity", "v"},          // label speed/plain
      {&um, "elapsed duration", "t"},  // label's role unmatched: its kind alone
      {&vc, "speed/initial", "u"},
      {&vc, "speed/", nullptr},
      {&vc, "Speed", nullptr},
      {&vc, "initial velocity", "u"},
      {&vc, "velocity", nullptr},  // speed/plain none, two of kind speed
      {&vc, "rate_of_change_of_velocity", "a"},
      {&vc, "Initial Speed", "u"},
      {&vc, "acceleration/", "a"},
      {&vc, "acceleration", "a"},
      {&vc, "", nullptr},
  };
  for (const Case& c : cases) {
    // The pack is passed as well, since kinds, descriptions and labels come from it and not from
    // the symbol list alone.
    auto r = resolve_input_name(*c.symbols, pack, c.name);
    if (c.expected) {
      ASSERT_TRUE(r.has_value()) << c.name;
      EXPECT_EQ(*r, c.expected) << c.name;
    } else {
      // The wrong match, if any, is streamed so that a failure shows what the name resolved to.
      EXPECT_FALSE(r.has_value()) << c.name << " -> " << r.value_or("");
    }
  }
}

// Inputs named by description and by kind still convert to SI. 2 m/s for 3 min, which is 180 s,
// gives 360 m, and a target named "length/distance" is reported as its symbol d.
TEST(ComputeTest, NamesByPhraseComputeLikeSymbols) {
  Answer a = run("uniform_motion", {{"constant speed", str("2")}, {"time", str("3 min")}},
                 "length/distance");
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.value, 360.0);
  EXPECT_EQ(a.target, "d");
}

// "speed" resolves to v, so its value of 5 m/s replaces the earlier 3 while v keeps first place.
// That gives d = 5 * 4 = 20, and si still holds only two entries.
TEST(ComputeTest, SameInputTwiceKeepsFirstPlace) {
  Answer a = run("uniform_motion", {{"v", str("3")}, {"t", str("4")}, {"speed", str("5 m/s")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.value, 20.0);
  ASSERT_EQ(a.si.size(), 2u);
  EXPECT_EQ(a.si[0], (std::pair<std::string, double>("v", 5.0)));
  EXPECT_EQ(a.inputs[0].given, "5 m/s");
}

TEST(ComputeTest, TemperaturesAndDifferences) {
  // A temperature in degC takes the offset; a temperature difference does not.
  Answer a = run("heating", {{"T1", str("5 degC")}, {"dT", str("5 degC")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  ASSERT_EQ(a.si.size(), 2u);
  EXPECT_DOUBLE_EQ(a.si[0].second, 278.15);
  EXPECT_DOUBLE_EQ(a.si[1].second, 5.0);
  EXPECT_DOUBLE_EQ(*a.value, 283.15);
  EXPECT_EQ(a.inputs[1].given, "5 degC");
  EXPECT_EQ(a.unit, "K");

  // The same holds for defaults: T1's default 20 degC is 293.15 K, dT's
  // default 10 degC is a rise of 10 K.
  Answer d = run("heating", {}, "T2");
  EXPECT_EQ(d.outcome, "SOLVED");
  ASSERT_EQ(d.si.size(), 2u);
  EXPECT_EQ(d.si[0].first, "T1");
  EXPECT_DOUBLE_EQ(d.si[0].second, 293.15);
  EXPECT_EQ(d.si[1].first, "dT");
  EXPECT_DOUBLE_EQ(d.si[1].second, 10.0);
  EXPECT_DOUBLE_EQ(*d.value, 303.15);
  // A default without an assumption text is recorded by its symbol.
  EXPECT_EQ(d.assumptions, (std::vector<std::string>{"default T1", "a rise of 10 degC"}));
  // A default with no assumption text shows "default: " with nothing after it.
  EXPECT_EQ(d.inputs[0].given, "default: ");
  EXPECT_EQ(d.inputs[1].given, "default: a rise of 10 degC");
}

TEST(ComputeTest, DefaultsBecomeAssumptions) {
  // W = m * g with g at its default: 2 * 9.80665 = 19.6133 N. The default g appears in si and
  // inputs as if it had been given.
  Answer a = run("weight", {{"m", str("2 kg")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_DOUBLE_EQ(*a.value, 19.6133);
  EXPECT_EQ(a.si, (std::vector<std::pair<std::string, double>>{{"m", 2.0}, {"g", 9.80665}}));
  // The relation's own assumptions, then the default's, then the situation.
  EXPECT_EQ(a.assumptions,
            (std::vector<std::string>{"no air resistance",
                                      "standard gravity g = 9.80665 m/s^2 near Earth's surface",
                                      "the situation is: near surface, at rest"}));
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[1].given, "default: standard gravity g = 9.80665 m/s^2 near Earth's surface");
  EXPECT_EQ(a.inputs[1].unit, "m/s^2");

  // A given value replaces the default; the "unless" tags are not consulted.
  Answer moon = run("weight", {{"m", str("2 kg")}, {"g", str("1.62")}});
  EXPECT_DOUBLE_EQ(*moon.value, 3.24);
  EXPECT_EQ(moon.assumptions.size(), 2u);

  // The target never takes its default; without a target the default fills
  // the last unknown.
  Answer g = run("weight", {{"m", str("2 kg")}, {"W", str("10 N")}}, "g");
  EXPECT_EQ(g.target, "g");
  EXPECT_DOUBLE_EQ(*g.value, 5.0);
  // Without a target, g's default fills the only unknown, so nothing is left to solve.
  EXPECT_EQ(run("weight", {{"m", str("2 kg")}, {"W", str("10 N")}}).message,
            "every quantity of weight is given; leave out the one to compute (or pass target=).");
  // With only W given, g takes its default and m becomes the target: 19.6133 / 9.80665 = 2 kg.
  Answer m = run("weight", {{"W", str("19.6133 N")}});
  EXPECT_EQ(m.target, "m");
  EXPECT_NEAR(*m.value, 2.0, 1e-12);
}

// Each solver failure maps to an outcome. A rule broken by the inputs or by the result is
// INVALID_INPUT, more than one root is AMBIGUOUS, and overflow, underflow or total cancellation is
// OUT_OF_SCOPE. A result that breaks a positivity rule is INVALID_INPUT even when it also
// overflows, as negative_growth shows. Messages use the relation's display name and the quantity's
// phrase with its symbol.
TEST(ComputeTest, SolverFailureAnswers) {
  const AnswerCase cases[] = {
      {"weight",
       {{"m", str("-2 kg")}},
       std::nullopt,
       "INVALID_INPUT",
       "Weight: mass (m) must be greater than zero, but it was given as -2 kg. Check this input."},
      {"squares",
       {{"y", str("4")}},
       "x",
       "AMBIGUOUS",
       "Squares: these inputs allow 2 values of side (x): 2 m, -2 m. The formula alone cannot "
       "choose between "
       "them; use a capability or a condition that tells them apart."},
      {"negative_root",
       {{"y", str("9.8696")}},
       "x",
       "INVALID_INPUT",
       "Negative root: with these inputs, side (x) would come out as -3.142 m, which is "
       "impossible: it must be "
       "greater than zero. These inputs cannot all hold at once: check each value and its unit."},
      {"root_only",
       {{"y", str("-4")}},
       "x",
       "INVALID_INPUT",
       "Root only: with these inputs, no real value of side (x) satisfies the formula (it would "
       "need, for "
       "example, the square root or logarithm of a negative number, or a division by zero). These "
       "inputs cannot "
       "all hold at once: check each value and its unit."},
      {"growth",
       {{"x", str("1000")}},
       std::nullopt,
       "OUT_OF_SCOPE",
       "Growth: with these inputs, growth factor (y) comes out at about 1e434, larger than the "
       "largest number "
       "this program can represent (about 1e308)."},
      {"growth",
       {{"x", str("-720")}},
       std::nullopt,
       "OUT_OF_SCOPE",
       "Growth: with these inputs, growth factor (y) comes out at about 1e-313, smaller than the "
       "smallest number "
       "this program can represent (about 1e-308): it is effectively zero."},
      {"negative_growth",
       {{"x", str("1000")}},
       std::nullopt,
       "INVALID_INPUT",
       "Negative growth: with these inputs, growth factor (y) would come out at about -1e434, "
       "which is "
       "impossible: it must be greater than zero. These inputs cannot all hold at once: check each "
       "value and "
       "its unit."},
      {"log_difference",
       {{"a", str("1")}, {"b", str("1")}},
       std::nullopt,
       "OUT_OF_SCOPE",
       "Log difference: with these inputs log ratio (z) cannot be computed reliably: nearly equal "
       "quantities "
       "cancel in the formula and no digit of the result survives in double precision. Check each "
       "value and its "
       "unit."},
  };
  // Every failure answer shares one shape, checked after the message.
  for (const AnswerCase& c : cases) {
    Answer a = run(c.key, c.inputs, c.target);
    EXPECT_EQ(a.outcome, c.outcome) << c.key;
    EXPECT_EQ(a.message, c.message) << c.key;
    EXPECT_FALSE(a.value.has_value());
    EXPECT_FALSE(a.unit.has_value());
    // solved_for and si stay set so the caller can see what was attempted, while value, unit,
    // target and assumptions are cleared.
    EXPECT_TRUE(a.solved_for.has_value()) << c.key;
    EXPECT_FALSE(a.target.has_value());
    EXPECT_TRUE(a.assumptions.empty());
    EXPECT_FALSE(a.si.empty());
  }
}

// The exponent of the message is written in full, however many digits it has.
TEST(ComputeTest, ExponentOfAHugeResultIsWrittenInFull) {
  // x = 1e40 makes the result's decimal exponent a 40-digit integer. The text between "1e" and ",
  // larger than" must be exactly those digits, starting with the expected leading ones, and not a
  // rounded exponent written in scientific form.
  Answer a = run("growth", {{"x", str("1e40")}});
  EXPECT_EQ(a.outcome, "OUT_OF_SCOPE");
  const std::string before = "comes out at about 1e";
  const auto at = a.message.find(before);
  ASSERT_NE(at, std::string::npos) << a.message;
  const auto end = a.message.find(", larger than", at);
  ASSERT_NE(end, std::string::npos) << a.message;
  const std::string exponent = a.message.substr(at + before.size(), end - at - before.size());
  EXPECT_EQ(exponent.size(), 40u) << a.message;
  EXPECT_EQ(exponent.rfind("43429448190325", 0), 0u) << a.message;
  EXPECT_EQ(exponent.find_first_not_of("0123456789"), std::string::npos) << a.message;
}

TEST(ComputeTest, SolverOutcomesThatSolve) {
  // squares_positive keeps only the positive root of y = 4, giving 2, where squares reports both
  // roots as ambiguous.
  Answer pos = run("squares_positive", {{"y", str("4")}}, "x");
  EXPECT_EQ(pos.outcome, "SOLVED");
  EXPECT_EQ(pos.value, 2.0);
  Answer twins = run("near_twins", {{"y", str("2")}});
  EXPECT_EQ(twins.outcome, "SOLVED");
  EXPECT_EQ(twins.value, 2.0);
  // An exact zero from cancellation is never refused.
  Answer zero = run("difference", {{"a", str("225000000001")}, {"b", str("225000000001")}});
  EXPECT_EQ(zero.outcome, "SOLVED");
  EXPECT_EQ(zero.value, 0.0);
}

TEST(ComputeTest, RefusalWhenCancellationLeavesFewDigits) {
  // d = a - b with d = 1 and a from 2.25e10 to 2.25e14:
  // the relative bound grows tenfold with each.
  const auto digits_left = [](int n) {
    // The message states how many significant digits survive and the result rounded to them, here
    // about 1 m.
    return "Difference: with these inputs only about " + std::to_string(n) +
           " significant digits of difference (d) are certain (nearly equal quantities cancel in "
           "the formula): difference \u2248 1 m. Give the inputs with more significant digits, or "
           "check that they are not almost equal by mistake.";
  };
  // Once no digit survives, the message drops both the count and the approximate value.
  const std::string none_left =
      "Difference: with these inputs difference (d) cannot be computed reliably: nearly equal "
      "quantities cancel in the formula. Give the inputs with more significant digits, or check "
      "that they are not almost equal by mistake.";
  struct Case {
    const char* a;
    const char* b;
    std::string message;
  };
  const Case cases[] = {
      {"22500000001", "22500000000", digits_left(4)},
      {"225000000001", "225000000000", digits_left(3)},
      {"2250000000001", "2250000000000", digits_left(2)},
      {"22500000000001", "22500000000000", none_left},
      {"225000000000001", "225000000000000", none_left},
  };
  for (const Case& c : cases) {
    Answer a = run("difference", {{"a", str(c.a)}, {"b", str(c.b)}});
    EXPECT_EQ(a.outcome, "OUT_OF_SCOPE") << c.a;
    EXPECT_EQ(a.message, c.message);
    // As with the other refusals, solved_for and si are kept and no value is given.
    EXPECT_EQ(a.solved_for, "d");
    EXPECT_EQ(a.si.size(), 2u);
    EXPECT_FALSE(a.value.has_value());
  }
  // Four digits left is enough.
  Answer ok = run("difference", {{"a", str("2250000001")}, {"b", str("2250000000")}});
  EXPECT_EQ(ok.outcome, "SOLVED");
}

TEST(ComputeTest, InconsistentRelationIsNeverSolved) {
  // The fixture's inconsistent relation gives INTERNAL_ERROR with an empty message, yet the answer
  // still reports the target d and its unit m.
  Answer a = run("inconsistent", {{"t", str("2")}});
  EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(a.message, "");
  EXPECT_FALSE(a.value.has_value());
  EXPECT_EQ(a.unit, "m");
  EXPECT_EQ(a.target, "d");
}

// A kind missing from the pack cannot be read; it is the pack's fault, not
// the user's.
TEST(ComputeTest, SymbolOfAnUnknownKind) {
  // Reading a given q needs its kind, and a kind the pack lacks is reported as INTERNAL_ERROR
  // naming both the kind and the symbol.
  Answer given = run("unknown_kind", {{"q", str("2")}});
  EXPECT_EQ(given.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(given.message, "the model does not define the kind 'charm' of q.");
  // As the target it solves, with an empty unit.
  Answer target = run("unknown_kind", {{"p", str("2")}});
  EXPECT_EQ(target.outcome, "SOLVED");
  EXPECT_EQ(target.unit, "");
}

TEST(ComputeTest, ProceduresGoToTheProcedurePath) {
  // Only loose checks: the outcome is anything but SOLVED, and the message names the procedure
  // key.
  Answer a = run("two_resistors_series_parallel", {{"r1", str("6")}}, "whatever");
  EXPECT_NE(a.outcome, "SOLVED");
  EXPECT_NE(a.message.find("two_resistors_series_parallel"), std::string::npos);
}

TEST(ComputeTest, Log10Value) {
  // log10_value returns -inf for 0, NaN for negatives and +inf for +inf. It stays accurate for
  // subnormals down to the smallest, 5e-324, and up to near the largest double.
  EXPECT_EQ(log10_value(0.0), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(log10_value(-1.0)));
  EXPECT_EQ(log10_value(std::numeric_limits<double>::infinity()),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(log10_value(1.0), 0.0);
  EXPECT_NEAR(log10_value(1000.0), 3.0, 1e-15);
  EXPECT_NEAR(log10_value(2e-4), std::log10(2e-4), 1e-15);
  EXPECT_NEAR(log10_value(1e-310), -310.0, 1e-12);
  EXPECT_NEAR(log10_value(5e-324), std::log10(4.9406564584124654e-324), 1e-12);
  EXPECT_NEAR(log10_value(1.7e308), std::log10(1.7e308), 1e-13);
}

}  // namespace
}  // namespace torven::compute
