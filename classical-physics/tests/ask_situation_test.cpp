// Questions whose values would fit a formula of another situation: a formula
// of a fall must not read light or a car, g is not the asked acceleration of
// a question that never speaks of gravity, a body's mass where it cancels, a
// pair of values "each", and unit powers typed as trailing digits. Each case stands for a class of wording.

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

constexpr double c_light = 299792458.0;
using ask_cases::g0;

TEST(AskSituation, QuestionsOfTheirOwnSituationAreAnswered) {
  const std::vector<Case> cases = {
      // light and signals travel at c, they do not fall
      {"How long does light take to travel 1 km?", "uniform_motion", 1000.0 / c_light},
      {"How long does a radar pulse take to travel 30 km?", "uniform_motion", 30000.0 / c_light},
      {"How far does light travel in 2 s?", "uniform_motion", 2.0 * c_light},
      // a vehicle's acceleration is not g
      {"A car accelerates from rest to 30 m/s in 10 s. What is its acceleration?",
       "constant_acceleration_velocity", 3.0},
      {"A train speeds up from rest to 20 m/s in 40 s. What is its acceleration?",
       "constant_acceleration_velocity", 0.5},
      {"A cyclist starts from rest and reaches 6 m/s after 3 s. What is her acceleration?",
       "constant_acceleration_velocity", 2.0},
      // a fall still reads as a fall; elsewhere than on Earth its acceleration may be asked
      {"A coin is dropped. How fast is it moving after 3 s?", "free_fall_speed", 3.0 * g0},
      {"On another planet a stone dropped from rest falls 10 m in 2 s. What is the acceleration?",
       "free_fall_distance", 5.0},
      {"What is the acceleration at the surface of a planet of mass 6.4e23 kg and radius 3400 km?",
       "gravitational_field_strength", 6.6743e-11 * 6.4e23 / (3.4e6 * 3.4e6)},
      // a body's mass cancels from its motion under gravity alone
      {"A 2 kg block slides down a 30 degree frictionless incline. What is its acceleration?",
       "incline_acceleration", g0 * 0.5},
      {"A 5 kg sled slides down a slope inclined at 30 deg with a coefficient of friction of 0.2. "
       "What is its acceleration?",
       "incline_acceleration", g0 * (0.5 - 0.2 * std::sqrt(3.0) / 2.0)},
      {"A 2 kg ball is dropped from a height of 20 m. How long does it take to hit the ground?",
       "free_fall_distance", std::sqrt(40.0 / g0)},
      {"A 0.5 kg ball is thrown straight up at 15 m/s. What maximum height does it reach?",
       "vertical_throw_height", 15.0 * 15.0 / (2.0 * g0)},
      // one value for both of a pair: "each"
      {"What is the gravitational force between two masses of 50 kg each, 1 m apart?",
       "newton_gravitation", 6.6743e-11 * 50.0 * 50.0},
      {"Two point charges of 2 uC each are 30 cm apart. What is the force between them?",
       "coulomb_law", 8.9875517923e9 * 2e-6 * 2e-6 / 0.09},
      {"Two party balloons each carry -0.5 uC and are 40 cm apart. What electrostatic force does "
       "each exert on the other?",
       "coulomb_law", 8.9875517923e9 * 0.5e-6 * 0.5e-6 / 0.16},
      // unit powers typed without "^"
      {"2 mol of gas at 300 K in 0.05 m3. What is the pressure?", "ideal_gas_law",
       2.0 * 8.314462618 * 300.0 / 0.05},
      {"2 mol of gas at 300 K in 0.05 m³. What is the pressure?", "ideal_gas_law",
       2.0 * 8.314462618 * 300.0 / 0.05},
      {"What is the capacitance of plates 0.01 m2 in area, 1 mm apart?", "parallel_plate_capacitance",
       8.8541878128e-12 * 0.01 / 0.001},
      {"Sound level of intensity 1e-6 W/m2 in dB?", "sound_intensity_level", 60.0},
      {"A 70 kg man stands in a lift accelerating upward at 2 m/s2. What is the normal force on him?",
       "apparent_weight_lift", 70.0 * (g0 + 2.0)},
      {"A cube has a volume of 0.008 m3 and a mass of 20 kg. What is its density?", "density", 2500.0},
      // values the setting implies
      {"A satellite orbits 7000 km from the centre of the Earth. What is its orbital speed?",
       "orbital_speed", std::sqrt(6.6743e-11 * 5.972e24 / 7e6)},
      {"What is the pressure 10 m under water?", "hydrostatic_pressure", 1000.0 * g0 * 10.0},
  };
  expect_answered(cases, 1e-6);
}

