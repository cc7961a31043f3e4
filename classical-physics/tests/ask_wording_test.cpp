// Questions worded the way textbooks and students write them, against the
// compiled-in model: unit words and spaced units, numbers with thousands
// separators, symbols as on exercise sheets, two values of one kind, implied
// values and ordinary words that once kept every formula from reading. Each
// case is a class of wording, not one question to answer.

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

using Answered = ask_cases::Case;

TEST(AskWording, PlainlyReadableQuestionsAreAnswered) {
  const std::vector<Answered> cases = {
      // unit words, "per" and spaced products
      {"A ball is thrown at 15 m/s at 40 degrees above the horizontal. How far does it land?",
       "projectile_range", 22.595049729290512},
      {"A car moves at 20 m/s for 2 minutes. How far does it go?", "uniform_motion", 2400.0},
      {"A steel rod has a coefficient of linear expansion of 1.2e-5 per K and length 2 m. How much "
       "does it expand when heated by 50 K?",
       "linear_thermal_expansion", 0.0012},
      {"A copper wire has resistivity 1.7e-8 ohm m, length 10 m and cross-sectional area 1e-6 m^2. "
       "What is its resistance?",
       "resistance_from_resistivity", 0.17},
      {"A torque of 40 N m acts on a wheel with moment of inertia 4 kg m^2. What is the angular "
       "acceleration?",
       "rotational_second_law", 10.0},
      {"How much heat is needed to warm 2 kg of water by 10 K if its specific heat is 4186 J/(kg K)?",
       "heat_temperature_change", 83720.0},
      // thousands separators
      {"A satellite orbits at a radius of 42,000 km around a planet of mass 6e24 kg. What is its "
       "orbital speed?",
       "orbital_speed", 3087.833267149359},
      // "does" is a stop word, folded or not
      {"A spring with spring constant 200 N/m is stretched by a force of 10 N. By how much does it "
       "stretch?",
       "hookes_law", 0.05},
      // symbols
      {"m = 2 kg, a = 3 m/s^2. Find F.", "newton_second_law", 6.0},
      {"V = 12 V and R = 4 ohm. What is I?", "ohms_law", 3.0},
      // two values of one kind
      {"Two charges of 3 uC and 5 uC are 0.2 m apart. What is the force between them?", "coulomb_law",
       3.370331922112499},
      {"A heat engine works between 500 K and 300 K. What is its maximum efficiency?",
       "carnot_efficiency", 0.4},
      {"How much heat raises 2 kg of water from 20 degC to 80 degC if its specific heat is 4186 "
       "J/(kg K)?",
       "heat_temperature_change", 502320.0},
      // implied values
      {"An electron moves at 2e6 m/s perpendicular to a magnetic field of 0.1 T. What is the force on "
       "it?",
       "magnetic_force_on_charge", 3.2043532679999997e-14},
      // ordinary words: an assumed negation, "travels", "period", the verb after the quantity
      {"A ball is thrown upward at 20 m/s. Ignore air resistance. What maximum height does it reach?",
       "vertical_throw_height", 20.394324259558566},
      {"A car travels 120 km in 2 hours. What is its average speed?", "average_speed",
       16.666666666666668},
      {"A pendulum is 1 m long. What is its period?", "pendulum_period", 2.0064092925890407},
      {"What is the force needed to accelerate a 10 kg mass at 2 m/s^2?", "newton_second_law", 20.0},
      {"What is the RC time constant of a 1000 ohm resistor and a 2 uF capacitor?", "rc_time_constant",
       0.002},
      {"What is the Earth's orbital speed if the Sun's mass is 2e30 kg and the orbit radius is "
       "1.5e11 m?",
       "orbital_speed", 29831.30346911892},
      // the one value no words claim goes to the one input of its kind left open
      {"A wire of length 2 m and cross-sectional area 1 mm^2 extends by 1 mm under a 100 N load. "
       "Calculate Young's modulus of the material.",
       "youngs_modulus", 2e11},
      // a first and a second value in the order written; a result named elsewhere in the question
      {"Two resistors of 100 ohm and 300 ohm. Find the equivalent resistance when they are "
       "connected in series and when they are connected in parallel.",
       "two_resistors_series_parallel", 400.0},
      {"A stone moving at 2 m/s accelerates uniformly at 3 m/s^2 for 4 s. Find its final speed and "
       "the distance travelled.",
       "uniform_acceleration_state", 14.0},
      // situations: a body hanging at rest, a lift, one temperature, a pendulum's swing
      {"A 3 kg sign hangs at rest from a single rope. Find the tension in the rope.", "weight",
       29.41995},
      {"A 1200 kg lift accelerates upward at 2 m/s^2. Find the tension in the cable.",
       "apparent_weight_lift", 14167.98},
      {"A gas at 200 kPa occupying 3 L is compressed at constant temperature to 1 L. What is the new "
       "pressure?",
       "boyles_law", 600000.0},
      {"A pendulum bob is released from rest 0.2 m above its lowest point. What is its speed at the "
       "bottom of the swing?",
       "energy_conservation_speed", 1.9805706248452741},
      {"An alternating current has an amplitude of 2 A. Calculate its rms value.", "rms_current",
       1.414213562373095},
      // the words after the verb of the request tell two frequencies apart
      {"A whistle of 600 Hz approaches a stationary listener at 20 m/s. What frequency does the "
       "listener hear?",
       "doppler_effect", 637.1517027863778},
      // a quantity named after "of" in the asked phrase is a stated value, not the asked one
      {"What is the angular momentum of a disc with moment of inertia 3 kg m^2 spinning at 20 "
       "rad/s?",
       "angular_momentum", 60.0},
      {"What is the angular speed of a wheel of moment of inertia 2 kg m^2 with angular momentum "
       "10 kg m^2/s?",
       "angular_momentum", 5.0},
      {"What is the rotational kinetic energy of a flywheel of moment of inertia 4 kg m^2 turning "
       "at 10 rad/s?",
       "rotational_kinetic_energy", 200.0},
      // a gas compressed to a volume is not a spring compressed to a length
      {"A gas at 100 kPa in 2 L is compressed to 0.5 L at constant temperature. What is the new "
       "pressure?",
       "boyles_law", 400000.0},
      {"A child on a swing of length 2.5 m: what is the period?", "pendulum_period",
       3.172411641554282},
      {"The intensity of a sound is 1e-9 W/m^2. What is its level in decibels?",
       "sound_intensity_level", 30.0},
      // a request verb after its subject does not start the request
      {"A force of 50 N acts for 0.2 s. What impulse does it give?", "impulse", 10.0},
      {"A 1200 W kettle runs for 3 minutes. How much energy does it use?", "average_power",
       216000.0},
      // "its third harmonic" names a frequency
      {"An open pipe is 0.85 m long. Find its third harmonic.", "open_pipe_harmonics",
       605.2941176470589},
      {"A pipe closed at one end is 0.5 m long. Find its third harmonic.", "closed_pipe_harmonics",
       514.5},
      // the total resistance of a pair named series or parallel
      {"Resistors of 4 ohm and 6 ohm are connected in series. What is the total resistance?",
       "two_resistors_series_parallel", 10.0},
      {"Resistors of 4 ohm and 6 ohm are connected in parallel. What is their total resistance?",
       "two_resistors_series_parallel", 2.4},
      {"A car of total mass 1200 kg accelerates at 2 m/s^2. What net force acts on it?",
       "newton_second_law", 2400.0},
      // an oscillator's total energy is its mechanical energy
      {"A mass on a spring of constant 50 N/m oscillates with an amplitude of 0.2 m. What is its "
       "total mechanical energy?",
       "shm_energy", 1.0},
  };
  expect_answered(cases);
}

