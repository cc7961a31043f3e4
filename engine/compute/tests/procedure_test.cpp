/*
 * Tests run_procedure_capability, the plain-number reader and the condition and residual helpers
 * against procedures parsed from kDocument. test_pack() parses that document once. run() sends a
 * key and an input list to a pack, and each test checks the Answer's outcome, message, values and
 * SI list. The cases walk the steps a request passes through: unknown names, reading units and
 * numbers, missing inputs, conditions, numeric limits on results, and the check of outputs against
 * the equations. Native procedures are covered too; their values come from a handler attached to a
 * copy of the test pack.
 */
#include "engine/compute/procedure.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/compute/coerce.hpp"
#include "engine/compute/engine.hpp"

namespace torven::compute {
namespace {

// Procedures written as a pack document, so that they go through the pack
// reader: the two of the compiled-in model and small ones that reach each
// remaining step.
constexpr std::string_view kDocument = R"json({
 "model": "procedures", "version": "0", "relations": [],
 "kinds": {
  "resistance": {"dim": ["1","2","-3","-2","0","0","0","0"], "unit": "ohm"},
  "speed": {"dim": ["0","1","-1","0","0","0","0","0"], "unit": "m/s"},
  "acceleration": {"dim": ["0","1","-2","0","0","0","0","0"], "unit": "m/s^2"},
  "time": {"dim": ["0","0","1","0","0","0","0","0"], "unit": "s"},
  "length": {"dim": ["0","1","0","0","0","0","0","0"], "unit": "m"},
  "temperature_difference": {"dim": ["0","0","0","0","1","0","0","0"], "unit": "K", "difference": true},
  "ratio": {"dim": ["0","0","0","0","0","0","0","0"], "unit": "1"}
 },
 "procedures": [
  {"key": "two_resistors_series_parallel", "name": "Two resistors in series and in parallel",
   "method": "rs = r1 + r2; rp = r1*r2/(r1 + r2)", "primary": "rs",
   "inputs": [
    {"symbol": "r1", "kind": "resistance", "meaning": "first resistance", "required": true, "type": "number"},
    {"symbol": "r2", "kind": "resistance", "meaning": "second resistance", "required": true, "type": "number"}],
   "outputs": [
    {"symbol": "rs", "kind": "resistance", "meaning": "series equivalent", "expr": {"+": [{"s": "r1"}, {"s": "r2"}]}},
    {"symbol": "rp", "kind": "resistance", "meaning": "parallel equivalent",
     "expr": {"*": [{"s": "r1"}, {"s": "r2"}, {"^": [{"+": [{"s": "r1"}, {"s": "r2"}]}, {"n": -1.0}]}]}}],
   "conditions": [{"text": "r1 > 0", "diff": {"s": "r1"}, "op": ">"}, {"text": "r2 > 0", "diff": {"s": "r2"}, "op": ">"}],
   "equations": [
    {"lhs": {"s": "rs"}, "rhs": {"+": [{"s": "r1"}, {"s": "r2"}]}},
    {"lhs": {"^": [{"s": "rp"}, {"n": -1.0}]},
     "rhs": {"+": [{"^": [{"s": "r1"}, {"n": -1.0}]}, {"^": [{"s": "r2"}, {"n": -1.0}]}]}}],
   "assumptions": ["r1 > 0", "r2 > 0"],
   "structured_example": "solve('two_resistors_series_parallel', r1='6 ohm', r2='3 ohm')"},
  {"key": "uniform_acceleration_state", "name": "Motion under constant acceleration",
   "method": "v = u + a*t; s = u*t + a*t^2/2", "primary": "v",
   "inputs": [
    {"symbol": "u", "kind": "speed", "meaning": "initial velocity", "type": "number"},
    {"symbol": "a", "kind": "acceleration", "meaning": "acceleration", "type": "number"},
    {"symbol": "t", "kind": "time", "meaning": "elapsed time", "type": "number"}],
   "outputs": [
    {"symbol": "v", "kind": "speed", "meaning": "final velocity", "expr": {"+": [{"s": "u"}, {"*": [{"s": "a"}, {"s": "t"}]}]}},
    {"symbol": "s", "kind": "length", "meaning": "displacement",
     "expr": {"+": [{"*": [{"s": "u"}, {"s": "t"}]}, {"*": [{"q": [1, 2]}, {"s": "a"}, {"^": [{"s": "t"}, {"n": 2.0}]}]}]}}],
   "conditions": [{"text": "t >= 0", "diff": {"s": "t"}, "op": ">="}],
   "equations": [
    {"lhs": {"s": "v"}, "rhs": {"+": [{"s": "u"}, {"*": [{"s": "a"}, {"s": "t"}]}]}},
    {"lhs": {"^": [{"s": "v"}, {"n": 2.0}]},
     "rhs": {"+": [{"^": [{"s": "u"}, {"n": 2.0}]}, {"*": [{"n": 2.0}, {"s": "a"}, {"s": "s"}]}]}}],
   "assumptions": ["constant acceleration along a straight line", "t >= 0"],
   "structured_example": "solve('uniform_acceleration_state', u='36 km/h', a='2 m/s^2', t='5 s')"},
  {"key": "scaled", "name": "Scaled count", "method": "y = n*x", "primary": "y",
   "inputs": [
    {"symbol": "n", "kind": "integer", "meaning": "count", "type": "number"},
    {"symbol": "x", "kind": "number", "meaning": "factor", "type": "number"},
    {"symbol": "dT", "kind": "temperature_difference", "meaning": "warming", "type": "number", "required": false},
    {"symbol": "mode", "kind": "number", "meaning": "arrangement", "type": "choice",
     "choices": ["Series", "Parallel"], "required": false},
    {"symbol": "w", "kind": "number", "meaning": "weights", "type": "vector", "required": false}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "product", "expr": {"*": [{"s": "n"}, {"s": "x"}]}}],
   "equations": [{"lhs": {"s": "y"}, "rhs": {"*": [{"s": "n"}, {"s": "x"}]}}]},
  {"key": "root", "name": "Root", "method": "y = sqrt(x)", "primary": "y",
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "radicand"}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "root", "expr": {"^": [{"s": "x"}, {"n": 0.5}]}}]},
  {"key": "growth", "name": "Growth", "method": "y = exp(x)", "primary": "y",
   "inputs": [{"symbol": "x", "kind": "ratio", "meaning": "exponent"}],
   "outputs": [{"symbol": "y", "kind": "ratio", "meaning": "growth factor", "expr": {"f": "exp", "a": [{"s": "x"}]}}]},
  {"key": "off_by_one", "name": "Off by one", "method": "y = x", "primary": "y",
   "inputs": [{"symbol": "x", "kind": "length", "meaning": "length"}],
   "outputs": [{"symbol": "y", "kind": "length", "meaning": "copy", "expr": {"+": [{"s": "x"}, {"n": 1.0}]}}],
   "equations": [{"lhs": {"s": "y"}, "rhs": {"s": "x"}}],
   "assumptions": ["none"]},
  {"key": "no_expression", "name": "No expression", "method": "y = ?", "primary": "y",
   "inputs": [{"symbol": "x", "kind": "number", "meaning": "anything"}],
   "outputs": [{"symbol": "y", "kind": "number", "meaning": "unknown"}]},
  {"key": "native_total", "name": "Native total", "method": "total = x + sum(w)", "primary": "total",
   "native": true,
   "inputs": [
    {"symbol": "x", "kind": "resistance", "meaning": "base"},
    {"symbol": "w", "kind": "number", "meaning": "extra", "type": "vector"},
    {"symbol": "note", "kind": "number", "meaning": "remark", "type": "text", "required": false}],
   "outputs": [
    {"symbol": "total", "kind": "resistance", "meaning": "total resistance"},
    {"symbol": "count", "kind": "number", "meaning": "entries"}],
   "conditions": [{"text": "x > 0", "diff": {"s": "x"}, "op": ">"}]}
 ]
})json";

