// "water at 100 C", "from 20 C to 80 C": in a question of heat that speaks
// of no charge, a bare C after "at", "from" or "to" is degrees Celsius; a
// charge in coulombs stays one. And the boiling point a body is said to be
// at restates what the change of phase already says.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskBareCelsius, TemperaturesWrittenWithABareC) {
  expect_answered({
      {"How much heat raises 3 kg of water from 15 C to 65 C? c = 4186 J/(kg K)",
       "heat_temperature_change", 3.0 * 4186.0 * 50.0},
      {"A 2 kg block of copper is heated from 20 C to 80 C. Specific heat 385 J/(kg K). How much "
       "heat is needed?",
       "heat_temperature_change", 2.0 * 385.0 * 60.0},
      {"latent heat of vaporisation 2.26e6 J/kg, boiling off 0.15 kg of water at 100 C needs how "
       "much energy",
       "latent_heat", 0.15 * 2.26e6},
      // Coulombs where the question speaks of charge.
      {"A capacitor holds 5 C at 100 V. What is its capacitance?", "capacitance_definition", 0.05},
  }, 1e-9);
  expect_declined({
      // Water at 60 degC does not boil: the stated state is no boiling point.
      "How much energy is needed for boiling 0.5 kg of water at 60 C? Latent heat of "
      "vaporisation 2.26e6 J/kg.",
      // A charge and a temperature both written with C.
      "A sphere is charged to 5 C. It sits in water at 20 C. What is the charge?",
  });
}

}  // namespace
}  // namespace torven::reader
