// Questions typed in a hurry shorten the quantity's name: "avg speed",
// "max height", "MAX height". They ask as the full words do. "Max" as a
// name stays a name.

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
using ask_cases::g0;

constexpr double deg = std::numbers::pi / 180.0;

// H = u^2 sin^2(theta) / (2 g)
double max_height(double u, double theta_deg) {
  const double s = std::sin(theta_deg * deg);
  return u * u * s * s / (2.0 * g0);
}

TEST(AskHurriedWords, ShortenedNamesAskAsTheFullOnes) {
  const std::vector<Case> cases = {
      {"cyclist does 18 km in 45 min, avg speed in m/s?", "average_speed", 18000.0 / 2700.0},
      {"avg velocity of a runner who covers 400 m in 80 s", "average_speed", 5.0},
      {"stone thrown at 20 m/s, 30 degrees above horizontal. max height?",
       "projectile_max_height", max_height(20.0, 30.0)},
      {"whats the MAX height of a ball kicked at 15 m/s at 45 degrees", "projectile_max_height",
       max_height(15.0, 45.0)},
      {"Max height of an arrow shot at 40 m/s, 50° above the horizontal?",
       "projectile_max_height", max_height(40.0, 50.0)},
      // vmax = 2 pi f A
      {"mass on a spring, amplitude 0.10 m, 2.0 Hz. max speed?", "shm_maximum_speed",
       2.0 * std::numbers::pi * 2.0 * 0.10},
      // Max the thrower: H = u^2 / (2 g)
      {"Max throws a ball straight up at 12 m/s. How high does it go?", "vertical_throw_height",
       144.0 / (2.0 * g0)},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no angle: straight up or at a slant is not said
      "max height of a ball launched at 25 m/s?",
      // no distance
      "avg speed of a car that drives for 2 hours?",
      // the speed at the top of a slanted throw is another formula's (u cos theta)
      "max height is reached by a ball kicked at 20 m/s at 30 degrees. avg speed on the way up?",
  });
}

}  // namespace
}  // namespace torven::reader