TEST(AskWording, QuestionsThatMustNotBeAnsweredAreNot) {
  expect_declined({
      // a unit the program does not know is never dropped
      "A car moves at 20 furlongs per fortnight for 2 minutes. How far does it go?",
      "A 3 kg ball is thrown at 15 m/s at 40 degrees Fahrenheit. How far does it land?",
      // a radius is not the length of a solenoid, nor a loop a straight wire
      "A flat circular coil of 50 turns and radius 10 cm carries a current of 3 A. What is the "
      "magnetic field at its centre?",
      "A single circular loop of radius 4 cm carries 8 A. What is the magnetic field at its "
      "centre?",
      // two quantities asked of a formula that gives one
      "A car moving at 10 m/s accelerates at 2 m/s^2 for 5 s. What are its final velocity and "
      "kinetic energy?",
      // a height is not a distance covered at constant speed
      "A stone is thrown horizontally at 12 m/s from a 20 m high cliff. How long does it take "
      "to land?",
      // a real negation
      "A ball is not thrown at 15 m/s. How far does it go in 2 s?",
      // two resistors, neither series nor parallel named; an rms value of a voltage
      "Two resistors of 100 ohm and 300 ohm. What is the combined resistance?",
      "A peak voltage of 325 V. Calculate its rms value.",
      // a focal length is not the image distance the formula takes
      "A lens of focal length 20 cm. What is the magnification for an object 30 cm away?",
      "A lens of focal length 20 cm. What magnification does it give for an object 30 cm "
      "away?",
      // the lift's formula takes an upward acceleration: a lift going
      // down with an acceleration that names no way
      "A 70 kg person is in a lift moving down that accelerates at 2 m/s^2. What is the "
      "apparent weight?",
      "A 70 kg person is in a descending lift with an acceleration of 2 m/s^2. What is the "
      "apparent weight?",
      // a total over parts or stages
      "Three resistors of 2 ohm, 3 ohm and 4 ohm are connected in series. What is the total "
      "resistance?",
      "A car travels 100 m in 10 s and then 200 m in 20 s. What is the total distance?",
      "A ball is thrown up at 20 m/s. What is the total time it spends in the air?",
      "A 2 kg ball is 10 m above the ground and moving at 5 m/s. What is its total energy?",
      "A 2 kg ball moves at 3 m/s and a 1 kg ball moves at 4 m/s. What is their total kinetic "
      "energy?",
      // a closed pipe has no second harmonic
      "A pipe closed at one end is 0.5 m long. Find its second harmonic.",
      // a spring compressed to a length is not compressed by it
      "A spring of natural length 10 cm and spring constant 200 N/m is compressed to 8 cm. "
      "What force does it exert?",
      "A spring with a natural length of 10 cm and a spring constant of 200 N/m is compressed "
      "to 8 cm. What is the elastic potential energy?",
  });
}

