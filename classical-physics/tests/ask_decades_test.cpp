// A decade or an age written with a plural s ("the 1920s", "his 40s", "a
// 1960s radio") is no time in seconds: no value is read from it. A time
// glued to its s ("for 40s", "in 40s") is still one.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskDecades, ADecadeOrAnAgeIsNoTime) {
  expect_declined({
      "In the 1920s a car accelerated from rest at 2 m/s\u00B2. What speed did it reach?",
      "A car from the 1960s accelerates from rest at 2 m/s\u00B2. How far does it go?",
      "A 1980s hatchback accelerates from rest at 3 m/s\u00B2. How fast is it going?",
      "In the early 2000s a train accelerated from rest at 1 m/s\u00B2. What speed did it reach?",
      "A man in his 40s accelerates from rest at 2 m/s\u00B2. What speed does he reach?",
      "A woman in her 30s runs at 4 m/s. How far does she run?",
      "A woman in her mid-30s runs at 4 m/s. How far does she run?",
      "A teenager in his late 10s cycles at 6 m/s. How far does he ride?",
      "A car from the 70s coasts at a steady 15 m/s. How far does it go?",
      "The temperature was in the 30s when a 2 kg stone fell from rest. How fast was it falling?",
      "A 1000 W heater built in the 1970s is switched on. How much energy does it use?",
      "A 2 A current flowed in a 1960s radio. How much charge passed?",
  });
}

TEST(AskDecades, TheRestOfTheQuestionIsStillRead) {
  expect_answered({
      {"A man in his 40s accelerates from rest at 2 m/s\u00B2 for 5 s. What speed does he reach?",
       "constant_acceleration_velocity", 10.0},
      {"A 2 A current flowed in a 1960s radio for 10 s. How much charge passed?",
       "charge_from_current", 20.0},
      {"A car from the 70s coasts at a steady 15 m/s for 20 s. How far does it go?",
       "uniform_motion", 300.0},
  });
}

TEST(AskDecades, ATimeGluedToItsUnitStaysATime) {
  expect_answered({
      {"A car ran for 40s at 15 m/s. How far did it go?", "uniform_motion", 600.0},
      {"A car travels at 15 m/s in 40s. How far does it go?", "uniform_motion", 600.0},
      {"A car travels at 15 m/s for 1200s. How far does it go?", "uniform_motion", 18000.0},
      {"car goes 20m/s for 30s, what dist?", "uniform_motion", 600.0},
  });
}

}  // namespace
}  // namespace torven::reader