// Uses the same once-only parse as the fixture pack. The static is set on the first call, and a
// refused document aborts the process with the reader's message.
const model::ModelPack& test_pack() {
  static const model::ModelPack pack = [] {
    auto p = model::read_pack(kDocument);
    if (!p) {
      std::cerr << "procedure test pack: " << p.error() << "\n";
      std::abort();
    }
    return std::move(*p);
  }();
  return pack;
}

InputValue str(const char* s) {
  return InputValue::str(s);
}

// Runs a procedure against the test pack unless another pack, such as one with a native handler,
// is passed in.
Answer run(std::string_view key, InputList inputs, const model::ModelPack& pack = test_pack()) {
  return run_procedure_capability(pack, key, inputs);
}

// Both outputs are computed from the inputs: rs = 6 + 3 = 9 ohm and rp = 6*3/(6 + 3) = 2 ohm. The
// primary rs supplies value, unit, target and phrase, while assumptions, name and equation come
// from the procedure itself.
TEST(ProcedureTest, TwoResistors) {
  const Answer a =
      run("two_resistors_series_parallel", {{"r1", str("6 ohm")}, {"r2", str("3 ohm")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.message, "");
  EXPECT_EQ(a.value, 9.0);
  EXPECT_EQ(a.unit, "ohm");
  EXPECT_EQ(a.solved_for, "rs");
  EXPECT_EQ(a.target, "rs");
  EXPECT_EQ(a.phrase, "series equivalent");
  EXPECT_EQ(a.equation, "rs = r1 + r2; rp = r1*r2/(r1 + r2)");
  EXPECT_EQ(a.name, "Two resistors in series and in parallel");
  EXPECT_EQ(a.assumptions, (std::vector<std::string>{"r1 > 0", "r2 > 0"}));
  EXPECT_EQ(a.si, (SiList{{"r1", 6.0}, {"r2", 3.0}}));
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[0].name, "rs");
  EXPECT_EQ(base::write_json(a.values[0].value), "9.0");
  EXPECT_EQ(a.values[1].name, "rp");
  EXPECT_EQ(base::write_json(a.values[1].value), "2.0");
  EXPECT_EQ(a.values[1].unit, "ohm");
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[0].name, "r1");
  EXPECT_EQ(a.inputs[0].unit, "ohm");
  EXPECT_EQ(a.inputs[0].si, 6.0);
  EXPECT_EQ(a.inputs[0].given, "");
  // write_answer emits outcome, message, value, unit, solved_for, si, values, target, phrase,
  // assumptions, name and equation in that order. Each entry of values becomes an array of name,
  // number and unit. The per-input details in a.inputs are not written.
  EXPECT_EQ(
      write_answer(a),
      R"({"outcome":"SOLVED","message":"","value":9.0,"unit":"ohm","solved_for":"rs",)"
      R"("si":[["r1",6.0],["r2",3.0]],"values":[["rs",9.0,"ohm"],["rp",2.0,"ohm"]],"target":"rs",)"
      R"("phrase":"series equivalent","assumptions":["r1 > 0","r2 > 0"],)"
      R"j("name":"Two resistors in series and in parallel","equation":"rs = r1 + r2; rp = r1*r2/(r1 + r2)"})j");
}

