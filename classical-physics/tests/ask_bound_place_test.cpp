// "held over 3 m above the ground", "a shelf slightly over 2 m high": "over"
// before a value that a place word follows bounds a height or depth, and a
// bound is no value to compute with. "over" still spans a stretch ("slows
// to rest over 45 m", "over 3 m down the ramp"), and a height stated plainly
// is read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskBoundPlace, OverAValueBeforeAPlaceWordIsABound) {
  expect_declined({
      "A 2 kg ball is held over 3 m above the ground. What is its potential energy?",
      "A 2 kg ball is held just over 3 m above the ground. What is its potential energy?",
      "A 2 kg ball is held slightly over 3 m above the ground. What is its potential energy?",
      "A 2 kg ball is held over 3 m up. What is its potential energy?",
      // Other stories and place words.
      "A 5 kg crate sits on a shelf slightly over 2 m high. What is its potential energy?",
      "A 0.5 kg stone hangs over 10 m above a river. What is its potential energy?",
      "A 60 kg diver stands on a board over 5 m up. What is her potential energy?",
      "A 2 kg ball is held just under 3 m above the floor. What is its potential energy?",
  });
}

TEST(AskBoundPlace, PlacesAndStretchesStillRead) {
  expect_answered({
      {"A 2 kg ball is held 3 m above the ground. What is its potential energy?",
       "gravitational_potential_energy", 2.0 * g0 * 3.0},
      {"A 60 kg diver stands on a board 5 m up. What is her potential energy?",
       "gravitational_potential_energy", 60.0 * g0 * 5.0},
      {"A car slows from 15 m/s to rest over 45 m. What is its acceleration?",
       "constant_acceleration_speed_distance", -2.5},
      {"A 10 N force pushes a box over 3 m down the ramp. How much work is done?", "work_done",
       30.0},
  });
}

}  // namespace
}  // namespace torven::reader
