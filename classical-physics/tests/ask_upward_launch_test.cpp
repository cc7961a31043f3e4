// A body sent upward in any words ("with an upward speed of", "tossed
// upward", "flicked up", "a vertical velocity component of") moves under its
// weight: never at a steady speed, so distance over speed is no time of its
// flight. A lift or a balloon rising at a speed may move steadily.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::g0;

TEST(AskUpwardLaunch, NoSteadySpeedForABodySentUpward) {
  ask_cases::expect_declined({
      "A diver leaves a 10 m board with an upward speed of 3 m/s. How long does it take to reach "
      "the water?",
      "A rock is tossed upward at 5 m/s from a bridge 20 m above a river. How long until it "
      "reaches the water?",
      "A basketball leaves a player's hands with an upward speed of 7 m/s. How long does it take "
      "to rise 2 m?",
      "A pebble is flicked upward at 6 m/s. How long does it take to rise 2 m?",
      "Projectile launched with a vertical velocity component of 20 m/s. At what time is it 10 m "
      "above the launch height while descending?",
  });
  ask_cases::expect_answered({
      {"A pebble is flicked upward at 6 m/s. How high does it go?", "vertical_throw_height",
       36 / (2 * g0)},
      {"A lift moves with an upward speed of 2 m/s. How long does it take to rise 10 m?",
       "uniform_motion", 5.0},
  });
}

}  // namespace
}  // namespace torven::reader
