// Wordings that fix the sign of a value the question writes as a size, or that
// make a stated length something other than the input it looks like. Each
// is read with its sign, or declined: never answered with the size as if it
// were positive.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tests/ask_cases.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::text;

// Coulomb constant in N m²/C², used by every electrostatic expectation below; the tolerance the
// helpers apply is absolute or relative only as ask_cases decides, so these values must match the
// reader's own constants closely enough.
constexpr double k = 8.9875517923e9;
// Elementary charge in coulombs: an electron is read as -e wherever the formula takes a signed
// charge, and as e where it takes a size.
constexpr double e = 1.602176634e-19;
// Electron mass in kg, needed by the path-radius and accelerated-speed cases where only the
// charge's size enters.
constexpr double m_e = 9.1093837015e-31;
// Newtonian gravitational constant for the orbit, escape and field-strength expectations in the
// height test.
constexpr double G = 6.6743e-11;

// An electron named in words brings its sign into signed formulas: an electron and a proton
// 5.3e-11 m apart give -k e²/r² ≈ -8.21e-8 N, an attraction, while two electrons give the same
// size positive.
TEST(AskSignedWording, AnElectronCarriesMinusEWhereTheChargeIsSigned) {
  // Called without a tolerance, so the ask_cases default applies. The pair of electrons has
  // positive potential energy because both charges are -e; the magnitude wordings drop the sign;
  // the radius case gives m v/(e B) = 9.109e-31·2e6/(1.602e-19·0.01) ≈ 1.14e-3 m, and the 150 V
  // case ≈ 7.26e6 m/s; the written -2 µC and 5 µC at 3 cm stay signed at about -99.9 N.
  expect_answered({
      {"An electron and a proton are 5.3e-11 m apart. What is the electrostatic force between "
       "them?",
       "coulomb_law", -k * e * e / (5.3e-11 * 5.3e-11)},
      {"A proton and an electron are held 1e-10 m apart. Find the force between them.",
       "coulomb_law", -k * e * e / 1e-20},
      {"Two electrons are 1e-10 m apart. What is the force between them?", "coulomb_law",
       k * e * e / 1e-20},
      {"What is the electric potential 1e-10 m from an electron?", "point_charge_potential",
       -k * e / 1e-10},
      {"What is the potential 5 cm from a proton?", "point_charge_potential", k * e / 0.05},
      {"Find the electric field 2e-10 m from an electron.", "point_charge_field",
       -k * e / 4e-20},
      {"An electron sits in a uniform field of 3 kN/C. Calculate the electric force on the "
       "electron.",
       "electric_force_in_field", -e * 3000},
      {"What is the electric potential energy of a pair of electrons 2e-10 m apart?",
       "electric_potential_energy", k * e * e / 2e-10},
      // the size asked: the size of the charge
      {"An electron is in a uniform electric field of 2.0e4 N/C. What is the magnitude of the "
       "force on it?",
       "electric_force_in_field", e * 2e4},
      {"A proton and an electron are held 1e-10 m apart. What is the size of the force between "
       "them?",
       "coulomb_law", k * e * e / 1e-20},
      // inputs that hold the size of the charge
      {"An electron moves at 2e6 m/s perpendicular to a 0.01 T magnetic field. What is the "
       "radius of its path?",
       "charged_particle_radius", m_e * 2e6 / (e * 0.01)},
      {"An electron (charge 1.6e-19 C) moves at 2e6 m/s perpendicular to a 0.01 T field. What is "
       "the radius of its path?",
       "charged_particle_radius", m_e * 2e6 / (1.6e-19 * 0.01)},
      {"An electron is accelerated from rest through a potential difference of 150 V. What is "
       "its final speed?",
       "speed_after_potential_difference", std::sqrt(2 * e * 150 / m_e)},
      // a written signed charge is unchanged
      {"A charge of -2 uC is 3 cm from a charge of 5 uC. What is the force between them?",
       "coulomb_law", k * -2e-6 * 5e-6 / 9e-4},
  });
  // A field between an electron and a proton has no single source, so it is declined rather than
  // guessed; a potential "near" an electron has no distance to divide by.
  expect_declined({
      // whose field: the electron's or the proton's
      "An electron and a proton are 5.3e-11 m apart. What is the electric field?",
      "What is the electric field produced by a proton at the position of an electron 5.3e-11 m "
      "away?",
      // no distance
      "What is the electric potential near an electron?",
  });
}

