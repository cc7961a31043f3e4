// The procedures of the compiled-in model, computed as the window and the
// question reader compute them: through `compute`.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/request.hpp"

namespace torven::compute {
namespace {

// Keys of the pack's two procedures; each test calls compute through run with one of them.
constexpr std::string_view kResistors = "two_resistors_series_parallel";
constexpr std::string_view kMotion = "uniform_acceleration_state";

// Wraps a C string as a text input, the way a user types a number and a unit.
InputValue str(const char* s) {
  return InputValue::str(s);
}

// Passes target through to compute; it is nullopt when a test does not name one.
Answer run(std::string_view key, const InputList& inputs,
           std::optional<std::string> target = std::nullopt) {
  return compute(model::bundled_pack(), key, inputs, target);
}

TEST(BundledProcedures, SeriesAndParallelResistors) {
  const Answer a = run(kResistors, {{"r1", str("6 ohm")}, {"r2", str("3 ohm")}});
  // The whole answer is pinned as JSON text. si lists the inputs in SI, and values lists both
  // outputs: 6 + 3 = 9 ohm in series and 6*3/9 = 2 ohm in parallel. The first output, rs, is the
  // value and the target.
  EXPECT_EQ(
      write_answer(a),
      R"j({"outcome":"SOLVED","message":"","value":9.0,"unit":"ohm","solved_for":"rs",)j"
      R"j("si":[["r1",6.0],["r2",3.0]],"values":[["rs",9.0,"ohm"],["rp",2.0,"ohm"]],"target":"rs",)j"
      R"j("phrase":"series equivalent","assumptions":["r1 > 0","r2 > 0"],)j"
      R"j("name":"Two resistors in series and in parallel","equation":"rs = r1 + r2; rp = r1*r2/(r1 + r2)"})j");
  // Units of the kind, or none at all.
  EXPECT_EQ(run(kResistors, {{"r1", str("6 kohm")}, {"r2", str("3 ohm")}}).si.front().second,
            6000.0);
  // An integer input and a bare number without a unit are both accepted for a resistance.
  EXPECT_EQ(run(kResistors, {{"r1", InputValue::integer(6)}, {"r2", str("3")}}).value, 9.0);
  // The request's target plays no part.
  EXPECT_EQ(run(kResistors, {{"r1", str("6 ohm")}, {"r2", str("3 ohm")}}, "rp").target, "rs");
}

TEST(BundledProcedures, MotionUnderConstantAcceleration) {
  // 72 km/h is 20 m/s in SI, so v = 20 + (-4)(3) = 8 m/s and s = 20*3 + (-4)(9)/2 = 42 m. The
  // first output, v, is the answer's value.
  const Answer a = run(kMotion, {{"u", str("72 km/h")}, {"a", str("-4 m/s^2")}, {"t", str("3 s")}});
  ASSERT_EQ(a.outcome, "SOLVED") << a.message;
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
  // si holds all three inputs, and its first entry is u, already in SI.
  EXPECT_EQ(a.si.size(), 3u);
  EXPECT_NEAR(a.si[0].second, 20.0, 1e-12);
  EXPECT_EQ(a.phrase, "final velocity");
  EXPECT_EQ(a.equation, "v = u + a*t; s = u*t + a*t^2/2");
}

TEST(BundledProcedures, Refusals) {
  struct Case {
    std::string_view key;
    InputList inputs;
    std::string outcome;
    std::string message;
  };
  // Each case gives the exact outcome and message. The cases are a failed condition on a value,
  // missing inputs listed with an example call, an unknown input name, a unit of the wrong
  // dimension, a null, an unknown unit, a fraction, "nan", a number past a double's range, and a
  // NaN given as a float.
  const std::vector<Case> cases = {
      {kResistors,
       {{"r1", str("6 ohm")}, {"r2", str("0 ohm")}},
       "INVALID_INPUT",
       "Two resistors in series and in parallel: the condition r2 > 0 does not hold for these "
       "inputs."},
      {kResistors,
       {{"r1", str("6 ohm")}},
       "NEEDS_INPUT",
       "two_resistors_series_parallel needs r2 (second resistance). Example: "
       "solve('two_resistors_series_parallel', "
       "r1='6 ohm', r2='3 ohm')."},
      {kMotion,
       {{"a", str("2 m/s^2")}},
       "NEEDS_INPUT",
       "uniform_acceleration_state needs u, t (initial velocity; elapsed time). Example: "
       "solve('uniform_acceleration_state', u='36 km/h', a='2 m/s^2', t='5 s')."},
      {kResistors,
       {{"r3", str("6 ohm")}},
       "INVALID_INPUT",
       "'r3' is not an input of two_resistors_series_parallel. It takes: r1 (first resistance), r2 "
       "(second "
       "resistance)."},
      {kResistors,
       {{"r1", str("6 m")}, {"r2", str("3 ohm")}},
       "INVALID_INPUT",
       "r1 is a resistance: its unit must be like ohm, not 'm'."},
      {kResistors,
       {{"r1", InputValue::json(base::Json())}, {"r2", str("3 ohm")}},
       "INVALID_INPUT",
       "cannot read r1=None: give a number and a unit of resistance (e.g. '3 ohm')."},
      {kResistors,
       {{"r1", str("6 furlong")}, {"r2", str("3 ohm")}},
       "INVALID_INPUT",
       "cannot read r1='6 furlong': give a number and a unit of resistance (e.g. '3 ohm')."},
      {kMotion,
       {{"u", str("1 m/s")}, {"a", str("1 m/s^2")}, {"t", str("-1 s")}},
       "INVALID_INPUT",
       "Motion under constant acceleration: the condition t >= 0 does not hold for these inputs."},
      // A fraction is no number with a unit; "nan" is no number at all.
      {kResistors,
       {{"r1", str(" 3 / 4 ")}, {"r2", str("3 ohm")}},
       "INVALID_INPUT",
       "cannot read r1=' 3 / 4 ': give a number and a unit of resistance (e.g. '3 ohm')."},
      {kResistors,
       {{"r1", str("nan")}, {"r2", str("3 ohm")}},
       "INVALID_INPUT",
       "cannot read r1='nan': give a number and a unit of resistance (e.g. '3 ohm')."},
      // Values beyond the range of a double name the input that carries them.
      {kMotion,
       {{"u", str("1e999 m/s")}, {"a", str("1 m/s^2")}, {"t", str("1 s")}},
       "INVALID_INPUT",
       "cannot read u='1e999 m/s': give a number and a unit of speed (e.g. '3 m/s')."},
      {kMotion,
       {{"u", InputValue::floating(std::nan(""))}, {"a", str("1 m/s^2")}, {"t", str("1 s")}},
       "INVALID_INPUT",
       "cannot read u=nan: give a number and a unit of speed (e.g. '3 m/s')."},
  };
  for (const Case& c : cases) {
    // SCOPED_TRACE labels any failure with the expected message, which tells the cases apart.
    SCOPED_TRACE(c.message);
    const Answer a = run(c.key, c.inputs);
    EXPECT_EQ(a.outcome, c.outcome);
    EXPECT_EQ(a.message, c.message);
  }
}

TEST(BundledProcedures, OverflowingJsonNumberInARequest) {
  // A number that overflows in the request JSON itself is named as u=nan, whereas the same
  // overflow written as text is quoted back as given.
  const Answer a = compute_request_text(
      model::bundled_pack(),
      R"({"key":"uniform_acceleration_state","inputs":{"u":1e999,"a":1,"t":2},"target":null})");
  EXPECT_EQ(a.outcome, "INVALID_INPUT");
  EXPECT_EQ(a.message, "cannot read u=nan: give a number and a unit of speed (e.g. '3 m/s').");
}

}  // namespace
}  // namespace torven::compute
