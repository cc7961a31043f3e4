// The size of an angular acceleration between two angular speeds: about one
// axis the size is the size of the signed result, whichever way the turning
// is taken. A deceleration asked of a wheel that speeds up, or a missing
// time, must still not be answered; asked without "size" the signed value
// stays.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskAngularSize, SizeOfAnAngularAccelerationBetweenTwoSpeeds) {
  expect_answered({
      {"A wheel slows uniformly from 30 rad/s to 10 rad/s in 5 s. Find the magnitude of its "
       "angular acceleration.",
       "angular_velocity_constant_acceleration", 4.0},
      {"A grinding wheel spinning at 50 rad/s is brought to rest in 10 s. How large is its "
       "angular acceleration?",
       "angular_velocity_constant_acceleration", 5.0},
      {"A turntable speeds up from 2 rad/s to 8 rad/s in 3 s. What is the magnitude of its "
       "angular acceleration?",
       "angular_velocity_constant_acceleration", 2.0},
      // asked without a size: the signed result
      {"A flywheel slows from 40 rad/s to 25 rad/s in 6 s. What is its angular acceleration?",
       "angular_velocity_constant_acceleration", -2.5},
  });
  expect_declined({
      "A flywheel slows from 40 rad/s to 25 rad/s. What is the size of its angular acceleration?",
      "A wheel speeds up from 10 rad/s to 30 rad/s in 5 s. What is the magnitude of its angular "
      "deceleration?",
  });
}

}  // namespace
}  // namespace torven::reader
