// Wordings that leave a one-step formula's answer wrong for the question: a
// world whose g is not given, a surface that brings its own friction, several
// periods or a part of one asked as one time, a second part like the first
// named in other words, a height told from a level of unknown height, and a
// direction along a line told in words. Each declines; the plain questions
// beside them still answer.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::g0;

TEST(AskUnstatedReference, DeclinedWhereTheWordingChangesTheAnswer) {
  ask_cases::expect_declined({
      "What is the weight of a 10 kg rock on Phobos?",
      "A hammer is dropped from 2 m on Mercury. How long does it take to land?",
      "A 1 m pendulum swings on a neutron star. What is its period?",
      "A 3 kg block is pushed with 12 N on a sandy floor. What is its acceleration?",
      "A 1000 kg car on a gravel road is driven by a 4000 N force. What is its acceleration?",
      "A 1 m pendulum makes three full swings. How long do they take?",
      "A wave has frequency 50 Hz. How long do twenty cycles take?",
      "A 1 m pendulum swings. How long does half an oscillation take?",
      "A 60 W bulb is on for 2 h on weekdays. How much energy does it use in a week?",
      "A 4 ohm resistor is in series with an identical resistor across 12 V. What current flows?",
      "A 200 N/m spring is joined in parallel with a copy of itself and holds 10 N. What is the "
      "extension?",
      "A 4 ohm resistor is in series with a lamp across 12 V. What current flows?",
      "A ball is released from rest 5 m below the top of a tower. How long does it take to reach "
      "the ground?",
      "A 2 kg rock falls from 20 m above a ledge. How fast is it going when it hits the ground?",
      "A 2 kg ball moves at 3 m/s in the direction of decreasing x. What is its momentum?",
  });
  ask_cases::expect_answered({
      {"A 10 kg rock rests on the ground. What is its weight?", "weight", 10 * g0},
      {"A 3 kg block is pushed with 12 N on a smooth floor. What is its acceleration?",
       "newton_second_law", 4.0},
      {"A 1 m pendulum swings. What is its period?", "pendulum_period", 2.0064092925890407},
      {"A 4 ohm resistor is connected across 12 V. What current flows?", "ohms_law", 3.0},
      {"A ball is released from rest 5 m above the ground. How long does it take to reach the "
       "ground?",
       "free_fall_distance", 1.0098099885512761},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
