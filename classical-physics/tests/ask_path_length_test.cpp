// A length travelled along a road, a track, a path or a hill is no height: the
// potential energy gained, the speed after a drop, the power of a lift and a
// fall take the vertical height, which such a question does not give. A length
// the body drops, falls or climbs, one it is lifted, and a hill's height still
// read as heights.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskPathLength, ALengthAlongARoadTrackOrHillIsNoHeight) {
  expect_declined({
      "A 60 kg hiker walks 3 km up a mountain path. How much gravitational potential energy does "
      "she gain?",
      "A 1000 kg car is driven 500 m up a hill. What is its gain in potential energy?",
      "A 80 kg cyclist rides 2 km up a hill. How much potential energy does he gain?",
      "A 80 kg cyclist rides up a hill 2 km long. How much potential energy does he gain?",
      "A sledge slides 20 m down an icy hill from rest. How fast is it going at the bottom?",
      "A cart rolls from rest 15 m along a track down a hill. How fast is it moving at the "
      "bottom?",
      "A 500 kg roller-coaster car runs 40 m down the track from rest. What is its speed at the "
      "bottom?",
      "A cyclist of mass 75 kg pedals 800 m up a steep road. How much potential energy does she "
      "gain?",
      "A 1200 kg car travels 2 km along a mountain road. What is its gain in gravitational "
      "potential energy?",
      "A skateboarder rolls 12 m down a hill from rest. What is her speed at the bottom?",
      "A 90 kg man jogs 400 m up a hill. How much gravitational potential energy does he gain?",
      "A 50 kg girl runs up a hill 300 m long. What is her gain in potential energy?",
      "A toy car runs from rest 3 m down a track. How fast is it going at the bottom?",
      "A lorry of mass 10000 kg climbs a road 2 km long. What is its gain in potential energy?",
      "A 70 kg walker covers 5 km up a hill. How much potential energy does she gain?",
      "A 1200 kg car drives 800 m uphill. What is its gain in gravitational potential energy?",
      "A 60 kg hiker climbs 3 km up a mountain path. How much gravitational potential energy does "
      "she gain?",
  });
}

TEST(AskPathLength, AHeightDroppedLiftedOrClimbedStillReads) {
  expect_answered({
      {"A roller-coaster car passes over the top of a hill at 5.0 m/s and then drops 40 m along "
       "a frictionless track. What is its speed at the bottom?",
       "energy_conservation_speed", std::sqrt(25.0 + 2.0 * g0 * 40.0)},
      {"A 2 kg cart rolls from rest down a track from a height of 5 m. What is its speed at the "
       "bottom?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 5.0)},
      {"A sledge slides from rest down a hill 20 m high. How fast is it going at the bottom?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 20.0)},
      {"A stone is dropped 20 m down a well. How fast is it moving when it hits the water?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 20.0)},
      {"A 70 kg man is lifted 4 m. How much potential energy does he gain?",
       "gravitational_potential_energy", 70.0 * g0 * 4.0},
      {"A lift carries a 70 kg man 30 m up. How much potential energy does he gain?",
       "gravitational_potential_energy", 70.0 * g0 * 30.0},
      // a climb up a hill gives the height gained
      {"A 70 kg climber hikes 450 m up a hill. How much gravitational potential energy does she "
       "gain?",
       "gravitational_potential_energy", 70.0 * g0 * 450.0},
      {"A 65 kg climber climbs a cliff 30 m high. How much gravitational potential energy does "
       "she gain?",
       "gravitational_potential_energy", 65.0 * g0 * 30.0},
      {"A crane lifts a 200 kg load 15 m up the side of a building in 30 s. What power does it "
       "develop?",
       "lifting_power", 200.0 * g0 * 15.0 / 30.0},
      {"A 1000 kg car drives at 20 m/s along a road. What is its kinetic energy?",
       "kinetic_energy", 2e5},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
