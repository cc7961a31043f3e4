// Bodies joined by a string over a pulley or a peg move together, and the
// string's pull changes the motion of each: a block on a slope tied to a
// hanging mass does not slide with g (sin θ − μ cos θ), and the masses of an
// Atwood machine do not fall freely (3 kg against 5 kg over a pulley fall at
// g/4, so after 2 s from rest they move at 4.9 m/s, not 19.6 m/s). Such
// questions are declined; the Atwood machine's own acceleration, a lone block
// on a slope, a body falling freely and a load lifted by a pulley still read.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

constexpr double pi = 3.14159265358979323846;

double rad(double deg) {
  return deg * pi / 180.0;
}

TEST(AskJoinedBodies, ABlockOnASlopeTiedToAHangingMassIsNotALoneBlock) {
  expect_declined({
      "A 5 kg block on a 30 degree frictionless slope is tied over a pulley at the top to a "
      "hanging 3 kg mass. What is the acceleration?",
      "A 2 kg mass on a smooth ramp inclined at 20 degrees is connected over a pulley to a "
      "hanging 1 kg mass. Find the acceleration.",
      "A 4 kg crate rests on a 25 degree smooth incline and is attached by a cord over a pulley "
      "to a 2 kg hanging mass. What is its acceleration?",
      "A 10 kg box sits on a frictionless slope at 35 degrees. A rope runs up the slope, over a "
      "pulley, to a hanging 8 kg weight. Find the acceleration of the box.",
      "A block of mass 3 kg slides on a ramp inclined at 40 degrees with a coefficient of "
      "friction of 0.2; it is tied to a 1 kg mass hanging over a pulley. What is the "
      "acceleration?",
      "A 6 kg trolley on a smooth 15 degree incline is connected to a hanging 2 kg mass by a "
      "string over the top pulley. How fast does the trolley accelerate?",
      "A 5 kg block on a frictionless 30 degree slope is tied over a pulley at the top to a "
      "hanging 3 kg mass. What is the acceleration of the hanging mass?",
      "A 5 kg block on a 30 degree frictionless slope is tied over a pulley at the top to a "
      "hanging 3 kg mass. How long does it take the hanging mass to fall 1 m from rest?",
      "A 4 kg block on a 30 degree smooth slope is tied by a string over a smooth peg to a "
      "2 kg mass. What is the acceleration?",
      // no pulley named: a second mass hanging from the string pulls the block
      "A 5 kg block on a smooth 30 degree incline is connected by a string to a 3 kg mass "
      "that hangs over the top edge. What is the acceleration?",
      "A 5 kg block on a smooth 30 degree incline is connected by a light string to a 3 kg "
      "mass hanging vertically. What is the acceleration of the block?",
      "A 4 kg block on a frictionless slope of 25 degrees is joined by a cord to a 2 kg weight "
      "that hangs freely. Find the acceleration.",
      // two equal masses: the mass still does not cancel
      "A 4 kg block on a smooth 30 degree slope is attached to a 4 kg hanging mass. What is "
      "the acceleration?",
      "A 5 kg block on a 30 degree frictionless slope is tied to a 5 kg counterweight. What is "
      "the acceleration?",
      // on a level table the hanging weight drives both bodies
      "A 3 kg block on a horizontal table is pulled by a string over a pulley attached to a "
      "2 kg hanging mass. What is the acceleration?",
  });
}