// 72 km/h is 20 m/s, so v = 20 + (-4)(3) = 8 m/s. s = 20*3 + (1/2)(-4)(3^2) = 60 - 18 = 42 m. The
// values follow the declared outputs, v then s, and the primary v gives the phrase.
TEST(ProcedureTest, UniformAcceleration) {
  const Answer a = run("uniform_acceleration_state",
                       {{"u", str("72 km/h")}, {"a", str("-4 m/s^2")}, {"t", str("3 s")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  ASSERT_TRUE(a.value);
  EXPECT_NEAR(*a.value, 8.0, 1e-12);
  EXPECT_EQ(a.unit, "m/s");
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[0].name, "v");
  EXPECT_EQ(a.values[0].unit, "m/s");
  EXPECT_NEAR(*a.values[0].value.to_double(), 8.0, 1e-12);
  EXPECT_EQ(a.values[1].name, "s");
  EXPECT_EQ(a.values[1].unit, "m");
  EXPECT_NEAR(*a.values[1].value.to_double(), 42.0, 1e-12);
  EXPECT_EQ(a.phrase, "final velocity");
}

TEST(ProcedureTest, ValuesAndUnitsOfNumberInputs) {
  // A later value replaces an earlier one; the si list keeps the first place.
  Answer a = run("two_resistors_series_parallel",
                 {{"r2", str("1 ohm")}, {"r1", InputValue::integer(6)}, {"r2", str("6 kohm")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  // "6 kohm" becomes 6000 ohm in SI, and the integer 6 given for r1 is taken as 6 ohm, so rs =
  // 6000 + 6 = 6006.
  EXPECT_EQ(a.si, (SiList{{"r2", 6000.0}, {"r1", 6.0}}));
  EXPECT_EQ(a.value, 6006.0);

  // A difference kind takes no offset: 5 degC of warming is 5 K.
  a = run("scaled", {{"n", str("2")}, {"x", str("1")}, {"dT", str("5 degC")}});
  EXPECT_EQ(a.outcome, "SOLVED");
  // The optional dT enters the SI list after the required inputs, in declared order.
  EXPECT_EQ(a.si, (SiList{{"n", 2.0}, {"x", 1.0}, {"dT", 5.0}}));
  ASSERT_EQ(a.inputs.size(), 3u);
  EXPECT_EQ(a.inputs[1].unit, "");  // a plain number
  EXPECT_EQ(a.inputs[2].unit, "K");
}

// read_plain_number accepts a number such as -2.5, .5 or 1e3, or a quotient of two such numbers,
// with white space around any part. Booleans read as 1 and 0, and integers and floats pass
// through. The result must be finite, so "1e300/1e-300", which would be 1e600, is refused like
// "1/0".
TEST(ProcedureTest, PlainNumberTexts) {
  struct Case {
    InputValue value;
    std::optional<double> number;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {str(" 3 / 4 "), 0.75},
      {str("1e3"), 1000.0},
      {str("-2.5"), -2.5},
      {str(".5"), 0.5},
      {str("6\u00a0/\u20032"), 3.0},  // any Unicode white space goes
      {InputValue::json(base::Json(true)), 1.0},
      {InputValue::json(base::Json(false)), 0.0},
      {InputValue::integer(-7), -7.0},
      {InputValue::floating(2.25), 2.25},
      {str("1/0"), std::nullopt},
      {str("abc"), std::nullopt},
      {str("nan"), std::nullopt},
      {str("inf"), std::nullopt},
      {str(""), std::nullopt},
      {str("   "), std::nullopt},
      {str("3 ohm"), std::nullopt},
      {str("1/2/3"), std::nullopt},
      {str("/2"), std::nullopt},
      {str("+-1"), std::nullopt},
      {str("1_0"), std::nullopt},
      {str("\u00e9"), std::nullopt},    // a letter beyond ASCII
      {str("\xff\xfe"), std::nullopt},  // not UTF-8
      {InputValue::json(base::Json()), std::nullopt},
      {InputValue::json(base::Json::array()), std::nullopt},
      // Not finite: none of these is a number a procedure can use.
      {str("1e999"), std::nullopt},
      {str("-1e999"), std::nullopt},
      {str("inf/2"), std::nullopt},
      {str("nan/1"), std::nullopt},
      {str("1/inf"), std::nullopt},
      {str("1e300/1e-300"), std::nullopt},
      {InputValue::floating(inf), std::nullopt},
      {InputValue::floating(std::nan("")), std::nullopt},
  };
  for (const Case& c : cases) {
    // Puts the value's repr on every failure report, so the failing case is named.
    SCOPED_TRACE(repr_input_value(c.value));
    EXPECT_EQ(read_plain_number(c.value), c.number);
  }
}

// Each case runs one procedure and compares outcome and message exactly. Messages name the input
// as given: R1 is refused because names are not folded. A NEEDS_INPUT message lists the missing
// names in declared order with their meanings joined by "; ", then the procedure's structured
// example.
TEST(ProcedureTest, InputErrors) {
  struct Case {
    std::string key;
    InputList inputs;
    std::string outcome;
    std::string message;
  };
  // n = 2.5 fails because n has kind integer. The vector w is refused for scaled, although
  // native_total later accepts one. mode is matched against Series and Parallel. For root, x = -4
  // has no real square root. For growth, x = -1000 gives exp(-1000), about 5e-435, below the
  // smallest double near 1e-308. no_expression declares an output without an expr and ends as
  // INTERNAL_ERROR. With only x=None given to scaled, the bad value is reported, not the missing
  // n.
  const std::vector<Case> cases = {
      {"no_such_procedure", {}, "INVALID_INPUT", "unknown capability 'no_such_procedure'"},
      {"two_resistors_series_parallel",
       {{"r1", str("6 ohm")}, {"r3", str("1 ohm")}},
       "INVALID_INPUT",
       "'r3' is not an input of two_resistors_series_parallel. It takes: r1 (first resistance), r2 "
       "(second "
       "resistance)."},
      // Input names are matched exactly: no kinds, labels or case folding.
      {"two_resistors_series_parallel",
       {{"R1", str("6 ohm")}},
       "INVALID_INPUT",
       "'R1' is not an input of two_resistors_series_parallel. It takes: r1 (first resistance), r2 "
       "(second "
       "resistance)."},
      {"two_resistors_series_parallel",
       {{"r1", str("6 m")}, {"r2", str("3 ohm")}},
       "INVALID_INPUT",
       "r1 is a resistance: its unit must be like ohm, not 'm'."},
      {"two_resistors_series_parallel",
       {{"r1", InputValue::json(base::Json())}},
       "INVALID_INPUT",
       "cannot read r1=None: give a number and a unit of resistance (e.g. '3 ohm')."},
      {"two_resistors_series_parallel",
       {{"r1", str("6 furlong")}},
       "INVALID_INPUT",
       "cannot read r1='6 furlong': give a number and a unit of resistance (e.g. '3 ohm')."},
      {"two_resistors_series_parallel",
       {{"r1", InputValue::json(base::Json(true))}},
       "INVALID_INPUT",
       "cannot read r1=True: give a number and a unit of resistance (e.g. '3 ohm')."},
      {"two_resistors_series_parallel",
       {{"r1", str("6 ohm")}},
       "NEEDS_INPUT",
       "two_resistors_series_parallel needs r2 (second resistance). Example: "
       "solve('two_resistors_series_parallel', "
       "r1='6 ohm', r2='3 ohm')."},
      {"uniform_acceleration_state",
       {{"t", str("3 s")}},
       "NEEDS_INPUT",
       "uniform_acceleration_state needs u, a (initial velocity; acceleration). Example: "
       "solve('uniform_acceleration_state', u='36 km/h', a='2 m/s^2', t='5 s')."},
      {"two_resistors_series_parallel",
       {{"r1", str("6 ohm")}, {"r2", str("0 ohm")}},
       "INVALID_INPUT",
       "Two resistors in series and in parallel: the condition r2 > 0 does not hold for these "
       "inputs."},
      {"uniform_acceleration_state",
       {{"u", str("1 m/s")}, {"a", str("1 m/s^2")}, {"t", str("-1 s")}},
       "INVALID_INPUT",
       "Motion under constant acceleration: the condition t >= 0 does not hold for these inputs."},
      {"scaled", {{"n", str("2")}, {"x", str(" 3 / 4 ")}}, "SOLVED", ""},
      {"scaled", {{"n", str("2")}, {"x", str("abc")}}, "INVALID_INPUT", "x='abc' is not a number."},
      {"scaled", {{"n", str("2")}, {"x", str("nan")}}, "INVALID_INPUT", "x='nan' is not a number."},
      {"scaled", {{"n", str("2")}, {"x", str("")}}, "INVALID_INPUT", "x='' is not a number."},
      {"scaled", {{"n", str("2")}, {"x", str("1/0")}}, "INVALID_INPUT", "x='1/0' is not a number."},
      {"scaled",
       {{"x", InputValue::json(base::Json())}},
       "INVALID_INPUT",
       "x=None is not a number."},
      {"scaled",
       {{"n", InputValue::floating(2.5)}, {"x", str("1")}},
       "INVALID_INPUT",
       "Scaled count: n must be a whole number."},
      {"scaled",
       {{"n", str("2")}, {"x", str("1")}, {"w", str("1 2")}},
       "INVALID_INPUT",
       "w: a vector input is not supported by this build."},
      {"scaled",
       {{"n", str("2")}, {"x", str("1")}, {"mode", str("both")}},
       "INVALID_INPUT",
       "mode: one of Series, Parallel; got 'both'."},
      {"root", {{"x", str("-4")}}, "INVALID_INPUT", "Root: y has no real value for these inputs."},
      {"growth",
       {{"x", str("-1000")}},
       "INVALID_INPUT",
       "Growth: with these inputs, y comes out at about 1e-435, smaller than the smallest number "
       "this program can "
       "represent (about 1e-308): it is effectively zero."},
      {"no_expression",
       {{"x", str("1")}},
       "INTERNAL_ERROR",
       "Internal error: this is a defect in the engine, not a property of your question. Please "
       "report it with the "
       "question."},
  };
  // Whatever the outcome, a case that is not SOLVED must carry neither a value nor any entries in
  // values.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + ": " + c.message);
    const Answer a = run(c.key, c.inputs);
    EXPECT_EQ(a.outcome, c.outcome);
    EXPECT_EQ(a.message, c.message);
    if (c.outcome != "SOLVED") {
      EXPECT_FALSE(a.value);
      EXPECT_TRUE(a.values.empty());
    }
  }
}

// Here r2 = -3 fails the condition r2 > 0 only after both inputs are read. The answer keeps the SI
// list and names the primary in solved_for, but target, unit, phrase and assumptions stay empty.
TEST(ProcedureTest, WrappedFailuresCarryTheSiListAndPrimary) {
  const Answer a =
      run("two_resistors_series_parallel", {{"r1", str("6 ohm")}, {"r2", str("-3 ohm")}});
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.si, (SiList{{"r1", 6.0}, {"r2", -3.0}}));
  EXPECT_EQ(a.solved_for, "rs");
  EXPECT_FALSE(a.target);
  EXPECT_FALSE(a.unit);
  EXPECT_EQ(a.phrase, "");
  EXPECT_TRUE(a.assumptions.empty());
  // Unwrapped failures carry the outcome and the message only.
  const Answer b = run("two_resistors_series_parallel", {{"r1", str("6 ohm")}});
  // A missing input yields a bare answer: even the r1 that was given well leaves no SI entry, and
  // solved_for stays unset.
  EXPECT_FALSE(b.solved_for);
  EXPECT_TRUE(b.si.empty());
  // Written out, such an answer has only outcome, message and a null value and unit.
  EXPECT_EQ(
      write_answer(b),
      R"({"outcome":"NEEDS_INPUT","message":"two_resistors_series_parallel needs r2 (second resistance). )"
      R"(Example: solve('two_resistors_series_parallel', r1='6 ohm', r2='3 ohm').","value":null,"unit":null})");
}

// Values too large for a double, or NaN, are the user's doing: they are
// refused as the input that carries them, never answered as a defect of the
// engine.
TEST(ProcedureTest, NonFiniteInputsAreInputErrors) {
  struct Case {
    std::string key;
    std::string name;
    InputValue value;
    std::string message;
  };
  const std::string cannot = ": give a number and a unit of resistance (e.g. '3 ohm').";
  // "1e307 Gohm" is finite as typed, but 1e307 times 1e9 is 1e316 ohm, beyond the largest double.
  // A resistance input that fails to read gives the "cannot read ... unit of resistance" message,
  // even for a bare "1e999". A plain-number input gives "is not a number" instead.
  const std::vector<Case> cases = {
      {"scaled", "x", str("1e999"), "x='1e999' is not a number."},
      {"scaled", "x", str("inf/2"), "x='inf/2' is not a number."},
      {"scaled", "x", str("-inf/2"), "x='-inf/2' is not a number."},
      {"scaled", "x", str("2/nan"), "x='2/nan' is not a number."},
      {"scaled", "x", InputValue::floating(std::nan("")), "x=nan is not a number."},
      {"scaled", "x", InputValue::floating(std::numeric_limits<double>::infinity()),
       "x=inf is not a number."},
      {"two_resistors_series_parallel", "r1", str("1e999 ohm"),
       "cannot read r1='1e999 ohm'" + cannot},
      {"two_resistors_series_parallel", "r1", str("1e999"), "cannot read r1='1e999'" + cannot},
      // Finite as typed, but not in SI.
      {"two_resistors_series_parallel", "r1", str("1e307 Gohm"),
       "cannot read r1='1e307 Gohm'" + cannot},
      {"two_resistors_series_parallel", "r1", InputValue::floating(std::nan("")),
       "cannot read r1=nan" + cannot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    InputList inputs = {{c.name, c.value}};
    // The scaled cases get n = 2 put in front, and the resistor cases get r2 = 3 ohm appended, so
    // the value under test is the only bad input.
    if (c.key == "scaled")
      inputs.insert(inputs.begin(), {"n", str("2")});
    else
      inputs.push_back({"r2", str("3 ohm")});
    const Answer a = run(c.key, inputs);
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message, c.message);
  }
  // An overflowing JSON number in a request reaches the engine as NaN.
  auto request = parse_compute_request(R"({"key":"scaled","inputs":{"n":2,"x":1e999}})");
  ASSERT_TRUE(request);
  // compute routes the parsed request to the procedure named by its key. The refusal prints the
  // value as nan, the form in which it arrived.
  const Answer a = compute(test_pack(), request->key, request->inputs, request->target);
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.message, "x=nan is not a number.");
}