void expect_not_answered(std::initializer_list<std::string_view> questions) {
  for (std::string_view q : questions) {
    const base::Json o = ask_model(q);
    EXPECT_NE(text(o, "outcome"), "SOLVED") << q << " read as " << text(o, "capability");
  }
}

// The asked quantity is plainly asked without its name: a "where" question,
// a name split around the question's verb, "how much longer", what a scale
// reads.
TEST(AskWording, QuantitiesAskedWithoutTheirNameAreRead) {
  expect_answered({
      {"An object is placed 30 cm in front of a converging lens of focal length 10 cm. Where is the "
       "image formed?",
       "thin_lens_equation", 0.15},
      {"A converging lens has a focal length of 20 cm and an object stands 60 cm from it. Where "
       "will the image be?",
       "thin_lens_equation", 0.3},
      {"A wall of area 10 m^2 is 0.2 m thick with thermal conductivity 0.5 W/(m K). At what rate "
       "does heat flow through it when the temperature difference is 20 K?",
       "thermal_conduction", 500.0},
      {"A 30 m steel rail is laid at 10 degC. How much longer is it at 40 degC? alpha = 1.2e-5 "
       "per K.",
       "linear_thermal_expansion", 0.0108},
      // two surfaces, each at its temperature: the difference across the slab
      {"A glass window of area 1.2 m^2 is 4 mm thick, with thermal conductivity 0.8 W/(m K). The "
       "inside surface is at 20 degC and the outside surface at 5 degC. What is the rate of heat "
       "flow through it?",
       "thermal_conduction", 3600.0},
      {"A 70 kg person stands in a lift accelerating upwards at 2 m/s^2. What does the scale read?",
       "apparent_weight_lift", 70.0 * (9.80665 + 2.0)},
      {"A 12 V battery is connected across a 4 ohm resistor. What does the ammeter read?",
       "ohms_law", 3.0},
      // "it" is the quantity the question opens with
      {"The potential difference across a 3.3 kohm resistor is measured while 2 mA flows through "
       "it. What is it?",
       "ohms_law", 6.6},
      {"The density of a 2.7 kg aluminium block whose volume is 1000 cm^3 is required. Calculate "
       "it.",
       "density", 2700.0},
      {"A current of 2 A flows through a 6 ohm resistor. What does a voltmeter across it read?",
       "ohms_law", 12.0},
  });
  expect_not_answered({
      // "it" without a quantity to point back at
      "The ball is thrown at 20 m/s. What is it?",
      // two bodies, each at its temperature: not the change of one of them
      "A 2 kg block at 20 degC is placed in water at 80 degC. How much heat does it absorb if c = "
      "385 J/(kg K)?",
      // a "where" whose subject has no position the model knows
      "A ball is thrown at 20 m/s at 30 degrees. Where does it land?",
      "Where is the centre of mass of a 2 m rod?",
  });
}

