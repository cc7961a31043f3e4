// A gas kept at one temperature told in chat wording ("(temp stays the
// same)", "the temperature remains the same") is Boyle's law; "till" opens
// the clause of the state reached as "until" does. Without the temperature
// held, or with a second temperature, the pressures alone give no answer.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskIsothermalWording, TemperatureHeldAndTill) {
  ask_cases::expect_answered({
      {"gas in a syringe: 40 cm^3 at 1 atm, i push the plunger in slowly (temp stays the same) "
       "till the pressure is 2 atm. new volume?",
       "boyles_law", 20e-6},
      {"A balloon holds 3.0 L of air at 100 kPa. It is squeezed slowly, the temperature stays the "
       "same, till the pressure is 150 kPa. What is its new volume?",
       "boyles_law", 2.0e-3},
      {"Air in a pump (constant temp) is at 100 kPa in 600 cm^3 and is pushed until it reaches "
       "300 kPa. What is its new volume?",
       "boyles_law", 200e-6},
      // "till" before a state of motion reached
      {"A car at 10 m/s accelerates at 2 m/s^2 till it reaches 20 m/s. How long does it take?",
       "constant_acceleration_velocity", 5.0},
  }, 1e-9);
  ask_cases::expect_declined({
      // nothing says the temperature is held
      "A gas occupies 2.0 L at 1 atm. It is compressed till the pressure is 2 atm. What is its "
      "new volume?",
      "A gas at 300 K occupies 2.0 L at 1 atm. It is compressed at the same temp till the "
      "pressure is 2 atm and its temperature 350 K. New volume?",
      // the final pressure is missing
      "gas in a syringe: 50 cm^3 at 1 atm, i push the plunger in slowly (temp stays the same). "
      "new volume?",
  });
}

}  // namespace
}  // namespace torven::reader
