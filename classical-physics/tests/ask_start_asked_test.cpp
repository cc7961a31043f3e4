// A request for the state a motion or a change starts in ("at first", "to
// begin with", "before"), of a story that tells the state it ends in ("ends
// at 20 m/s", "ends up at", "finishes at", "its final speed is"): the stated
// end value is the final one and the start is what is asked, never the
// other way round.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskStartAsked, TheEndValueIsFinalAndTheStartIsAsked) {
  expect_answered({
      {"How fast was a skateboarder going at first if she accelerates at 1 m/s^2 over 24 m and "
       "ends at 8 m/s?",
       "constant_acceleration_speed_distance", 4.0},
      {"How fast was a skateboarder going at first if she accelerates at 1 m/s^2 for 4 s and ends "
       "at 8 m/s?",
       "constant_acceleration_velocity", 4.0},
      {"How fast was a car going at first if it accelerates at 2 m/s^2 for 5 s and ends at 20 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a car going at first if it accelerates at 2 m/s^2 for 5 s and ends up at 20 "
       "m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a car going at first if it accelerates at 2 m/s^2 for 5 s and its final "
       "speed is 20 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a car going before if it accelerates at 2 m/s^2 for 5 s and ends at 20 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a car going to begin with if it accelerates at 2 m/s^2 for 5 s and finishes "
       "at 20 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a car going originally if it accelerates at 2 m/s^2 for 5 s and ends at 20 "
       "m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a train moving at first if it slows down at 0.5 m/s^2 for 10 s and ends at 5 "
       "m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a train moving at first if it brakes at 0.5 m/s^2 for 10 s and ends at 5 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"How fast was a car going at first if it accelerates at 2 m/s^2 over 75 m and ends at 20 "
       "m/s?",
       "constant_acceleration_speed_distance", 10.0},
      // data first
      {"A car accelerates at 2 m/s^2 for 5 s and ends at 20 m/s. How fast was it going at first?",
       "constant_acceleration_velocity", 10.0},
      {"A car accelerates at 2 m/s^2 for 5 s and ends at 20 m/s. How fast was it going before?",
       "constant_acceleration_velocity", 10.0},
      {"A gas is compressed at constant temperature from 100 kPa to 200 kPa and ends at 2 L. What "
       "was its volume at first?",
       "boyles_law", 0.004},
  });
}

TEST(AskStartAsked, NearPlainQuestionsKeepTheirReading) {
  expect_answered({
      {"How fast was a car going at first if it accelerates at 2 m/s^2 for 5 s and reaches 20 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"A car accelerates at 2 m/s^2 for 5 s and ends at 20 m/s. What was its initial speed?",
       "constant_acceleration_velocity", 10.0},
      {"A car moving at 10 m/s accelerates at 2 m/s^2 for 5 s. What is its final speed?",
       "constant_acceleration_velocity", 20.0},
      {"A car moving at 10 m/s accelerates at 2 m/s^2 for 5 s. How fast is it going at the end?",
       "constant_acceleration_velocity", 20.0},
      {"What is the final speed of a car that accelerates at 2 m/s^2 for 5 s if it was moving at "
       "10 m/s at first?",
       "constant_acceleration_velocity", 20.0},
      {"After 5 s, the speed of a car accelerating at 2 m/s^2 is 20 m/s. What was its initial "
       "speed?",
       "constant_acceleration_velocity", 10.0},
  });
}

TEST(AskStartAsked, AnEndValueIsNeverTheStart) {
  expect_declined({
      // which state is asked is not said; the end value is not the start
      "How fast was a car going if it accelerates at 2 m/s^2 for 5 s and ends at 20 m/s?",
      "How fast was a car going at first if, after accelerating at 2 m/s^2 for 5 s, its speed is "
      "20 m/s?",
      // the start is stated, not asked
      "A car is moving at 20 m/s. It accelerates at 2 m/s^2 for 5 s. How fast was it going at "
      "first?",
  });
}

}  // namespace
}  // namespace torven::reader