// Two values of one kind told apart by ordinary words: the place a pipe
// narrows to, the state after something, the medium light comes from and
// goes into, what a machine takes and delivers, an amount "of" something.
TEST(AskWording, TwoValuesOfOneKindToldApartByOrdinaryWords) {
  expect_answered({
      {"Water flows at 2 m/s through a pipe of cross-section 10 cm^2 that narrows to 2.5 cm^2. "
       "What is the speed in the narrow section?",
       "continuity_equation", 8.0},
      {"A car tyre is at 220 kPa (absolute) at 10 degC. After a drive its temperature is 40 degC; "
       "assume the volume is unchanged. What is the new absolute pressure?",
       "combined_gas_law", 220000.0 * 313.15 / 283.15},
      {"A balloon holds 4 L of gas at 100 kPa. Its new pressure is 200 kPa at the same "
       "temperature. What is the new volume?",
       "boyles_law", 0.002},
      {"Light travels from air (n = 1.00) into glass (n = 1.50) at an angle of incidence of 40 "
       "degrees. What is the angle of refraction?",
       "snell_law", std::asin(std::sin(40.0 * M_PI / 180.0) / 1.5)},
      {"Light travels from water (n = 1.33) into glass (n = 1.50) at an angle of incidence of 40 "
       "degrees. What is the angle of refraction?",
       "snell_law", std::asin(1.33 * std::sin(40.0 * M_PI / 180.0) / 1.5)},
      {"A ray passes from glass (n = 1.50) to water (n = 1.33) at an angle of incidence of 30 "
       "degrees. Find the angle of refraction.",
       "snell_law", std::asin(1.5 * std::sin(30.0 * M_PI / 180.0) / 1.33)},
      {"An electric motor takes 500 W of electrical power and delivers 400 W of mechanical power. "
       "What is its efficiency?",
       "efficiency", 0.8},
      {"A motor draws 2 kW and delivers 1.5 kW. What is its efficiency?", "efficiency", 0.75},
      {"A refrigerator removes 300 J of heat from its cold compartment using 100 J of work. What "
       "is its coefficient of performance?",
       "refrigerator_cop", 3.0},
      // the state the question asks about is the one its own sentence describes
      {"A diver's 12 L tank holds air at 20 MPa. At the same temperature, what volume would this "
       "air occupy at 100 kPa?",
       "boyles_law", 2.4},
      // one value for a chain of symbols
      {"Given q1 = q2 = 50 nC and r = 2 cm, find the electrostatic potential energy of the pair.",
       "electric_potential_energy", 8.9875517923e9 * 50e-9 * 50e-9 / 0.02},
      {"m1 = m2 = 5 kg and r = 2 m. What is the gravitational force?", "newton_gravitation",
       6.6743e-11 * 25.0 / 4.0},
      // a fraction written in the question is one number
      {"What is the speed of sound in helium at 300 K? Take gamma = 5/3 and M = 0.004 kg/mol.",
       "speed_of_sound_gas", std::sqrt(5.0 / 3.0 * 8.314462618 * 300.0 / 0.004)},
  });
  expect_not_answered({
      // the speed asked is the one stated, or where the stated speed is is not said
      "Water flows at 2 m/s through a pipe of cross-section 10 cm^2 that narrows to 2.5 cm^2. "
      "What is the speed in the wide section?",
      "A pipe of cross-section 10 cm^2 narrows to 2.5 cm^2, where the water flows at 8 m/s. What "
      "is the speed in the wide part?",
      // a stated index that contradicts the medium named
      "Light travels from air (n = 1.20) into glass (n = 1.50) at an angle of incidence of 40 "
      "degrees. What is the angle of refraction?",
  });
}