TEST(AskJoinedBodies, TheMassesOfAnAtwoodMachineDoNotFallFreely) {
  expect_declined({
      "An Atwood machine has masses of 2 kg and 2.5 kg. How long does it take the heavier mass "
      "to fall 1 m from rest?",
      "A 5 kg and a 3 kg mass hang from the ends of a rope over a pulley, released from rest. "
      "What is the speed after 2 s?",
      "Two masses of 3 kg and 5 kg hang over a frictionless pulley. How far does the heavier "
      "one fall in 2 s from rest?",
      "In an Atwood machine with masses of 4 kg and 6 kg, how long does it take the 6 kg mass "
      "to fall 2 m from rest?",
      "Masses of 1 kg and 3 kg hang from either end of a string over a light pulley and are "
      "released from rest. What is their speed after 1.5 s?",
      "An Atwood machine holds 2 kg and 3 kg. Starting from rest, how far does the heavier "
      "mass descend in 3 s?",
      "Two masses of 7 kg and 5 kg are connected over a frictionless pulley. How fast is the "
      "heavier one moving after it has fallen 0.5 m from rest?",
      "A 2 kg mass and a 5 kg mass hang from the ends of a cord over a pulley. Released from "
      "rest, what speed does the 5 kg mass reach after falling 1.2 m?",
      "Two masses of 4 kg and 6 kg hang over a pulley. What is the tension in the string?",
      "Two buckets of 6 kg and 4 kg hang from a rope over a wheel. How far does the heavier "
      "fall in 2 s starting from rest?",
      "A 3 kg mass hangs from a string attached to a 5 kg block on a smooth table. How far "
      "does the hanging mass fall in 1 s from rest?",
  });
}

TEST(AskJoinedBodies, AHangingMassPulledOverAPulleyCarriesItsWeight) {
  // the pull on the rope minus the weight accelerates the mass: (50 - 4 g)/4
  expect_declined({
      "A 4 kg block hangs from a rope over a pulley, held by a person pulling with 50 N. What "
      "is the acceleration?",
      "A 3 kg mass hangs from a string over a pulley. The other end is pulled down with a "
      "force of 40 N. What is the acceleration?",
      "A 5 kg block hangs from a rope over a pulley, and a man pulls the other end of the rope "
      "with 60 N. What is the acceleration of the block?",
      "A 12 kg load hangs from a rope passing over a pulley. A worker pulls down on the free "
      "end with 150 N. What is the acceleration of the load?",
      "A 2 kg mass hangs from a string over a pulley and is pulled down at the other end with "
      "30 N. What is the net force on it?",
  });
}

TEST(AskJoinedBodies, ALoneBodyAnAtwoodMachineAndALiftStillRead) {
  expect_answered({
      {"Masses of 3 kg and 2 kg hang from the ends of a string over a light frictionless "
       "pulley. What is their acceleration?",
       "atwood_machine_acceleration", g0 / 5.0},
      {"An Atwood machine has masses of 2 kg and 2.5 kg. What is the acceleration?",
       "atwood_machine_acceleration", 0.5 * g0 / 4.5},
      {"A 5 kg and a 3 kg mass hang from the ends of a rope over a pulley. What is the "
       "acceleration?",
       "atwood_machine_acceleration", g0 / 4.0},
      {"A 5 kg block slides down a frictionless slope inclined at 30 degrees. What is its "
       "acceleration?",
       "incline_acceleration", g0 * std::sin(rad(30.0))},
      {"A block slides down a 20 degree ramp with a coefficient of kinetic friction of 0.1. "
       "Find its acceleration.",
       "incline_acceleration", g0 * (std::sin(rad(20.0)) - 0.1 * std::cos(rad(20.0)))},
      {"A stone is dropped from rest. How far does it fall in 2 s?", "free_fall_distance",
       2.0 * g0},
      {"A ball falls from rest for 3 s. How fast is it moving?", "free_fall_speed", 3.0 * g0},
      {"A ball is dropped from 20 m. What is its speed when it hits the ground?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 20.0)},
      {"A net force of 12 N acts on a 4 kg box. What is its acceleration?",
       "newton_second_law", 3.0},
      // a pulley that only lifts a load at rest or steadily changes nothing
      {"A 20 kg crate is lifted 3 m by a pulley. What is its gain in potential energy?",
       "gravitational_potential_energy", 20.0 * g0 * 3.0},
      {"A 5 kg mass hangs at rest from a rope over a pulley. What is the tension in the rope?",
       "weight", 5.0 * g0},
      {"A motor and pulley lift a 50 kg load 10 m in 20 s. What power is needed?",
       "lifting_power", 50.0 * g0 * 10.0 / 20.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
