// The angle of a board or plank a body rests on is a slope's angle: where a
// body starts to slip, the coefficient of static friction is tan(theta).
// That moment tells nothing of the kinetic coefficient: asked for it, the
// question is not answered (it once gave tan(theta) as the kinetic one).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

constexpr double deg = 3.14159265358979323846 / 180.0;

TEST(AskSlipAngle, BoardAngleIsASlope) {
  expect_answered({
      {"Box starts to slip when plank angle reaches 32°. What is the coefficient of static "
       "friction?",
       "incline_acceleration", std::tan(32 * deg)},
      {"A coin begins to slide when the angle of the board reaches 20 degrees. Find the "
       "coefficient of static friction.",
       "incline_acceleration", std::tan(20 * deg)},
      {"A 2 kg block rests on a board. When the board angle is 25°, what is the normal force on "
       "the block?",
       "incline_normal_force", 2 * g0 * std::cos(25 * deg)},
  });
  expect_declined({
      // no moment of slipping told
      "The angle of the plank is 30°. What is the coefficient of static friction?",
  });
}

TEST(AskSlipAngle, SlippingOnsetTellsNoKineticCoefficient) {
  expect_declined({
      "A book starts to slip when the angle of the plank reaches 28°. What is the coefficient of "
      "kinetic friction?",
      "A book starts to slip when the incline reaches 28°. What is the coefficient of kinetic "
      "friction?",
      "What is the coefficient of kinetic friction if a block just begins to slip on a ramp at "
      "30 degrees?",
  });
  expect_answered({
      {"A book starts to slip when the incline reaches 28°. What is the coefficient of static "
       "friction?",
       "incline_acceleration", std::tan(28 * deg)},
      {"A block slides down a 40 deg incline with a coefficient of kinetic friction of 0.2. What "
       "is its acceleration?",
       "incline_acceleration", g0 * (std::sin(40 * deg) - 0.2 * std::cos(40 * deg))},
  });
}

}  // namespace
}  // namespace torven::reader
