// A question read only in part opens its capability's form with the values
// read filled in; the student adds the missing one and computes. A value in
// the wrong slot or with the wrong sign then gives a wrong answer, so every
// value filled must be right, or left out. A speed the body reaches is no
// starting speed, and a stated deceleration is negative; "before stopping"
// ends the motion at rest, which answers the distance in one step.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::expect_needs;

TEST(AskPartialForm, ASpeedReachedIsNoStartingSpeed) {
  expect_needs({
      // The procedure has no final speed: the reached one is left out.
      {"A car starts from rest and reaches 27 m/s in 9 s. How far does it go?",
       "uniform_acceleration_state", "t=9 s"},
      {"A car accelerates uniformly from rest to 27 m/s in 9 s. How far does it travel?",
       "uniform_acceleration_state", "t=9 s"},
      {"A ball rolls from rest down a ramp and reaches 3 m/s after 2 s. Find the distance "
       "travelled.",
       "uniform_acceleration_state", "t=2 s"},
      {"A bus pulls away from a stop and reaches 12 m/s in 6 s. How far has it gone?",
       "uniform_acceleration_state", "t=6 s"},
      {"A skier slides from rest and is moving at 12 m/s after 4 s. What distance has she "
       "covered?",
       "uniform_acceleration_state", "t=4 s"},
      // The displacement formula keeps the start at rest the wording gives.
      {"A car starts from rest and reaches 20 m/s in 5 s. What is its displacement?",
       "constant_acceleration_displacement", "u=0.0 m/s; t=5 s"},
      {"A cart is pushed from rest and reaches 6 m/s in 3 s. Find its displacement.",
       "constant_acceleration_displacement", "u=0.0 m/s; t=3 s"},
      {"A boat reaches a top speed of 15 m/s after 5 s from rest. What is its displacement?",
       "constant_acceleration_displacement", "u=0.0 m/s; t=5 s"},
      {"A plane starts from rest and is travelling at 60 m/s 20 s later. How far has it gone?",
       "constant_acceleration_displacement", "u=0.0 m/s; t=20 s"},
      // Nor is it an average speed.
      {"A runner starts from rest and reaches 9 m/s after 3 s. What distance does she cover?",
       "average_speed", "t=3 s"},
  });
}

TEST(AskPartialForm, ALengthStretchedToIsNoExtension) {
  expect_needs({
      {"A spring stretched to 30 cm. Its natural length is 25 cm. What force does it exert?",
       "youngs_modulus", "L=25 cm"},
      {"A steel wire 2 m long is stretched to 2.001 m. The force is 100 N and its area 1 mm^2. "
       "What is the Young modulus?",
       "youngs_modulus", "F=100 N; L=2 m; A=1 mm^2"},
      {"A spring is compressed to 8 cm. Its spring constant is 200 N/m. How much energy does it "
       "store?",
       "elastic_potential_energy", "k=200 N/m"},
      {"A rod 2 m long expands to 2.002 m when heated by 50 K. What is its expansion "
       "coefficient?",
       "linear_thermal_expansion", "L0=2 m; dT=50 K"},
  });
  // A change stated as one ("by 6 cm") still reads.
  expect_answered({{"A spring is stretched by 6 cm with a 3 N force. What is its spring constant?",
                    "hookes_law", 50.0}});
}

TEST(AskPartialForm, AStatedDecelerationIsFilledNegative) {
  expect_needs({
      // The sign of the slowing is not read with a value written apart from it:
      // the acceleration is left out rather than filled as a speeding up.
      {"A car decelerates from 30 m/s at 3 m/s^2. What is its speed after 4 s?",
       "uniform_acceleration_state", "u=30 m/s; t=4 s"},
      {"A cyclist moving at 8 m/s decelerates at 2 m/s^2 for 3 s. How far does she go?",
       "uniform_acceleration_state", "u=8 m/s; a=-2 m/s^2; t=3 s"},
      // Stops after 4 s: the distance is no displacement of the formula.
      {"A cyclist moving at 8 m/s decelerates at 2 m/s^2 for 5 s. How far does she travel in "
       "this time?",
       "uniform_acceleration_state", "u=8 m/s; a=-2 m/s^2; t=5 s"},
      {"A car moving at 20 m/s decelerates at 4 m/s^2. How far does it travel?",
       "uniform_acceleration_state", "u=20 m/s; a=-4 m/s^2"},
  });
}

TEST(AskPartialForm, StoppingAndReachingAnswerInOneStep) {
  expect_answered({
      {"A car moving at 20 m/s decelerates at 4 m/s^2. How far does it travel before stopping?",
       "constant_acceleration_speed_distance", 50.0},
      {"A car moving at 20 m/s slows down at 5 m/s^2. How far does it travel before stopping?",
       "constant_acceleration_speed_distance", 40.0},
      {"A scooter moving at 10 m/s decelerates at 2 m/s^2. How far does it go before stopping?",
       "constant_acceleration_speed_distance", 25.0},
      {"A lorry at 15 m/s brakes at 3 m/s^2. How far does it travel before coming to rest?",
       "constant_acceleration_speed_distance", 37.5},
      {"A train travelling at 30 m/s decelerates at 0.5 m/s^2. What distance does it cover "
       "before it stops?",
       "constant_acceleration_speed_distance", 900.0},
      // Still moving forward after 3 s (8 - 2*3 > 0): distance and displacement agree.
      {"A cyclist moving at 8 m/s decelerates at 2 m/s^2 for 3 s. How far does she travel in "
       "this time?",
       "constant_acceleration_displacement", 15.0},
      {"A car starts from rest and reaches 27 m/s in 9 s. What is its acceleration?",
       "constant_acceleration_velocity", 3.0},
  });
  expect_declined({
      "A cyclist moving at 8 m/s decelerates at 2 m/s^2 for 5 s. How far does she travel in "
      "this time?",
      "A car moving at 20 m/s decelerates at 4 m/s^2. How far does it travel?",
      "A car starts from rest and reaches 27 m/s in 9 s. How far does it go?",
  });
}

}  // namespace
}  // namespace torven::reader
