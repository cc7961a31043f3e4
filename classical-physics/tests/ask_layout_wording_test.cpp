// Questions laid out the way forums and revision sheets write them: units
// with their power glued on ("kg m²"), a request whose verb closes it ("What
// frequency should the generator find?"), an aside in brackets inside the
// asked name ("its maximum (Carnot) efficiency").

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

// "1.2 kg m²": the second symbol of a spaced product carries its power in the
// same word. Read alone as "1.2 kg", the value would be a mass.
TEST(AskLayoutWording, SpacedProductWithGluedPower) {
  const std::vector<Case> cases = {
      {"A flywheel with a moment of inertia of 0.25 kg m² turns at 40 rad/s. What is its "
       "angular momentum?",
       "angular_momentum", 10.0},
      {"A rotor of moment of inertia 2 kg m² spins at 10 rad/s. How much rotational kinetic "
       "energy does it store?",
       "rotational_kinetic_energy", 100.0},
      {"A torque of 12 N m acts on a wheel whose moment of inertia is 3 kg m². What is its "
       "angular acceleration?",
       "rotational_second_law", 4.0},
      {"The turntable (I = 0.8 kg m²) rotates at 5 rad/s; find its angular momentum.",
       "angular_momentum", 4.0},
  };
  expect_answered(cases);
  expect_declined({
      // no angular speed
      "A flywheel has a moment of inertia of 0.25 kg m². What is its angular momentum?",
      // an angular acceleration is no angular speed
      "A flywheel of moment of inertia 0.25 kg m² speeds up at 40 rad/s^2. What is its angular "
      "momentum?",
      // a mass and an area are no moment of inertia
      "A 3 kg plate of area 2 m² spins at 4 rad/s. What is its angular momentum?",
  });
}

// A request verb that closes the sentence opened by "what" or "which" is that
// question's verb; the asked quantity is the one after the question word.
TEST(AskLayoutWording, RequestVerbClosingTheQuestion) {
  const double two_pi = 2 * std::numbers::pi;
  const std::vector<Case> cases = {
      {"We built an LC circuit with L = 20 mH and C = 5 uF. What resonant frequency (in Hz) "
       "should the oscilloscope find?",
       "resonant_frequency", 1 / (two_pi * std::sqrt(20e-3 * 5e-6))},
      {"A 4 kg trolley is pushed with a net force of 10 N. What acceleration should the data "
       "logger find?",
       "newton_second_law", 2.5},
      {"A spring stretches 5 cm under a 20 N load. Which spring constant do the students "
       "calculate?",
       "hookes_law", 400.0},
      {"A 12 V battery drives 0.5 A through a lamp. What resistance will the class determine?",
       "ohms_law", 24.0},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "A 4 kg trolley is pushed. What acceleration should the data logger find?",
      "We built an LC circuit with L = 20 mH. What resonant frequency should the oscilloscope "
      "find?",
      // a speed needs a time as well
      "A 4 kg trolley is pushed with a net force of 10 N. What speed should the data logger "
      "find?",
  });
}

// "its maximum (Carnot) efficiency", "the (ideal) efficiency": a bracketed word
// or two inside the asked name is an aside.
TEST(AskLayoutWording, BracketedAsideInsideTheAskedName) {
  const std::vector<Case> cases = {
      {"A steam turbine runs between 600 K and 300 K. What is its maximum (Carnot) efficiency?",
       "carnot_efficiency", 0.5},
      {"An engine works between 400 °C and 20 °C. Find the maximum (ideal) efficiency as a "
       "fraction.",
       "carnot_efficiency", 1 - 293.15 / 673.15},
      {"Between reservoirs at 500 K and 350 K, what is the maximum (theoretical) efficiency of an "
       "engine?",
       "carnot_efficiency", 0.3},
      {"What is the (kinetic) energy of a 2 kg ball moving at 3 m/s?", "kinetic_energy", 9.0},
  };
  expect_answered(cases);
  expect_declined({
      // one temperature only
      "A steam turbine takes steam at 600 K. What is its maximum (Carnot) efficiency?",
      // a bracket that names a unit, not a quantity, leaves the name as it was
      "A steam turbine runs between 600 K and 300 K. What is its maximum (in %) power?",
  });
}

}  // namespace
}  // namespace torven::reader
