// The moment a body begins to slip told afterwards, as a lab report tells
// it: "the block started to slip at 35°", "the coin began to slide",
// "the crate just slipped". At that angle its acceleration is still 0, so
// the coefficient of static friction is tan(theta). A board "tilted", "with
// one end raised" is the slope.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

double tan_deg(double d) { return std::tan(d * std::numbers::pi / 180.0); }

TEST(AskSlipToldAfter, TheAngleAtWhichSlippingBeganGivesStaticFriction) {
  const std::vector<Case> cases = {
      {"Physics lab: we tilted a board slowly and the block on it started to slip when the board "
       "reached 35°. What is the coefficient of static friction?",
       "incline_acceleration", tan_deg(35.0)},
      {"We raised one end of a plank until the coin on it began to slide, at 22°. Find the "
       "coefficient of static friction.",
       "incline_acceleration", tan_deg(22.0)},
      {"Tilting the board slowly, we found the eraser began slipping at 27 degrees. What is the "
       "coefficient of static friction?",
       "incline_acceleration", tan_deg(27.0)},
      {"The crate just slipped when the ramp was tilted to 31 degrees. What was the coefficient "
       "of static friction between crate and ramp?",
       "incline_acceleration", tan_deg(31.0)},
      {"The block started sliding when the incline reached 40°. Coefficient of static friction?",
       "incline_acceleration", tan_deg(40.0)},
      // the acceleration asked of a body that then slides: nothing implied
      {"A box started to slide down a 30° ramp; the coefficient of kinetic friction is 0.2. What "
       "was its acceleration?",
       "incline_acceleration",
       ask_cases::g0 * (std::sin(30.0 * std::numbers::pi / 180.0) -
                        0.2 * std::cos(30.0 * std::numbers::pi / 180.0))},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no angle
      "A block started to slip on a ramp. What is the coefficient of static friction?",
      // it did not move: the angle is no threshold
      "A block sat on a board with one end raised to 20°. It did not move. What is the "
      "coefficient of static friction?",
      // no slipping told
      "We raised one end of a plank to 30°. What is the coefficient of static friction?",
  });
}

}  // namespace
}  // namespace torven::reader
