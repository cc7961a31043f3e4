// Questions that tell two states of one thing in one sentence: the state
// aimed at ("to occupy 1.5 L at 150 kPa") beside the one it starts from ("for
// 1.0 L of gas at 100 kPa", "if it occupies 1.0 L"), a note and the pitch it
// is heard at, a capacitor's charge and the voltage it falls to. Each value
// must go to its own state, whichever order the words give them in; where the
// words do not tell, the question is declined rather than read one way.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

// T2 = T1 p2 V2 / (p1 V1) for 1.0 L at 100 kPa and 300 K taken to 1.5 L at
// 150 kPa. (p1 V1 and p2 V2 differ, so the states swapped give 300 K.)
constexpr double heated = 300.0 * 150.0 * 1.5 / (100.0 * 1.0);

TEST(AskAimedState, TheStateAimedAtIsTheFinalOne) {
  expect_answered({
      {"What final temperature is needed for 1.0 L of gas at 100 kPa and 300 K to occupy 1.5 L at "
       "150 kPa?",
       "combined_gas_law", heated},
      {"To what temperature must a gas at 100 kPa, 300 K and 1.0 L be heated to occupy 1.5 L at "
       "150 kPa?",
       "combined_gas_law", heated},
      {"What temperature is needed for a gas at 100 kPa and 300 K with a volume of 1.0 L to occupy "
       "1.5 L at 150 kPa?",
       "combined_gas_law", heated},
      {"What final temperature is needed for 1.0 L of gas at 100 kPa and 300 K to have a volume of "
       "1.5 L at 150 kPa?",
       "combined_gas_law", heated},
      {"What final temperature does a gas need to occupy 1.5 L at 150 kPa if it occupies 1.0 L at "
       "100 kPa and 300 K?",
       "combined_gas_law", heated},
      {"What final temperature does a gas need to occupy 1.5 L at 150 kPa if it starts at 1.0 L, "
       "100 kPa and 300 K?",
       "combined_gas_law", heated},
      {"What final pressure does a gas reach at 2.0 L and 450 K if it occupies 1.0 L at 100 kPa "
       "and 300 K?",
       "combined_gas_law", 100e3 * 1.0 * 450.0 / (300.0 * 2.0)},
      // the same states told in two sentences
      {"A gas at 100 kPa and 300 K has a volume of 1.0 L. What final temperature is needed for it "
       "to have a volume of 1.5 L at 150 kPa?",
       "combined_gas_law", heated},
      {"A gas must reach 1.5 L at 150 kPa. It starts at 1.0 L, 100 kPa and 300 K. What final "
       "temperature does it need?",
       "combined_gas_law", heated},
  });
}

TEST(AskAimedState, BoylesLawWithTheAimInTheRequest) {
  expect_answered({
      {"What pressure is needed for 4.0 L of gas at 100 kPa to occupy 2.0 L at constant "
       "temperature?",
       "boyles_law", 200e3},
      {"What pressure does a gas need to occupy 2.0 L if it occupies 4.0 L at 100 kPa at constant "
       "temperature?",
       "boyles_law", 200e3},
      {"What volume must 4.0 L of gas at 1.0 atm be compressed to for its pressure to reach 2.5 "
       "atm "
       "at constant temperature?",
       "boyles_law", 1.6e-3},
      {"A gas at 100 kPa occupies 4.0 L. What pressure is needed for it to occupy 2.0 L at "
       "constant temperature?",
       "boyles_law", 200e3},
  });
}

TEST(AskAimedState, StatesTheWordsDoNotTellApartAreDeclined) {
  expect_declined({
      // "when" may name either state; swapped, 1.0 L at 150 kPa and 1.5 L at
      // 100 kPa give the same p V, so only the numbers agree both ways
      "What final temperature does a gas need to occupy 1.5 L at 150 kPa when it occupies 1.0 L "
      "at 100 kPa and 300 K?",
      "A gas occupies 1.0 L at 150 kPa and 1.5 L at 100 kPa. At the first state it is at 300 K. "
      "What is its temperature?",
  });
}

// vs = v (1 - fs / fo) for a source approaching a still observer.
constexpr double source_speed = 340.0 * (1.0 - 500.0 / 550.0);

TEST(AskAimedState, TheFrequencyHeardIsTheObservedOne) {
  expect_answered({
      {"A source moves towards a stationary observer so that its 500 Hz note is heard at 550 Hz. "
       "The speed of sound is 340 m/s. How fast does the source move?",
       "doppler_effect", source_speed},
      {"A source must move towards a stationary observer so that its 500 Hz note is heard at "
       "550 Hz. The speed of sound is 340 m/s. What is the speed of the source?",
       "doppler_effect", source_speed},
      {"A source approaches a stationary observer so that a 500 Hz note is heard at 550 Hz. The "
       "speed of sound is 340 m/s. How fast does the source move?",
       "doppler_effect", source_speed},
      {"A source moves towards a stationary listener so that its 500 Hz whistle sounds like "
       "550 Hz. The speed of sound is 340 m/s. How fast does the source move?",
       "doppler_effect", source_speed},
      {"A stationary listener hears a 550 Hz note from a source that emits 500 Hz. The speed of "
       "sound is 340 m/s. How fast does the source approach?",
       "doppler_effect", source_speed},
      // plain forms
      {"A source moves towards a stationary observer, and its 500 Hz note is heard at 550 Hz. The "
       "speed of sound is 340 m/s. How fast does the source move?",
       "doppler_effect", source_speed},
      {"An observer moves towards a stationary 500 Hz source so that its note is heard at 550 Hz. "
       "The speed of sound is 340 m/s. How fast does the observer move?",
       "doppler_effect", 340.0 * (550.0 / 500.0 - 1.0)},
  });
}

TEST(AskAimedState, ACapacitorChargedToAVoltageDischargesFromIt) {
  expect_answered({
      {"A capacitor is charged to 12 V and discharges through a 10 kΩ resistor. After 2 s its "
       "voltage is 3 V. What is its capacitance?",
       "capacitor_discharge", 2.0 / (10e3 * std::log(4.0))},
      {"A capacitor charged to 12 V discharges through a 10 kΩ resistor. After 2 s its voltage is "
       "3 V. What is its capacitance?",
       "capacitor_discharge", 2.0 / (10e3 * std::log(4.0))},
      {"A 100 μF capacitor is charged to 12 V and then discharges through a 20 kΩ resistor until "
       "its voltage is 3 V. How long does this take?",
       "capacitor_discharge", 2.0 * std::log(4.0)},
      {"A 100 μF capacitor is charged to 12 V and discharges through a 20 kΩ resistor. What is its "
       "voltage after 2.0 s?",
       "capacitor_discharge", 12.0 * std::exp(-1.0)},
  });
}

}  // namespace
}  // namespace torven::reader
