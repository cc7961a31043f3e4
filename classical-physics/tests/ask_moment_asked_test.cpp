// A request for one moment of a motion: at the top of a throw, at the end of a
// swing, once a car has stopped, when a spring is back at its natural length,
// when a stone reaches the ground. The stated launch speed, amplitude, stretch or
// drop belong to another moment, and read as they stand they give the value of
// that other one (a ball's launch energy for its energy at the top). Such a
// question is declined; a formula that is about that moment (the height of the
// throw, the speed on reaching the ground) still answers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskMomentAsked, AMomentWhenTheBodyStandsStillIsDeclined) {
  expect_declined({
      "A 0.5 kg ball is thrown straight up at 20 m/s. What is its kinetic energy at the top of its "
      "flight?",
      "A 0.4 kg ball is kicked straight up at 20 m/s. What is its momentum when it reaches maximum "
      "height?",
      "A 0.4 kg ball is kicked straight up at 20 m/s. What is its kinetic energy when it stops "
      "rising?",
      "A mass oscillates at 2 Hz with amplitude 5 cm. What is its speed at the extreme of its "
      "motion?",
      "A pendulum bob oscillates at 0.5 Hz with amplitude 10 cm. What is its speed at the end of its "
      "swing?",
      "A 1200 kg car moving at 20 m/s brakes to a stop. What is its momentum when it comes to rest?",
      "A 60 kg skydiver falls at a terminal velocity of 50 m/s. What is her kinetic energy after "
      "landing?",
      // our own
      "A 3 kg rock is thrown vertically upward at 12 m/s. What is its kinetic energy at the highest "
      "point?",
      "A 0.2 kg arrow is shot straight up at 40 m/s. What is its momentum at the peak of its flight?",
      "A 0.1 kg mass on a spring oscillates at 5 Hz with an amplitude of 4 cm. What is its speed at "
      "maximum displacement?",
      "A 1500 kg truck travelling at 25 m/s brakes and stops. What is its momentum once it has "
      "stopped?",
      "A 2 kg block moving at 3 m/s compresses a spring. What is the block's kinetic energy at "
      "maximum compression?",
      "A 0.5 kg ball is thrown straight up at 20 m/s. What is its momentum when it is at the top?",
      "A 0.5 kg ball is thrown vertically upwards at 20 m/s. What is its kinetic energy when it "
      "momentarily stops?",
      "A 1200 kg car moving at 20 m/s brakes to a stop. What is its kinetic energy when stationary?",
      // "at the end" of a story that ends at rest
      "A car brakes to a halt. Its mass is 1000 kg and it was moving at 20 m/s. What is its "
      "momentum at the end?",
      "A 1000 kg car at 20 m/s comes to rest. What is its kinetic energy at the end?",
  });
}

TEST(AskMomentAsked, ASpringBackAtItsNaturalLengthOrABodyOnTheGroundIsDeclined) {
  expect_declined({
      "A spring (k = 200 N/m) is stretched 0.1 m and released. What elastic energy does it store "
      "when it has returned to its natural length?",
      "A 2 kg stone is dropped from 20 m. What is its potential energy when it reaches the ground?",
      "A 2 kg stone is dropped from 20 m. What is its potential energy just before it lands, taking "
      "the ground as zero?",
      // our own
      "A spring of stiffness 400 N/m is compressed by 5 cm and released. What force does it exert "
      "when it returns to its natural length?",
      "A 5 kg box falls from a 12 m roof. What is its potential energy when it hits the ground?",
      "A 2 kg stone is dropped from 20 m. What is its potential energy at the bottom?",
      "A spring with k = 200 N/m is stretched 0.1 m and let go. What force does it exert when "
      "unstretched?",
  });
}

TEST(AskMomentAsked, TheStatedMomentOrAFormulaOfThatMomentStillAnswers) {
  const double pi = std::numbers::pi;
  expect_answered({
      {"A 0.5 kg ball is thrown straight up at 20 m/s. What is its kinetic energy as it leaves the "
       "hand?",
       "kinetic_energy", 100.0},
      {"A 0.4 kg ball is kicked straight up at 20 m/s. What is its momentum at the moment it is "
       "kicked?",
       "momentum", 8.0},
      {"A 1200 kg car moving at 20 m/s brakes to a stop. What was its kinetic energy before braking?",
       "kinetic_energy", 240000.0},
      {"A ball is kicked straight up at 15 m/s. What maximum height does it reach?",
       "vertical_throw_height", 15.0 * 15.0 / (2 * g0)},
      {"A 3 kg ball is thrown up to a maximum height of 5 m. What is its potential energy at the "
       "highest point?",
       "gravitational_potential_energy", 3.0 * g0 * 5.0},
      {"A mass oscillates at 2 Hz with amplitude 5 cm. What is its speed as it passes through "
       "equilibrium?",
       "shm_maximum_speed", 2 * pi * 2.0 * 0.05},
      {"A pendulum bob swings with amplitude 6 cm at 0.8 Hz. What is its speed at the lowest point?",
       "shm_maximum_speed", 2 * pi * 0.8 * 0.06},
      {"A 2 kg stone is dropped from a height of 20 m. How fast is it moving when it reaches the "
       "ground?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 20.0)},
      {"A 0.5 kg ball is dropped from 10 m. How much potential energy has it lost by the time it "
       "hits the ground?",
       "gravitational_potential_energy", 0.5 * g0 * 10.0},
      {"A spring (k = 200 N/m) is stretched 0.1 m. What elastic energy does it store?",
       "elastic_potential_energy", 1.0},
  });
}

}  // namespace
}  // namespace torven::reader
