// Heat, gases, engines and sound as people tell of them in everyday words: a
// listener who is "me", a level asked in decibels, a pipe's fundamental named
// alone, the best efficiency an engine can reach, the electrical work of a
// fridge, a black surface, water named as the fluid that presses, and a closed
// can or tyre that keeps its volume.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double sigma = 5.670374419e-8;

TEST(AskEverydayThermal, ListenerWhoTellsTheStory) {
  const std::vector<Case> cases = {
      {"A police car with a 900 Hz siren drives towards me at 30 m/s. The speed of sound is "
       "340 m/s. What frequency do I hear?",
       "doppler_effect", 900.0 * 340 / 310},
      {"I am standing still as a motorbike sounding a 400 Hz horn rides toward me at 15 m/s. Take "
       "the speed of sound as 343 m/s. What frequency do I hear?",
       "doppler_effect", 400.0 * 343 / 328},
      {"A train whistle of 520 Hz approaches me at 25 m/s; sound travels at 340 m/s. What is the "
       "frequency I hear?",
       "doppler_effect", 520.0 * 340 / 315},
      // moving away from me: a negative approach speed
      {"A siren of 650 Hz moves away from me at 22 m/s. The speed of sound is 340 m/s. What frequency do I "
       "hear?",
       "doppler_effect", 650.0 * 340 / 362},
  };
  expect_answered(cases);
  expect_declined({
      // I move too: my speed is not zero
      "A siren of 650 Hz comes towards me at 22 m/s while I run towards it at 5 m/s. The speed "
      "of sound is 340 m/s. What frequency do I hear?",
      // no frequency of the source
      "A siren comes towards me at 22 m/s. What frequency do I hear?",
  });
}

TEST(AskEverydayThermal, LevelAskedByItsUnit) {
  const std::vector<Case> cases = {
      {"My neighbour's leaf blower gives an intensity of 2e-4 W/m^2 at my window. How many dB is "
       "that?",
       "sound_intensity_level", 10 * std::log10(2e-4 / 1e-12)},
      {"A sound has an intensity of 3e-6 W/m^2. How many decibels does it measure?",
       "sound_intensity_level", 10 * std::log10(3e-6 / 1e-12)},
  };
  expect_answered(cases);
  expect_declined({
      // no intensity
      "How many dB is a whisper?",
      // a difference of two levels
      "How many decibels louder is a sound of intensity 1e-4 W/m^2 than one of 1e-6 W/m^2?",
  });
}

TEST(AskEverydayThermal, FundamentalNamedAlone) {
  const std::vector<Case> cases = {
      {"An organ pipe open at both ends is 1.5 m long. Taking the speed of sound as 340 m/s, find "
       "its fundamental.",
       "open_pipe_harmonics", 340.0 / 3.0},
      {"A pipe closed at one end is 0.85 m long. What is its lowest note if sound travels at "
       "340 m/s?",
       "closed_pipe_harmonics", 100.0},
      {"What is the fundamental note of a 0.6 m flute, open at both ends, with sound at 343 m/s?",
       "open_pipe_harmonics", 343.0 / 1.2},
  };
  expect_answered(cases);
  // open or closed is not said
  expect_declined({"A pipe is 1.5 m long. What is its fundamental?"});
}

TEST(AskEverydayThermal, BestEfficiencyOfAnEngine) {
  const std::vector<Case> cases = {
      {"What is the best possible efficiency of a heat engine working between 600 K and 300 K?",
       "carnot_efficiency", 0.5},
      {"An engine runs between 227 °C and 27 °C. What is its ideal efficiency?",
       "carnot_efficiency", 1.0 - 300.15 / 500.15},
      {"Find the highest efficiency a power station could reach with its steam at 550 °C and a "
       "river at 15 °C.",
       "carnot_efficiency", 1.0 - 288.15 / 823.15},
      {"A steam engine's boiler is at 200 °C and the condenser at 40 °C. Max efficiency?",
       "carnot_efficiency", 1.0 - 313.15 / 473.15},
  };
  expect_answered(cases);
  // the cold side is not stated
  expect_declined(
      {"What is the best possible efficiency of a heat engine whose hot reservoir is at 600 K?"});
}

