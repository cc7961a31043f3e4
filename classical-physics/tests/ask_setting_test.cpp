// Questions whose setting the model's reader rules must read: ordinary words of
// a setting (a climb, static friction on a slope, an impedance with rms values),
// values the wording implies (a body's shape, a constant volume), and stated
// values that only describe the setting (ice at 0 degC). Each class has the
// questions it answers and near ones it must not answer, because a formula
// would give them a wrong number.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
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
using ask_cases::value_of;

using ask_cases::g0;

double deg(double d) { return d * std::numbers::pi / 180.0; }

TEST(AskSetting, AClimbIsAHeightGained) {
  expect_answered({
      {"A 75 kg hiker climbs 1200 m vertically. What is her gain in gravitational potential "
       "energy? g = 9.81 m/s^2.",
       "gravitational_potential_energy", 75.0 * 9.81 * 1200.0},
      {"A 60 kg climber climbs 500 m. How much potential energy does she gain?",
       "gravitational_potential_energy", 60.0 * g0 * 500.0},
      {"A 70 kg man climbs a 4 m high flight of stairs in 5 s. What power does he develop?",
       "lifting_power", 70.0 * g0 * 4.0 / 5.0},
  }, 1e-6);
  // Going up loses speed: the speed after a drop would come out larger.
  expect_declined({
      "A ball moving at 10 m/s rolls up a hill of height 3 m. What is its speed at the top?",
      "A skier moving at 12 m/s coasts uphill through a height of 4 m. What is her final speed?",
      "A cart moving at 8 m/s goes up a rise of 2 m. What is its final speed?",
      "A cyclist moving at 9 m/s climbs a 2 m hill without pedalling. What is her final speed?",
  });
}

TEST(AskSetting, StaticFrictionHoldingABodyOnASlope) {
  expect_answered({
      {"A 2 kg box rests without moving on a 20 degree incline. What is the static friction force "
       "holding it in place? g = 9.81 m/s^2.",
       "incline_parallel_force", 2.0 * 9.81 * std::sin(deg(20.0))},
      {"A 5 kg block rests on a slope inclined at 25 degrees. What is the force of static friction "
       "on it?",
       "incline_parallel_force", 5.0 * g0 * std::sin(deg(25.0))},
      // the greatest static friction is mu N
      {"A box on a floor has a static friction coefficient of 0.4 and a normal force of 50 N. What "
       "is the maximum static friction?",
       "friction_force", 20.0},
  }, 1e-6);
  expect_declined({
      // the greatest static friction on a slope needs a coefficient
      "A 2 kg box rests on a 20 degree incline. What is the maximum static friction force?",
      // ... and with one it is mu m g cos(theta), two steps
      "A 5 kg block is on a 30 degree incline with a coefficient of static friction of 0.6. What "
      "is the maximum static friction force?",
      // on level ground no weight component needs holding
      "A 10 kg box rests on a level floor. What is the static friction force?",
  });
}

TEST(AskSetting, RmsValuesThroughAnImpedance) {
  expect_answered({
      {"An rms voltage of 12 V is applied across a circuit whose impedance is 8 ohm. Find the rms "
       "current.",
       "ohms_law", 1.5},
      {"What is the rms current when 230 V rms is applied to a 50 ohm heater?", "ohms_law", 4.6},
      // a real series circuit still goes to its impedance
      {"A series circuit has a resistance of 40 ohm, an inductive reactance of 100 ohm and a "
       "capacitive reactance of 70 ohm. What is its impedance?",
       "impedance_series_rlc", 50.0},
      {"An alternating current has an amplitude of 3.5 A. Calculate its rms value.", "rms_current",
       3.5 / std::numbers::sqrt2},
      {"A sinusoidal current has a peak value of 4 A. What is the rms current?", "rms_current",
       4.0 / std::numbers::sqrt2},
  }, 1e-6);
  expect_declined({
      // a peak value through a steady-current formula: the peak power, not the average
      "A peak current of 2 A flows through a 10 ohm resistor. What is the average power?",
      "An alternating current of amplitude 2 A flows through a 10 ohm resistor. What is the "
      "average power dissipated?",
      // peak and rms mixed
      "A sinusoidal voltage with a peak value of 325 V is applied to a 50 ohm resistor. What is "
      "the rms current?",
      // the impedance of a series circuit is a step of its own
      "A series RLC circuit has R = 40 ohm, XL = 100 ohm and XC = 70 ohm and is connected to a "
      "230 V rms supply. What is the rms current?",
      "A circuit has an impedance of 50 ohm and a resistance of 40 ohm. It is connected to 100 V "
      "rms. What is the rms current?",
  });
}

