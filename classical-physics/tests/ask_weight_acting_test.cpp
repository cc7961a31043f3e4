// A body that hangs, is lifted or lowered, rises or falls has its weight acting
// besides the force the question states: a rope's tension, a crane's pull, a
// thrust or a drag is then not the net force of F = m a, and a stated
// acceleration of the body is not the g of its weight. Such questions are
// declined; a net force named, and a force on a body moving level, still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskWeightActing, APullOnABodyMovingUpOrDownIsNotTheNetForce) {
  // Right answers need the weight: (T - m g)/m, (m g - D)/m ... which F = m a
  // alone cannot give.
  expect_declined({
      "A 10 kg crate is lifted by a rope with a tension of 150 N. What is its acceleration?",
      "A 0.2 kg ball is pulled upward by a string with a force of 3 N. What is its acceleration?",
      "A 60 kg climber hangs from a rope with a tension of 600 N. What is her acceleration?",
      "A 5 kg bucket is pulled upwards by a rope with a tension of 60 N. What is its acceleration?",
      "A 0.1 kg ball is hit upwards by a force of 20 N. What is its acceleration?",
      "A 20 kg box is lifted by a crane with a force of 250 N. What is its acceleration?",
      "A 3 kg mass is raised by a cable with a tension of 40 N. What is its acceleration?",
      "A 4 kg load hangs from a crane cable with a tension of 50 N. Find the acceleration.",
      "A 6 kg sack is winched up with a force of 70 N. What is the sack's acceleration?",
      "A weightlifter raises a 100 kg barbell with a force of 1200 N. What is the acceleration of "
      "the barbell?",
      "A 70 kg athlete jumps off the ground by pushing with a force of 1500 N. What is his "
      "acceleration?",
      "A drone of mass 2 kg hovering over a field produces a thrust of 30 N. What is its "
      "acceleration?",
      "A hot air balloon of mass 400 kg has an upthrust of 4500 N. What is its acceleration?",
      "A rocket of mass 500 kg is launched from the ground with a thrust of 8000 N. What is its "
      "acceleration?",
      "What force is needed to accelerate a 5 kg mass upwards at 2 m/s^2?",
      "What force must a rope exert to raise a 5 kg bucket at 2 m/s^2?",
      "What force is needed to hoist a 40 kg load at 1 m/s^2?",
      "A fisherman heaves a 3 kg fish out of the water with a force of 40 N. What is its "
      "acceleration?",
      "A 5 kg monkey climbs a rope, gripping it with a force of 60 N. What is its acceleration?",
      "A 1500 kg helicopter's rotor provides a force of 20000 N. What is its acceleration?",
      "A 50 kg diver is pushed up by a springboard with a force of 1000 N. What is her "
      "acceleration?",
      "A submarine of 2e6 kg has a buoyant force of 2.1e7 N on it. What is its acceleration?",
      "A 4 kg block is held against a wall by a force of 60 N. What is its acceleration?",
      // on a slope a share of the weight acts along it; on a swing the rope pulls too
      "A 2 kg box is pushed up a frictionless ramp with a force of 20 N. What is its "
      "acceleration?",
      "A 1200 kg car climbs a hill with a driving force of 5000 N against a resistance of 1000 N. "
      "What is its acceleration?",
      "A 900 kg car on a slope has a driving force of 3000 N and friction of 500 N. Find its "
      "acceleration.",
      "A 20 kg child on a swing is pulled back with a force of 50 N. What is the acceleration?",
  });
}