// exp(1000) is about 1e434, past the largest double near 1.8e308, so the answer is OUT_OF_SCOPE.
// It still names y in solved_for and keeps the SI list. exp(709), about 8.2e307, still fits.
TEST(ProcedureTest, ResultBeyondTheLargestDoubleIsNotAnEngineDefect) {
  const Answer a = run("growth", {{"x", str("1000")}});
  EXPECT_EQ(a.outcome, "OUT_OF_SCOPE");
  EXPECT_EQ(a.message,
            "Growth: with these inputs, y comes out at about 1e434, larger than the largest number "
            "this program can "
            "represent (about 1e308).");
  EXPECT_EQ(a.solved_for, "y");
  EXPECT_EQ(a.si, (SiList{{"x", 1000.0}}));
  // Just below the limit, the value is computed.
  EXPECT_EQ(run("growth", {{"x", str("709")}}).outcome, "SOLVED");
}

// The exponent of the message is written in full even where it is beyond
// any integer type.
TEST(ProcedureTest, ExponentBeyondAnyIntegerType) {
  // The decimal exponent of exp(1e20) is 1e20 / ln 10, about 4.342944819032e19, a number with 20
  // digits. For 1e300 it has 300 digits. Neither fits any integer type, yet the message writes the
  // exponent out in full.
  for (const char* x : {"1e20", "1e300"}) {
    SCOPED_TRACE(x);
    const Answer a = run("growth", {{"x", str(x)}});
    EXPECT_EQ(a.outcome, "OUT_OF_SCOPE");
    const auto at = a.message.find("about 1e4342944819032");
    ASSERT_NE(at, std::string::npos) << a.message;
    const auto end = a.message.find(", larger than", at);
    ASSERT_NE(end, std::string::npos);
    // at + 8 skips the eight characters of "about 1e", leaving just the digits that end at ",
    // larger than".
    const std::string exponent = a.message.substr(at + 8, end - at - 8);
    EXPECT_EQ(exponent.size(), std::string(x) == "1e20" ? 20u : 300u);
    EXPECT_EQ(exponent.find_first_not_of("0123456789"), std::string::npos);
  }
}

