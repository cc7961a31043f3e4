// Exercise-sheet requests: a change written with the Greek delta ("ΔU",
// "ΔL") is the formula's symbol of that change, and "F = ?" at the end asks
// for that symbol. Greek letters name their symbols (γ, ε, η).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSymbolRequest, DeltaSymbolsAndEqualsQuestionMark) {
  const std::vector<Case> cases = {
      {"A gas takes in 600 J of heat and does 250 J of work on its surroundings. ΔU = ?",
       "first_law_thermodynamics", 350.0},
      {"Q = 900 J, W = 400 J. Find ΔU.", "first_law_thermodynamics", 500.0},
      {"A gas gains 850 J by heating and does 320 J of work. What is δU?",
       "first_law_thermodynamics", 530.0},
      {"A 3 m steel rod with α = 1.2e-5 /K is heated: ΔT = 40 K. Find ΔL.",
       "linear_thermal_expansion", 3 * 1.2e-5 * 40},
      {"m = 0.5 kg, c = 4186 J/(kg K), ΔT = 20 K. Q = ?", "heat_temperature_change", 41860.0},
      {"m = 2 kg, a = 3 m/s^2. F = ?", "newton_second_law", 6.0},
      {"V = 12 V, R = 4 ohm: I = ?", "ohms_law", 3.0},
      {"R = 4 ohm, I = 2 A. V: ?", "ohms_law", 8.0},
      {"capacitance Q=5e-4C V=50V", "capacitance_definition", 1e-5},
      // notes typed without marks, the asked name after the last value
      {"m=2kg v=3m/s KE?", "kinetic_energy", 9.0},
      {"f=500Hz v=340m/s wavelength?", "wave_speed", 0.68},
      {"R=10kΩ C=100uF time constant?", "rc_time_constant", 1.0},
      // a transformer's two voltages without "from": primary, then secondary
      {"secondary turns 240V to 12V Np=1000", "transformer_turns_ratio", 50.0},
      {"secondary turns 12V to 240V Np=50", "transformer_turns_ratio", 1000.0},
      {"m1 = 2 kg, u1 = 3 m/s, m2 = 1 kg, u2 = 0. They stick together. v: ?",
       "inelastic_collision_velocity", 2.0},
  };
  expect_answered(cases);
  expect_declined({
      // no heat stated
      "A gas does 320 J of work. ΔU = ?",
      // no acceleration
      "m = 2 kg. F = ?",
      "m = 2 kg. F: ?",
      // an entropy change needs a temperature
      "Q = 900 J, W = 400 J. ΔS = ?",
  });
}

// Symbols written with their Greek letters: γ, ε, η.
TEST(AskSymbolRequest, GreekLetterSymbols) {
  const std::vector<Case> cases = {
      {"What is the speed of sound in air at 303 K? Take γ = 1.4 and M = 0.029 kg/mol.",
       "speed_of_sound_gas", std::sqrt(1.4 * 8.314462618 * 303 / 0.029)},
      {"A surface of area 2 m² with ε = 0.8 is at 500 K. What power does it radiate?",
       "stefan_boltzmann_radiation", 0.8 * 5.670374419e-8 * 2 * std::pow(500.0, 4)},
      {"A heat engine works between 800 K and 300 K. Find η.", "carnot_efficiency",
       0.625},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // no temperature
      "What is the speed of sound in a gas with γ = 1.4 and M = 0.029 kg/mol?",
      // no area
      "A surface with ε = 0.8 is at 500 K. What power does it radiate?",
  });
}

}  // namespace
}  // namespace torven::reader
