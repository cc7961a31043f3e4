// Three ways a stated value is not the value a formula should take as it
// stands: the place is not Earth (its g is not the standard one), the part
// has an identical companion named after it (the value is one part's, not the
// combination's), and the process is repeated (the formula gives one
// repetition's answer). Each such question is declined unless it states what
// the formula needs.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// Another world named by an adjective, a possessive or its own name, or a
// place far from any world: the standard g does not hold there.
TEST(AskElsewhere, OtherWorldsTakeNoStandardGravity) {
  expect_declined({
      "What is the weight of a 10 kg rock on the lunar surface?",
      "What is the weight of a 10 kg rock on the Moon's surface?",
      "What is the weight of a 10 kg rock on Mars's surface?",
      "What is the weight of a 10 kg rock on Titan?",
      "What is the weight of a 10 kg rock on a comet?",
      "What is the weight of a 10 kg rock in deep space?",
      "What is the weight of a 10 kg rock aboard the ISS?",
      "A 1 m pendulum on a Martian base. What is its period?",
      "An astronaut drops a hammer from 2 m on the lunar surface. How long does it take to land?",
      // own wordings
      "A 3 kg probe rests on an asteroid. Find its weight.",
      "How much potential energy does a 4 kg box gain when raised 5 m on Venus?",
      "A lunar lander of 15000 kg sits on its pads. What is its weight?",
  });
  expect_answered({
      // their own g stated
      {"On the lunar surface, where g = 1.62 m/s^2, what is the weight of a 10 kg rock?",
       "weight", 16.2},
      {"A 2 kg rock is lifted 3 m on Mars's surface (g = 3.71 m/s^2). What is the gain in "
       "potential energy?",
       "gravitational_potential_energy", 2.0 * 3.71 * 3.0},
      // on Earth still the standard g
      {"What is the weight of a 10 kg rock on the Earth's surface?", "weight", 10.0 * g0},
  });
}

// "its twin", "an identical one", "one of two": a companion alike to the part
// the value is stated for, so a combination is not that part.
TEST(AskAlike, CompanionNamedAfterTheValue) {
  expect_declined({
      "A 4 ohm resistor and its twin are in series across 12 V. What current flows?",
      "A 4 ohm resistor and an identical one are in series across 12 V. What current flows?",
      "A 4 ohm resistor is one of two in series across 12 V. What current flows?",
      "A 4 ohm resistor is one of three in series across 12 V. What current flows?",
      "A 4 ohm resistor is one of two in parallel across 12 V. What current does the battery "
      "supply?",
      "A 200 N/m spring and its twin are in series. A 10 N load hangs from them. What is the "
      "total extension?",
      "A 200 N/m spring and an identical one in parallel carry a 10 N load. What is the "
      "extension?",
      "A 10 μF capacitor and its twin in series are charged to 12 V. What is the charge stored?",
      // own wordings
      "A 6 ohm heater element and a similar one are wired in parallel to a 24 V supply. Find the "
      "current drawn.",
      "A 50 N/m spring, one of four hung side by side, carries a 2 N weight. How far does it "
      "stretch?",
      "Connect a 22 uF capacitor and its twin in series to a 9 V cell. What charge flows?",
  });
  expect_answered({
      {"A 200 N/m spring carries a 10 N load. What is the extension?", "hookes_law", 0.05},
      // no companion
      {"A 4 ohm resistor is across 12 V. What current flows?", "ohms_law", 3.0},
  });
}

// A process done several times: the formula's answer would be one time's.
TEST(AskRepeated, RepetitionsOfTheProcess) {
  expect_declined({
      "A runner does two laps of a 400 m track in 100 s. What is her average speed?",
      "A runner runs round a 400 m track three times in 150 s. What is her average speed?",
      "A cyclist rides a 2 km loop four times in 1600 s. What is her average speed?",
      "A motor lifts a 5 kg bag 2 m four times. How much work does it do?",
      "A 5 kg bag is lifted 2 m ten times in 20 s. What is the average power?",
      "A 20 N force pushes a box 3 m five times over. How much work is done?",
      "A 60 W bulb is on for 2 h each night for a week. How much energy does it use?",
      // own wordings
      "A crane raises a 200 kg pallet 6 m, 8 times in 4 minutes. What is its average power?",
      "A swimmer covers a 50 m pool 6 times in 240 s. Find her average speed.",
      "A 1.5 kW fan heater runs 3 h every night for 10 nights. What energy does it use?",
  });
  expect_answered({
      // the count beside one repetition, the asked value one repetition's
      {"A ball of 2 kg is dropped 3 times from 5 m. What is its speed at the bottom each time?",
       "energy_conservation_speed", 9.90285312422637},
      // a rate, and a scale, are no repetition
      {"A tuning fork vibrates 256 times each second. What is its period?", "frequency_period",
       1.0 / 256.0},
  });
}

}  // namespace
}  // namespace torven::reader
