// Motion along a line under a constant acceleration, worded as students write
// it: the start given by "from rest", "from a standstill" or "from 5 m/s"
// beside the verb, and distance, final speed or time asked. The near
// questions must not be answered: a missing time, two accelerations, a body
// that slows with its acceleration written without a sign, a body that would
// stop before the stated time, and two quantities asked at once.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskStraightLine, StartWrittenBesideTheVerbIsRead) {
  const std::vector<Case> cases = {
      // distance asked
      {"A car accelerates from rest at 2 m/s^2 for 10 s. How far does it go?",
       "constant_acceleration_displacement", 100.0},
      {"A car accelerates from 0 m/s at 2 m/s^2 for 10 s. How far does it go?",
       "constant_acceleration_displacement", 100.0},
      {"A car accelerates at 2 m/s^2 for 10 s from rest. How far does it go?",
       "constant_acceleration_displacement", 100.0},
      {"A truck starts from rest and accelerates at 3 m/s^2 for 7 s. How far does it travel?",
       "constant_acceleration_displacement", 73.5},
      {"A bus pulls away from a standstill with an acceleration of 1.5 m/s^2. How far has it "
       "gone after 4 s?",
       "constant_acceleration_displacement", 12.0},
      {"A car accelerates from 5 m/s at 2 m/s^2 for 10 s. How far does it go?",
       "constant_acceleration_displacement", 150.0},
      {"A train accelerates at 0.5 m/s^2 from 10 m/s for 1 minute. What distance does it "
       "travel?",
       "constant_acceleration_displacement", 1500.0},
      {"A car accelerates from 36 km/h at 1 m/s^2 for 10 s. How far does it go?",
       "constant_acceleration_displacement", 150.0},
      // final speed asked
      {"A car accelerates from a standstill at 2 m/s^2 for 10 s. How fast is it going?",
       "constant_acceleration_velocity", 20.0},
      {"A cart accelerates from rest at 4 m/s^2 for 2.5 s. What is its final speed?",
       "constant_acceleration_velocity", 10.0},
      {"A car accelerates from 5 m/s at 2 m/s^2 for 10 s. What is its final speed?",
       "constant_acceleration_velocity", 25.0},
      // time asked
      {"A car accelerates from rest at 2 m/s^2. How long does it take to reach 20 m/s?",
       "constant_acceleration_velocity", 10.0},
      {"A train accelerates from rest at 0.5 m/s^2. How long does it take to cover 100 m?",
       "constant_acceleration_displacement", 20.0},
  };
  expect_answered(cases);
}

TEST(AskStraightLine, NearQuestionsAreNotAnswered) {
  expect_declined({
      // no time given
      "A car accelerates from rest at 2 m/s^2. How far does it go?",
      // two accelerations
      "A car accelerates from rest at 2 m/s^2 and then at 3 m/s^2 for 10 s. How far does it go?",
      "A car accelerates from rest at 3 m/s^2 for 4 s, then at 1 m/s^2 for 4 s. What distance "
      "does it cover?",
      // distance in one second of the motion
      "A car accelerates from rest at 2 m/s^2 for 5 s. How far does it travel in the last "
      "second?",
      // slowing, the acceleration written without its sign
      "A car moving at 20 m/s brakes for 3 s at 4 m/s^2. How far does it travel?",
      "A car moving at 20 m/s brakes for 3 s at 4 m/s^2. What is its final speed?",
      "A train slows from 30 m/s at 2 m/s^2 for 20 s. What is its displacement?",
      "A car moving at 20 m/s has a negative acceleration of 2 m/s^2 for 5 s. How far does it "
      "travel?",
      "A car moving at 20 m/s loses speed at 2 m/s^2 for 5 s. How far does it travel?",
      "An object moving at 12 m/s experiences an acceleration of 3 m/s^2 opposite to its "
      "motion for 2 s. How far does it move?",
      "A boat heading north at 9 m/s accelerates at 1 m/s^2 southward for 2 s. How far does it "
      "travel?",
      "A cart moving east at 10 m/s has an acceleration of 2 m/s^2 west. What is its "
      "displacement after 3 s?",
      // a braking body stops (after 4 s here) and stays stopped
      "A car moving at 20 m/s decelerates uniformly at 5 m/s^2. What is its displacement after "
      "6 s?",
      "A car moving at 20 m/s decelerates at 5 m/s^2 for 6 s. What is its final velocity?",
      // a body thrown downward keeps gaining speed: not a constant-speed trip
      "A stone is thrown downward at 5 m/s from a bridge. How far does it fall in 2 s?",
      // two quantities asked
      "A cart accelerates from rest at 4 m/s^2 for 2.5 s. How far does it travel and what is "
      "its final speed?",
      "A cart accelerates from rest at 4 m/s^2 for 2.5 s. What is its final speed and how far "
      "has it gone?",
  });
}

TEST(AskStraightLine, SlowingReadWithItsSignStillAnswers) {
  const std::vector<Case> cases = {
      {"A car moving at 20 m/s brakes at 4 m/s^2 for 3 s. What is its final speed?",
       "constant_acceleration_velocity", 8.0},
      {"A car moving at 20 m/s decelerates uniformly at 5 m/s^2. What is its displacement after "
       "3 s?",
       "constant_acceleration_displacement", 37.5},
  };
  expect_answered(cases);
}

// "decelerates from 20 m/s to rest in 4 s": with no acceleration stated the
// slowing word signs no value, and the acceleration asked comes out with its
// sign; the deceleration asked by name is that acceleration against the
// motion, a positive size.
TEST(AskStraightLine, SlowingWordWithoutAStatedAcceleration) {
  expect_answered({
      {"A car decelerates from 20 m/s to rest in 4 s. What is its acceleration?",
       "constant_acceleration_velocity", -5.0},
      {"Decelerating from 20 m/s to rest in 4 s, what is the car's acceleration?",
       "constant_acceleration_velocity", -5.0},
      {"A train decelerates uniformly from 30 m/s to 10 m/s over 400 m. Find its acceleration.",
       "constant_acceleration_speed_distance", -1.0},
      {"A car decelerates from 20 m/s to rest in 4 s. What is its deceleration?",
       "constant_acceleration_velocity", 5.0},
      {"A train decelerates from 30 m/s to 10 m/s over 400 m. Find the deceleration.",
       "constant_acceleration_speed_distance", 1.0},
      // the size of its acceleration
      {"A cyclist decelerates from 12 m/s to 4 m/s in 4 s. What is the magnitude of her "
       "acceleration?",
       "constant_acceleration_velocity", 2.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
