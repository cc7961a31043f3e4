// The asked quantity as people word it: "how long" of a body is its length,
// of an event a time; a change of length asked as the verb that names it
// ("By how much does it shorten?"); the constant-acceleration formulas read
// in the words of take-off runways and speeding up. Each case is a class of
// wording, not one question to answer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tests/ask_cases.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::text;

struct Answered {
  std::string_view question;
  std::string_view capability;
  std::string_view target;
  double value;  // SI
};

void expect_answered(const std::vector<Answered>& cases) {
  for (const Answered& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_EQ(text(o, "outcome"), "SOLVED") << c.question << "\n" << text(o, "message");
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_EQ(text(o, "target"), c.target) << c.question;
    const base::Json* answer = o.find("answer");
    ASSERT_NE(answer, nullptr) << c.question;
    const double got = answer->find("value")->to_double().value_or(NAN);
    EXPECT_NEAR(got, c.value, 1e-9 * std::fabs(c.value)) << c.question;
  }
}

TEST(AskAskedLength, HowLongOfABodyIsItsLengthOfAnEventATime) {
  expect_answered({
      // a length
      {"A simple pendulum has a period of 2 s. How long is the pendulum?", "pendulum_period", "L",
       0.9936213855661318},
      {"How long must a pendulum be to have a period of 1.5 s?", "pendulum_period", "L",
       0.5589120293809491},
      {"An open pipe resonates at 440 Hz in its fundamental mode. Speed of sound 343 m/s. How "
       "long is the pipe?",
       "open_pipe_harmonics", "L", 0.38977272727272727},
      {"A copper wire has resistance 2 ohm, cross-section 1 mm^2, resistivity 1.7e-8 ohm m. How "
       "long is the wire?",
       "resistance_from_resistivity", "L", 117.6470588235294},
      {"A jet must reach 70 m/s to take off. Starting from rest with acceleration 2 m/s^2, how "
       "long a runway does it need?",
       "constant_acceleration_speed_distance", "s", 1225.0},
      // a time, of the same bodies
      {"A pendulum of length 1.2 m swings. How long does it take to complete one oscillation?",
       "pendulum_period", "T", 2.1979112582780007},
      {"A car accelerates from rest at 2 m/s^2 to 20 m/s. How long does this take?",
       "constant_acceleration_velocity", "t", 10.0},
      {"A 2000 W heater delivers 1.2 MJ. How long will it run?", "average_power", "t", 600.0},
      {"A 60 W bulb uses 3.6 MJ. For how long was it on?", "average_power", "t", 60000.0},
      // of waves, their wavelength
      {"I listen to 104.3 MHz FM in the car. how long are those radio waves?", "wave_speed",
       "lam", 299792458.0 / 104.3e6},
      {"Sound of 680 Hz travels at 340 m/s in air. How long is each wave?", "wave_speed", "lam",
       0.5},
      {"Ripples on a pond travel at 0.3 m/s with a frequency of 2 Hz. How long are the waves?",
       "wave_speed", "lam", 0.15},
      // and of a wave's passing, a time
      {"A wave has a frequency of 50 Hz. How long does one oscillation take?", "frequency_period",
       "T", 0.02},
  });
  // Heating water first needs the heat: two steps, not one formula.
  expect_declined({
      "How long does a 2 kW heater take to warm 5 kg of water by 30 K?",
      "A 3 kW heater warms 10 kg of water from 15 degC to 60 degC. How long does this take?",
  });
}

TEST(AskAskedLength, ALengthChangeAskedByItsVerb) {
  expect_answered({
      {"A concrete pillar 3 m tall with cross-section 0.2 m^2 carries a load of 400 kN. Young's "
       "modulus of concrete is 30 GPa. By how much does it shorten?",
       "youngs_modulus", "dL", 0.0002},
      {"A 10 m aluminium bar is cooled by 40 K. Its coefficient of linear expansion is 2.3e-5 per "
       "K. By how much does it contract?",
       "linear_thermal_expansion", "dL", 0.0092},
      {"A steel rail 20 m long cools by 30 K. Its coefficient of linear expansion is 1.2e-5 per "
       "K. By how much does it shrink?",
       "linear_thermal_expansion", "dL", 0.0072},
      // the verb after a subject that holds values
      {"By how much does a 4 m steel column of cross-section 50 cm^2 shorten under a "
       "compressive load of 500 kN? E = 200 GPa.",
       "youngs_modulus", "dL", 0.002},
      {"How much does a 2 m copper wire of area 1 mm^2 stretch under 100 N? Young's modulus 120 "
       "GPa.",
       "youngs_modulus", "dL", 2.0 * 100.0 / (1e-6 * 120e9)},
      {"By how much does a 3 m aluminium rod with coefficient 2.3e-5 per K expand when heated by "
       "50 K?",
       "linear_thermal_expansion", "dL", 3.0 * 2.3e-5 * 50.0},
      // a spring squeezed: its compression
      {"A spring in a car suspension has stiffness 35 kN/m. By how much does it compress under "
       "a load of 4.2 kN?",
       "hookes_law", "x", 0.12},
      {"A spring of stiffness 200 N/m is pushed with a 10 N force. How much does it compress?",
       "hookes_law", "x", 0.05},
  });
  // Without the material's constant there is nothing to answer with.
  expect_declined({
      "By how much does a 2 m steel rod expand when heated by 30 K?",
      "By how much does a 2 m steel rod of cross-section 1 mm^2 stretch under 200 N?",
      // a gas compressed is no spring
      "A gas is compressed from 5 L to 2 L at 100 kPa. How much work is done on it?",
  });
}