TEST(AskSetting, AReactanceTheCircuitDoesNotHave) {
  expect_answered({
      {"A coil has a resistance of 30 ohm and an inductive reactance of 40 ohm at the operating "
       "frequency. Find its impedance.",
       "impedance_series_rlc", 50.0},
      {"An RC circuit has a resistance of 30 ohm and a capacitive reactance of 40 ohm. What is "
       "its impedance?",
       "impedance_series_rlc", 50.0},
      {"A series RL circuit has an impedance of 50 ohm and a resistance of 30 ohm. What is the "
       "inductive reactance?",
       "impedance_series_rlc", 40.0},
  }, 1e-6);
  // a capacitor in series with the coil: its stated reactance contradicts none
  expect_declined({"A coil of resistance 30 ohm and reactance 40 ohm is in series with a "
                   "capacitor of reactance 70 ohm. What is the impedance?"});
}

TEST(AskSetting, LightAndABodyAtRestGiveTheirSpeeds) {
  constexpr double c = 299792458.0;
  expect_answered({
      {"What is the frequency of light of wavelength 500 nm?", "wave_speed", c / 500e-9},
      {"What is the wavelength of red light of frequency 4.3e14 Hz?", "wave_speed", c / 4.3e14},
      {"A stationary car accelerates at 2 m/s^2 for 6 s. What is its final speed?",
       "constant_acceleration_velocity", 12.0},
      {"A car accelerates from a standstill to 20 m/s in 8 s. What is its acceleration?",
       "constant_acceleration_velocity", 2.5},
      // a light string is no light wave
      {"A ball on a light string moves at 3 m/s in a circle of radius 0.5 m. What is its "
       "centripetal acceleration?",
       "centripetal_acceleration", 18.0},
      // sound in water at its stated speed
      {"A sound wave travels at 1500 m/s in water with a frequency of 2000 Hz. What is its "
       "wavelength?",
       "wave_speed", 0.75},
  }, 1e-6);
  // light in a material is slower than c
  expect_declined({
      "Light has a wavelength of 400 nm in water. What is its frequency?",
      "What is the frequency of light of wavelength 600 nm in glass?",
  });
}

TEST(AskSetting, FreshWaterNamedByItsSetting) {
  expect_answered({
      {"A block of wood of volume 0.002 m^3 is fully submerged in water. What is the buoyant "
       "force?",
       "buoyant_force", 1000.0 * 0.002 * g0},
      {"What is the pressure at the bottom of a swimming pool 3 m deep?", "hydrostatic_pressure",
       1000.0 * g0 * 3.0},
      // a stated density is the water's own
      {"A diver is 20 m deep in water of density 1030 kg/m^3. What is the pressure due to the "
       "water?",
       "hydrostatic_pressure", 1030.0 * g0 * 20.0},
      {"A boat floats, displacing 2 m^3 of sea water of density 1025 kg/m^3. What is the buoyant "
       "force?",
       "buoyant_force", 1025.0 * 2.0 * g0},
  }, 1e-6);
  expect_declined({
      // a body partly under water displaces less than its volume
      "A block of volume 0.002 m^3 is half submerged in water of density 1000 kg/m^3. What is the "
      "buoyant force?",
      "A block of volume 0.002 m^3 is partially submerged in water. What is the buoyant force?",
      // water's density is not a stone's
      "A 3 kg stone is fully submerged in water. What is its volume?",
  });
}

