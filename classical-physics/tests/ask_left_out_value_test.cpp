// A value the question states but tells the reader to leave out ("Ignore the
// 5 N friction"), and a g the question ties to another world than its own
// ("… on the Moon. On Earth g = 9.8 m/s²"): a formula would still place the
// value, so such questions are declined. Leaving out what states no value,
// and a g stated for the question's own world, stay read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskLeftOutValue, AStatedValueTheWordingLeavesOutIsNeverPlaced) {
  // The cases cover forces and friction coefficients, with the ignoring verb before its phrase,
  // after it as a passive or a "which may be" clause, in a parenthesis, or as "treat as zero" and
  // "if it were removed".
  expect_declined({
      // active: the verb, then the phrase that holds the value
      "A 4 kg crate is pushed with 20 N. Ignore the 5 N friction. What is its acceleration?",
      "A 5 kg block is pulled with 30 N. Neglect the friction force of 10 N. What is its acceleration?",
      "A 1000 kg car has a driving force of 3000 N. Ignoring the 500 N drag, what is its acceleration?",
      "A 1000 kg car has a driving force of 3000 N. Without the 500 N air resistance, what would its "
      "acceleration be?",
      "A 2 kg block is on a 30° slope. Ignore the friction coefficient of 0.3. What is its acceleration "
      "down the slope?",
      "A 30 kg sledge is pulled with a force of 90 N. Disregard the 15 N friction of the snow. What is "
      "its acceleration?",
      "A 2 kg box slides down a 40° incline; ignore the kinetic friction coefficient of 0.25. Find its "
      "acceleration.",
      // passive: the phrase, then what is said of it
      "A 4 kg crate is pushed with 20 N. Friction of 5 N can be ignored. What is its acceleration?",
      "A 1000 kg car has a driving force of 3000 N and air resistance of 500 N, which may be neglected. "
      "What is its acceleration?",
      "A boat of 500 kg has a thrust of 1000 N. The water resistance of 200 N is to be ignored. What is "
      "its acceleration?",
      "A 1000 kg car has a driving force of 3000 N. Air resistance (500 N at top speed) is negligible at "
      "this low speed. What is its acceleration?",
      "A 5 kg block is pulled with 30 N. Friction (10 N) is to be neglected. What is its acceleration?",
      "A 1000 kg car has a driving force of 3000 N. Treat the 500 N air resistance as zero. What is its "
      "acceleration?",
      "A 1000 kg car has a driving force of 3000 N. If the 500 N air resistance were removed, what would "
      "its acceleration be?",
      "A box slides on a floor with a coefficient of friction of 0.4, which may be ignored. Its mass is "
      "10 kg. What is the friction force?",
      "A 1.2 kg trolley rolls down a 20° ramp whose friction coefficient of 0.2 can be ignored. What is "
      "its acceleration down the ramp?",
      "A 3 kg block slides down a 25° slope. The coefficient of friction, 0.2, may be neglected. What is "
      "its acceleration?",
      "A 250 kg motorbike is driven forward by a 900 N force. The 150 N road friction is negligible. "
      "What is the motorbike's acceleration?",
  });
}

