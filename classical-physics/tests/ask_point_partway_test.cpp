// A point partway through a motion: "halfway down", "a third of the way", "in the
// first third of the time". The stated drop, distance or time is the whole one,
// and read as it stands it gives the value at the end. Such a question is
// declined; the same question about the whole motion still answers.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskPointPartway, APointPartwayThroughIsDeclined) {
  expect_declined({
      "A 2 kg stone is dropped from 20 m. What is its speed halfway down?",
      "A car travels at 20 m/s for 30 s. How far does it travel in the first third of the time?",
      "A car travels at 20 m/s for 30 s. How far has it gone halfway through the journey time?",
      "A 0.5 kg ball thrown straight up at 20 m/s. What is its kinetic energy halfway up?",
      "A stone is dropped from a 45 m tower. What is its speed when it has fallen a third of the "
      "way?",
      // our own
      "A roller-coaster car starts from rest at the top of a 32 m drop. Neglecting friction, how "
      "fast is it moving half-way down?",
      "A train runs at 30 m/s for 2 minutes. How far has it gone in the first half of the journey "
      "time?",
      "A stone falls from rest for 3 s. What is its speed midway through the fall?",
      "A cyclist rides at 8 m/s for 600 s. How far does she ride in the last third of the time?",
      "A 4 kg crate is lifted 6 m. How much potential energy has it gained partway up, at 2 m?",
  });
}

TEST(AskPointPartway, TheWholeMotionStillAnswers) {
  expect_answered({
      {"A roller-coaster car starts from rest at the top of a 32 m drop. Neglecting friction, how "
       "fast is it moving at the bottom?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 32.0)},
      {"A car travels at 20 m/s for 30 s. How far does it travel?", "uniform_motion", 600.0},
      {"A train runs at 30 m/s for 2 minutes. How far does it go?", "uniform_motion", 3600.0},
      {"A stone falls from rest for 3 s. What is its speed?", "free_fall_speed", 3 * g0},
      {"A 4 kg crate is lifted 6 m. How much potential energy does it gain?",
       "gravitational_potential_energy", 4 * g0 * 6.0},
  });
}

}  // namespace
}  // namespace torven::reader