TEST(AskSetting, OpticsNamedInOrdinaryWords) {
  expect_answered({
      {"What is the power of a lens with a focal length of 25 cm?", "lens_power", 4.0},
      {"Light passes from glass of refractive index 1.5 to air. What is the critical angle?",
       "critical_angle", std::asin(1.0 / 1.5)},
  }, 1e-6);
}

TEST(AskSetting, ARadiusIsNamedAsOne) {
  expect_answered({
      {"A car goes around a circular track of radius 50 m at 20 m/s. What is its centripetal "
       "acceleration?",
       "centripetal_acceleration", 8.0},
      {"A stone on a 0.8 m string is whirled in a horizontal circle at 5 m/s. What is its "
       "centripetal acceleration?",
       "centripetal_acceleration", 25.0 / 0.8},
      {"A wheel of radius 30 cm spins at 10 rad/s. What is the speed of a point on its rim?",
       "angular_linear_speed", 3.0},
      // an axis along a diameter is no length
      {"Find the moment of inertia of a solid sphere of mass 5 kg and radius 10 cm about a "
       "diameter.",
       "moment_of_inertia", 0.4 * 5.0 * 0.01},
  }, 1e-6);
  // a diameter is twice the radius; a track's length is the distance around it
  expect_declined({
      "A wheel of diameter 60 cm spins at 10 rad/s. What is the speed of a point on its rim?",
      "A disc of diameter 40 cm and mass 2 kg spins about its axis. What is its moment of "
      "inertia?",
      "A ball moves in a circle of diameter 2 m at 4 m/s. What is its centripetal acceleration?",
      "A planet has a diameter of 12000 km and a mass of 6e24 kg. What is the gravitational field "
      "strength at its surface?",
      "A 1000 kg car goes round a circular track of 400 m at 20 m/s. What is the centripetal "
      "force?",
      "A runner covers a circular track of 400 m in 50 s at a constant speed. What is her speed?",
  });
  // a string's length is no radius where nothing goes round (the centripetal force
  // gave the wave speed here only because sqrt(T L / m) is that speed)
  expect_declined({"A string of length 1.2 m and mass 6 g is under a tension of 50 N. What is the "
                   "wave speed?"});
  expect_answered({
      {"A 1000 kg car takes a corner of radius 20 m at 10 m/s. What centripetal force is needed?",
       "centripetal_force", 5000.0},
  }, 1e-6);
}

TEST(AskSetting, NamesWithAPossessiveOrAnArticleInside) {
  expect_answered({
      {"A gas absorbs 500 J of heat and does 200 J of work. What is the change in its internal "
       "energy?",
       "first_law_thermodynamics", 300.0},
      {"A 75 kg hiker climbs 1200 m vertically. What is the increase in her potential energy?",
       "gravitational_potential_energy", 75.0 * g0 * 1200.0},
      {"A lake at 17 degC absorbs 58 kJ of heat. What is the change in its entropy?",
       "entropy_change", 58e3 / 290.15},
  }, 1e-6);
}

TEST(AskSetting, AFieldAlongTheNormalAndAListenerAtRest) {
  expect_answered({
      {"A loop of area 0.1 m^2 is in a uniform field of 0.5 T perpendicular to the loop. What is "
       "the flux through it?",
       "magnetic_flux", 0.05},
      {"A car horn of 500 Hz approaches you at 20 m/s. What frequency do you hear?",
       "doppler_effect", 500.0 * 343.0 / (343.0 - 20.0)},
  }, 1e-6);
}