// Each of these is either answered right, by the capability named, or not
// answered at all: a value from another situation's formula is the fault.
TEST(AskSituation, AnsweredOnlyRightOrNotAtAll) {
  const double r = 7e6;
  const std::vector<Case> cases = {
      // a satellite's own mass is not the Earth's
      {"A 500 kg satellite orbits 7000 km from the centre of the Earth. What is its orbital period?",
       "kepler_third_law", 2.0 * std::numbers::pi * std::sqrt(r * r * r / (6.6743e-11 * 5.972e24))},
      // the time to the top of a vertical throw mirrors a fall from rest
      {"A ball is thrown straight up at 15 m/s. How long does it take to reach the top?",
       "free_fall_speed", 15.0 / g0},
  };
  for (const Case& c : cases) {
    const base::Json o = ask_model(c.question);
    if (text(o, "outcome") != "SOLVED") continue;
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_NEAR(value_of(o), c.value, 1e-6 * std::fabs(c.value)) << c.question;
  }
}

TEST(AskSituation, QuestionsOfAnotherSituationAreNotAnswered) {
  expect_declined({
      // nothing falls, and no speed is given
      "How long does a car take to travel 1 km?",
      "How long does it take to travel 1 km?",
      // no time: a car's acceleration is not g, whatever the speed
      "A car starts from rest and reaches 30 m/s. What is its acceleration?",
      "A box of 5 kg is lifted 2 m. What is its acceleration?",
      // a mass where a force or an energy is asked is not passed over
      "A 1500 kg car accelerates from rest to 20 m/s. What force acts on it?",
      // a two-step question: the frequency of the spring is not stated
      "A 1 kg mass hangs from a spring of constant 100 N/m. It is pulled 10 cm and released. "
      "What is its maximum speed?",
      // "how far" is a displacement only while the motion does not turn back
      "A car moving at 20 m/s has an acceleration of -4 m/s^2 for 10 s. How far does it go?",
      // "from rest" and a stated starting speed that contradicts it
      "A car accelerates from rest to 20 m/s in 5 s with a constant acceleration of 10 m/s^2. "
      "How far does it travel?",
      // the field and potential of one point charge are not those of a pair
      "Two equal charges of 3 nC are 10 cm apart. What is the electric field at the midpoint?",
      "Charges of 5 nC and 5 nC sit 8 cm apart. Find the potential halfway between them.",
      // an echo's time is there and back
      "A bat hears the echo of its call 0.05 s later. Sound travels at 343 m/s. How far "
      "away is the wall?",
      // the Doppler formula takes approach speeds
      "A 500 Hz horn is on a car driving away from a listener at 20 m/s. What frequency "
      "does the listener hear?",
  });
}

// A change over time counts from the first state to the second: a body that
// cools has a negative temperature change, so it shrinks and gives heat out.
// Where the question asks for what is given out or lost, a negative result is
// that size counted the other way: the size is shown, never the signed value,
// and a body that warms gives out nothing.
TEST(AskSituation, AChangeFromOneStateToAnotherKeepsItsSign) {
  const std::vector<Case> answered = {
      {"A steel rod 2 m long cools from 100 degC to 20 degC. By how much does its length change? "
       "alpha = 1.2e-5 per K",
       "linear_thermal_expansion", -1.92e-3},
      {"A steel rod 2 m long is heated from 20 degC to 100 degC. By how much does it expand? "
       "alpha = 1.2e-5 per K",
       "linear_thermal_expansion", 1.92e-3},
      {"2 kg of water (c = 4186 J/(kg K)) is heated from 20 degC to 80 degC. How much heat does it "
       "absorb?",
       "heat_temperature_change", 502320.0},
      {"2 kg of water (c = 4186 J/(kg K)) cools from 80 degC to 20 degC. How much heat does it "
       "lose?",
       "heat_temperature_change", 502320.0},
      {"A 300 g copper pot (c = 385 J/(kg K)) cools from 95 degC to 30 degC. How much heat does "
       "it give off?",
       "heat_temperature_change", 0.3 * 385 * 65},
      {"An aluminium bar 1.5 m long (alpha = 2.3e-5 per K) cools from 60 degC to 10 degC. By how "
       "much does it contract?",
       "linear_thermal_expansion", 1.5 * 2.3e-5 * 50},
  };
  expect_answered(answered, 1e-6);
  expect_declined({
      "2 kg of water (c = 4186 J/(kg K)) is heated from 20 degC to 80 degC. How much heat does "
      "it lose?",
      "A 300 g copper pot (c = 385 J/(kg K)) warms from 30 degC to 95 degC. How much heat does "
      "it give off?",
      "An aluminium bar 1.5 m long (alpha = 2.3e-5 per K) is heated from 10 degC to 60 degC. By "
      "how much does it contract?",
  });
}

