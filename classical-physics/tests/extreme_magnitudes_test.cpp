// Answers at extreme magnitudes: a sound value or a clear refusal, never a 0
// whose digits rounding has eaten, a root dropped because the check itself
// overflowed, or an engine defect for an intermediate that overflowed.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"

namespace torven::compute {
namespace {

// One request with the answer it must give: the outcome must match exactly, then either the value
// (when SOLVED) or a part of the message (otherwise) is checked, and the other field is ignored.
struct Case {
  const char* what;
  const char* request;
  const char* outcome;
  double value;          // checked when SOLVED, relative to 1e-12
  const char* message;   // a part the message must hold, when not SOLVED
};

// Runs the request text through the compute path against the compiled-in pack. The tolerance
// scales with the expected value, so 1.4142135623730951e300 may be off by about 1.4e288, while an
// expected 0 allows no difference at all: the cases where quantities cancel exactly or the angle
// is 90 degrees must come out as exactly 0.
void check(const Case& c) {
  const Answer a = compute_request_text(model::bundled_pack(), c.request);
  ASSERT_EQ(a.outcome, c.outcome) << c.what << ": " << a.message;
  // A SOLVED answer must carry a value; the ASSERT stops this case before the value is
  // dereferenced.
  if (a.outcome == "SOLVED") {
    ASSERT_TRUE(a.value) << c.what;
    EXPECT_NEAR(*a.value, c.value, 1e-12 * std::fabs(c.value)) << c.what;
  } else {
    EXPECT_NE(a.message.find(c.message), std::string::npos) << c.what << ": " << a.message;
  }
}

// Each case either gives a finite value or refuses with a message naming the cause. Q minus W is 2
// J in exact arithmetic, which these doubles cannot carry reliably, so it must be refused rather
// than shown as a rounded result. The elastic energy cases give sound values even though
// intermediates such as x squared (1e602) leave the double range on the way.
TEST(ExtremeMagnitudes, FormulaAnswersAreSoundOrClearlyRefused) {
  const Case cases[] = {
      {"a difference rounding has swamped",
       R"({"key":"first_law_thermodynamics","inputs":{"Q":"1e16 J","W":"9999999999999998 J"},"target":"dU"})",
       "OUT_OF_SCOPE", 0, "cannot be computed reliably: nearly equal quantities cancel"},
      {"equal quantities cancel exactly",
       R"({"key":"first_law_thermodynamics","inputs":{"Q":"5 J","W":"5 J"},"target":"dU"})",
       "SOLVED", 0, ""},
      {"no work at 90 degrees",
       R"({"key":"work_done_at_angle","inputs":{"F":"20 N","d":"3 m","theta":"90 deg"},"target":"W"})",
       "SOLVED", 0, ""},
      {"a root whose residual check overflows",
       R"({"key":"elastic_potential_energy","inputs":{"U":"1e300 J","k":"1e-300 N/m"},"target":"x"})",
       "SOLVED", 1.4142135623730951e300, ""},
      {"a value that underflows on the way",
       R"({"key":"elastic_potential_energy","inputs":{"U":"1e300 J","x":"1e200 m"},"target":"k"})",
       "SOLVED", 2e-100, ""},
      {"a value that overflows on the way",
       R"({"key":"elastic_potential_energy","inputs":{"k":"1e-300 N/m","x":"1e301 m"},"target":"U"})",
       "SOLVED", 5e301, ""},
      {"a value below the smallest double",
       R"({"key":"elastic_potential_energy","inputs":{"U":"1e-300 J","x":"1e200 m"},"target":"k"})",
       "OUT_OF_SCOPE", 0, "comes out at about 1e-700 N/m, smaller than the smallest number"},
      {"a value above the largest double",
       R"({"key":"elastic_potential_energy","inputs":{"k":"1e-300 N/m","x":"1e308 m"},"target":"U"})",
       "OUT_OF_SCOPE", 0, "comes out at about 1e315 J, larger than the largest number"},
      {"an exponent that overflows, the value underflows",
       R"({"key":"capacitor_discharge","inputs":{"V0":"10 V","t":"1e300 s","R":"1e-300 ohm","C":"1 F"},"target":"V"})",
       "OUT_OF_SCOPE", 0, "smaller than the smallest number this program can represent (about 1e-308): it is effectively zero."},
      {"an exponent that overflows, the value overflows",
       R"({"key":"capacitor_discharge","inputs":{"V":"10 V","t":"1e300 s","R":"1e-300 ohm","C":"1 F"},"target":"V0"})",
       "OUT_OF_SCOPE", 0, "larger than the largest number this program can represent (about 1e308)."},
      {"a square root of a sum that overflows",
       R"({"key":"impedance_series_rlc","inputs":{"R":"4e301 ohm","XL":"100 ohm","XC":"70 ohm"},"target":"Z"})",
       "SOLVED", 4e301, ""},
  };
  // An ASSERT failing inside check returns only from check, so the remaining cases still run.
  for (const Case& c : cases) check(c);
}

// Both a speed that is typed in and one that is worked out (v = sqrt(2K/m), about 1.4e300 m/s)
// must be refused. At 3e7 m/s, 0.5 x 1 kg x (3e7)^2 gives 4.5e14 J.
TEST(ExtremeMagnitudes, FormulasForSlowSpeedsRefuseSpeedsNearLight) {
  const Case cases[] = {
      {"a speed given near light's",
       R"({"key":"kinetic_energy","inputs":{"m":"1 kg","v":"2.9e8 m/s"},"target":"K"})",
       "INVALID_INPUT", 0, "near or beyond the speed of light"},
      {"a speed worked out beyond light's",
       R"({"key":"kinetic_energy","inputs":{"K":"1e300 J","m":"1e-300 kg"},"target":"v"})",
       "INVALID_INPUT", 0, "near or beyond the speed of light"},
      {"a tenth of light's speed, as textbooks take it",
       R"({"key":"kinetic_energy","inputs":{"m":"1 kg","v":"3e7 m/s"},"target":"K"})",
       "SOLVED", 4.5e14, ""},
  };
  for (const Case& c : cases) check(c);
}

// For r1 = r2 = 1e155 ohm the product r1 r2 is 1e310, beyond the largest double, yet both
// equivalents are in range: rs = 2e155 and rp = 5e154. The expected value in each case is the
// series sum rs.
TEST(ExtremeMagnitudes, ProcedureIntermediatesThatOverflowAreScaled) {
  const Case cases[] = {
      {"r1 r2 overflows", R"({"key":"two_resistors_series_parallel","inputs":{"r1":"1e155 ohm","r2":"1e155 ohm"}})",
       "SOLVED", 2e155, ""},
      {"r1 r2 overflows, r2 small", R"({"key":"two_resistors_series_parallel","inputs":{"r1":"1e308 ohm","r2":"1 kohm"}})",
       "SOLVED", 1e308, ""},
      {"r1 r2 underflows", R"({"key":"two_resistors_series_parallel","inputs":{"r1":"1e-200 ohm","r2":"1e-200 ohm"}})",
       "SOLVED", 2e-200, ""},
      {"the series sum itself overflows", R"({"key":"two_resistors_series_parallel","inputs":{"r1":"1e308 ohm","r2":"1e308 ohm"}})",
       "OUT_OF_SCOPE", 0, "rs comes out at about 1e308, larger than the largest number"},
      {"a speed beyond the largest double", R"({"key":"uniform_acceleration_state","inputs":{"u":"1e300 m/s","a":"1e300 m/s^2","t":"1e10 s"}})",
       "OUT_OF_SCOPE", 0, "v comes out at about 1e310"},
  };
  for (const Case& c : cases) check(c);

  // Every output, not only the primary one.
  const Answer a = compute_request_text(
      model::bundled_pack(),
      R"({"key":"two_resistors_series_parallel","inputs":{"r1":"1e155 ohm","r2":"1e155 ohm"}})");
  // The second output is the parallel one: 1e310 / 2e155 = 5e154, with a tolerance of 1e142, about
  // 2e-13 relative.
  ASSERT_EQ(a.values.size(), 2u);
  EXPECT_EQ(a.values[1].name, "rp");
  EXPECT_NEAR(*a.values[1].value.to_double(), 5e154, 1e142);
  // Here the product (1e-400) underflows instead: 1e-400 / 2e-200 = 5e-201.
  const Answer small = compute_request_text(
      model::bundled_pack(),
      R"({"key":"two_resistors_series_parallel","inputs":{"r1":"1e-200 ohm","r2":"1e-200 ohm"}})");
  ASSERT_EQ(small.values.size(), 2u);
  EXPECT_NEAR(*small.values[1].value.to_double(), 5e-201, 1e-213);
}

// The same overflowing pair, reached through a question in words, must still be SOLVED.
TEST(ExtremeMagnitudes, TheSameWhenAskedInWords) {
  const base::Json out = reader::ask_model(
      "What are the series and parallel equivalents of 1e155 ohm and 1e155 ohm resistors?");
  const base::Json* answer = out.find("answer");
  ASSERT_NE(answer, nullptr) << base::write_json(out);
  EXPECT_EQ(answer->find("outcome")->as_string(), "SOLVED") << base::write_json(out);
}

}  // namespace
}  // namespace torven::compute
