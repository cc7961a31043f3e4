// Two values of one kind in a circuit that the words tell apart only by how
// they are written: two resistors each named with its own noun, and the
// voltage a transformer steps from and the one it steps to.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

// "a 6 ohm resistor and a 3 ohm resistor", "one of 5 ohm and one of 15 ohm"
// name one pair as "a 6 ohm and a 3 ohm resistor" does; series and parallel
// are symmetric in the two.
TEST(AskCircuitPair, TwoResistorsEachWithItsNoun) {
  const std::vector<Case> cases = {
      {"A 6.0 Ω resistor and a 3.0 Ω resistor are connected in parallel. What is their combined "
       "resistance?",
       "two_resistors_series_parallel", 2.0},
      {"A 12 ohm resistor and a 4 ohm resistor are wired in parallel. Find the equivalent "
       "resistance.",
       "two_resistors_series_parallel", 3.0},
      {"A 100 Ω resistor and a 47 Ω resistor are joined in series. What is the total resistance?",
       "two_resistors_series_parallel", 147.0},
      {"A 1.5 kΩ resistor and a 3.0 kΩ resistor are placed in parallel across a battery. Find the "
       "effective resistance.",
       "two_resistors_series_parallel", 1000.0},
      {"What is the combined resistance when a 20 ohm resistor and a 30 ohm resistor are "
       "connected in series?",
       "two_resistors_series_parallel", 50.0},
      {"Two resistors, one of 5 ohm and one of 15 ohm, are connected in series. Find the total "
       "resistance.",
       "two_resistors_series_parallel", 20.0},
      {"Two resistors are wired in parallel: one of 20 ohm and the other of 30 ohm. What is their "
       "combined resistance?",
       "two_resistors_series_parallel", 12.0},
      // one value of both
      {"Two 4 ohm resistors are connected in parallel. What is the combined resistance?",
       "two_resistors_series_parallel", 2.0},
      {"Two identical 10 ohm resistors are wired in series. What is the total resistance?",
       "two_resistors_series_parallel", 20.0},
  };
  expect_answered(cases);
  expect_declined({
      // one value missing
      "A 220 ohm resistor is connected in series with another resistor. What is the total "
      "resistance?",
      // three resistors
      "Two 4 ohm resistors and a 2 ohm resistor are connected in parallel. What is the combined "
      "resistance?",
      "A 6 ohm resistor, a 3 ohm resistor and a 2 ohm resistor are connected in parallel. What "
      "is their combined resistance?",
      // two nouns: not one pair named twice
      "A 220 ohm resistor and a 330 ohm lamp are connected in series. What is the total "
      "resistance?",
      // another quantity, a second step
      "A 6 ohm resistor and a 3 ohm resistor are connected in parallel. What is the current in "
      "the 6 ohm resistor?",
  });
}

// "steps 230 V down to 12 V": the voltage stepped from is the primary's, the
// one stepped to the secondary's. "How many turns on the secondary?" names
// the asked coil without a verb.
TEST(AskCircuitPair, TransformerStepsFromPrimaryToSecondary) {
  const std::vector<Case> cases = {
      {"A transformer steps 230 V mains down to 12 V for a doorbell. Its primary coil has 1150 "
       "turns. How many turns does the secondary have?",
       "transformer_turns_ratio", 60.0},
      {"neon sign transformer steps 230 V up to 11.5 kV, primary has 200 turns, how many turns on "
       "the secondary",
       "transformer_turns_ratio", 10000.0},
      {"A transformer converts 240 V to 12 V. It has 50 turns on the secondary coil. How many "
       "turns does the primary coil have?",
       "transformer_turns_ratio", 1000.0},
      {"The transformer in a phone charger steps the 230 V mains down to 5 V. If the primary has "
       "2300 turns, how many turns are on the secondary?",
       "transformer_turns_ratio", 50.0},
      {"A transformer steps 120 V up to 2400 V. Its secondary has 4000 turns. How many turns on "
       "the primary?",
       "transformer_turns_ratio", 200.0},
      {"A transformer reduces 120 V to 6 V. The secondary has 40 turns. How many turns are on the "
       "primary?",
       "transformer_turns_ratio", 800.0},
      {"A step-down transformer reduces the voltage from 240 V to 12 V. The primary has 800 "
       "turns. How many turns are on the secondary?",
       "transformer_turns_ratio", 40.0},
      {"A transformer steps the voltage up from 12 V to 240 V. Its secondary has 2000 turns. How "
       "many turns on the primary?",
       "transformer_turns_ratio", 100.0},
  };
  expect_answered(cases);
  expect_declined({
      // the voltage stepped to is not given
      "A transformer steps 230 V down. Its primary coil has 1150 turns. How many turns does the "
      "secondary have?",
      // connected to the mains is no step: which voltage is which is not said
      "A transformer connected to 230 V mains supplies a 12 V lamp. Its primary coil has 1150 "
      "turns. How many turns does the secondary have?",
      // no turns given
      "A transformer steps 230 V down to 12 V. How many turns does the secondary have?",
      // a current, which the turns ratio steps the other way
      "A transformer steps the current from 2 A up to 40 A. Its primary has 400 turns. How many "
      "turns on the secondary?",
  });
}

TEST(AskCircuitPair, TwoResistorsJoinedByTheirConnection) {
  ask_cases::expect_answered({
      {"A 4 ohm resistor is in series with a 6 ohm resistor. What is the equivalent resistance?",
       "two_resistors_series_parallel", 10.0},
      {"A 4 ohm resistor is connected in parallel with a 6 ohm resistor. What is the equivalent "
       "resistance?",
       "two_resistors_series_parallel", 2.4},
  });
  // The current through one of them is no question of one resistor.
  ask_cases::expect_declined({
      "A 4 ohm resistor is in series with a 6 ohm resistor across 12 V. What is the current?",
      "A 4 ohm resistor is in parallel with a 6 ohm resistor across 12 V. What is the current in the "
      "4 ohm resistor?",
  });
}

}  // namespace
}  // namespace torven::reader
