// A body that takes a time to stop, or is stopping, slows down on the way: a
// car at 20 m/s that takes 4 s to stop covers 40 m, not the 80 m of a constant
// speed. Such questions are never read as motion at constant velocity; the
// acceleration of a body that stops in a stated time, and a steady speed past
// a bus stop, still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskStoppingTime, ATimeToStopIsNoConstantSpeed) {
  expect_declined({
      "A car at 25 m/s stops in 5 s. How far does it travel while stopping?",
      "A car moving at 20 m/s takes 4 s to stop. How far does it travel in this time?",
      "A car moving at 20 m/s takes 4 s to stop. What distance does it cover?",
      "A bus moving at 15 m/s takes 10 s to stop. How far does it travel in this time?",
      "A train at 30 m/s stops in 60 s. How far does it go?",
      "A lorry travelling at 18 m/s needs 6 s to stop. How far does it go?",
      "It takes a train at 40 m/s 80 s to stop. What distance does it cover?",
      "A car doing 30 m/s is stopping over 6 s. How far does it go?",
      "A sprinter running at 10 m/s takes 2 s to halt. How far does he run in that time?",
      "A cyclist moving at 8 m/s brakes to a stop in 4 s. How far does she travel while "
      "braking?",
      "A car going at 25 m/s gets slower and slower until it stops 10 s later. How far does it "
      "travel?",
      "A runner at 4 m/s gets faster for 5 s. How far does she run?",
      "A car moving at 20 m/s pulls up in 4 s. How far does it travel?",
      "A car travelling at 20 m/s is at rest 4 s later. How far did it travel?",
      "A car travelling at 20 m/s is stationary 4 s later. How far did it travel?",
      "A boat at 5 m/s cuts its engine and is not moving 20 s later. How far does it drift?",
      "A moving car at 20 m/s needs 4 s before it stands still. How far does it travel?",
  });
}

TEST(AskStoppingTime, TheAccelerationToStopAndASteadySpeedStillRead) {
  expect_answered({
      {"A car moving at 20 m/s takes 4 s to stop. What is its acceleration?",
       "constant_acceleration_velocity", -5.0},
      {"A car moving at 20 m/s stops in 4 s. What is its acceleration?",
       "constant_acceleration_velocity", -5.0},
      {"A car moving at 20 m/s decelerates at 4 m/s^2. How long does it take to stop?",
       "constant_acceleration_velocity", 5.0},
      {"A car travels at a steady 20 m/s for 30 s. How far does it go?", "uniform_motion",
       600.0},
      {"A bus moving at a constant 15 m/s passes a stop. How far does it travel in 10 s?",
       "uniform_motion", 150.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