// "Head-on" names the line of a collision. With one body at rest no speed
// can point the other way, so the question reads; with two moving bodies and
// no directions given, one of the speeds is negative and the reading waits.
TEST(AskSituation, HeadOnWithOneBodyAtRestIsRead) {
  const std::vector<Case> answered = {
      {"A 1 kg ball moving at 2 m/s hits a stationary 3 kg ball head-on in an elastic collision. "
       "What is the velocity of the first ball after the collision?",
       "elastic_collision_first_velocity", -1.0},
      {"A 2 kg cart moving at 4 m/s collides head on with a 2 kg cart at rest and they stick "
       "together. What is their common velocity?",
       "inelastic_collision_velocity", 2.0},
  };
  for (const Case& c : answered) {
    const base::Json o = ask_model(c.question);
    ASSERT_EQ(text(o, "outcome"), "SOLVED") << c.question << ": " << text(o, "message");
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_NEAR(value_of(o), c.value, 1e-9) << c.question;
  }
  expect_declined({
      "A 1000 kg car at 20 m/s and a 1500 kg truck at 15 m/s collide head-on and stick "
      "together. What is their velocity after the collision?",
      "A 1 kg ball at 3 m/s and a 2 kg ball at 1 m/s move towards each other and collide "
      "elastically. What is the velocity of the first ball after the collision?",
  });
}

TEST(AskSituation, AProcedureThatTakesNoStatedValueIsNotOffered) {
  for (std::string_view q : {
           "A 1 kg mass hangs from a spring of constant 100 N/m. It is pulled 10 cm and released. "
           "What is its maximum speed?",
           "In a series AC circuit the resistance is 120 ohm and the impedance is 150 ohm. What is "
           "the power factor?",
       }) {
    const base::Json o = ask_model(q);
    EXPECT_NE(text(o, "outcome"), "SOLVED") << q;
    EXPECT_NE(text(o, "capability"), "uniform_acceleration_state") << q;
    EXPECT_NE(text(o, "capability"), "two_resistors_series_parallel") << q;
  }
}

TEST(AskSituation, TwoValuesOfOneKindFillBothInputsOfAProcedure) {
  const base::Json o = ask_model("Find the resistance of 2 ohm and 3 ohm resistors in parallel.");
  EXPECT_EQ(text(o, "capability"), "two_resistors_series_parallel");
  const base::Json* inputs = o.find("inputs");
  ASSERT_NE(inputs, nullptr);
  EXPECT_EQ(text(*inputs, "r1"), "2 ohm");
  EXPECT_EQ(text(*inputs, "r2"), "3 ohm");
  // the result asked for is named by the word the question holds
  EXPECT_EQ(text(o, "outcome"), "SOLVED") << text(o, "message");
  EXPECT_EQ(text(o, "target"), "rp");
  const base::Json* answer = o.find("answer");
  ASSERT_NE(answer, nullptr);
  const base::Json* values = answer->find("values");
  ASSERT_NE(values, nullptr);
  bool found = false;
  for (const base::Json& v : values->as_array())
    if (v.as_array()[0].as_string() == "rp") {
      found = true;
      EXPECT_NEAR(v.as_array()[1].to_double().value_or(NAN), 1.2, 1e-12);
    }
  EXPECT_TRUE(found);
  // and it is the answer's value, not the main (series) result
  EXPECT_NEAR(value_of(o), 1.2, 1e-12);
  EXPECT_EQ(text(*answer, "solved_for"), "rp");
  const base::Json both = ask_model(
      "What is the combined resistance of a 100 ohm and a 400 ohm resistor connected in parallel?");
  EXPECT_EQ(text(both, "outcome"), "SOLVED") << text(both, "message");
  EXPECT_NEAR(value_of(both), 80.0, 1e-9);
  // "a resistance of 120 ohm and an impedance of 150 ohm" are not a pair of resistors
  const base::Json pf = ask_model(
      "In a series AC circuit the resistance is 120 ohm and the impedance is 150 ohm. What is the "
      "power factor?");
  EXPECT_NE(text(pf, "capability"), "two_resistors_series_parallel");
}

}  // namespace
}  // namespace torven::reader