// A slowing wording with its acceleration written after it reads as an
// acceleration against the motion, only where the formula relates it to
// speeds; a value that points back at one already written is not another.
TEST(AskWording, SlowingWordingsAndRepeatedValues) {
  expect_answered({
      // a deceleration is not g: the stopping distance of the motion
      {"A car travelling at 25 m/s brakes with a constant deceleration of 5 m/s^2. What is its "
       "stopping distance?",
       "constant_acceleration_speed_distance", 62.5},
      {"A car moving at 20 m/s decelerates at 4 m/s^2. How long does it take to stop?",
       "constant_acceleration_velocity", 5.0},
      {"A car at 25 m/s decelerates at 5 m/s^2 for 3 s. What is its final speed?",
       "constant_acceleration_velocity", 10.0},
      {"A bus travelling at 54 km/h accelerates at 0.5 m/s^2 for 20 s. What are its final speed "
       "and the distance covered during those 20 s?",
       "uniform_acceleration_state", 25.0},
  });
  expect_not_answered({
      // braking for longer than it takes to stop: the displacement formula
      // would run the car backwards
      "A car at 25 m/s decelerates at 5 m/s^2 for 8 s. How far does it go?",
      // a force from a deceleration: its sign is not asked
      "A 1000 kg car decelerates at 5 m/s^2. What net force acts on it?",
      // the deceleration itself, stated and asked
      "A car decelerates from 30 m/s at 3 m/s^2. What is its deceleration?",
  });
  // The deceleration asked of a body slowing between two speeds: the size
  // of its acceleration against the motion.
  expect_answered({
      {"A train slows uniformly from 30 m/s to 10 m/s over a distance of 400 m. What is the "
       "magnitude of its deceleration?",
       "constant_acceleration_speed_distance", 1.0},
  });
}

// Without a request word the question is its last sentence, for procedures
// as for formulas: the values written as symbols before it are not asked.
TEST(AskWording, AProcedureResultAskedInTheLastSentence) {
  expect_answered({
      {"R1 = 6 ohm, R2 = 3 ohm. Series and parallel equivalents?",
       "two_resistors_series_parallel", 9.0},
      {"R1 = 6 ohm, R2 = 3 ohm. Parallel equivalent?", "two_resistors_series_parallel", 2.0},
      {"What is the combined resistance of a 100 ohm and a 400 ohm resistor connected in "
       "parallel?",
       "two_resistors_series_parallel", 80.0},
  });
  expect_answered({
      // the question is the sentence that ends with "?", the values after it
      {"Escape velocity from the surface of Mars? M = 6.42e23 kg, R = 3.39e6 m.", "escape_speed",
       std::sqrt(2.0 * 6.6743e-11 * 6.42e23 / 3.39e6)},
      // a relative "which" does not start the request
      {"Calculate the refractive index of a medium in which light travels at 2.0e8 m/s.",
       "refractive_index", 299792458.0 / 2.0e8},
      // the symbol a is not the article; zero needs no unit
      {"F = 10 N, m = 2 kg. What is a?", "newton_second_law", 5.0},
      {"A car has an initial velocity u = 0 and accelerates at a = 3 m/s^2 for t = 4 s. What is "
       "its final velocity?",
       "constant_acceleration_velocity", 12.0},
  });
  expect_not_answered({
      "R1 = 6 ohm, R2 = 3 ohm. R1?",
      "R1 = 6 ohm, R2 = 3 ohm.",
      // a number without a unit that is not zero is no speed
      "A car has an initial velocity u = 5 and accelerates at a = 3 m/s^2 for t = 4 s. What is "
      "its final velocity?",
  });
}

