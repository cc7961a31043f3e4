// Requests written as a symbol or a short name with "= ?" or a bare "?":
// "|F| = ?", "kinetic energy = ?", "V at 0.20 m from a 5.0 nC charge?".

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k_e = 8.9875517923e9;

TEST(AskShortRequest, NameOrSizeSetEqualToQuestionMark) {
  const std::vector<Case> cases = {
      // bars ask the size, so an attraction is positive
      {"q1 = 2.0 µC, q2 = -4.0 µC, r = 0.30 m. |F| = ?", "coulomb_law", k_e * 8e-12 / 0.09},
      {"Two point charges, +1.0 nC and -1.0 nC, sit 1.0 cm apart: |F| = ?", "coulomb_law",
       k_e * 1e-18 / 1e-4},
      {"m = 4 kg, v = 5 m/s. kinetic energy = ?", "kinetic_energy", 50.0},
      {"A 3 kg trolley moves at 2 m/s. momentum = ?", "momentum", 6.0},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // a value missing
      "q1 = 2.0 µC, r = 0.30 m. |F| = ?",
      "m = 4 kg. kinetic energy = ?",
      // a force with nothing that gives it
      "A 3 kg trolley moves at 2 m/s and hits a wall. |F| = ?",
      // a field is not the force between the two
      "Q1 = +3.0 µC, Q2 = −5.0 µC, separation 20 cm. |E| = ?",
  });
}

TEST(AskShortRequest, SymbolOpeningTheLastSentence) {
  const std::vector<Case> cases = {
      {"V at 0.20 m from a 5.0 nC point charge?", "point_charge_potential", k_e * 5e-9 / 0.2},
      {"I of a uniform solid disc, 4 kg, radius 0.5 m?", "moment_of_inertia", 0.5},
      {"A flywheel is a uniform solid disc, 10 kg, 0.2 m radius. I about its axle?",
       "moment_of_inertia", 0.5 * 10 * 0.04},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      "V at 0.20 m from a charged sphere?",
      "I of a uniform solid disc of radius 0.5 m?",
  });
}

// A phrase set off by a spaced dash asks as a sentence of its own does.
TEST(AskShortRequest, PhraseAfterADash) {
  const std::vector<Case> cases = {
      {"Ideal heat engine, hot side 800 K, cold side 200 K — max efficiency as a fraction?",
       "carnot_efficiency", 0.75},
      {"A heat engine runs between 500 K and 400 K – maximum efficiency?", "carnot_efficiency",
       0.2},
      {"pipe of cross-section 2.0 cm², water flowing at 3.0 m/s - volume flow rate?",
       "volume_flow_rate", 6e-4},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no speed
      "garden hose with a 1.8 cm² bore - volume flow rate?",
      // one temperature only
      "A heat engine takes in heat at 500 K — maximum efficiency?",
  });
}

// Light met from the air, or a critical angle "against air": air's index is 1.
TEST(AskShortRequest, AirNamedBesideTheBoundary) {
  const std::vector<Case> cases = {
      {"Diamond has refractive index 2.42. What is its critical angle against air? (3 marks)",
       "critical_angle", std::asin(1 / 2.42)},
      {"A block of ice has refractive index 1.31. Find the critical angle against the air.",
       "critical_angle", std::asin(1 / 1.31)},
      {"A beam in air enters water (n = 1.33) at an angle of incidence of 30°. Find the angle of "
       "refraction.",
       "snell_law", std::asin(0.5 / 1.33)},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // water's index is not stated
      "Diamond has refractive index 2.42. What is its critical angle against water?",
      // the block's index is not stated
      "A beam in air enters a glass block at 30° to the normal. Find the angle of refraction.",
  });
}

// "What force stretches ...": the verb ends the asked words; a pull or a
// push asked for is a force.
TEST(AskShortRequest, ForceAskedBeforeItsVerb) {
  const std::vector<Case> cases = {
      {"What pull stretches a 250 N/m spring by 4.0 cm?", "hookes_law", 10.0},
      {"What force compresses a 300 N/m spring by 2.0 cm?", "hookes_law", 6.0},
      {"A 150 N/m spring is squashed by 4.0 cm. What push squashes it?", "hookes_law", 6.0},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no spring constant
      "What force stretches a spring by 5.0 cm?",
      // a stretched length is no extension
      "What pull stretches a 200 N/m spring to 30 cm?",
  });
}

// A note closed by "in decibels" asks for its level on that scale.
TEST(AskShortRequest, NoteClosedByTheScale) {
  const std::vector<Case> cases = {
      {"sound intensity 1e-5 W/m2 in decibels", "sound_intensity_level", 70.0},
      {"intensity of 3.2e-4 W/m² in dB", "sound_intensity_level", 10 * std::log10(3.2e8)},
      {"1e-9 W/m2 in decibels?", "sound_intensity_level", 30.0},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no intensity
      "sound intensity in decibels",
      // a speed is no intensity
      "a 20 m/s sound in decibels",
  });
}

// "At what rate does heat conduct through it?": the rate named around the verb.
TEST(AskShortRequest, HeatRateAskedAroundItsVerb) {
  const std::vector<Case> cases = {
      {"A brick wall 0.20 m thick has an area of 10 m² and k = 0.60 W/(m K). The inside is 20 K "
       "warmer than the outside. At what rate does heat pass through it?",
       "thermal_conduction", 600.0},
      {"A 5.0 mm glass pane of area 2.0 m² has k = 1.0 W/(m K) and 10 K across it. At what rate "
       "does heat escape through it?",
       "thermal_conduction", 4000.0},
      {"A window 3.0 mm thick, of area 1.2 m², has k = 0.90 W/(m K) and a temperature difference "
       "of 12 K across it. At what rate does heat conduct through it?",
       "thermal_conduction", 0.9 * 1.2 * 12 / 0.003},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no temperature difference
      "A brick wall 0.20 m thick has an area of 10 m² and k = 0.60 W/(m K). At what rate does heat "
      "pass through it?",
      // heat over an hour is a second step
      "A brick wall 0.20 m thick has an area of 10 m² and k = 0.60 W/(m K). The inside is 20 K "
      "warmer than the outside. How much heat passes through it in one hour?",
  });
}

TEST(AskShortRequest, SymbolAskedAheadOfItsData) {
  const double G = 6.6743e-11;
  ask_cases::expect_answered({
      {"g on the surface of a planet? M = 6.0e24 kg, R = 6.4e6 m", "gravitational_field_strength",
       G * 6.0e24 / (6.4e6 * 6.4e6)},
      {"I through a 6 ohm resistor? V = 12 V", "ohms_law", 2.0},
      {"I through a 6 ohm resistor? P = 24 W", "power_dissipated_in_resistor", 2.0},
      {"T of a 2 m pendulum? g = 9.81 m/s^2", "pendulum_period", 2 * M_PI * std::sqrt(2 / 9.81)},
  });
  ask_cases::expect_declined({
      // a value missing, or the data naming another quantity than the symbol's
      "g on the surface of Mars? R = 3.39e6 m",
      "R of a wire? V = 12 V",
      "KE of a trolley? v = 3 m/s",
      // no data at all
      "g on the surface of Mars?",
      // a second question mark: which is asked is not read
      "g on the surface of Mars? M = 6.42e23 kg? R = 3.39e6 m",
  });
}

}  // namespace
}  // namespace torven::reader