TEST(AskAskedLength, TakeOffRunwaysReadAsConstantAcceleration) {
  expect_answered({
      {"An aircraft needs 80 m/s to take off and accelerates from rest at 2.5 m/s^2. What runway "
       "length does it need?",
       "constant_acceleration_speed_distance", "s", 1280.0},
      {"A plane accelerates from rest at 3 m/s^2 and lifts off at 25 m/s. How long must the "
       "runway be?",
       "constant_acceleration_speed_distance", "s", 104.16666666666667},
  });
}

// Asked in the passive: the words after the verb say which of two quantities
// of one kind is meant, as they do after "does".
TEST(AskAskedLength, PassiveAskingNamesTheQuantity) {
  expect_answered({
      {"A source of 500 Hz moves toward a stationary listener at 30 m/s. Speed of sound 340 "
       "m/s. What frequency is heard?",
       "doppler_effect", "fo", 500.0 * 340.0 / 310.0},
      {"An ambulance siren of 700 Hz approaches a stationary observer at 30 m/s. The speed of "
       "sound is 343 m/s. What frequency is detected by the observer?",
       "doppler_effect", "fo", 700.0 * 343.0 / 313.0},
      {"A stationary observer hears 550 Hz from a source approaching at 20 m/s. Speed of sound "
       "340 m/s. What frequency is emitted by the source?",
       "doppler_effect", "fs", 550.0 * 320.0 / 340.0},
      {"A train whistle of 600 Hz approaches a person standing still at 25 m/s. The speed of "
       "sound is 340 m/s. What frequency is heard?",
       "doppler_effect", "fo", 600.0 * 340.0 / 315.0},
      {"What current is drawn by a 2 kW kettle on a 230 V supply?", "electrical_power", "I",
       2000.0 / 230.0},
      {"What voltage is induced in a coil of 200 turns when the flux through each turn changes "
       "by 0.01 Wb in 0.05 s?",
       "faraday_law", "emf", 40.0},
      {"What force is required to give a 5 kg box an acceleration of 2 m/s^2?", "newton_second_law",
       "F", 10.0},
  });
  // A receding source: its speed counts negative in the formula.
  expect_answered({
      {"A car horn of 1000 Hz moves away from a stationary observer at 20 m/s. Speed of sound "
       "343 m/s. What frequency is heard?",
       "doppler_effect", 1000.0 * 343 / (343 + 20)},
  });
}

TEST(AskAskedLength, NearWordingsAreNotReadAsTheOtherQuantity) {
  // The time a body takes is no length: whatever else happens, these are
  // never answered as the pendulum's length.
  for (std::string_view q : {
           "A pendulum of length 1 m swings. How long would the pendulum take to swing once?",
           "How long is the pendulum's period if it is 0.8 m long?",
           "A pendulum of length 0.5 m. How long does the pendulum take for ten oscillations?",
       }) {
    const base::Json o = ask_model(q);
    EXPECT_NE(text(o, "target"), "L") << q;
  }
  // "How long is it?" of a pendulum whose period is stated asks for its
  // length (the time is the stated period); "how long is it before ..." of
  // an event is no length.
  expect_answered({{"A pendulum swings with a period of 2.4 s. How long is it?", "pendulum_period",
                    9.80665 * 2.4 * 2.4 / (4 * 3.14159265358979323846 * 3.14159265358979323846)}});
  expect_declined({
      "A pendulum swings with a period of 2 s. How long is it before it completes 10 swings?",
      // slowing: the deceleration is not a speeding up
      "An object slides up a frictionless ramp at 6 m/s and slows at 2 m/s^2. How far up "
      "does it go in 2 s?",
      "A bus moving at 15 m/s is braking at 3 m/s^2. How far does it go in 2 s?",
  });
}

}  // namespace
}  // namespace torven::reader
