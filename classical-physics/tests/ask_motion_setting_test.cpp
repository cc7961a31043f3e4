// Mechanics questions whose setting is told in everyday words: a body that
// drops or falls off something starts at rest (one already moving keeps its
// speed through a drop), a chute or a sloping roof is a slope, a wheel rolls
// without slipping, a number after a phrase's comma keeps its thousands.
// Near questions a formula would misread stay unanswered: a body pushed or
// pulled along a slope, a rolling body's energy or acceleration, a missing
// value, a distance along a level surface.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

using ask_cases::g0;
double deg(double d) { return d * std::numbers::pi / 180.0; }

TEST(AskMotionSetting, ABodyThatDropsOffSomethingStartsAtRest) {
  expect_answered({
      {"An apple drops from a branch 3.2 m above the lawn. Find its speed as it lands, "
       "neglecting air resistance. g = 9.8 m/s^2.",
       "energy_conservation_speed", std::sqrt(2.0 * 9.8 * 3.2)},
      {"A flowerpot falls off a window ledge 12 m above the pavement. How fast is it going when "
       "it hits the ground?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 12.0)},
      {"A coconut falls from a palm tree 15 m high. With what speed does it strike the sand?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 15.0)},
      {"A stone drops from a bridge and hits the water 2.5 s later. How fast is it moving then?",
       "free_fall_speed", g0 * 2.5},
      {"A pebble falls off a cliff. How long does it take to fall 45 m?",
       "free_fall_distance", std::sqrt(2.0 * 45.0 / g0)},
  });
  expect_declined({
      // no height or time
      "An apple drops from a branch. Find its speed as it lands.",
      // a steady fall is no fall from rest under gravity
      "A parachutist falls from a plane at a steady 5 m/s for 60 s. How far does she fall?",
  });
}

// "dropped 5 m" of a body already moving is a drop in height, not a body
// let go from rest; a distance along a level surface is no drop at all.
TEST(AskMotionSetting, ABodyMovingBeforeItDropsKeepsItsSpeed) {
  expect_answered(
      {
          {"A roller coaster moving at 20 m/s dropped 5 m in height. Ignoring friction, what was "
           "its speed at the bottom?",
           "energy_conservation_speed", std::sqrt(400.0 + 2.0 * g0 * 5.0)},
          {"A skier was moving at 12 m/s, and the course dropped 3 m in height. What was her "
           "speed at the bottom?",
           "energy_conservation_speed", std::sqrt(144.0 + 2.0 * g0 * 3.0)},
          {"A trolley was moving at 8 m/s when it rolled down a frictionless ramp and dropped 2 m "
           "in height. What was its speed at the bottom?",
           "energy_conservation_speed", std::sqrt(64.0 + 2.0 * g0 * 2.0)},
          {"A cyclist moving at 10 m/s freewheels down a frictionless hill whose height dropped "
           "4 m. What is his speed at the bottom?",
           "energy_conservation_speed", std::sqrt(100.0 + 2.0 * g0 * 4.0)},
          {"A roller coaster moving at 20 m/s drops 5 m in height. Ignoring friction, what is its "
           "speed at the bottom?",
           "energy_conservation_speed", std::sqrt(400.0 + 2.0 * g0 * 5.0)},
          // let go: from rest
          {"A stone is dropped 20 m down a well. What is its speed when it reaches the water?",
           "energy_conservation_speed", std::sqrt(2.0 * g0 * 20.0)},
          {"A ball dropped 5 m onto the floor. What was its speed just before it hit the floor?",
           "energy_conservation_speed", std::sqrt(2.0 * g0 * 5.0)},
      },
      1e-6);
  expect_declined({
      "A ball rolls 2 m along a level table, reaching the edge at 7 m/s. What was its initial "
      "speed?",
      "A ball rolls 5 m along a level floor, reaching the wall at 12 m/s. What was its initial "
      "speed?",
      "A puck slides 4 m across a horizontal surface and reaches the net at 6 m/s. What was its "
      "initial speed?",
  });
}

// A body let go from a moving vehicle starts with the vehicle's speed across
// its fall: that speed is never the one it lands with.
TEST(AskMotionSetting, ABodyLetGoFromAMovingVehicleDoesNotLandAtItsSpeed) {
  expect_declined({
      "A ball is dropped from the window of a train moving at 30 m/s, 2 m above the ground. How "
      "fast is it moving when it lands?",
      "A ball is dropped from the window of a train moving at 30 m/s, 2 m above the ground. How "
      "fast is it moving downward when it lands?",
      "A ball is dropped from a train window 2 m up while the train moves at 30 m/s. How fast "
      "does it land?",
      "A bag falls off the back of a truck moving at 15 m/s from a height of 1.5 m. How fast is "
      "it moving when it hits the road?",
      "A parcel is dropped from a plane flying horizontally at 60 m/s at a height of 100 m. How "
      "fast is it moving when it hits the ground?",
      // nor is another body's speed: a dropped body starts at rest, so its
      // starting speed is never the answer
      "A ball is dropped from a height of 2 m while a train passes at 30 m/s. How fast is it "
      "moving when it lands?",
  });
  expect_answered({
      {"A ball is dropped from a height of 2 m. How fast is it moving when it lands?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 2.0)},
      // the time of the fall does not depend on the speed across it
      {"A parcel is dropped from a plane flying horizontally at 60 m/s at a height of 100 m. How "
       "long does it take to reach the ground?",
       "free_fall_distance", std::sqrt(200.0 / g0)},
  }, 1e-6);
}

TEST(AskMotionSetting, AChuteOrASlopingRoofIsASlope) {
  expect_answered({
      // at constant velocity the body does not accelerate: mu = tan(theta)
      {"A parcel slides down a 30 degree chute at constant velocity. Determine the coefficient "
       "of kinetic friction.",
       "incline_acceleration", std::tan(deg(30.0))},
      {"A sledge moves down a 15 degree hillside at constant speed. Find the coefficient of "
       "kinetic friction between the runners and the snow.",
       "incline_acceleration", std::tan(deg(15.0))},
      {"A crate slides down a chute inclined at 25 degrees with a coefficient of kinetic "
       "friction of 0.2. Find its acceleration.",
       "incline_acceleration", g0 * (std::sin(deg(25.0)) - 0.2 * std::cos(deg(25.0)))},
      {"A 2 kg parcel rests on a 30 degree sloping roof. Find the normal force.",
       "incline_normal_force", 2.0 * g0 * std::cos(deg(30.0))},
  });
  expect_declined({
      // nothing says how it moves
      "A parcel slides down a 30 degree chute. Determine the coefficient of kinetic friction.",
      // driven up or along the slope by a force the question does not give
      "A parcel is pushed up a 30 degree ramp at constant velocity. Determine the coefficient of "
      "kinetic friction.",
      "A box is pulled up a ramp inclined at 30 degrees at constant speed. Find the coefficient "
      "of kinetic friction.",
      "A box is dragged up a 30 degree incline at a steady speed. What is the coefficient of "
      "kinetic friction?",
      // a rolling ball's acceleration holds its rotation
      "A 2 kg ball rolls without slipping down a 30 degree incline. What is its acceleration?",
  });
}

TEST(AskMotionSetting, AWheelRollingWithoutSlippingTurnsWithItsSpeed) {
  expect_answered({
      {"Car wheel, radius 0.3 m, rolling without slipping at 20 meters per second. What is its "
       "angular speed?",
       "angular_linear_speed", 20.0 / 0.3},
      {"A bicycle wheel of radius 35 cm rolls without slipping at 7 m/s. Find its angular "
       "velocity.",
       "angular_linear_speed", 7.0 / 0.35},
      {"A ball of radius 0.11 m rolls without slipping across the floor at 3 m/s. What is its "
       "angular speed?",
       "angular_linear_speed", 3.0 / 0.11},
  });
  expect_declined({
      // no radius
      "Car wheel, rolling without slipping at 20 meters per second. What is its angular speed?",
      // a rolling body's energy is not its translational energy alone
      "A 5 kg ball rolls without slipping at 3 m/s. What is its kinetic energy?",
      "A ball rolls without slipping down a ramp from a height of 2 m. What is its speed at the "
      "bottom?",
      // not rolling: "without" here is not an assumption of the formula
      "A wheel of radius 0.3 m turns without slipping at 20 m/s. What is its angular speed?",
      // a slipping or skidding wheel turns at another rate
      "A wheel of radius 0.3 m rolls at 20 m/s while slipping. What is its angular speed?",
      "A car's wheel of radius 0.3 m skids along the road at 20 m/s. What is its angular speed?",
  });
}

TEST(AskMotionSetting, LeavingTheBlocksOrSettingOffStartsFromRest) {
  expect_answered({
      {"A sprinter reaches 10.8 m/s 1.8 s after leaving the blocks. Find her average "
       "acceleration.",
       "constant_acceleration_velocity", 10.8 / 1.8},
      {"Out of the blocks, a sprinter reaches 9 m/s in 2 s. What is her average acceleration?",
       "constant_acceleration_velocity", 9.0 / 2.0},
      {"A car sets off from the traffic lights and reaches 15 m/s in 6 s. Find its acceleration.",
       "constant_acceleration_velocity", 15.0 / 6.0},
      {"A bus pulls away from the stop and reaches 12 m/s after 8 s. What is its acceleration?",
       "constant_acceleration_velocity", 12.0 / 8.0},
      {"A sprinter leaves the blocks with an acceleration of 4 m/s^2. How far does she run in "
       "2 s?",
       "constant_acceleration_displacement", 0.5 * 4.0 * 2.0 * 2.0},
  });
  expect_declined({
      // no time
      "A sprinter reaches 10.8 m/s after leaving the blocks. Find her acceleration.",
      // already moving: two starting speeds
      "A car moving at 10 m/s sets off again and reaches 20 m/s in 5 s. Find its acceleration.",
  });
}

TEST(AskMotionSetting, TheMassOfABodyAForcePushesAlongItsMotionIsNotInItsWork) {
  expect_answered({
      {"A shot putter pushes the 7.26 kg shot with a constant 300 N force along a 1.6 m path in "
       "the direction of the force. How much work does the athlete do on the shot?",
       "work_done", 300.0 * 1.6},
      {"A 1200 kg car is pushed 5 m by a 300 N force in the direction of motion. How much work "
       "does the force do?",
       "work_done", 300.0 * 5.0},
      {"A child pulls a 3 kg sled 20 m with a 15 N force in the direction of its motion. Find "
       "the work done by the child.",
       "work_done", 15.0 * 20.0},
  });
  expect_declined({
      // the force's direction is not named: the mass may matter
      "A shot putter pushes the 7.26 kg shot with a constant 300 N force along a 1.6 m path. How "
      "much work does the athlete do on the shot?",
      // the work against the weight and the net work need the mass
      "A 5 kg box is lifted 2 m by a 60 N force in the direction of motion. How much work is "
      "done against gravity?",
      "A 5 kg box is pushed 2 m by a 60 N force in the direction of motion. What is the net work "
      "done on the box?",
      // no distance
      "A 5 kg box is pushed by a 60 N force in the direction of motion. How much work does the "
      "force do?",
      // another quantity
      "A 5 kg box is pushed 2 m by a 60 N force in the direction of motion. What is its kinetic "
      "energy?",
  });
}

TEST(AskMotionSetting, ANumberAfterAPhrasesCommaKeepsItsThousands) {
  constexpr double G = 6.6743e-11;
  expect_answered({
      {"What is the Earth's gravitational field strength at the Moon's distance, 384,000 km from "
       "the centre of the Earth (mass 5.97e24 kg)?",
       "gravitational_field_strength", G * 5.97e24 / (384e6 * 384e6)},
      {"A satellite orbits at 42,000 km from the centre of a planet, 6.4e23 kg. Find the "
       "gravitational field strength there.",
       "gravitational_field_strength", G * 6.4e23 / (42e6 * 42e6)},
  });
}

}  // namespace
}  // namespace torven::reader