TEST(ProcedureTest, UnderflowWithoutMagnitudeIsZero) {
  // 0 * -5 is an exact zero whose magnitude has no estimate: accepted as 0.
  const Answer b = run("scaled", {{"n", str("0")}, {"x", str("-5")}});
  EXPECT_EQ(b.outcome, "SOLVED");
  ASSERT_EQ(b.values.size(), 1u);
  EXPECT_EQ(base::write_json(b.values[0].value), "0.0");  // -0 is written as 0
  EXPECT_EQ(b.values[0].unit, "");
}

// The output expression gives y = x + 1, while the equation says y = x. For x = 2 m that is 3
// against 2, a relative misfit of 1/(3 + 2) = 0.2 by the measure in ResidualOfEquations. The value
// is withheld, while unit, target, phrase, assumptions, name and equation are still filled in.
TEST(ProcedureTest, OutputsThatMissTheEquationsAreNotShown) {
  const Answer a = run("off_by_one", {{"x", str("2 m")}});
  EXPECT_EQ(a.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(a.message,
            "I computed a value but it did not pass the checks, so I am not showing it.");
  EXPECT_FALSE(a.value);
  EXPECT_TRUE(a.values.empty());
  EXPECT_EQ(a.unit, "m");
  EXPECT_EQ(a.si, (SiList{{"x", 2.0}}));
  EXPECT_EQ(a.solved_for, "y");
  EXPECT_EQ(a.target, "y");
  EXPECT_EQ(a.phrase, "copy");
  EXPECT_EQ(a.assumptions, std::vector<std::string>{"none"});
  EXPECT_EQ(a.name, "Off by one");
  EXPECT_EQ(a.equation, "y = x");
}

// " PARALLEL " is trimmed and matched without regard to case, and the answer records the declared
// spelling "Parallel". A choice is a text value, so its si field is NaN and it stays out of the SI
// list. Answer inputs follow declared order, not the order in which they were given.
TEST(ProcedureTest, ChoiceInputsAreTextValues) {
  const Answer a = run("scaled", {{"n", str("3")}, {"mode", str(" PARALLEL ")}, {"x", str("2")}});
  ASSERT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.value, 6.0);
  EXPECT_EQ(a.si, (SiList{{"n", 3.0}, {"x", 2.0}}));
  ASSERT_EQ(a.inputs.size(), 3u);
  EXPECT_EQ(a.inputs[2].name, "mode");
  EXPECT_EQ(a.inputs[2].given, "Parallel");
  EXPECT_TRUE(std::isnan(a.inputs[2].si));
}

