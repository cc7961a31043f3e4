// A direction given in words beside a value written without a sign ("in the
// minus x direction", "to 4 m/s in the opposite direction", "backwards") may
// make that value negative: the one-body formulas along a line decline rather
// than take it as positive. A surface said to be rough or with friction, with
// no value for the friction, leaves the net force unknown: a push on it is not
// the net force.

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader::ask_cases {
namespace {

TEST(AskDirectionInWords, AxisOrReversalInWordsIsNotReadUnsigned) {
  expect_declined({
      "A 5 kg box accelerates at 2 m/s^2 in the minus x direction. What is the net force?",
      "A 5 kg box accelerates at 2 m/s^2 in the −x direction. What is the net force?",
      "A 5 kg box accelerates at 2 m/s^2 in the -x direction. What is the net force?",
      "A 2 kg ball moves at 3 m/s in the negative x direction. What is its momentum?",
      "A body's velocity goes from 6 m/s to 4 m/s in the opposite direction in 2 s. What is its "
      "acceleration?",
      "A car goes from 6 m/s forwards to 4 m/s backwards in 2 s. What is its acceleration?",
      "A car reverses direction, going from 6 m/s to 4 m/s the other way in 2 s. What is its "
      "acceleration?",
      // Wordings of my own.
      "A trolley of mass 800 g is moving along the negative y-axis at 5 m/s. Find its momentum.",
      "Find the force needed to give a 3 kg cart an acceleration of 4 m/s^2 along the −y axis.",
      "A skater glides at 3 m/s, is pushed, and 1.5 s later moves at 2 m/s the other way. What "
      "was her acceleration?",
      "A puck starts at 5 m/s and accelerates at 2 m/s^2 backwards for 4 s. What is its final "
      "velocity?",
      "A 6 kg sled accelerates to the left at 1.5 m/s^2 after being pushed to the right. What "
      "net force acts on it?",
  });
  // A direction told without one (or the plain forward wording) still reads.
  expect_answered({
      {"A 5 kg box accelerates at 2 m/s^2. What is the net force?", "newton_second_law", 10.0},
      {"A 5 kg box accelerates at minus 2 m/s^2. What is the net force?", "newton_second_law",
       -10.0},
      {"A 2 kg ball moves at 3 m/s. What is its momentum?", "momentum", 6.0},
      {"A car speeds up from 6 m/s to 10 m/s in 2 s. What is its acceleration?",
       "constant_acceleration_velocity", 2.0},
  });
}

TEST(AskDirectionInWords, PushOnARoughSurfaceIsNotTheNetForce) {
  expect_declined({
      "A 3 kg block is pushed with 12 N on a rough floor. What is its acceleration?",
      "A 3 kg block is pushed with 12 N on a rough surface. What is its acceleration?",
      "A 3 kg block is pushed with 12 N across carpet. What is its acceleration?",
      "A 1000 kg car's engine provides 4000 N on a road with friction. What is its acceleration?",
      // Wordings of my own.
      "A child drags a 4 kg sledge over rough ground with a 20 N pull. Find its acceleration.",
      "A 25 kg crate is pushed across a carpeted hallway with a force of 50 N. What acceleration "
      "does it have?",
      "What acceleration does a 60 N horizontal push give a 15 kg box on a floor with friction?",
  });
  expect_answered({
      {"A 3 kg block is pushed with 12 N on a frictionless floor. What is its acceleration?",
       "newton_second_law", 4.0},
      {"A net force of 12 N acts on a 3 kg block. What is its acceleration?", "newton_second_law",
       4.0},
  });
}

}  // namespace
}  // namespace torven::reader::ask_cases
