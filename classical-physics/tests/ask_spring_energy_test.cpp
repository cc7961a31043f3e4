// A spring, a bow or an elastic band pulled by a force gives as the force
// grows from zero: the energy it stores, and the work done stretching it,
// is half the final force times the stretch (k x^2/2), not the force times
// the distance a constant force does. Such questions are declined unless the
// spring constant is there for the elastic energy; a constant force moving
// a body, or an average force over the stretch, is still worked out.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSpringEnergy, AStretchingForceTimesTheStretchIsNotTheEnergyStored) {
  expect_declined({
      "A spring is stretched 5 cm by a force of 10 N. Find the energy stored.",
      "A force of 10 N stretches a spring by 5 cm. How much elastic energy does the spring store?",
      "A spring is compressed 8 cm by a 40 N force. How much work is done on the spring?",
      "How much work is done in stretching a spring by 10 cm with a force of 30 N?",
      "An archer pulls a bow back 50 cm with a force of 200 N. How much energy is stored in the bow?",
      "A gymnast presses a trampoline down 30 cm with a force of 900 N. How much work does she do "
      "on it?",
      "A rubber band is stretched 12 cm by a force of 6 N. How much work was done?",
      "A slingshot is pulled back 20 cm with a force of 50 N. What energy does it store?",
      "A bungee cord stretches 15 m under a force of 1200 N. What energy is stored in it?",
      "A force of 25 N squashes a spring by 4 cm. Calculate the work done.",
  });
}

TEST(AskSpringEnergy, AConstantForcesWorkAndTheElasticEnergyStillRead) {
  expect_answered({
      {"A box is pushed 5 m across the floor by a constant force of 20 N. How much work is done?",
       "work_done", 100.0},
      {"A trolley is pulled 3 m along a track by a force of 15 N. Find the work done.", "work_done", 45.0},
      {"A spring of constant 400 N/m is compressed by 10 cm. How much elastic potential energy does it "
       "store?",
       "elastic_potential_energy", 2.0},
      {"Find the elastic energy stored in a rubber band of stiffness 50 N/m stretched by 0.2 m.",
       "elastic_potential_energy", 1.0},
      {"A spring is stretched 4 cm by a force of 5 N. Work out the spring constant.", "hookes_law", 125.0},
      // an average force over the stretch does its work times the distance
      {"A bow is drawn back 40 cm with an average force of 120 N. How much work is done on it?",
       "work_done", 48.0},
  });
}

}  // namespace
}  // namespace torven::reader