TEST(ProcedureTest, RequestTargetIsIgnored) {
  const InputList inputs = {{"r1", str("6 ohm")}, {"r2", str("3 ohm")}};
  // compute is handed "rp" as the target, but the answer still reports the primary rs and its
  // value 9.
  const Answer a = compute(test_pack(), "two_resistors_series_parallel", inputs, std::string("rp"));
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_EQ(a.target, "rs");
  EXPECT_EQ(a.value, 9.0);
}

// Each case builds a condition comparing x with 0 and checks it on one value. "!=" holds at 1e-11
// but not at 1e-13, so values that close to zero count as zero. "==" fails even at 0, and an empty
// operator fails at 1.
TEST(ProcedureTest, ConditionOperators) {
  struct Case {
    std::string op;
    double x;
    bool holds;
  };
  const std::vector<Case> cases = {
      {">", 1, true},      {">", 0, false},      {"<", -1, true},  {"<", 0, false},
      {">=", 0, true},     {">=", -1, false},    {"<=", 0, true},  {"<=", 1, false},
      {"!=", 1e-11, true}, {"!=", 1e-13, false}, {"==", 0, false}, {"", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op + " " + std::to_string(c.x));
    const model::ProcedureCondition cond{"x " + c.op + " 0", model::Expr{model::Expr::Sym{"x"}},
                                         c.op};
    EXPECT_EQ(condition_holds(cond, {{"x", c.x}}), c.holds);
  }
  // A value that cannot be evaluated, or that is complex, satisfies nothing.
  const model::ProcedureCondition unknown{"y > 0", model::Expr{model::Expr::Sym{"y"}}, "!="};
  EXPECT_FALSE(condition_holds(unknown, {{"x", 1.0}}));
  auto root = model::read_expr_node(*base::parse_json(R"({"^":[{"s":"x"},{"n":0.5}]})"));
  ASSERT_TRUE(root);
  const model::ProcedureCondition complex{"sqrt(x) != 0", *root, "!="};
  EXPECT_FALSE(condition_holds(complex, {{"x", -1.0}}));
  EXPECT_TRUE(condition_holds(complex, {{"x", 4.0}}));
}

