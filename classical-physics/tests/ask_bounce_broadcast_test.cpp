// A body that bounces on a spring or a cord oscillates (no rebound with a
// speed before and after is told), and a broadcast named by its band (FM, AM)
// is a radio wave travelling at the speed of light.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double c = 299792458.0;

double spring_period(double m, double k) { return 2 * std::numbers::pi * std::sqrt(m / k); }

TEST(AskBounceBroadcast, BouncingOnASpringOscillates) {
  const std::vector<Case> cases = {
      {"A bungee jumper of 70 kg bounces on a cord of stiffness 350 N/m. What's the period of "
       "bouncing?",
       "mass_spring_period", spring_period(70, 350)},
      {"A 0.5 kg toy bounces up and down on a spring of stiffness 200 N/m. What is the period of "
       "its oscillation?",
       "mass_spring_period", spring_period(0.5, 200)},
  };
  expect_answered(cases);
  expect_declined({
      // a rebound with speeds: not an oscillation
      "A 0.2 kg ball bounces off a wall. It hits at 10 m/s and bounces back at 8 m/s. What is "
      "the impulse?",
      // no mass
      "A jumper bounces on a cord of stiffness 350 N/m. What's the period of bouncing?",
  });
}

TEST(AskBounceBroadcast, BroadcastNamedByItsBand) {
  const std::vector<Case> cases = {
      {"An FM station at 98.5 MHz — what wavelength is that?", "wave_speed", c / 98.5e6},
      {"My favourite FM station broadcasts on 101.1 MHz. How long are its waves?", "wave_speed",
       c / 101.1e6},
      {"An AM station transmits at 909 kHz. What is the wavelength of its signal?", "wave_speed",
       c / 909e3},
  };
  expect_answered(cases);
  // no frequency
  expect_declined({"An FM station broadcasts. What wavelength does it use?"});
}

}  // namespace
}  // namespace torven::reader