// Signs: an input defined as a size takes the size of a negative value; a
// question that fixes which way is positive gives the other way's speeds a
// minus sign. A size asked of a signed result is still not given.
TEST(AskWording, SizesAndDirections) {
  expect_answered({
      {"How many electrons make up a charge of -1 uC?", "charge_quantization",
       1e-6 / 1.602176634e-19},
      {"How many electrons must be removed to give a charge of 1 uC?", "charge_quantization",
       1e-6 / 1.602176634e-19},
      {"A 2000 kg truck moving east at 10 m/s collides head-on with a 1000 kg car moving west at "
       "15 m/s, and they lock together. What is their velocity just after the collision (east "
       "positive)?",
       "inelastic_collision_velocity", 5.0 / 3.0},
      {"A 2 kg cart moving right at 3 m/s collides with a 1 kg cart moving left at 3 m/s and they "
       "stick together. Taking right as positive, what is their common velocity?",
       "inelastic_collision_velocity", 1.0},
      // the lift's formula takes the upward acceleration
      {"A 60 kg person stands on a bathroom scale in a lift that is accelerating downward at 2 "
       "m/s^2. What does the scale read, in newtons? Take g = 9.81 m/s^2.",
       "apparent_weight_lift", 60.0 * (9.81 - 2.0)},
      {"A lift of mass 800 kg accelerates downward at 1.5 m/s^2. What is the tension in the "
       "cable?",
       "apparent_weight_lift", 800.0 * (9.80665 - 1.5)},
      {"A 70 kg person stands in a lift accelerating downwards at 2 m/s^2. What does the scale "
       "read?",
       "apparent_weight_lift", 70.0 * (9.80665 - 2.0)},
      {"A 70 kg person is in a lift accelerating at 2 m/s^2 upwards. What is the apparent weight?",
       "apparent_weight_lift", 70.0 * (9.80665 + 2.0)},
  });
  expect_not_answered({
      // no positive direction named: the westward speed's sign is not read
      "A 2000 kg truck moving east at 10 m/s collides head-on with a 1000 kg car moving west at "
      "15 m/s, and they lock together. What is their velocity just after the collision?",
      // one speed without a direction
      "A 2000 kg truck at 10 m/s collides head-on with a 1000 kg car moving west at 15 m/s, and "
      "they lock together. What is their velocity just after the collision (east positive)?",
      // a descending lift slowing down: its acceleration points up
      "A 70 kg person is in a lift. The lift descends and slows down at 2 m/s^2. What is the "
      "apparent weight?",
      // a size of a signed result whose formula does not say what its sign means
      "A 1000 kg car decelerates at 5 m/s^2. What is the net force on it?",
      // two names apart from each other that open nothing: not read
      "What is the speed force of 3 kg?",
  });
}

// A value left over once the others are placed: the last input of its kind
// takes it even when its words are nearer another value's ("stretches"),
// and a temperature a body is at is a condition for a formula without one.
TEST(AskWording, ValuesLeftOverAndConditionsOfTheSetting) {
  expect_answered({
      {"A 3.00 m cable stretches by 1.2 mm under load. What is the strain?", "tensile_strain",
       0.0004},
      {"How much heat is required to melt 0.5 kg of ice at 0 degC? Latent heat of fusion = 334 "
       "kJ/kg.",
       "latent_heat", 167000.0},
      {"How many electrons make up a charge of 2 uC if the elementary charge is 1.6e-19 C?",
       "charge_quantization", 1.25e13},
      // the temperature the block is at is where the stated rise starts
      {"A 2 kg block of copper at 20 degC. How much heat raises it by 30 K if c = 385 J/(kg K)?",
       "heat_temperature_change", 23100.0},
  });
  expect_not_answered({
      // a focal length is still not an image distance
      "A lens of focal length 20 cm. What is the magnification for an object 30 cm away?",
  });
}

