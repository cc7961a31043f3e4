// Motion at constant velocity never reads a body that sets off, gathers
// speed, reaches a speed, loses speed or stops: its distance is not the speed
// times the time (a bus that reaches 15 m/s from rest in 10 s covers 75 m, not
// 150 m). A body at a steady speed, and a place reached at one, still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskChangingSpeed, ASpeedReachedOrLostIsNotAConstantSpeed) {
  expect_declined({
      "A bus leaves a stop and reaches 15 m/s in 10 s. How far does it travel in that time?",
      "A train pulls away from the station and gets up to 20 m/s in 40 s. How far does it go?",
      "A cyclist sets off and after 8 s is moving at 6 m/s. How far has she ridden?",
      "A plane gathers speed along the runway and is doing 80 m/s after 30 s. How far has it "
      "gone?",
      "A lorry's speed increases to 20 m/s over 10 s. How far does it travel?",
      "A motorbike reaching 25 m/s after 6 s from the lights. How far has it gone?",
      "A scooter attains 12 m/s in 5 s. What distance does it cover?",
      "A car travelling at 20 m/s stops after 4 s. How far does it travel?",
      "A train moving at 20 m/s is brought to a standstill in 50 s. How far does it go?",
      "A tram loses speed steadily and halts 12 s after passing a signal at 9 m/s. How far does "
      "it go after the signal?",
  });
}

TEST(AskChangingSpeed, ASteadySpeedStillReads) {
  expect_answered({
      {"A car travels at a steady 20 m/s for 30 s. How far does it go?", "uniform_motion", 600.0},
      {"A runner moves at 5 m/s for 20 s. How far does she go?", "uniform_motion", 100.0},
      {"How long does it take to walk 3 km at 5 km/h?", "uniform_motion", 3000.0 / (5.0 / 3.6)},
      // reaching a place at a steady speed is no change of speed
      {"A train moving at a steady 25 m/s reaches the next station 10 km away. How long does it "
       "take?",
       "uniform_motion", 400.0},
      {"A car travelling at 72 km/h reaches a town in 30 minutes. How far away is the town?",
       "uniform_motion", 36000.0},
      // lifted at a steady speed, a rope holds the weight
      {"A 5 kg bucket is pulled up at constant speed. What is the tension in the rope?", "weight",
       5.0 * ask_cases::g0},
  }, 1e-9);
}

// A bus that leaves a stop starts from rest: its acceleration and the speed
// it reaches are read, the distance (two steps) is not.
TEST(AskChangingSpeed, LeavingAStopStartsFromRest) {
  expect_answered({
      {"A bus leaves a stop and reaches 15 m/s in 10 s. What is its acceleration?",
       "constant_acceleration_velocity", 1.5},
      {"A bus leaves the bus stop and accelerates at 1.5 m/s^2 for 8 s. What speed does it "
       "reach?",
       "constant_acceleration_velocity", 12.0},
      {"A bus passes a stop at 10 m/s and speeds up at 1 m/s^2 for 5 s. What is its final "
       "speed?",
       "constant_acceleration_velocity", 15.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
