// Values and words that only set the scene of a one-step question: a count
// of like things where one of them is asked about, the load that caused a
// stated stretch where the strain is asked, a tyre pump's own air; and
// wordings of the asked quantity or the setting written as people write
// them ("avg emf", "square to the field", "the part of its weight pulling it
// down along the ramp", a rope swing). Each comes with near questions that
// must still decline.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

const double deg = std::numbers::pi / 180.0;

TEST(AskSceneValues, CountOfLikeThingsWhenOneIsAsked) {
  expect_answered({
      {"Our trampoline has 72 springs round its frame. One spring, of constant 900 N/m, is "
       "stretched by 4.0 cm. How much elastic energy does that spring store?",
       "elastic_potential_energy", 0.5 * 900.0 * 0.04 * 0.04},
      {"A mattress holds 400 coils. Each coil has a spring constant of 2000 N/m and is squashed "
       "by 1.5 cm. Find the energy stored in one coil.",
       "elastic_potential_energy", 0.5 * 2000.0 * 0.015 * 0.015},
  });
  expect_declined({
      // Every spring asked: the count is needed, a second step.
      "A trampoline has 96 springs, each of constant 800 N/m, compressed by 3.0 cm. How much "
      "elastic energy do the springs store altogether?",
      "A trampoline has 96 springs, each of constant 800 N/m, compressed by 3.0 cm. How much "
      "elastic energy is stored in total?",
      "A trampoline has 96 springs. Each spring, of constant 800 N/m, is compressed by 3.0 cm. "
      "How much elastic energy do they store?",
      "A trampoline has 96 springs. Each spring, of constant 800 N/m, is compressed by 3.0 cm. "
      "How much elastic energy do the springs store?",
      // The request names no one spring: each, or all of them?
      "A trampoline has 96 springs. Each spring, of constant 800 N/m, is compressed by 3.0 cm. "
      "How much elastic energy is stored?",
      // No one spring named.
      "A trampoline has 96 springs of constant 800 N/m compressed by 3.0 cm. How much elastic "
      "energy is stored?",
  });
}

TEST(AskSceneValues, LoadBesideAStatedStretchForTheStrain) {
  expect_answered({
      {"What is the strain in a 1.20 m guitar string that stretches by 3 mm when a 5 kg weight "
       "hangs on it?",
       "tensile_strain", 0.003 / 1.2},
      {"A climbing rope 40 m long stretches by 2.4 m when a 75 kg climber falls on it in 2021. "
       "Find the strain.",
       "tensile_strain", 2.4 / 40.0},
  });
  expect_declined({
      // No stretch stated: the load and the stiffness would be a second step.
      "A 2.0 m steel wire carries a 50 N load. What is the strain?",
      "A 2.0 m steel wire of cross-section 1 mm^2 carries a 50 N load; Young's modulus is "
      "200 GPa. What is the strain?",
      // The load is needed for the stress.
      "A 2.0 m wire of cross-section 1 mm^2 stretches by 1 mm under a 50 N load. What is the "
      "stress?",
  });
}

TEST(AskSceneValues, TyrePumpSqueezesItsOwnAir) {
  expect_answered({
      {"A bicycle tyre pump compresses 450 cm^3 of air at 100 kPa to 150 cm^3 at constant "
       "temperature. Find the new pressure.",
       "boyles_law", 300e3},
      {"A bike tyre pump slowly compresses 300 cm^3 of air at 101 kPa to 100 cm^3, the "
       "temperature staying constant. What is the new pressure?",
       "boyles_law", 303e3},
  }, 1e-6);
  expect_declined({
      // A tyre's own air keeps its volume: Boyle's law has nothing to change.
      "A bicycle tyre holds air at 300 kPa. It is compressed from 2 L to 1 L at constant "
      "temperature. What is the new pressure?",
  });
}

TEST(AskSceneValues, ShortAndEverydayWordings) {
  expect_answered({
      {"coil of 500 turns, flux falls by 2 mWb in 0.1 s. avg emf?", "faraday_law",
       500.0 * 0.002 / 0.1},
      {"A 40 cm length of wire carrying 2.5 A lies square to a 0.2 T magnetic field. What force "
       "acts on it?",
       "force_on_current_wire", 0.2 * 2.5 * 0.4},
      {"A 25 kg box rests on a smooth ramp at 30 degrees. Find the part of its weight pulling it "
       "down along the ramp.",
       "incline_parallel_force", 25.0 * g0 * std::sin(30.0 * deg)},
      {"A 12 kg sledge sits on an icy slope of 20 degrees. What is the component of its weight "
       "pulling it down the slope?",
       "incline_parallel_force", 12.0 * g0 * std::sin(20.0 * deg)},
      {"A 1500 kg van takes a flat bend of radius 60 m at 12 m/s. How large a sideways friction "
       "force keeps it on the road?",
       "centripetal_force", 1500.0 * 144.0 / 60.0},
      {"A tyre swing hangs on a 2.5 m rope. How long does one full swing take for small angles?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(2.5 / g0)},
  }, 1e-6);
  expect_declined({
      // "avg" of a formula whose result is no average.
      "A car starts at 5 m/s and accelerates at 2 m/s^2 for 4 s. avg accel?",
      // Pressed into the ramp is the other component, which no capability asked gives here.
      "A 25 kg box rests on a smooth ramp at 30 degrees. Find the part of its weight pressing it "
      "into the ramp.",
      // "How large" of a braking force, which the bend's formula does not give.
      "A 1200 kg car takes a flat bend of radius 50 m at 15 m/s. How large is the braking force?",
      // No angle to the field stated.
      "A 40 cm length of wire carrying 2.5 A lies in a 0.2 T magnetic field. What force acts on "
      "it?",
  });
}

}  // namespace
}  // namespace torven::reader