TEST(AskWeightActing, ADragOnAFallingBodyIsNotTheNetForce) {
  expect_declined({
      "A 2 kg ball falls through the air with an air resistance of 5 N. What is its acceleration?",
      "A parachutist of 80 kg experiences a drag force of 600 N. What is her acceleration?",
      "A skydiver of mass 75 kg falls with a drag force of 300 N acting on her. What is her "
      "acceleration?",
      "A 0.05 kg raindrop falls with a drag of 0.2 N acting on it. What is its acceleration?",
      "A stone of 3 kg dropped into a pond feels a water resistance of 6 N. What is its "
      "acceleration?",
      // a thrust against a drag going straight up: the weight is a third force
      "A 2000 kg rocket rises vertically with a thrust of 30 kN against air resistance of 2 kN. "
      "What is its acceleration?",
      // coasting level, a drag alone slows the body: no acceleration along its motion
      "A 1000 kg car coasting experiences a drag of 500 N. What is its acceleration?",
  });
}

TEST(AskWeightActing, TheTensionThatAcceleratesABodyUpOrDown) {
  // m (g + a), not m a, and not m times the body's acceleration taken as g.
  expect_declined({
      "A 10 kg crate accelerates upwards at 2 m/s^2 on a rope. What is the tension in the rope?",
      "A 10 kg crate is pulled up by a rope and accelerates at 2 m/s^2. What is the tension?",
      "A 5 kg bucket is lowered on a rope with a downward acceleration of 1.5 m/s^2. What is the "
      "tension?",
      "A 10 kg crate has an acceleration of 2 m/s^2. What is its weight?",
  });
  // At rest or at a steady speed the tension is the weight; a stated g is g.
  // Lifted with an acceleration, the rope pulls as a lift's floor pushes.
  expect_answered({
      {"A 10 kg crate is lifted by a rope with an acceleration of 2 m/s^2. What is the tension in "
       "the rope?",
       "apparent_weight_lift", 10.0 * (ask_cases::g0 + 2.0)},
      {"A 5 kg mass hangs at rest from a rope. What is the tension in the rope?", "weight",
       5.0 * ask_cases::g0},
      {"A 10 kg crate is lifted at constant speed by a rope. What is the tension?", "weight",
       10.0 * ask_cases::g0},
      {"What is the weight of a 10 kg mass where the acceleration due to gravity is 3.7 m/s^2?",
       "weight", 37.0},
  }, 1e-9);
}

TEST(AskWeightActing, ANetForceOrALevelPullStillReads) {
  expect_answered({
      {"A 75 kg sprinter accelerates off the blocks at 4.2 m/s^2. Calculate the net horizontal "
       "force on her.",
       "newton_second_law", 315.0},
      {"A 1200 kg car accelerates at 2 m/s^2 along a level road. What is the resultant forward "
       "force?",
       "newton_second_law", 2400.0},
      {"A net force of 12 N acts on a 4 kg box. What is its acceleration?", "newton_second_law",
       3.0},
      {"A net force of 20 N acts upwards on a 2 kg ball. What is its acceleration?",
       "newton_second_law", 10.0},
      {"A rocket of mass 2.0e4 kg experiences a net upward force of 1.2e5 N. Find its "
       "acceleration.",
       "newton_second_law", 6.0},
      {"A 10 kg crate is lifted with an acceleration of 2 m/s^2. What is the net force on it?",
       "newton_second_law", 20.0},
      {"A 2 kg block accelerates at 3 m/s^2 down a slope. What is the net force on it?",
       "newton_second_law", 6.0},
      {"A horizontal force of 30 N pushes a 6 kg trolley on a frictionless floor. What is its "
       "acceleration?",
       "newton_second_law", 5.0},
      {"A 3 kg parcel is pulled across a smooth floor by a horizontal rope with a tension of 12 N. "
       "What is its acceleration?",
       "newton_second_law", 4.0},
      {"A 7 kg bowling ball is pushed along the lane with a force of 21 N. What is its "
       "acceleration?",
       "newton_second_law", 3.0},
      {"A 1500 kg car is towed along a level road by a horizontal force of 3 kN. Ignoring "
       "friction and drag, find its acceleration.",
       "newton_second_law", 2.0},
      {"A boat of mass 600 kg is pushed by a thrust of 2400 N against a drag of 800 N. What is "
       "its acceleration?",
       "driving_and_resistive_forces", 1600.0 / 600.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
