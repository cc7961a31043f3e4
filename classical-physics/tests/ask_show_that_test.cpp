// "Show that the flux is about 0.01 Wb and find its exact value": a rough
// value of the asked quantity, given for the answer to be checked against,
// is no stated value, and the sentence asks for that quantity; the setting
// written after the rough value ("when it hits the ground") still counts.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskShowThat, RoughValueOfTheAskedQuantity) {
  expect_answered({
      {"A 0.35 T field threads a loop of area 0.04 m^2 at right angles to its plane. Show that "
       "the flux is about 0.01 Wb and find its exact value.",
       "magnetic_flux", 0.35 * 0.04},
      {"A ball is dropped from a 10 m high roof. Show that its speed is approximately 14 m/s when "
       "it hits the ground.",
       "energy_conservation_speed", std::sqrt(2.0 * ask_cases::g0 * 10.0)},
      {"A 1200 kg car moves at 25 m/s. Show that its kinetic energy is about 400 kJ.",
       "kinetic_energy", 0.5 * 1200.0 * 25.0 * 25.0},
      {"A 3 kg mass accelerates at 2 m/s^2. Show that the force is close to 6 N, and calculate "
       "it to 3 significant figures.",
       "newton_second_law", 6.0},
      {"Show that the resistance of a lamp drawing 0.5 A from 12 V is roughly 20 ohm.", "ohms_law",
       24.0},
  }, 1e-9);
  expect_declined({
      // nothing but the rough value
      "Show that the force is about 6 N.",
      // two rough values: two quantities asked
      "A 2 kg mass moves at 3 m/s. Show that the kinetic energy is about 9 J and its momentum "
      "about 6 kg m/s.",
      // a second quantity asked after the rough value: a two-step question
      "A stone is dropped from 10 m. Show that the time to fall is about 1.4 s and hence find "
      "its speed.",
      "A stone is dropped from 10 m. Show that the time to fall is about 1.4 s and find the "
      "speed at the bottom.",
      // the rough value is of a quantity whose data is missing
      "A car moves at 25 m/s. Show that its kinetic energy is about 400 kJ.",
  });
}

}  // namespace
}  // namespace torven::reader