// A height above a surface must never be fed in as a distance from the centre: 300 km used as r in
// sqrt(G M / r) for the Earth's mass would give about 36 km/s, far above any real orbital speed,
// because the planet's radius is missing.
TEST(AskSignedWording, AHeightAboveASurfaceIsNoDistanceFromTheCentre) {
  // The planet's radius is a second step: declined, and no formula taking a
  // distance from a centre is offered with the height in its place.
  const std::vector<std::string_view> heights = {
      "A satellite orbits 300 km above the Earth's surface. The mass of the Earth is 5.97e24 "
      "kg. What is its orbital speed?",
      "A satellite is at a height of 300 km above the Earth. The Earth's mass is 5.97e24 kg. "
      "Find its orbital speed.",
      "A satellite orbits 300 km above the Earth's surface. What is its orbital speed?",
      "What is the gravitational field strength 1000 km above the surface of a planet of mass "
      "6e24 kg?",
      "A satellite orbits at an altitude of 2000 km above a planet of mass 6e24 kg. What is its "
      "orbital period?",
      "A satellite orbits a planet of mass 6e24 kg at an altitude of 400 km. What is its speed?",
      "What is the escape speed from a height of 500 km above a planet of mass 6e24 kg?",
      "A 1000 kg satellite is 500 km above the surface of a planet of mass 6e24 kg. What is the "
      "gravitational force on it?",
      "A space probe at an elevation of 800 km orbits a planet of mass 6e24 kg. What is its "
      "orbital speed?",
      "A satellite 35,800 km above the equator orbits the Earth (mass 5.97e24 kg). What is its "
      "orbital period?",
      "A satellite moves at 7.7 km/s 300 km above the Earth's surface. What is its centripetal "
      "acceleration?",
      "What is the electric field 2 cm above the surface of a sphere carrying 3 nC?",
      "A satellite is in a 400 km high orbit around a planet of mass 6e24 kg. What is its "
      "orbital speed?",
      "The ISS orbits 420 km over the Earth's surface. Earth's mass is 5.97e24 kg. What is its "
      "orbital period?",
      // a length measured from the surface
      "A satellite orbits 1000 km from the surface of a planet of mass 6e24 kg. What is its "
      "orbital speed?",
      "A sphere of radius 10 cm carries 5 nC. What is the electric field at a point 5 cm from "
      "its surface?",
  };
  // Every height wording, including the sphere "5 cm from its surface", must come back declined.
  expect_declined(heights);
  // Capabilities whose formula takes a distance measured from a centre or between point charges;
  // none of them may be the one a height question is routed to.
  const std::vector<std::string_view> from_centre = {
      "newton_gravitation",  "gravitational_field_strength", "orbital_speed",
      "escape_speed",        "kepler_third_law",             "centripetal_acceleration",
      "point_charge_field",  "point_charge_potential",       "coulomb_law"};
  // Declining is not enough on its own: this loop also checks that the returned capability does
  // not point the user at a centre-distance formula with the height in its place.
  for (std::string_view q : heights) {
    // ask_model returns the whole JSON reply, and text reads its "capability" field as a string so
    // it can be compared with each key.
    const std::string capability = text(ask_model(q), "capability");
    for (std::string_view key : from_centre) EXPECT_NE(capability, key) << q;
  }
  // A distance from the centre, a surface radius, or a height where a height
  // is what the formula takes.
  expect_answered({
      {"A satellite orbits the Earth (mass 5.97e24 kg) in an orbit of radius 7000 km. What is "
       "its orbital speed?",
       "orbital_speed", std::sqrt(G * 5.97e24 / 7e6)},
      {"A satellite orbits a planet of mass 6e24 kg at 7000 km from the planet's centre. What is "
       "its orbital period?",
       "kepler_third_law", 2 * M_PI * std::sqrt(std::pow(7e6, 3) / (G * 6e24))},
      {"The Moon has a mass of 7.35e22 kg and a radius of 1737 km. What is the escape speed "
       "from its surface?",
       "escape_speed", std::sqrt(2 * G * 7.35e22 / 1.737e6)},
      {"What is the escape speed from the surface of a planet of mass 6e24 kg and radius 6400 "
       "km?",
       "escape_speed", std::sqrt(2 * G * 6e24 / 6.4e6)},
      {"The Sun has a mass of 1.989e30 kg and a planet orbits it at 1.496e11 m. What is the "
       "planet's orbital speed?",
       "orbital_speed", std::sqrt(G * 1.989e30 / 1.496e11)},
      {"What is the gravitational field strength at a distance of 8000 km from the centre of a "
       "planet of mass 6e24 kg?",
       "gravitational_field_strength", G * 6e24 / 6.4e13},
      {"A 3 uC charge is held 4 cm above a -2 uC charge. What is the force between them?",
       "coulomb_law", k * 3e-6 * -2e-6 / 1.6e-3},
      // "high" outside gravitation
      {"A high-speed train rounds a curve of radius 2000 m at 80 m/s. What is its centripetal "
       "acceleration?",
       "centripetal_acceleration", 80.0 * 80.0 / 2000},
      {"A small sphere on a high-voltage terminal carries 5 uC. What is the electric field 2 m "
       "from it?",
       "point_charge_field", k * 5e-6 / 4},
      {"A 2 kg mass is lifted to 5 m above the ground. What is its gravitational potential "
       "energy?",
       "gravitational_potential_energy", 2 * 9.80665 * 5},
  });
}

