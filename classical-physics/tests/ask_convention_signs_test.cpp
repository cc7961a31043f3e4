// A question that names which way is positive asks for every signed value in
// that sign; a force whose way is said after it ("acts west") takes it. Where
// one signed value cannot be read so (a force whose way is
// named but not read, a distance covered against the positive way, the fall
// of a throw written for up positive under down positive, a velocity of a
// formula that gives only a speed's size), the question is declined rather
// than answered with a number whose sign is the motion's, not the question's.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::expect_needs;

TEST(AskConventionSigns, AThrowUnderDownPositiveIsDeclined) {
  expect_declined({
      "With down positive, a stone is thrown upward at 10 m/s. What is its velocity after 2 s?",
      "With down positive, a ball is thrown upward at 10 m/s. What is its displacement after 3 s?",
      "With down positive, a ball is thrown upward at 20 m/s. What is its velocity after 1 s?",
      "Down positive: a ball is thrown up at 5 m/s. What is its velocity after 1 s?",
      "Taking down as positive, a pebble is tossed upward at 8 m/s. Find its velocity 1.5 s later.",
      "A coin is flipped straight up at 6 m/s, with downward taken as positive. What is its "
      "velocity after 0.5 s?",
  });
}

TEST(AskConventionSigns, AVelocityOfAFallUnderAConventionIsDeclined) {
  expect_declined({
      "Taking up as positive, a ball is dropped from rest. What is its velocity after 2 s?",
      "Taking up as positive, a stone falls from rest. What is its velocity after 3 s?",
      "Taking up as positive, a ball is released from rest. What is its velocity after 1 s?",
      "With upward positive, an apple drops from rest. Find its velocity 1.5 s later.",
  });
}

TEST(AskConventionSigns, AForceAgainstThePositiveWayIsDeclinedUnlessItsWayIsRead) {
  expect_answered({
      {"East positive: a 5 N force acts west on a 2 kg block. What is its acceleration?",
       "newton_second_law", -2.5},
      {"East positive: a 10 N force acts west on a 5 kg mass. What is the acceleration of the "
       "mass?",
       "newton_second_law", -2.0},
      {"Taking north as positive, a 12 N force acting towards the south pushes a 4 kg box. What "
       "is its acceleration?",
       "newton_second_law", -3.0},
      {"East positive: a 5 N force acts east on a 2 kg block. What is its acceleration?",
       "newton_second_law", 2.5},
      {"East positive: a 5 N force acts west on a 2 kg block. What is the magnitude of its "
       "acceleration?",
       "newton_second_law", 2.5},
  });
  expect_declined({
      // a way on the other axis
      "East positive: a 12 N force acts north on a 4 kg sled. What is its acceleration?",
      "East positive: a 6 N force pushes a 3 kg cart west. What is its acceleration?",
      "North positive: a 4 kg box is pulled south by a 12 N force on a frictionless floor. What "
      "is its acceleration?",
      "With up positive, a 2 kg mass is pulled down by a 30 N force in space. What is its "
      "acceleration?",
      "Taking right as positive, an 8 kg crate is dragged left with a 24 N force. Find its "
      "acceleration.",
  });
}

TEST(AskConventionSigns, ADistanceCoveredAgainstThePositiveWayIsDeclined) {
  expect_declined({
      "Take north as positive. A car moving south at 12 m/s comes to rest over 36 m. What is its "
      "acceleration?",
      "Take east as positive. A car moving west at 12 m/s comes to rest over 36 m. What is its "
      "acceleration?",
      "Take south as positive. A car moving north at 20 m/s brakes to rest over 50 m. What is its "
      "acceleration?",
      "East positive. A car moving west at 10 m/s speeds up at 2 m/s² over 24 m. What is its final "
      "velocity?",
      "With west taken as positive, a cyclist riding east at 8 m/s stops within 16 m. Find her "
      "acceleration.",
      // the slowing read as -3 m/s^2 is against the motion, not against east
      "East positive. A car moves west at 20 m/s. It decelerates at 3 m/s² for 2 s. What is its "
      "velocity?",
  });
}

// The form a declined question opens holds no signed value in doubt, nor a
// g implied as pointing down: Compute would answer in the wrong convention.
TEST(AskConventionSigns, SignedValuesInDoubtAreLeftOffTheForm) {
  expect_needs({
      {"Take north as positive. A car moving south at 12 m/s comes to rest over 36 m. What is its "
       "acceleration?",
       "constant_acceleration_speed_distance", "v=0.0 m/s; u=12 m/s"},
      {"With down positive, a stone is thrown upward at 10 m/s. What is its velocity after 2 s?",
       "constant_acceleration_velocity", "t=2 s"},
  });
}

TEST(AskConventionSigns, SignsReadWithTheConventionStillAnswer) {
  expect_answered({
      // up positive: the fall of a throw is -g
      {"Taking up as positive, a ball is thrown upward at 10 m/s. What is its velocity after 2 s?",
       "constant_acceleration_velocity", 10.0 - 2.0 * 9.80665},
      // a size asked of a fall
      {"Up positive: a stone is dropped from rest. How far does it fall in 2 s?", "free_fall_distance",
       19.6133},
      {"With down positive, a ball is dropped from a 20 m tall cliff. How long does it take to "
       "reach the ground?",
       "free_fall_distance", 2.0196199771025523},
      // the motion along the positive way
      {"A car travelling east at 20 m/s (east positive) brakes to rest in 4 s. What is its "
       "acceleration?",
       "constant_acceleration_velocity", -5.0},
      {"A car travelling west at 20 m/s (east positive) brakes to rest in 4 s. What is its "
       "acceleration?",
       "constant_acceleration_velocity", 5.0},
      {"A 2 kg cart moves west at 3 m/s (east positive). What is its momentum?", "momentum", -6.0},
      {"What force is needed to accelerate a 2 kg mass at 3 m/s² west (east positive)?",
       "newton_second_law", -6.0},
      {"A 2 kg ball moves west at 3 m/s (east positive). What is its kinetic energy?",
       "kinetic_energy", 9.0},
      // down positive: the speed of a fall from rest is its velocity
      {"With down positive, a stone is dropped from rest. What is its velocity after 2 s?",
       "free_fall_speed", 2.0 * 9.80665},
  });
}

}  // namespace
}  // namespace torven::reader