TEST(AskEverydayThermal, ElectricalWorkOfARefrigerator) {
  const std::vector<Case> cases = {
      {"A fridge with a COP of 4 removes 2000 J of heat from inside. How much electrical work "
       "does it need?",
       "refrigerator_cop", 500.0},
      {"The work input of a refrigerator is 300 J while it extracts 900 J from the cold "
       "compartment. What is its coefficient of performance?",
       "refrigerator_cop", 3.0},
      {"A fridge with a COP of 3 removes 600 J of heat from its inside. How much electrical "
       "energy does it use?",
       "refrigerator_cop", 200.0},
      // the same words for an appliance run for a time
      {"A 2 kW kettle runs for 3 minutes. How much electrical energy does it use?",
       "average_power", 360000.0},
  };
  expect_answered(cases);
  expect_declined({
      "A fridge has a COP of 4. How much electrical work does it need?",
      "How much electrical energy does a fridge use?",
  });
}

TEST(AskEverydayThermal, BlackSurfaceRadiatesAsABlackBody) {
  const std::vector<Case> cases = {
      {"A black surface of area 2 m² is at 400 K. What power does it radiate?",
       "stefan_boltzmann_radiation", sigma * 2 * std::pow(400.0, 4)},
      {"A perfect radiator with a surface area of 0.1 m² glows at 1200 K. Calculate the radiated "
       "power.",
       "stefan_boltzmann_radiation", sigma * 0.1 * std::pow(1200.0, 4)},
      {"An ideal emitter of area 3 m^2 is at 300 K. Find the power radiated.",
       "stefan_boltzmann_radiation", sigma * 3 * std::pow(300.0, 4)},
  };
  expect_answered(cases);
  // no area
  expect_declined({"A black surface is at 400 K. What power does it radiate?"});
}

TEST(AskEverydayThermal, WaterNamedAsTheFluid) {
  const std::vector<Case> cases = {
      {"What pressure does water exert at a depth of 12 m?", "hydrostatic_pressure",
       1000 * ask_cases::g0 * 12},
      {"What is the pressure 7 m below the surface of water?", "hydrostatic_pressure",
       1000 * ask_cases::g0 * 7},
      {"How much pressure does the water exert on a diver 15 m down?", "hydrostatic_pressure",
       1000 * ask_cases::g0 * 15},
      // a density stated for the water is the one taken
      {"What pressure does water of density 1025 kg/m^3 exert at a depth of 12 m?",
       "hydrostatic_pressure", 1025 * ask_cases::g0 * 12},
  };
  expect_answered(cases);
  expect_declined({
      // no depth
      "What pressure does water exert?",
      // sea water is not fresh water
      "What is the pressure at a depth of 12 m in sea water?",
      "What pressure does the sea water exert at a depth of 12 m?",
      "What pressure does sea water exert 30 m below the surface?",
  });
}

TEST(AskEverydayThermal, ClosedVesselKeepsItsVolume) {
  const std::vector<Case> cases = {
      {"A sealed can of gas at 20 °C has a pressure of 150 kPa. It is heated to 80 °C. What is "
       "the new pressure?",
       "combined_gas_law", 150e3 * 353.15 / 293.15},
      {"The pressure in a car tyre is 240 kPa at 10 °C. After a long drive the air in it is at "
       "40 °C. Find the new pressure.",
       "combined_gas_law", 240e3 * 313.15 / 283.15},
      {"An aerosol can holds gas at 300 kPa and 300 K. It is left in the sun and warms to 330 K. "
       "What is the final pressure?",
       "combined_gas_law", 330e3},
      {"A tyre has a pressure of 250 kPa at 10 °C. What is its pressure on a 40 °C day?",
       "combined_gas_law", 250e3 * 313.15 / 283.15},
  };
  expect_answered(cases);
  expect_declined({
      // "inflated to" a pressure is a gauge reading: the gas laws take the
      // absolute pressure, the atmosphere's added
      "A tyre is inflated to 200 kPa at 280 K. What is its pressure at 300 K?",
      // no temperatures
      "A sealed can of gas has a pressure of 150 kPa. It is heated. What is the new pressure?",
      // the volume held fixed is asked: the stand-in of a fixed volume is no value
      "A car tyre is pumped up from 150 kPa to 250 kPa. What is the new volume?",
      "A rigid container holds gas that goes from 150 kPa to 250 kPa. What is the new volume?",
      // nothing changes: no new state is told
      "A car tyre is at 200 kPa. What is its new pressure?",
      // a tyre's air squeezed: its volume is what changes
      "A tyre has a volume of 10 L at 200 kPa. The air is squeezed to 8 L at constant "
      "temperature. New pressure?",
      // the tyre's volume is said to change
      "A car tyre holds 12 L of air at 20 °C and 200 kPa. It warms to 40 °C and its volume grows "
      "to 12.5 L. What is the new pressure?",
  });
}

}  // namespace
}  // namespace torven::reader