// Heat removed is negative Q in ΔU = Q - W: for 200 J removed and 300 J of work the change is -500
// J, and reading the size as +200 would give -100 J, so such wordings are declined. "Gives off"
// and "loses" are read with the sign instead: -250 - 100 = -350 J, and -36000/(2·900) = -20 K.
TEST(AskSignedWording, HeatTakenOutIsNeverReadAsHeatAdded) {
  // Each of these writes a heat leaving the body as an unsigned size, and each must be declined.
  expect_declined({
      // the first law: Q is negative, which the wording writes as a size
      "A gas does 300 J of work while 200 J of heat is removed from it. What is the change in "
      "its internal energy?",
      "A system has 200 J of heat removed and does 300 J of work. What is the change in its "
      "internal energy?",
      "200 J of heat is extracted from a gas while it does 300 J of work. Find the change in "
      "internal energy.",
      "Heat of 450 J is taken away from a gas, and the gas does 100 J of work. Find the change "
      "in internal energy.",
      "150 J of heat is withdrawn from a gas as it expands and does 50 J of work. What is the "
      "change in internal energy?",
      // a stated heat given out, in Q = m c dT: the temperature falls
      "1.2 kJ of heat is removed from 3 kg of water (c = 4200 J/(kg K)). What is its "
      "temperature change?",
  });
  // Heat the body gives out or loses, read with its sign: Q < 0.
  expect_answered({
      {"A gas gives off 250 J of heat while doing 100 J of work. What is its change in internal "
       "energy?",
       "first_law_thermodynamics", -350},
      {"A 2 kg block of aluminium (c = 900 J/(kg K)) loses 36 kJ of heat. What is its "
       "temperature change?",
       "heat_temperature_change", -20},
      {"0.5 kg of copper (c = 385 J/(kg K)) loses 1925 J of heat. What is the change in its "
       "temperature?",
       "heat_temperature_change", -10},
  });
  // Heat entering keeps its positive sign, 800 - 300 = 500 J. Where the heat given out is what is
  // asked, its size is the answer: 2·4200·10 = 84000 J, 2.5·3.34e5 = 835000 J for freezing, and a
  // freezer's removed heat over its COP, 500000/2.5 = 200000 J of work.
  expect_answered({
      {"An ideal gas absorbs 800 J of heat and does 300 J of work on its surroundings. What is "
       "the change in internal energy?",
       "first_law_thermodynamics", 500},
      {"600 J of heat flows into a gas while it does 250 J of work. What is the change in its "
       "internal energy?",
       "first_law_thermodynamics", 350},
      {"0.5 kg of copper (c = 385 J/(kg K)) absorbs 1925 J of heat. What is the change in its "
       "temperature?",
       "heat_temperature_change", 10},
      // "no heat is lost" states an assumption
      {"36 kJ of heat is supplied to a 2 kg block (c = 900 J/(kg K)) and no heat is lost. What "
       "is its temperature rise?",
       "heat_temperature_change", 20},
      {"How much heat is needed to raise the temperature of 2 kg of water (c = 4200 J/(kg K)) by "
       "10 K, assuming no heat is lost?",
       "heat_temperature_change", 84000},
      // the heat given out asked, not stated
      {"How much heat is released when 2 kg of water cools by 10 K? c = 4200 J/(kg K)",
       "heat_temperature_change", 84000},
      {"How much heat must be removed from 2.5 kg of water at 0 degC to freeze it? L = 3.34e5 "
       "J/kg.",
       "latent_heat", 835000},
      // heat removed by a refrigerator is its own quantity
      {"A freezer removes 500 kJ of heat from its contents with a coefficient of performance of "
       "2.5. How much work does the compressor do?",
       "refrigerator_cop", 200000},
  });
}

