// "μs" and "μk" written as exercise sheets write them, the subscript run on:
// the coefficients of static and kinetic friction. A body that just starts
// to slip or slide on a slope tells the static one, tan θ; the kinetic one is
// not known from that moment, however it is asked. After a number, "µs" is a
// microsecond.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

double tan_deg(double d) { return std::tan(d * std::numbers::pi / 180.0); }

TEST(AskFrictionSymbols, TheCoefficientsWrittenWithTheirSubscriptRunOn) {
  expect_answered({
      {"Box starts to slip when plank angle reaches 32°. μs = ?", "incline_acceleration",
       tan_deg(32)},
      {"A crate just begins to slide when the ramp is tilted to 25°. μs = ?",
       "incline_acceleration", tan_deg(25)},
      {"Box starts to slip when plank angle reaches 32°. What is µs?", "incline_acceleration",
       tan_deg(32)},
      {"Normal force 200 N, μk = 0.25 → friction force = ?", "friction_force", 50.0},
      {"A sled slides down a 20° slope with μk = 0.1. What is its acceleration?",
       "incline_acceleration",
       9.80665 * (std::sin(20 * std::numbers::pi / 180) - 0.1 * std::cos(20 * std::numbers::pi / 180))},
      // sliding under way, its kinetic coefficient stated
      {"A box started to slide down a 30° ramp with μk = 0.2. What was its acceleration?",
       "incline_acceleration",
       9.80665 * (std::sin(std::numbers::pi / 6) - 0.2 * std::cos(std::numbers::pi / 6))},
      // a microsecond, no coefficient
      {"Determine the frequency of an oscillator whose period is 25 µs.", "frequency_period",
       40000.0},
  }, 1e-9);
  expect_declined({
      // the kinetic coefficient is not known from the onset of slipping
      "Box starts to slip when plank angle reaches 32°. μk = ?",
      "Box starts to slip when plank angle reaches 32°. mu_k = ?",
      "A crate just begins to slide when the ramp is tilted to 25°. What is the coefficient of "
      "kinetic friction?",
      "A crate is about to slide when the ramp is at 25°. μk = ?",
      "A crate begins to slide when the ramp reaches 25°. Find the coefficient of kinetic "
      "friction.",
      // no angle
      "A crate starts to slide on a ramp. μs = ?",
  });
}

}  // namespace
}  // namespace torven::reader