TEST(AskSetting, OrdinaryWordsOfASetting) {
  constexpr double c = 299792458.0;
  expect_answered({
      // a force below the horizontal is no launch below it
      {"A lawn mower is pushed 15 metres across level grass by a force of 90 N directed along "
       "the handle, 40° below the horizontal. How much work does the force do?",
       "work_done_at_angle", 90.0 * 15.0 * std::cos(deg(40.0))},
      // rolling off an edge starts a fall
      {"A marble rolls horizontally off a bench 0.9 m high. How long does it take to reach the "
       "floor? Take g = 9.8 m/s^2.",
       "free_fall_distance", std::sqrt(2.0 * 0.9 / 9.8)},
      // the average force of a change of momentum is the net force
      {"A 1200 kg hatchback reaches 27 m/s from rest in 9 s. Estimate the average net force on "
       "it.",
       "average_force_momentum_change", 3600.0},
      {"A 90 kg rugby player running at 6 m/s tackles a 75 kg player standing still and they "
       "move off together. Find their speed just after the tackle.",
       "inelastic_collision_velocity", 540.0 / 165.0},
      // a tilted plank is a slope; slipping is sliding
      {"A plank carrying a book is tilted slowly until the book just begins to slip at 28°. "
       "Determine the coefficient of static friction.",
       "incline_acceleration", std::tan(deg(28.0))},
      {"A 40 kg child sits still on a playground slide inclined at 30 degrees. What is the "
       "component of her weight along the slide?",
       "incline_parallel_force", 40.0 * g0 * 0.5},
      {"Determine the wavelength of a 2.4 GHz Wi-Fi signal.", "wave_speed", c / 2.4e9},
      // lifting at a steady speed stores the work as potential energy
      {"Calculate the work done in lifting a 25 kg sack of cement through 3 m at steady speed (g "
       "= 9.81 m/s^2).",
       "gravitational_potential_energy", 25.0 * 9.81 * 3.0},
      {"A ball is dropped on the Moon, where g = 1.62 m/s^2, from 10 m. How long does it take "
       "to fall?",
       "free_fall_distance", std::sqrt(20.0 / 1.62)},
      // water leaving a large tank starts from its still surface (Torricelli)
      {"Water leaves a small hole 5 m below the surface of a large tank. How fast does it come "
       "out?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 5.0)},
      {"Given v = 15 m/s and r = 45 m, find the centripetal acceleration.",
       "centripetal_acceleration", 5.0},
      {"A 0.5 kg ball on a string moves in a horizontal circle of radius 1 m at 4 m/s. What is "
       "the tension?",
       "centripetal_force", 8.0},
      {"An AC ammeter reads 1.8 A in a purely resistive 50 ohm load. What mean power is "
       "dissipated in the load?",
       "power_dissipated_in_resistor", 1.8 * 1.8 * 50.0},
      // "how long is the pipe" asks for its length (sound in air at 343 m/s)
      {"The third harmonic of a pipe closed at one end is 510 Hz. How long is the pipe?",
       "closed_pipe_harmonics", 3.0 * 343.0 / (4.0 * 510.0)},
  }, 1e-6);
  expect_declined({
      // "how long is the string" asks for a length: the period of its frequency is no
      // answer (the wave speed along it is not stated)
      "A string vibrates at 440 Hz. How long is the string?",
      // gravity acts along the radius of a vertical circle: the tension is not m v^2 / r
      "A 0.5 kg mass on a 1 m string is swung in a vertical circle at 4 m/s. What is the "
      "tension at the top?",
      // "dropped" gives the standard g only where the standard holds
      "A ball is dropped on the Moon from 10 m. How long does it take to fall?",
      // the nodes of a stationary wave are half a wavelength apart
      "A stationary wave on a string has nodes 20 cm apart. The frequency is 50 Hz. What is the "
      "wave speed?",
      // a launch below the horizontal takes a negative angle
      "A stone is thrown at 20 m/s at 30 degrees below the horizontal from a cliff. What is its "
      "range?",
  });
}

TEST(AskSetting, ANegationThatOnlyStatesTheFormulasAssumption) {
  expect_answered({
      {"Masses of 3 kg and 5 kg hang over a pulley. Neglect the mass of the pulley. What is the "
       "acceleration?",
       "atwood_machine_acceleration", 2.0 * g0 / 8.0},
      {"A 12 V battery with no internal resistance drives a 4 ohm resistor. What current flows?",
       "ohms_law", 3.0},
      {"How much heat melts 2 kg of ice at 0 degC if no heat is lost to the surroundings? L = 334 "
       "kJ/kg.",
       "latent_heat", 668e3},
  }, 1e-6);
  expect_declined({
      // a battery's own resistance adds to the load's
      "A 12 V battery with an internal resistance of 1 ohm drives a 4 ohm resistor. What current "
      "flows?",
      // any other negation still changes the question
      "A 12 V battery does not drive a 4 ohm resistor. What current flows?",
  });
}

TEST(AskSetting, PowerOverATimeTheWordsGive) {
  expect_answered({
      {"A hair dryer uses 1.2 kJ of energy every second. What is its power?", "average_power",
       1200.0},
      {"A pump raises 300 kg of water through a height of 12 metres every minute. Find its useful "
       "power output. Use g = 9.8 m/s^2.",
       "lifting_power", 300.0 * 9.8 * 12.0 / 60.0},
      {"A motor lifts a 20 kg load 3 m in 6 s. What is its useful power output?", "lifting_power",
       20.0 * g0 * 3.0 / 6.0},
  }, 1e-6);
  // the power put in is more than the work done lifting
  expect_declined({"A motor lifts a 20 kg load 3 m in 6 s. What is its input power?"});
}

TEST(AskSetting, ATurningBodysKineticEnergy) {
  expect_answered({
      {"A flywheel with moment of inertia 5 kg m^2 spins at 100 rad/s. How much kinetic energy "
       "does it store?",
       "rotational_kinetic_energy", 0.5 * 5.0 * 1e4},
      {"A 3 kg object moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 24.0},
  }, 1e-6);
  // a rolling body has kinetic energy of both kinds
  expect_declined({
      "A 2 kg ball rolls at 3 m/s. What is its rotational kinetic energy?",
      "A 2 kg ball rolls at 3 m/s. What is its kinetic energy?",
  });
}

// A gas named by its formula is no air: its molar mass is asked for, never
// taken as air's.
TEST(AskSetting, AGasNamedByItsFormulaIsNoAir) {
  ask_cases::expect_needs({
      {"What is the speed of sound in N2 gas at 300 K, with γ = 1.4?", "speed_of_sound_gas",
       "gamma=1.4; T=300 K"},
      {"What is the speed of sound in CO₂ at 300 K, with γ = 1.3?", "speed_of_sound_gas",
       "gamma=1.3; T=300 K"},
  });
  expect_answered({
      {"What is the speed of sound in CO2 at 300 K? Take gamma = 1.3 and M = 0.044 kg/mol.",
       "speed_of_sound_gas", std::sqrt(1.3 * 8.314462618 * 300.0 / 0.044)},
  }, 1e-6);
}

TEST(AskSetting, AFractionIsOneValue) {
  expect_answered({
      {"What is the speed of sound in helium at 300 K? Take gamma = 5/3 and M = 0.004 kg/mol.",
       "speed_of_sound_gas", std::sqrt(5.0 / 3.0 * 8.314462618 * 300.0 / 0.004)},
  }, 1e-6);
}

TEST(AskSetting, AStatedValueThatOnlyDescribesAChangeOfPhase) {
  expect_answered({
      {"How much heat is required to melt 0.5 kg of ice at 0 degC? Latent heat of fusion = 334 "
       "kJ/kg.",
       "latent_heat", 0.5 * 334e3},
      {"How much energy is needed to boil away 200 g of water already at 100 degC? L_v = 2.26e6 "
       "J/kg.",
       "latent_heat", 0.2 * 2.26e6},
      {"2 kg of water at 100 degC is turned into steam at 100 degC. L = 2260 kJ/kg. How much heat "
       "is needed?",
       "latent_heat", 2.0 * 2260e3},
      // a temperature rise is the change
      {"2 kg of water has a temperature rise of 30 K. How much heat was absorbed? c = 4200 J/(kg "
       "K).",
       "heat_temperature_change", 2.0 * 4200.0 * 30.0},
      // the mass that melts is already counted in the stated heat
      {"1 kg of ice melts at 0 degC, absorbing 334 kJ of heat. What is its entropy change?",
       "entropy_change", 334e3 / 273.15},
      // condensing gives the heat out: the entropy falls
      {"1 kg of steam at 100 degC condenses, giving out 2260 kJ. What is the entropy change of "
       "the steam?",
       "entropy_change", -2260e3 / 373.15},
      // the rise asked: the temperature it starts at has no part in it, and is
      // never taken as the rise
      {"A 2 kg copper block at 20 degC absorbs 1500 J. c = 385 J/(kg K). What is its temperature "
       "rise?",
       "heat_temperature_change", 1500.0 / (2.0 * 385.0)},
  }, 1e-6);
  expect_declined({
      // ice below its melting point must be warmed first: a value the question needs
      "How much heat is needed to melt 2 kg of ice at -10 degC? L = 334 kJ/kg.",
      "How much heat is needed to turn 1 kg of ice at -10 degC into water at 0 degC? L = 334 "
      "kJ/kg.",
      "How much heat is needed to melt 2 kg of wax at 20 degC? L = 150 kJ/kg.",
      // freezing gives heat out: the entropy falls, and "releasing" is not read with its sign
      "1 kg of water freezes at 0 degC, releasing 334 kJ. What is its entropy change?",
      // no change of phase: the mass is not passed over
      "1 kg of water at 20 degC absorbs 500 kJ. What is its entropy change?",
      // a temperature is a state, never the temperature change
      "How much heat is needed to raise 2 kg of water at 20 degC to its boiling point? c = 4186 "
      "J/(kg K).",
      "A 60 kg person has a body temperature of 37 degC. How much heat is needed? c = 3500 J/(kg "
      "K).",
  });
}

TEST(AskSetting, TheShapeFactorOfANamedBody) {
  expect_answered({
      {"A uniform rod 1.2 m long with mass 3 kg rotates about its centre. What is its moment of "
       "inertia?",
       "moment_of_inertia", 3.0 * 1.44 / 12.0},
      {"A uniform rod 2 m long with mass 1.5 kg rotates about one end. What is its moment of "
       "inertia?",
       "moment_of_inertia", 1.5 * 4.0 / 3.0},
      {"What is the moment of inertia of a solid sphere of mass 5 kg and radius 10 cm?",
       "moment_of_inertia", 0.4 * 5.0 * 0.01},
      {"What is the moment of inertia of a hollow sphere of mass 5 kg and radius 10 cm?",
       "moment_of_inertia", 5.0 * 0.01 * 2.0 / 3.0},
      {"A hoop of mass 2 kg and radius 0.5 m spins about its axis. What is its moment of inertia?",
       "moment_of_inertia", 2.0 * 0.25},
      {"A solid cylinder of mass 4 kg and radius 20 cm rotates about its axis. What is its moment "
       "of inertia?",
       "moment_of_inertia", 0.5 * 4.0 * 0.04},
      {"A hollow cylinder of mass 4 kg and radius 20 cm rotates about its axis. What is its "
       "moment of inertia?",
       "moment_of_inertia", 4.0 * 0.04},
  }, 1e-6);
  expect_declined({
      // a rod's factor depends on the axis, which is not named
      "A thin rod of mass 2 kg and length 3 m rotates. What is its moment of inertia?",
      // the axis of a flywheel says nothing of its shape
      "A flywheel of mass 10 kg and radius 0.3 m rotates about its centre. What is its moment of "
      "inertia?",
  });
}

TEST(AskSetting, AConstantVolumeOrPressureNamedInWords) {
  expect_answered({
      {"A gas at 200 kPa and 300 K is heated at constant volume to 450 K. What is its final "
       "pressure?",
       "combined_gas_law", 300e3},
      {"A gas at 200 kPa and 300 K is heated to 450 K; the volume stays the same. What is its "
       "final pressure?",
       "combined_gas_law", 300e3},
      {"A gas occupies 2 L at 300 K. It is heated isobarically to 450 K. What is its new volume?",
       "combined_gas_law", 3e-3},
  }, 1e-6);
  expect_declined({
      "A gas at 150 kPa is cooled from 400 K to 300 K. What is the new pressure?",
      // two temperatures: no change at constant temperature
      "A gas at 300 K and 100 kPa is compressed from 2 L to 1 L, ending at 400 K. What is the "
      "final pressure?",
  });
  expect_answered({
      // one temperature a body is at only describes the setting
      {"A copper wire at 20 degC has a length of 10 m and a cross-section of 1 mm^2. Its "
       "resistivity is 1.7e-8 ohm m. What is its resistance?",
       "resistance_from_resistivity", 1.7e-8 * 10.0 / 1e-6},
  }, 1e-6);
}

TEST(AskSetting, TheLengthOfAStretchedBodyAndItsExtension) {
  expect_answered({
      {"A 3.00 m cable stretches by 1.2 mm under load. What is the strain?", "tensile_strain",
       0.0012 / 3.0},
      {"A steel wire 2 m long is stretched by 1 mm. What is the strain?", "tensile_strain", 0.0005},
      {"A spring stretches by 3 cm under a force of 12 N. What is the spring constant?",
       "hookes_law", 400.0},
  }, 1e-6);
  // a length after stretching is not the extension
  expect_declined({
      "A rubber band of length 10 cm is stretched until it is 12 cm long. What is the strain?",
      "A cable 2 m long is stretched; its new length is 2.004 m. What is the strain?",
  });
}

// Only the hanging weight drives a body on a table or a slope tied over a
// pulley: the Atwood machine's formula would give the wrong acceleration.
TEST(AskSetting, ABodyOnASurfaceIsNoAtwoodMachine) {
  expect_answered({
      {"Masses of 3 kg and 2 kg hang from the ends of a string over a light frictionless pulley. "
       "What is their acceleration?",
       "atwood_machine_acceleration", 1.0 * g0 / 5.0},
      {"Two loads of 5 kg and 3 kg hang on either side of a pulley. Find their acceleration.",
       "atwood_machine_acceleration", 2.0 * g0 / 8.0},
  }, 1e-6);
  expect_declined({
      "A 5.0 kg block on a frictionless horizontal table is connected by a light string passing "
      "over a frictionless pulley to a 3.0 kg block hanging vertically. Determine the magnitude of "
      "the acceleration of the blocks. Use g = 9.8 m/s^2.",
      "A 2 kg trolley on a smooth horizontal surface is pulled by a string over a pulley by a 1 kg "
      "hanging mass. What is the acceleration?",
      "A 4 kg box rests on a rough floor and is tied over a pulley to a 6 kg mass. Find the "
      "acceleration.",
      "A 3 kg block on a frictionless slope is tied over a pulley at the top to a 2 kg hanging "
      "mass. What is the acceleration?",
  });
}

// "Its power input and useful output are 500 W and 400 W": names listed
// apart from their values; each value takes the name in its place of the
// list, with the head noun the names share ("the input and output powers").
// Two values of one kind are told apart by those names, whichever order
// they are listed in, with or without "respectively".
TEST(AskSetting, ValuesListedApartFromTheirNames) {
  expect_answered({
      {"The heavier and lighter masses are 5 kg and 3 kg. What is the acceleration of the Atwood "
       "machine?",
       "atwood_machine_acceleration", 2.0 * g0 / 8.0},
      {"The lighter and heavier masses hanging over a pulley are 3 kg and 5 kg. Find their "
       "acceleration.",
       "atwood_machine_acceleration", 2.0 * g0 / 8.0},
      {"The mass and speed of a ball are 2 kg and 3 m/s. What is its kinetic energy?",
       "kinetic_energy", 9.0},
      {"The power input is 500 W and the useful output is 400 W. What is the efficiency?",
       "efficiency", 0.8},
      {"A motor's power input and useful output are 500 W and 400 W. What is its efficiency?",
       "efficiency", 0.8},
      {"A motor's useful output and power input are 400 W and 500 W. What is its efficiency?",
       "efficiency", 0.8},
      {"The input and output powers of a transformer were 200 W and 180 W. Find its efficiency.",
       "efficiency", 0.9},
      {"The output and input powers of a pump are 300 W and 600 W respectively. How efficient is "
       "it?",
       "efficiency", 0.5},
      {"The mass and speed of a trolley are 4 kg and 5 m/s respectively. Calculate its momentum.",
       "momentum", 20.0},
      {"The wavelength and frequency of a wave are 2 m and 5 Hz. What is its speed?", "wave_speed",
       10.0},
      {"The frequency and speed of a sound are 500 Hz and 340 m/s. What is its wavelength?",
       "wave_speed", 0.68},
      {"The final and initial speeds of a car are 20 m/s and 10 m/s, and it takes 5 s. What is "
       "its acceleration?",
       "constant_acceleration_velocity", 2.0},
      {"A car's initial and final velocities are 10 m/s and 20 m/s respectively over 5 s. Find "
       "the acceleration.",
       "constant_acceleration_velocity", 2.0},
      {"The secondary and primary voltages of a transformer are 12 V and 230 V. The primary has "
       "1000 turns. How many turns are on the secondary?",
       "transformer_turns_ratio", 12.0 * 1000.0 / 230.0},
      {"The voltage and current of a lamp are 12 V and 2 A, respectively. What is its "
       "resistance?",
       "ohms_law", 6.0},
      // names, then "of" and the values
      {"A motor has input and output powers of 500 W and 400 W respectively. What is its "
       "efficiency?",
       "efficiency", 0.8},
      {"A motor has output and input powers of 400 W and 500 W. What is its efficiency?",
       "efficiency", 0.8},
      {"A wave with a wavelength and frequency of 2 m and 5 Hz travels along a rope. What is its "
       "speed?",
       "wave_speed", 10.0},
      {"An engine works between hot and cold reservoirs of 500 K and 300 K. What is its maximum "
       "efficiency?",
       "carnot_efficiency", 0.4},
      // three names and three values
      {"The mass, specific heat capacity and temperature rise of a block are 2 kg, 900 J/kg K "
       "and 10 K respectively. How much heat is needed?",
       "heat_temperature_change", 18000.0},
      {"The final velocity, initial velocity and time are 20 m/s, 10 m/s, and 5 s respectively. "
       "What is the acceleration?",
       "constant_acceleration_velocity", 2.0},
  }, 1e-6);
  expect_declined({
      // Named the other way round, the output exceeds the input.
      "The input and output powers of a motor are 400 W and 500 W. What is its efficiency?",
      // Two powers for one.
      "The input and output powers of a motor are 500 W and 400 W. What is its power?",
      // No speed among the names.
      "The mass and height of a ball are 2 kg and 5 m respectively. What is its kinetic energy?",
      // named against their sizes: the heavier is the smaller
      "The heavier and lighter masses are 3 kg and 5 kg. What is the acceleration of the "
      "Atwood machine?",
      "The hot and cold reservoir temperatures of an engine are 300 K and 500 K. What is its "
      "maximum efficiency?",
      // a value no input of the formula takes
      "The mass, speed and height of a ball are 2 kg, 3 m/s and 5 m respectively. What is its "
      "kinetic energy?",
      // values of one kind with no names to tell them apart
      "The powers of a motor are 500 W and 400 W. What is its efficiency?",
      "A motor has powers of 500 W and 400 W. What is its efficiency?",
      // "respectively" that closes no listing after names.
      "The masses are 3 kg and 5 kg and the speeds are 2 m/s and 4 m/s respectively. What is "
      "the momentum?",
  });
}

}  // namespace
}  // namespace torven::reader