// Durations people spell out, an exercise sheet's "Required:" label, unit
// symbols typed in small letters, names of the asked quantity that restate
// its setting, and implied values named in other words.
TEST(AskWording, SpelledCountsSheetLabelsAndSettingWords) {
  expect_answered({
      {"A 60 W lamp is left on for three hours. How much energy does it use?", "average_power",
       648000.0},
      {"A current of 2 A flows for half an hour. How much charge passes?", "charge_from_current",
       3600.0},
      {"A cyclist rides at 5 m/s for a quarter of an hour. How far does she go?", "uniform_motion",
       4500.0},
      {"A motor does 9000 J of work in one and a half minutes. What is its power?", "average_power",
       100.0},
      {"A car travels at 20 m/s for an hour and a half. How far does it go?", "uniform_motion",
       108000.0},
      {"A ball is dropped and falls for two seconds. How far does it fall?", "free_fall_distance",
       19.6133},
      // a spelled single revolution is a period's turn, not a value
      {"A wheel turns one revolution every 2 s and has a radius of 0.5 m. What is the speed of its "
       "rim?",
       "circular_speed_period", 1.5707963267948966},
      {"Data: V = 12 V; R = 4 ohm. Required: current.", "ohms_law", 3.0},
      {"Given: m = 2 kg, v = 3 m/s. Required: kinetic energy.", "kinetic_energy", 9.0},
      {"Find the inductive reactance of a 0.1 H inductor at 60 hz.", "inductive_reactance",
       37.69911184307752},
      {"A 2 uF capacitor is used at 1 khz. What is its reactance?", "capacitive_reactance",
       79.57747154594767},
      {"A wire 0.4 m long moves at 5 m/s at right angles to a 0.3 T field. What is the motional "
       "emf?",
       "motional_emf", 0.6},
      {"Two plates 2 mm apart are held at a potential difference of 100 V. What is the uniform "
       "electric field between them?",
       "uniform_field_between_plates", 50000.0},
      {"A 3 kg cart moving at 4 m/s couples with a stationary 1 kg cart. What is their common "
       "velocity?",
       "inelastic_collision_velocity", 3.0},
      {"What is the critical angle at a glass-air boundary if the glass has a refractive index of "
       "1.5?",
       "critical_angle", 0.7297276562269663},
      {"Find the critical angle at the boundary between water and air, taking n = 1.33 for water.",
       "critical_angle", 0.8509085144778487},
      {"A 0.05 m^2 coil has its plane perpendicular to a 0.4 T magnetic field. What is the magnetic "
       "flux through it?",
       "magnetic_flux", 0.02},
  });
  expect_not_answered({
      // a plane along the field is not one across it
      "A loop of area 0.05 m^2 is in a 0.4 T field with its plane parallel to the field. What is "
      "the flux through it?",
      // light from air has no critical angle
      "Find the critical angle for light going from air into glass of refractive index 1.5.",
      // three rods a metre long, or rods three metres long: not told
      "Three metre rods each carry 2 A in a 0.5 T field at right angles. What is the force on "
      "each rod?",
      // a label with nothing stated; a duration with no number
      "Required: density.",
      "How far does a car go in an hour?",
  });
}

// A bracket that states a value names that value, not the one before it;
// ": find it" after a named quantity asks for that quantity.
TEST(AskWording, BracketedValuesAndRequestsThatReferBack) {
  expect_answered({
      {"Calculate the sound intensity level of a sound of intensity 1e-5 W/m^2 (reference 1e-12 "
       "W/m^2).",
       "sound_intensity_level", 70.0},
      {"A sound has an intensity of 3e-6 W/m^2 (threshold 1e-12 W/m^2). What is its intensity "
       "level?",
       "sound_intensity_level", 64.77121254719662},
      {"Light passes from water (n = 1.33) into glass (n = 1.50) at 30 degrees. What is the angle "
       "of refraction?",
       "snell_law", 0.4593140254284911},
      {"Kinetic energy of a 2 kg ball moving at 3 m/s: find it.", "kinetic_energy", 9.0},
      {"A 2 kg ball moves at 3 m/s. Its kinetic energy: calculate it.", "kinetic_energy", 9.0},
      {"Magnetic flux through a 0.02 m^2 loop whose plane is perpendicular to a 0.6 T field: "
       "determine it.",
       "magnetic_flux", 0.012},
  });
  expect_not_answered({
      // "it" that names nothing, or more than one quantity
      "A 2 kg ball moves at 3 m/s: find it.",
      "A 2 kg ball moves at 3 m/s: find it and its momentum.",
  });
}

