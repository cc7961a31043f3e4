// A question that names a pivot declines while a stated length could be the
// body's (a rod pivoted at its centre acts at half its length); where every
// length stated is a distance "from the pivot" (or the hinges), that length is
// the lever arm and the torque is read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskPivotDistance, LengthsFromThePivotAreTheLeverArm) {
  expect_answered({
      {"Find the torque when a 50 N force acts at 0.3 m from the pivot perpendicular to the "
       "wrench",
       "torque", 15.0},
      {"A 50 N force acts 0.3 m from a pivot at right angles. What is the torque?", "torque", 15.0},
      {"A 40 N force pushes at right angles on a door, 0.9 m from the hinges. What torque does it "
       "exert?",
       "torque", 36.0},
      {"A force of 12 N acts perpendicular to a bar 1.5 m from its pivot. Calculate the torque "
       "about the pivot.",
       "torque", 18.0},
      {"A uniform plank pivots at its middle; a 10 N force acts perpendicular to it 2 m from the "
       "pivot. What is the torque?",
       "torque", 20.0},
  });
  expect_declined({
      // the rod's length is twice the lever arm
      "A 2 m rod is pivoted at its centre. A 10 N force acts at right angles at one end. What is "
      "the torque?",
      "A 3 m plank rests on a fulcrum at its centre. A 200 N force acts at right angles at one "
      "end. What torque does it exert?",
      // a length from the pivot and a body's length: which one the force acts at is not told
      "A 2 m bar is hinged at one end. A 10 N force acts at right angles 0.5 m from the hinge. "
      "What is the torque?",
      // no angle told
      "A 50 N force acts 0.3 m from the pivot. What is the torque?",
  });
}

}  // namespace
}  // namespace torven::reader