// Work at constant pressure is p ΔV with ΔV signed, so "contracts by 0.002 m³" read as a size
// would give +200 J where the gas does -200 J; such wordings must be declined, as must an internal
// energy fall written as a size.
TEST(AskSignedWording, AShrinkingVolumeWrittenAsASizeIsNoExpansion) {
  // Each contraction verb and phrasing here ("decreases", "shrinks", "goes down", "loses") needs
  // its own case, since any one missed would let a size through as an expansion.
  expect_declined({
      "A gas at a constant pressure of 100 kPa contracts by 0.002 m^3. How much work is done by "
      "the gas?",
      "At a constant pressure of 200 kPa the volume of a gas decreases by 3 L. How much work "
      "does the gas do?",
      "A gas shrinks by 2 L at a constant 150 kPa. Find the work done by the gas.",
      "A gas is cooled at a constant pressure of 100 kPa and its volume decreases by 2 L. What "
      "work does the gas do?",
      "At a constant pressure of 150 kPa a piston moves in, reducing the gas volume by 2 L. How "
      "much work does the gas do?",
      "A gas at 100 kPa has its volume decreasing by 0.5 m^3. What work does the gas do?",
      "At a steady 120 kPa, the volume of a gas goes down by 4 L. How much work is done by the "
      "gas?",
      "A gas at a constant pressure of 100 kPa loses 2 L of volume. How much work does it do?",
      // the internal energy's fall, the same way
      "A gas's internal energy decreases by 100 J while it does 300 J of work. How much heat is "
      "supplied?",
  });
  // An expansion is positive, 0.002·1e5 = 200 J. A change written as two volumes or with a minus
  // sign keeps its sign: 5 L to 3 L gives 1e5·(-0.002) = -200 J, 2 L to 5 L gives 300 J, -3 L at
  // 200 kPa gives -600 J; a drop across a wall is a temperature difference, 0.6·10·20/0.2 = 600 W.
  expect_answered({
      {"A gas expands by 0.002 m^3 at a constant pressure of 100 kPa. How much work does it do?",
       "work_constant_pressure", 200},
      // the change from one volume to the next keeps its sign
      {"The volume of a gas at a constant pressure of 100 kPa falls from 5 L to 3 L. How much "
       "work does the gas do?",
       "work_constant_pressure", -200},
      {"A gas at 100 kPa expands from 2 L to 5 L. How much work does the gas do?",
       "work_constant_pressure", 300},
      {"A gas at constant pressure 200 kPa undergoes a volume change of -3 L. Find the work "
       "done by the gas.",
       "work_constant_pressure", -600},
      // a drop across a wall is a difference, not a change
      {"The temperature drops by 20 K across a brick wall 0.2 m thick of area 10 m^2 and "
       "conductivity 0.6 W/(m K). What is the rate of heat flow?",
       "thermal_conduction", 0.6 * 10 * 20 / 0.2},
  });
}

