// Questions that name what is held fixed, or the asked quantity, in everyday
// words: "the maximum possible efficiency" of an engine between two
// temperatures, "treating the volume as fixed", "the atmospheric pressure" a
// barometer's column holds up. Near questions that need another formula or a
// value that is not there must stay unanswered.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

// Celsius temperatures of a reservoir are absolute temperatures 273.15 K up.
double carnot(double hot_c, double cold_c) { return 1.0 - (cold_c + 273.15) / (hot_c + 273.15); }

TEST(AskStateWording, MaximumPossibleEfficiencyIsTheCarnotOne) {
  expect_answered({
      {"Calculate the maximum possible efficiency of a power station whose steam enters the "
       "turbine at 560 °C and whose condenser is at 40 °C.",
       "carnot_efficiency", carnot(560.0, 40.0)},
      {"A coal-fired plant's boiler runs at 540 degC and its cooling water at 30 degC. Find the "
       "maximum theoretical efficiency.",
       "carnot_efficiency", carnot(540.0, 30.0)},
      {"What is the highest possible efficiency of an engine whose hot reservoir is at 900 K and "
       "whose cold reservoir is at 300 K?",
       "carnot_efficiency", 1.0 - 300.0 / 900.0},
      {"A heat engine takes in heat at 327 degC and exhausts it at 27 degC. What is its "
       "greatest possible efficiency?",
       "carnot_efficiency", carnot(327.0, 27.0)},
  });
  expect_declined({
      // heat and work, not two temperatures
      "An engine takes in 500 J and does 150 J of work. What is its maximum possible efficiency?",
      // one temperature only
      "An engine's exhaust is at 50 °C. What is its maximum possible efficiency?",
      // a real engine's efficiency is not the reversible one
      "A heat engine runs between 600 K and 300 K. What is its actual efficiency?",
  });
}

TEST(AskStateWording, AVolumeOrPressureHeldFixedInOtherWords) {
  // p2 = p1 T2 / T1 at fixed volume, V2 = V1 T2 / T1 at fixed pressure.
  expect_answered({
      {"A car tyre is at 220 kPa (absolute) at 7 °C. After a motorway drive the air inside is at "
       "42 °C. Treating the volume as fixed, find the new pressure.",
       "combined_gas_law", 220e3 * 315.15 / 280.15},
      {"A gas at 150 kPa is heated from 20 degC to 100 degC, keeping its volume constant. Find "
       "the final pressure.",
       "combined_gas_law", 150e3 * 373.15 / 293.15},
      {"A tyre holds air at 200 kPa and 10 degC. With the volume held constant, what pressure at "
       "40 degC?",
       "combined_gas_law", 200e3 * 313.15 / 283.15},
      {"Air in a cylinder occupies 2.0 L at 300 K. It is heated to 450 K with the pressure held "
       "constant. What is its new volume?",
       "combined_gas_law", 2.0e-3 * 450.0 / 300.0},
      {"Holding the pressure constant, a balloon of 3.0 L at 27 degC is warmed to 87 degC. Find "
       "its volume.",
       "combined_gas_law", 3.0e-3 * 360.15 / 300.15},
  });
  expect_declined({
      // nothing says the volume stays fixed
      "A tyre holds air at 200 kPa and 10 degC. What is the new pressure at 40 degC?",
      // a gauge pressure is not the absolute one the gas law needs
      "A tyre holds air at 200 kPa gauge and 10 degC. Treating the volume as fixed, find the new "
      "pressure at 40 degC.",
      // the volume held fixed is not what changes
      "A gas at 100 kPa is heated from 300 K to 600 K with the volume held constant. Find the "
      "new volume.",
  });
}

TEST(AskStateWording, ABarometersColumnHoldsUpTheAtmosphericPressure) {
  expect_answered({
      {"A barometer's mercury column stands 760 mm high. Taking the density of mercury as 13,600 "
       "kg/m^3, find the atmospheric pressure.",
       "hydrostatic_pressure", 13600.0 * 9.80665 * 0.760},
      {"On a mountain a mercury barometer reads 600 mm. Mercury has a density of 13,600 kg/m^3. "
       "Find the air pressure there.",
       "hydrostatic_pressure", 13600.0 * 9.80665 * 0.600},
      {"A water manometer shows a column 0.35 m high. Find the air pressure it measures, density "
       "of water 1000 kg/m^3.",
       "hydrostatic_pressure", 1000.0 * 9.80665 * 0.35},
  });
  expect_declined({
      // the density of the liquid is missing
      "A barometer's mercury column stands 760 mm high. Find the atmospheric pressure.",
      // the atmosphere is added to the water's pressure: two steps
      "Atmospheric pressure is 101 kPa. Find the pressure at a depth of 10 m in water.",
      "The atmospheric pressure is 100 kPa. What is the absolute pressure 5 m below the surface "
      "of a lake?",
      // no column at all
      "What is the atmospheric pressure at the top of a 500 m hill?",
  });
}

}  // namespace
}  // namespace torven::reader