TEST(ProcedureTest, ResidualOfEquations) {
  const model::Procedure& p =
      *model::find_relation(test_pack().procedures, "two_resistors_series_parallel");
  const KnownValues known = {{"r1", 6.0}, {"r2", 3.0}};
  // Builds the two outputs from number texts, so the values are parsed exactly as written.
  auto outputs = [](const char* rs, const char* rp) {
    return std::vector<AnswerValue>{{"rs", base::Json::number_from_text(rs), "ohm"},
                                    {"rp", base::Json::number_from_text(rp), "ohm"}};
  };
  // 9 and 2 fit both equations exactly: 9 = 6 + 3, and 1/2 = 1/6 + 1/3.
  EXPECT_EQ(procedure_residual(p, known, outputs("9.0", "2.0")), 0.0);
  // |9.5 - 9| / (9.5 + 9)
  EXPECT_DOUBLE_EQ(procedure_residual(p, known, outputs("9.5", "2.0")), 0.5 / 18.5);
  // An equation that cannot be evaluated (rp is missing) counts as
  // infinitely far off.
  const std::vector<AnswerValue> only_rs = {{"rs", base::Json(9.0), "ohm"}};
  EXPECT_EQ(procedure_residual(p, known, only_rs), std::numeric_limits<double>::infinity());
  // A value that is not a number makes the contribution NaN, which is skipped.
  const std::vector<AnswerValue> text = {{"rs", base::Json("nine"), "ohm"},
                                         {"rp", base::Json(2.0), "ohm"}};
  EXPECT_EQ(procedure_residual(p, known, text), 0.0);
  // root declares no equations, so there is nothing to check and the residual is zero.
  const model::Procedure& none = *model::find_relation(test_pack().procedures, "root");
  EXPECT_EQ(procedure_residual(none, {{"x", 4.0}}, {}), 0.0);
}

// A pack whose native procedure is computed by a handler given at run time.
model::ModelPack native_pack(model::NativeHandler handler) {
  // Copies the shared test pack, so each test can attach its own handler without touching the
  // static.
  model::ModelPack pack = test_pack();
  pack.native_handler = std::move(handler);
  return pack;
}

// Adds every Real input and every vector entry into total, and sets count to the vector's length.
// An empty vector returns a NativeFailure with a message for the user. A text input "fail", or any
// key other than native_total, returns an internal failure.
model::NativeResult sum_handler(std::string_view key, const model::NativeInputs& inputs) {
  if (key != "native_total") return model::NativeInternalFailure{"unknown key"};
  double total = 0;
  std::int64_t count = 0;
  for (const auto& [symbol, value] : inputs) {
    if (const auto* r = value.get_if<CoercedValue::Real>()) total += r->value;
    if (const auto* v = value.get_if<CoercedValue::Vector>()) {
      if (v->values.empty()) return model::NativeFailure{"w needs at least one entry"};
      for (double x : v->values) total += x;
      count = static_cast<std::int64_t>(v->values.size());
    }
    if (const auto* t = value.get_if<CoercedValue::Text>(); t && t->value == "fail")
      return model::NativeInternalFailure{"asked to fail"};
  }
  // The second member of NativeValues is the residual the handler reports. 0.0 passes the check
  // that the 1e-6 case below fails.
  return model::NativeValues{{{"total", base::Json(total)}, {"count", base::Json(count)}}, 0.0};
}

// x is 2 kohm, 2000 ohm in SI, and w = [1, 2, 3] adds 6, so total is 2006 ohm and count is 3. Only
// x enters the SI list. The answer inputs list x and note but not the vector. count is written as
// the integer 3 with no unit, since its kind is number.
TEST(ProcedureTest, NativeHandlerComputesNativeProcedures) {
  const model::ModelPack pack = native_pack(sum_handler);
  const Answer a = run("native_total",
                       {{"w", str("[1, 2, 3]")}, {"x", str("2 kohm")}, {"note", str("hi")}}, pack);
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
  EXPECT_EQ(a.value, 2006.0);
  EXPECT_EQ(a.unit, "ohm");
  EXPECT_EQ(a.si, (SiList{{"x", 2000.0}}));
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[0].unit, "ohm");
  EXPECT_EQ(a.values[1].name, "count");
  EXPECT_EQ(base::write_json(a.values[1].value), "3");
  EXPECT_EQ(a.values[1].unit, "");
  EXPECT_EQ(a.phrase, "total resistance");
  ASSERT_EQ(a.inputs.size(), 2u);
  EXPECT_EQ(a.inputs[1].given, "hi");
}