// Potential energy m g h with h measured up from the zero level: a body below that level has
// negative h, so a depth written as a size must be declined rather than answered positive.
TEST(AskSignedWording, AHeightBelowTheReferenceLevelIsNoHeightAboveIt) {
  // Depth wordings covered include "below", "under", "beneath", "lower than", the bottom of a
  // well, and a box lowered by some distance, whose change in energy is negative.
  expect_declined({
      "A 2 kg mass is 5 m below the reference level. What is its gravitational potential "
      "energy?",
      "A 3 kg box is 2 m below the ground. What is its gravitational potential energy?",
      "A 3 kg bucket sits at the bottom of a 10 m deep well, taking the ground as zero. What is "
      "its potential energy?",
      "A 4 kg lamp hangs 3 m beneath the ceiling, which is taken as the zero of potential "
      "energy. What is its potential energy?",
      "A 3 kg box is lowered 2 m. What is the change in its gravitational potential energy?",
      "A 2 kg mass is 5 m under the reference level. What is its gravitational potential "
      "energy?",
      "A 2 kg mass sits 5 m lower than the zero level. What is its gravitational potential "
      "energy?",
      "A miner carries a 20 kg bag at a level 50 m under the surface. Taking the surface as "
      "zero, what is the bag's potential energy?",
  });
  // Answers use g = 9.80665 m/s²: lifted 1.5 m gives 2·9.80665·1.5 ≈ 29.42 J; a height written as
  // -5 m stays signed at ≈ -98.07 J; a loss asked for is reported as its size, ≈ 98.07 J.
  expect_answered({
      {"A 2 kg book is lifted 1.5 m. How much potential energy does it gain?",
       "gravitational_potential_energy", 2 * 9.80665 * 1.5},
      {"A 2 kg mass is 5 m above the ground. What is its gravitational potential energy?",
       "gravitational_potential_energy", 2 * 9.80665 * 5},
      // a height written with its sign
      {"A 2 kg mass is at a height of -5 m. What is its gravitational potential energy?",
       "gravitational_potential_energy", 2 * 9.80665 * -5},
      // the size of a loss
      {"A 2 kg ball falls 5 m. How much gravitational potential energy does it lose?",
       "gravitational_potential_energy", 2 * 9.80665 * 5},
  });
}

// A charge called negative in words but written as an unsigned number is declined, never read as
// positive; this includes a pair where only one of the two is named negative.
TEST(AskSignedWording, AChargeCalledNegativeInWordsIsNoPositiveCharge) {
  // Each case pairs the word "negative" or "negatively" with a plain size, on field, potential,
  // force-between and force-in-field questions.
  expect_declined({
      "A negative charge of 3 nC is at the origin. What is the electric field 10 cm from it?",
      "A sphere carries a negative charge of 4 uC. What is the electric potential 20 cm from its "
      "centre?",
      "A negatively charged ball carries 2 uC. What is the electric field 5 cm from it?",
      "Two negative charges of 2 uC and 3 uC are 10 cm apart. What is the force between them?",
      "A positive charge of 2 uC and a negative charge of 3 uC are 10 cm apart. What is the "
      "force between them?",
      "A dust grain with a negative charge of 40 nC sits in a field of 5 kN/C. What is the force "
      "on it?",
  });
  // The word "positive" matches the written value and is accepted, k·2e-6·5e-6/9e-4 ≈ 99.9 N; a
  // charge written as -2 µC keeps its sign, giving about -5.99e5 V at 3 cm.
  expect_answered({
      {"A positive charge of 2 uC is 3 cm from a charge of 5 uC. What is the force between "
       "them?",
       "coulomb_law", k * 2e-6 * 5e-6 / 9e-4},
      {"What is the electric potential 3 cm from a charge of -2 uC?", "point_charge_potential",
       k * -2e-6 / 0.03},
  });
}