// Ignoring what carries no number, such as air resistance, drag or a string's mass, leaves every
// stated value in use, so these questions must still reach a formula.
TEST(AskLeftOutValue, LeavingOutWhatStatesNoValueStaysRead) {
  // Each case names the formula and its result: (20 - 5) / 4 = 3.75 and (3000 - 500) / 1000 = 2.5
  // keep the resistive force; the 45 m fall uses its own g = 9.8, sqrt(2 · 45 / 9.8) = sqrt(90 /
  // 9.8), not g0; 2.5 kg · 3.34e5 J/kg = 835000 J; and 1.5 tonne under 3 kN gives 3000 / 1500 = 2
  // m/s².
  expect_answered({
      {"A 4 kg crate is pushed with 20 N against 5 N of friction. What is its acceleration?",
       "driving_and_resistive_forces", 3.75},
      {"A 1000 kg car has a driving force of 3000 N and air resistance of 500 N. What is its "
       "acceleration?",
       "driving_and_resistive_forces", 2.5},
      {"A stone is dropped from rest and falls 20 m. Ignoring air resistance, how fast is it moving just "
       "before it lands?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 20.0)},
      {"A 2 kg mass hangs at rest from a string of negligible mass. What is the tension in the string?",
       "weight", 2.0 * g0},
      {"A 2 kg bob hangs on a 1.5 m string whose mass is negligible. What is the period of the pendulum?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(1.5 / g0)},
      {"A pendulum bob hangs on a 1.5 m string, the mass of which is negligible. What is its period?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(1.5 / g0)},
      {"A 0.5 kg ball is thrown up at 12 m/s. Air resistance is negligible. How high does it rise?",
       "vertical_throw_height", 144.0 / (2.0 * g0)},
      {"A ball is dropped from 45 m. Ignore air resistance (g = 9.8 m/s²). How long does it take to fall?",
       "free_fall_distance", std::sqrt(90.0 / 9.8)},
      {"How much heat must be removed from 2.5 kg of water at 0 degC to freeze it completely? "
       "L_f = 3.34e5 J/kg.",
       "latent_heat", 835000.0},
      {"A 1.5 tonne car is towed along a level road by a horizontal force of 3 kN. Ignoring friction and "
       "drag, find its acceleration.",
       "newton_second_law", 2.0},
  });
}

// A g stated for another world than the one the question asks about would still be placed by a
// gravity formula, so such questions are declined even when the asked world, such as Earth, has a
// known g.
TEST(AskLeftOutValue, AGravityOfAnotherWorldIsNeverPlaced) {
  // The other world is named before its g, in a subscript such as g_moon, through "gravitational
  // field strength", or as a planet the question never visits; in the last case a single sentence
  // names two worlds and leaves whose g it is open.
  expect_declined({
      "A 2 kg ball is lifted 5 m on the Moon. On Earth g = 9.8 m/s². What is its gain in potential "
      "energy?",
      "On the Moon a 2 kg rock is lifted 5 m. On Earth g = 9.8 N/kg. What is its gain in potential "
      "energy?",
      "A pendulum of length 1 m swings on Mars. Take g on Earth as 9.81 m/s². What is its period on "
      "Mars?",
      "A 2 kg ball is lifted 5 m on Earth. On the Moon g = 1.6 m/s². What is its gain in potential "
      "energy?",
      "A 2 kg ball is lifted 5 m. On the Moon g = 1.6 m/s². What is its gain in potential energy on "
      "Earth?",
      "An astronaut on the Moon drops a hammer from a height of 1.5 m. The acceleration due to gravity "
      "on Earth is 9.81 m/s². How long does the hammer take to fall?",
      "A 5 kg rover stands on Mars. The Earth's gravitational field strength is 9.8 N/kg. What is the "
      "rover's weight?",
      "A 2 kg probe is raised 10 m on Jupiter. On Mars g = 3.7 m/s². What is the gain in its potential "
      "energy?",
      "A pendulum of length 1 m swings on Earth. On the Moon g = 1.6 m/s². What is its period on Earth?",
      "A 2 kg ball is lifted 5 m on Earth. g_moon = 1.6 m/s^2. What is its gain in potential energy?",
      "A 3 kg rock is raised 2 m on Earth. The Moon's gravitational field strength is 1.6 N/kg. What is "
      "its gain in potential energy?",
      "A 1.2 m pendulum swings on a distant planet. On Earth g = 9.81 m/s². What is its period?",
      // one sentence, two worlds: whose g it is is not said
      "A pendulum 3 m long swings on Earth, while on the Moon g = 1.6 m/s². What is its period?",
  });
}

// A g is read when it belongs to the question's own world, either by being stated where the body
// is or because the request names the world its answer is for.
TEST(AskLeftOutValue, TheGravityOfTheQuestionsOwnWorldStaysRead) {
  // The stated g replaces g0: 2 kg · 1.6 · 5 m = 16 J on the Moon, 2 · 9.8 · 5 = 98 J from the
  // stated 9.8, and 10 kg · 4 N/kg = 40 N; a g given with no world, or for Earth when Earth is
  // asked, also stays read.
  expect_answered({
      {"A 2 kg ball is lifted 5 m on the Moon, where g = 1.6 m/s². What is its gain in potential "
       "energy?",
       "gravitational_potential_energy", 16.0},
      {"On Mars, where g = 3.7 m/s², a pendulum of length 1 m swings. What is its period?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(1.0 / 3.7)},
      // the request sets the world its answer is for
      {"A 1 m pendulum swings on Earth. What would its period be on the Moon, where g = 1.62 m/s^2?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(1.0 / 1.62)},
      {"A pendulum of length 1 m swings on Earth. On the Moon g = 1.6 m/s². What would its period be on "
       "the Moon?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(1.0 / 1.6)},
      {"A 2 kg ball is lifted 5 m. Take g = 9.8 m/s². What is its gain in potential energy?",
       "gravitational_potential_energy", 98.0},
      {"On Earth g = 9.8 m/s². A 2 kg ball is lifted 5 m on Earth. What is its gain in potential "
       "energy?",
       "gravitational_potential_energy", 98.0},
      {"On a planet the gravitational field strength is 4 N/kg. What is the weight of a 10 kg mass on "
       "this planet?",
       "weight", 40.0},
  });
}

}  // namespace
}  // namespace torven::reader
