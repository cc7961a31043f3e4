// Where a teacher's imperative stands: the unit the answer is wanted in told
// between the request and what it asks ("Calculate, in mJ, the energy ..."),
// and the request told last, after a comma ("Kinetic energy of ..., find.").
// Neither changes what is asked; a question that lacks a value, or asks two
// things, must still not be answered.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskRequestPlacement, AnswerUnitBetweenRequestAndAskedName) {
  expect_answered({
      // E = C V^2/2 = 68e-6 * 330^2 / 2
      {"Calculate, in mJ, the energy a 68 uF camera-flash capacitor holds when charged to 330 V.",
       "capacitor_energy", 68e-6 * 330.0 * 330.0 / 2},
      // W = F d
      {"Determine, in joules, the work done by a 40 N force pushing a box 3 m along the floor.",
       "work_done", 120.0},
      // P = W/t
      {"Estimate, in kilowatts, the power of a motor doing 6000 J of work in 2 s.",
       "average_power", 3000.0},
      // p = rho g h, fresh water
      {"Calculate, in kPa, the pressure 4 m below the surface of a lake.", "hydrostatic_pressure",
       1000.0 * ask_cases::g0 * 4.0},
      // v = sqrt(T/mu)
      {"Determine, in m/s, the speed of a transverse wave on a string under 80 N tension with a "
       "linear density of 5 g/m.",
       "string_wave_speed", 126.49110640673517},
      // Q = C V
      {"Evaluate, in mC, the charge stored on a 220 uF capacitor at 9 V.",
       "capacitance_definition", 220e-6 * 9.0},
      // Q = m c dT
      {"Find (in kJ) the heat needed to warm 2.5 kg of water from 20 °C to 80 °C; "
       "c = 4186 J/(kg·K).",
       "heat_temperature_change", 2.5 * 4186.0 * 60.0},
  });
}

TEST(AskRequestPlacement, RequestToldLastAfterAComma) {
  expect_answered({
      {"Kinetic energy of 5 mg raindrop falling at 9 m/s, find.", "kinetic_energy",
       5e-6 * 81.0 / 2},
      {"Resistance of a lamp that draws 0.5 A from a 12 V supply, calculate.", "ohms_law", 24.0},
      {"Weight of a 70 kg astronaut on the Moon, where g = 1.62 m/s^2, determine please.",
       "weight", 70.0 * 1.62},
      {"Speed of a wave of frequency 50 Hz and wavelength 2 m, determine.", "wave_speed", 100.0},
  });
}

TEST(AskRequestPlacement, MovedRequestStillNeedsEveryValue) {
  expect_declined({
      "Calculate, in mJ, the energy stored in a capacitor.",
      "Calculate, in kJ, the heat needed to warm 2.5 kg of water by 60 K.",
      "Kinetic energy of a 2 kg ball, find.",
      "Momentum of a 3 kg trolley, find.",
      "Compute, in m/s, the speed of a 2 kg ball.",
  });
}

// A compressive stress is a stress the other way, F/A in size; a transverse
// wave on a string moves at sqrt(T/mu).
TEST(AskRequestPlacement, CompressiveStressAndTransverseWaves) {
  expect_answered({
      {"Determine the size of the compressive stress in a column of cross-sectional area 0.5 "
       "cm^2 that carries a compressive force of 2.0 kN.",
       "tensile_stress", 2000.0 / 0.5e-4},
      {"A steel rod of cross-sectional area 2 cm^2 is squeezed by a compressive force of 10 kN. "
       "Find the compressive stress.",
       "tensile_stress", 10000.0 / 2e-4},
      {"String: T = 45 N, μ = 2 g/m. Determine the transverse wave speed.", "string_wave_speed",
       150.0},
      {"A guitar string has tension 72 N and linear density 2 g/m. What is the speed of "
       "transverse waves on it?",
       "string_wave_speed", 189.73665961010275},
  });
  expect_declined({
      "A column carries a compressive force of 5 kN. Find the compressive stress.",
      "What is the transverse wave speed on a string of linear density 4 g/m?",
      "What is the speed of transverse waves of frequency 20 Hz on a string?",
  });
}

}  // namespace
}  // namespace torven::reader