// A cooling written as a size gives a negative ΔT, so the length change of the rod cooled by 50 K
// is -1.275e-3 m and the heat taken in is negative; answering with the size would state an
// expansion or an absorbed heat.
TEST(AskSignedWording, AFallInTemperatureWrittenAsASizeIsNoRise) {
  // The last two state a contraction and ask for ΔT, which would come out negative; like the
  // cooling cases they are declined.
  expect_declined({
      "A 1.5 m copper rod (alpha = 17e-6 per K) is cooled by 50 K. What is its change in "
      "length?",
      "A 1.5 m copper rod (alpha = 17e-6 per K) cools by 50 K. By how much does its length "
      "change?",
      "A 2 kg block (c = 900 J/(kg K)) cools by 20 K. What is the heat transferred to it?",
      "A 2 kg block of aluminium (c = 900 J/(kg K)) has its temperature lowered by 20 K. How "
      "much heat does it absorb?",
      "A 2 kg block (c = 900 J/(kg K)) has a temperature decrease of 20 K. What heat does it "
      "absorb?",
      // a contraction stated, the temperature change asked
      "A 2 m steel rod (alpha = 12e-6 per K) contracts by 1 mm. What is its temperature change?",
      "The length of a 2 m steel rod (alpha = 12e-6 per K) decreases by 1 mm. Find the change "
      "in its temperature.",
  });
  // When the wording asks for what is given out or the contraction, the size is the answer:
  // 17e-6·1.5·50 = 1.275e-3 m. A 1 mm expansion gives 1e-3/(12e-6·2) ≈ 41.7 K, and 100 °C to 20 °C
  // is a signed -80 K, giving ≈ -2.04e-3 m.
  expect_answered({
      // what is given out is the size asked
      {"A 1.5 m copper rod (alpha = 17e-6 per K) is cooled by 50 K. By how much does it "
       "contract?",
       "linear_thermal_expansion", 17e-6 * 1.5 * 50},
      {"How much heat is released when 2 kg of water cools by 10 K? c = 4200 J/(kg K)",
       "heat_temperature_change", 2 * 4200 * 10},
      {"How much heat must be removed from 2 kg of water to cool it by 10 K? c = 4200 J/(kg K)",
       "heat_temperature_change", 2 * 4200 * 10},
      {"How much heat is lost by 2 kg of water whose temperature falls by 10 K? c = 4200 "
       "J/(kg K)",
       "heat_temperature_change", 2 * 4200 * 10},
      // a rise, and a fall written as two temperatures
      {"A 1.5 m copper rod (alpha = 17e-6 per K) is heated by 50 K. What is its change in "
       "length?",
       "linear_thermal_expansion", 17e-6 * 1.5 * 50},
      {"A 2 m steel rod (alpha = 12e-6 per K) expands by 1 mm. What is its temperature change?",
       "linear_thermal_expansion", 1e-3 / (12e-6 * 2)},
      {"A drop of water of mass 0.05 g (c = 4200 J/(kg K)) is warmed by 20 K. How much heat "
       "does it take?",
       "heat_temperature_change", 0.05e-3 * 4200 * 20},
      {"A 1.5 m copper rod (alpha = 17e-6 per K) cools from 100 degC to 20 degC. What is its "
       "change in length?",
       "linear_thermal_expansion", 17e-6 * 1.5 * -80},
  });
}

