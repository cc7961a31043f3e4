// Alternating currents, capacitors and flux in the words people use: "the
// peak value of the current", a voltage asked "3 s after the discharge
// starts", a field at an angle "with the normal to the loop", and "the
// field inside" a solenoid.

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

constexpr double deg = std::numbers::pi / 180.0;

TEST(AskAcFieldWording, PeakValueOfTheCurrent) {
  const std::vector<Case> cases = {
      {"The rms current through an electric heater is 5.3 A. What is the peak value of the "
       "current?",
       "rms_current", 5.3 * std::sqrt(2.0)},
      {"The mains supply has an rms current of 13 A. What is the peak value of the current?",
       "rms_current", 13.0 * std::sqrt(2.0)},
      {"An alternating current has an rms value of 2.0 A. Find the amplitude of the current.",
       "rms_current", 2.0 * std::sqrt(2.0)},
      {"An alternating current has an rms value of 3.0 A. What is its peak value?", "rms_current",
       3.0 * std::sqrt(2.0)},
  };
  expect_answered(cases);
  expect_declined({
      // a voltage is no current
      "The mains voltage is 230 V rms. What is its peak value?",
      "The peak value of the voltage is 340 V. What is the peak value of the current?",
      // two steps: the current from the power first
      "What is the peak value of the current in a 60 W lamp on 230 V mains?",
  });
}

// "after" in the request asks for the later state; the discharge curve needs
// the discharge said, since a capacitor charging through a resistor has the
// same values and another curve.
TEST(AskAcFieldWording, VoltageAfterTheDischargeStarts) {
  const std::vector<Case> cases = {
      {"A 100 uF capacitor charged to 9.0 V is discharged through a 20 kohm resistor. What is the "
       "voltage across the capacitor 3.0 s after the discharge starts?",
       "capacitor_discharge", 9.0 * std::exp(-3.0 / (20e3 * 100e-6))},
      {"A 47 uF capacitor charged to 6.0 V discharges through a 100 kohm resistor. What is its "
       "voltage 2.0 s later?",
       "capacitor_discharge", 6.0 * std::exp(-2.0 / (100e3 * 47e-6))},
      {"A 470 uF capacitor at 12 V discharges through a 10 kohm resistor. What voltage is left on "
       "it 5 s later?",
       "capacitor_discharge", 12.0 * std::exp(-5.0 / (10e3 * 470e-6))},
  };
  expect_answered(cases);
  expect_declined({
      // charging, not discharging
      "An uncharged 2 uF capacitor is charged through a 500 kohm resistor from a 12 V battery. "
      "What is the voltage across the capacitor 0.5 s after the switch is closed?",
      "A 2 uF capacitor is connected through a 500 kohm resistor to a 12 V battery. What is the "
      "voltage across it 0.5 s later?",
      // the starting voltage is missing
      "A 100 uF capacitor discharges through a 20 kohm resistor. What is the voltage across the "
      "capacitor 3.0 s after the discharge starts?",
      // an earlier state
      "A 470 uF capacitor with an initial voltage of 12 V discharges through a 10 kohm resistor. "
      "What was the voltage 5 s before?",
  });
}

// An angle "with the normal to the loop" is the angle of the flux formula;
// only a field that "is normal to the loop" implies zero.
TEST(AskAcFieldWording, AngleWithTheNormalToTheLoop) {
  const std::vector<Case> cases = {
      {"A rectangular loop of area 0.10 m² sits in a uniform 0.50 T magnetic field; the field "
       "makes an angle of 60° with the normal to the loop. Find the magnetic flux through the "
       "loop.",
       "magnetic_flux", 0.5 * 0.10 * std::cos(60 * deg)},
      {"A 0.4 T field makes an angle of 30° with the normal to a 50 cm^2 loop. What is the flux?",
       "magnetic_flux", 0.4 * 50e-4 * std::cos(30 * deg)},
      {"A coil of area 0.02 m^2 is in a 0.3 T magnetic field that is normal to the coil. What is "
       "the flux through it?",
       "magnetic_flux", 0.3 * 0.02},
  };
  expect_answered(cases);
  expect_declined({
      // an angle with the plane is not the angle with the normal
      "A rectangular loop of area 0.10 m² sits in a uniform 0.50 T magnetic field; the field "
      "makes an angle of 60° with the plane of the loop. Find the magnetic flux through the loop.",
      // normal to the coil and at 40 degrees to its normal: a contradiction
      "A coil of area 0.02 m^2 is in a 0.3 T magnetic field that is normal to the coil. The field "
      "makes 40° with the normal. What is the flux through it?",
  });
}

// The field of a solenoid or a coil is its magnetic field.
TEST(AskAcFieldWording, FieldInsideASolenoid) {
  constexpr double mu0 = 1.25663706212e-6;
  const std::vector<Case> cases = {
      {"A solenoid 40 cm long has 800 turns and carries 1.5 A. What is the field inside?",
       "solenoid_field", mu0 * 800 * 1.5 / 0.40},
      {"A 25 cm solenoid with 500 turns carries 2 A. Find the field strength inside it.",
       "solenoid_field", mu0 * 500 * 2 / 0.25},
      {"A long coil of 300 turns and length 20 cm carries 0.5 A. What field does it produce "
       "inside?",
       "solenoid_field", mu0 * 300 * 0.5 / 0.20},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // no current
      "A solenoid 40 cm long has 800 turns. What is the field inside?",
      // an electric field between plates is no field of the coil
      "A coil of 200 turns sits between plates 2 cm apart with 600 V across them. What is the "
      "field between the plates?",
  });
}

}  // namespace
}  // namespace torven::reader