// The voltage of the battery or supply a current comes from describes the
// setting of a formula with no voltage, resistance or power in it; where
// one of those is asked it is still read.
TEST(AskWording, TheSupplyVoltageBesideAFormulaWithoutOne) {
  expect_answered({
      {"A torch bulb draws 300 mA from a 4.5 V battery. How much charge flows through it in 2 "
       "minutes?",
       "charge_from_current", 36.0},
      {"A 1.5 V cell pushes 0.2 A round a circuit for 5 minutes. How much charge moves?",
       "charge_from_current", 60.0},
      {"A current of 2 A from a 12 V supply flows for 10 s. How much charge passes?",
       "charge_from_current", 20.0},
      {"A 12 V battery drives a current of 2 A through a resistor. What power does the resistor "
       "dissipate?",
       "electrical_power", 24.0},
      {"A heater draws 5 A from the 230 V mains. What is its resistance?", "ohms_law", 46.0},
  });
  expect_not_answered({
      // the resistor's power from a current that does not fit the battery
      "A 12 V battery drives a current of 2 A through a 3 ohm resistor. What power does the "
      "resistor dissipate?",
      // the current must come from the voltage first
      "A 9 V battery is connected across a 3 ohm resistor. How much charge flows in 10 s?",
      "A 9 V battery. How much charge flows in 10 s?",
  });
}

TEST(AskWording, AssumptionsEveryFormulaMakesChangeNothing) {
  ask_cases::expect_answered({
      {"A 0.5 kg mass on a spring of stiffness 200 N/m oscillates. Neglect damping. What is its period?",
       "mass_spring_period", 2 * std::numbers::pi * std::sqrt(0.5 / 200)},
      {"A pendulum is 2 m long. The string does not stretch. What is its period?", "pendulum_period",
       2 * std::numbers::pi * std::sqrt(2 / 9.80665)},
      {"A 3 kg ball moves at 4 m/s. It does not rotate. What is its kinetic energy?", "kinetic_energy", 24.0},
      {"A car travels 300 m in 20 s. Assume its speed does not change. What is its speed?",
       "uniform_motion", 15.0},
      {"A 100 W lamp radiates equally in all directions. Ignore absorption. What is the intensity 2 m "
       "away?",
       "point_source_intensity", 100 / (4 * std::numbers::pi * 4)},
      {"An open pipe is 0.5 m long. Neglect end corrections. What is its fundamental frequency?",
       "open_pipe_harmonics", 343.0},
  });
  // Not said of a cord: a wire that does not stretch carries no strain.
  ask_cases::expect_declined({
      "A wire 2 m long does not stretch under a 100 N load. What is its extension?",
  });
}

TEST(AskWording, AValueTheRequestRestatesIsReadOnce) {
  ask_cases::expect_answered({
      {"A car starts from rest and accelerates at 2 m/s^2 for 6 s. What is its speed after 6 s?",
       "constant_acceleration_velocity", 12.0},
      {"A car starts from rest and accelerates at 2 m/s^2 for 6 s. How far has it gone after 6 s?",
       "constant_acceleration_displacement", 36.0},
      {"How much heat is needed to vaporise 2 kg of water at 100 \xC2\xB0" "C? (L = 2.26e6 J/kg)",
       "latent_heat", 4.52e6},
  });
  // Another time in the request is another moment of the motion.
  ask_cases::expect_declined({
      "A car starts from rest and accelerates at 2 m/s^2 for 6 s. What is its speed after 4 s?",
  });
}

}  // namespace
}  // namespace torven::reader