// "How much energy is given out?" of a body that "cools by 30 K": the heat
// it gives out is the size of the heat it takes in. A body that is heated
// gives out none, so such a question is no question of a positive result;
// "no heat is lost" only states an assumption.
TEST(AskSignedWording, WhatACoolingBodyGivesOut) {
  // Each cooling body asked what it gives out, loses or emits gets the positive size, to within
  // 1e-6: 0.5·4200·30 = 63000 J, 0.4·3900·25 = 39000 J, and 1.2e-5·2·50 = 1.2e-3 m of contraction.
  expect_answered({
      {"0.5 kg of water at 80 \u00b0C cools by 30 \u00b0C. How much energy is given out? "
       "Specific heat capacity 4200 J/kg K.",
       "heat_temperature_change", 63000.0},
      {"Hot soup of mass 0.4 kg cools by 25 K. Its specific heat capacity is 3900 J/kg K. How "
       "much heat has it given off?",
       "heat_temperature_change", 39000.0},
      {"A 5 kg iron block (specific heat capacity 450 J/kg K) cools by 40 \u00b0C. How much "
       "thermal energy is lost?",
       "heat_temperature_change", 90000.0},
      {"How much heat is released when 3 kg of oil (c = 2000 J/kg K) is cooled by 10 K?",
       "heat_temperature_change", 60000.0},
      {"A steel rod 2 m long (alpha = 1.2e-5 per K) cools by 50 K. By how much does it contract?",
       "linear_thermal_expansion", 1.2e-3},
      {"0.5 kg of water cools by 30 K. What quantity of heat is lost? c = 4200 J/kg K.",
       "heat_temperature_change", 63000.0},
      {"0.5 kg of water cools by 30 K. How much heat is emitted? c = 4200 J/kg K.",
       "heat_temperature_change", 63000.0},
      {"0.5 kg of oil cools by 30 K. How much heat does the oil give off? c = 2000 J/kg K.",
       "heat_temperature_change", 30000.0},
  }, 1e-6);
  // A heated body asked what it gives out, or a cooling body asked what it absorbs, would need a
  // positive answer that the physics forbids, so each is declined; a missing specific heat
  // capacity is declined too.
  expect_declined({
      // heated: it takes heat in, gives none out
      "A 2 kg block of aluminium (c = 900 J/kg K) is heated by 20 K. How much energy is given "
      "out?",
      "A 2 kg block of aluminium (c = 900 J/kg K) warms from 20 \u00b0C to 40 \u00b0C. How much "
      "heat does it lose?",
      "A steel rod 2 m long (alpha = 1.2e-5 per K) is heated by 50 K. By how much does it "
      "contract?",
      "0.5 kg of water is heated by 30 K. What quantity of heat is lost? c = 4200 J/kg K.",
      // the heat taken in by a cooling body is negative
      "A 2 kg block of aluminium (c = 900 J/kg K) cools by 20 K. How much heat does it absorb?",
      // no specific heat capacity
      "0.5 kg of water at 80 \u00b0C cools by 30 \u00b0C. How much energy is given out?",
  });
  // The form opened from the question shows the fall with its sign: a body
  // shown absorbing the heat it gave out would be a wrong statement.
  for (const auto& [question, symbol] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"0.5 kg of water at 80 \u00b0C cools by 30 \u00b0C. How much energy is given out? "
            "Specific heat capacity 4200 J/kg K.",
            "dT"},
           {"A steel rod 2 m long (alpha = 1.2e-5 per K) cools by 50 K. By how much does it "
            "contract?",
            "dT"},
       }) {
    // The reply is checked again here, after the answered cases, to see how the inputs are laid
    // out, not only the final number.
    const base::Json o = ask_model(question);
    // The reply must carry an "inputs" object; a null pointer means the field is absent.
    const base::Json* inputs = o.find("inputs");
    // ASSERT_NE ends the whole test body on failure, so a missing "inputs" skips the questions
    // after it in the loop.
    ASSERT_NE(inputs, nullptr) << question;
    // The temperature change is looked up under the symbol given beside its question, here "dT".
    const base::Json* placed = inputs->find(symbol);
    // A null result means the form has no entry for the temperature change.
    ASSERT_NE(placed, nullptr) << question;
    // The placed value is a string that must start with "-": a fall of 30 K shown as +30 would
    // describe a body absorbing the heat it gave out.
    EXPECT_TRUE(placed->is_string() && placed->as_string().starts_with("-")) << question;
  }
}

