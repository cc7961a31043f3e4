// Inside a freely falling lift or an orbiting craft nothing is held against
// gravity: a pendulum does not swing, a released ball stays beside the floor
// and scales read nothing. The standard g is no value there, so such a
// question is declined. What does not need g (a mass on a spring) is still
// answered, and so is a body or a lift that itself falls freely.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

constexpr double G = 6.6743e-11;
constexpr double pi = std::numbers::pi;

TEST(AskWeightless, NoStandardGravityInAFallingOrOrbitingCraft) {
  expect_declined({
      "A pendulum 1 m long hangs in a freely falling lift. What is its period?",
      "A pendulum 1 m long swings inside a satellite orbiting Earth. What is its period?",
      "A pendulum of length 1 m is on the International Space Station. What is its period?",
      "A ball is dropped inside a freely falling lift from 2 m above the floor. How long does it "
      "take to reach the floor?",
      "A simple pendulum of length 0.5 m is taken aboard a spacecraft in orbit. Find its period.",
      "A pendulum 1 m long hangs in a free-falling lift. What is its period?",
      "A 0.8 m pendulum is in free fall. Find its period.",
      "A pendulum 0.5 m long swings in a weightless cabin. What is its period?",
      "An astronaut of mass 70 kg floats in the space station. What is her weight?",
      "A 2 kg box rests on the floor of an elevator in free fall. What is the normal force on it?",
      "In an orbiting satellite, water in a tank is 0.5 m deep. What is the pressure at the "
      "bottom due to the water?",
      "An apple is released 1.5 m above the floor of the space shuttle. How long does it take "
      "to fall?",
      "A 3 kg toolbox is carried 2 m up inside a space station module. What is its gain in "
      "potential energy?",
      "A lift falls freely. A pendulum 1 m long hangs inside it. What is its period?",
      "A pendulum 1 m long hangs in a lift in freefall. What is its period?",
      "A pendulum of length 2 m is inside a lift whose cable has snapped. What is its period?",
      "A pendulum clock with a 0.25 m pendulum is taken aboard the ISS. What is the period of "
      "its pendulum?",
      "A 50 kg girl stands on scales in a lift falling freely. What do the scales read?",
  });
}

TEST(AskWeightless, WhatNeedsNoSupportIsStillAnswered) {
  expect_answered({
      // a spring's period does not depend on g
      {"A 2 kg mass on a 100 N/m spring oscillates inside a satellite orbiting Earth. What is "
       "its period?",
       "mass_spring_period", 2 * pi * std::sqrt(2.0 / 100.0)},
      {"A 0.5 kg mass on a spring of constant 200 N/m oscillates in a freely falling lift. What "
       "is its period?",
       "mass_spring_period", 2 * pi * std::sqrt(0.5 / 200.0)},
      // the falling body itself, and a lift that falls freely, fall with g
      {"How fast is an object falling after 3 s of free fall from rest?", "free_fall_speed",
       g0 * 3},
      {"The cable of a lift snaps and the lift falls freely from rest for 2 s. How fast is it "
       "moving?",
       "free_fall_speed", g0 * 2},
      {"A pendulum 1 m long hangs in a lift at rest. What is its period?", "pendulum_period",
       2 * pi * std::sqrt(1.0 / g0)},
      // a pendulum free to swing is no falling one
      {"A pendulum swings freely with a length of 1.5 m. What is its period?", "pendulum_period",
       2 * pi * std::sqrt(1.5 / g0)},
      // an orbit's own formulas take G and the central mass
      {"A satellite orbits 7.0e6 m from the centre of the Earth (mass 5.97e24 kg). What is its "
       "orbital speed?",
       "orbital_speed", std::sqrt(G * 5.97e24 / 7.0e6)},
      {"A 1000 kg satellite moves at 7000 m/s. What is its kinetic energy?", "kinetic_energy",
       0.5 * 1000 * 7000.0 * 7000.0},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
