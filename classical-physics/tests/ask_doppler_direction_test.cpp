// A Doppler question that says which way a body moves: the approach speed
// found must go that way; the other way the values contradict the story.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskDopplerDirection, SpeedAgainstTheStatedDirectionIsDeclined) {
  ask_cases::expect_declined({
      "A 500 Hz source moving away from a stationary listener is heard at 550 Hz. With sound "
      "speed 343 m/s, how fast is the source moving?",
      "A 600 Hz source approaching a stationary listener is heard at 560 Hz. With sound speed "
      "340 m/s, how fast is the source moving?",
  });
  ask_cases::expect_answered({
      {"A 600 Hz source approaching a stationary listener is heard at 640 Hz. With sound speed "
       "340 m/s, how fast is the source moving?",
       "doppler_effect", 21.25},
      // a listener moving away, its speed signed by the wording anywhere
      {"An observer recedes from a stationary 800 Hz source at 15 m/s. The speed of sound is 340 "
       "m/s. What frequency is observed?",
       "doppler_effect", 800.0 * 325 / 340},
      // signed as the formula states: moving away is a negative approach speed
      {"A 600 Hz source moving away from a stationary listener is heard at 560 Hz. With sound "
       "speed 340 m/s, how fast is the source moving?",
       "doppler_effect", -340.0 * 40 / 560},
  });
}

}  // namespace
}  // namespace torven::reader
