// A temperature typed without its degree sign: "melt 300 g of ice at 0 C",
// "water from 20 C to 80 C". Read as coulombs, "0 C" was a charge that no
// heat formula takes, and the question was declined. "C" after a number is
// read as degrees Celsius only in a question of heat that says nothing
// electric.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskCelsiusTyped, CAfterANumberInAHeatQuestionIsDegreesCelsius) {
  const std::vector<Case> cases = {
      // the temperature of a change of phase beside Q = m L
      {"energy needed to melt 300 g of ice at 0 C, latent heat 334 kJ/kg", "latent_heat",
       0.300 * 334000.0},
      {"How much heat boils away 0.40 kg of water at 100 C? L = 2.26e6 J/kg", "latent_heat",
       0.40 * 2.26e6},
      // a change written from one temperature to another
      {"heat to warm 2 kg of water from 20 C to 80 C? c = 4186 J/(kg K)",
       "heat_temperature_change", 2.0 * 4186.0 * 60.0},
      {"A kettle heats 1.5 kg of water from 15 C to 100 C. c = 4200 J/kg K. Energy?",
       "heat_temperature_change", 1.5 * 4200.0 * 85.0},
      {"A 3 m steel rail heats up from 10 C to 40 C (alpha = 1.2e-5 /K). Expansion?",
       "linear_thermal_expansion", 1.2e-5 * 3.0 * 30.0},
      // eta = 1 - Tc/Th, in kelvin
      {"An engine works between 500 C and 20 C. Max efficiency?", "carnot_efficiency",
       1.0 - 293.15 / 773.15},
  };
  expect_answered(cases, 1e-9);
  // a charge in coulombs stays one
  expect_answered({{"A 5 C charge sits 2 m from a 3 C charge. What is the force between them?",
                    "coulomb_law", 8.9875517923e9 * 5.0 * 3.0 / 4.0}},
                  1e-6);
  expect_declined({
      // coulombs in a circuit: no temperature
      "How much heat is produced when 20 C passes through a 12 V heater?",
      "Heat made in a 4 Ω resistor as 30 C flows?",
      // no latent heat
      "energy needed to melt 300 g of ice at 0 C",
  });
}

}  // namespace
}  // namespace torven::reader