// Work is F·d with the force signed along the motion: friction or brakes opposing the motion do
// negative work, and a momentum decrease gives a negative force; a size written for them must be
// declined.
TEST(AskSignedWording, AForceAgainstTheMotionAndAFallingMomentumAreNoPositiveSizes) {
  // Each of these states the force or the momentum change as a size while the wording fixes it as
  // opposite to the motion.
  expect_declined({
      "A force of 20 N opposes the motion of a box over 5 m. How much work does the force do?",
      "Friction of 20 N acts on a sled sliding 10 m. How much work does friction do?",
      "The brakes of a car exert 4000 N over 30 m. How much work is done by the brakes?",
      "A body's momentum decreases by 10 kg m/s in 2 s. What is the force on it?",
      "A ball loses 3 kg m/s of momentum in 0.1 s. What is the average force on it?",
  });
  // Work done against friction, by whoever pulls, is positive, 20·10 = 200 J; a push along the
  // motion gives 40·25 = 1000 J; an impulse is F·t = 1500·0.004 = 6 N s.
  expect_answered({
      {"How much work is done against friction of 20 N in pulling a sled 10 m?", "work_done",
       200},
      {"A shopper pushes a trolley with a force of 40 N over 25 m. How much work is done?",
       "work_done", 1000},
      {"A bat hits a ball with an average force of 1.5 kN for 4 ms. What is the impulse?",
       "impulse", 6},
  });
}

// The thin-lens form 1/f = 1/u + 1/v needs a virtual image's distance to be negative; a same-side
// or upright image written as a size would be read as real and give the wrong focal length.
TEST(AskSignedWording, AVirtualImageWrittenAsASizeIsNoRealImage) {
  // Both wordings mark the image as virtual only by its side or its being upright, with no signed
  // distance, and both must be declined.
  expect_declined({
      "An object is 10 cm from a converging lens and the image forms 30 cm from the lens on the "
      "same side as the object. What is the focal length?",
      "A converging lens forms an upright image 30 cm from the lens of an object 10 cm away. "
      "What is the focal length?",
  });
  // Real image: 1/0.3 + 1/0.6 = 5, so f = 0.2 m. Mirror image behind it: 1/0.1 - 1/0.2 = 5, f =
  // 0.2 m. Virtual lens image: 10 - 3.33 ≈ 6.67, f = 0.15 m. The last solves for the image: 1/0.15
  // - 1/0.2 ≈ 1.67, so 0.6 m.
  expect_answered({
      {"An object is placed 30 cm in front of a converging lens and a real image forms 60 cm "
       "behind it. What is the focal length?",
       "thin_lens_equation", 1 / (1 / 0.3 + 1 / 0.6)},
      // "virtual", or behind a mirror, signs the image distance
      {"A concave mirror forms an image 20 cm behind the mirror of an object 10 cm in front of "
       "it. What is the focal length?",
       "thin_lens_equation", 1 / (1 / 0.1 - 1 / 0.2)},
      {"A lens forms a virtual image 30 cm from the lens when the object is 10 cm away. What is "
       "the focal length?",
       "thin_lens_equation", 1 / (1 / 0.1 - 1 / 0.3)},
      {"An object 20 cm from a lens of focal length 15 cm forms an image. Where is the image?",
       "thin_lens_equation", 1 / (1 / 0.15 - 1 / 0.2)},
  });
}

}  // namespace
}  // namespace torven::reader