// Inputs given as note, w, x reach the handler as x, w, note, their declared order. "4;5" is read
// as a vector of 4 and 5, and each value arrives already coerced to Real, Vector or Text.
TEST(ProcedureTest, NativeHandlerSeesInputsByDeclaredOrderInSi) {
  model::NativeInputs seen;
  const model::ModelPack pack =
      native_pack([&](std::string_view, const model::NativeInputs& inputs) {
        seen = inputs;
        return model::NativeResult{model::NativeValues{{{"total", base::Json(1.0)}}, 0.0}};
      });
  run("native_total", {{"note", str("n")}, {"w", str("4;5")}, {"x", str("3 ohm")}}, pack);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, "x");
  ASSERT_TRUE(seen[0].second.is<CoercedValue::Real>());
  EXPECT_EQ(seen[0].second.get_if<CoercedValue::Real>()->value, 3.0);
  EXPECT_EQ(seen[1].first, "w");
  ASSERT_TRUE(seen[1].second.is<CoercedValue::Vector>());
  EXPECT_EQ(seen[1].second.get_if<CoercedValue::Vector>()->values, (std::vector<double>{4.0, 5.0}));
  EXPECT_EQ(seen[2].first, "note");
  EXPECT_TRUE(seen[2].second.is<CoercedValue::Text>());
}

// The handler's own failure is prefixed with the procedure name, while an internal failure becomes
// the generic message. Type mismatches are caught by coercion before the handler runs. Because
// native_total has no structured example, its NEEDS_INPUT message ends with "Example: .".
TEST(ProcedureTest, NativeHandlerFailures) {
  const std::string internal =
      "Internal error: this is a defect in the engine, not a property of your question. Please "
      "report it with the "
      "question.";
  struct Case {
    InputList inputs;
    std::string outcome;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{{"x", str("1")}, {"w", str("")}},
       "INVALID_INPUT",
       "Native total: w needs at least one entry."},
      {{{"x", str("1")}, {"w", str("1")}, {"note", str("fail")}}, "INTERNAL_ERROR", internal},
      {{{"x", str("1")}, {"w", InputValue::integer(5)}},
       "INVALID_INPUT",
       "w: expected a vector, got 5."},
      {{{"x", str("1")}, {"w", str("1 x")}}, "INVALID_INPUT", "w: 'x' is not a number."},
      {{{"x", str("1")}, {"w", str("1")}, {"note", InputValue::integer(5)}},
       "INVALID_INPUT",
       "note: expected text, got 5."},
      // Conditions are checked before the handler is called.
      {{{"x", str("0")}, {"w", str("1")}},
       "INVALID_INPUT",
       "Native total: the condition x > 0 does not hold for these inputs."},
      {{{"x", str("1")}}, "NEEDS_INPUT", "native_total needs w (extra). Example: ."},
  };
  const model::ModelPack pack = native_pack(sum_handler);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Answer a = run("native_total", c.inputs, pack);
    EXPECT_EQ(a.outcome, c.outcome);
    EXPECT_EQ(a.message, c.message);
  }
  // The handler's failure message is wrapped like the other input failures.
  const Answer wrapped = run("native_total", cases[0].inputs, pack);
  EXPECT_EQ(wrapped.si, (SiList{{"x", 1.0}}));
  EXPECT_EQ(wrapped.solved_for, "total");

  // A residual the handler reports above the limit is not shown.
  const model::ModelPack off = native_pack([](std::string_view, const model::NativeInputs&) {
    return model::NativeResult{model::NativeValues{{{"total", base::Json(1.0)}}, 1e-6}};
  });
  const Answer b = run("native_total", {{"x", str("1")}, {"w", str("1")}}, off);
  EXPECT_EQ(b.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(b.message,
            "I computed a value but it did not pass the checks, so I am not showing it.");
  EXPECT_TRUE(b.values.empty());

  // No handler at all: the pack cannot compute the procedure.
  const Answer c = run("native_total", {{"x", str("1")}, {"w", str("1")}});
  EXPECT_EQ(c.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(c.message, internal);
}

// The handler returns count before total and gives total as text. The answer is still SOLVED, with
// no value but with the unit of the declared kind. values keep the handler's order, so total is
// second.
TEST(ProcedureTest, NativePrimaryThatIsNotANumberHasNoValue) {
  const model::ModelPack pack = native_pack([](std::string_view, const model::NativeInputs&) {
    return model::NativeResult{
        model::NativeValues{{{"count", base::Json(2)}, {"total", base::Json("many")}}, 0.0}};
  });
  const Answer a = run("native_total", {{"x", str("1")}, {"w", str("1")}}, pack);
  EXPECT_EQ(a.outcome, "SOLVED");
  EXPECT_FALSE(a.value);
  EXPECT_EQ(a.unit, "ohm");
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[1].value, base::Json("many"));
}

}  // namespace
}  // namespace torven::compute
