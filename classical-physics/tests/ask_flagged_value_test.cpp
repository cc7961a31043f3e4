// A value the question itself calls wrong ("mistakenly given as 5 kg",
// "which is wrong", "misprinted as"), with no right one beside it, is no
// given: the question is declined. A multiple written as a word after a
// value ("3 kg times two") scales it, as the digit form does: declined too.
// The same questions without the flag or the multiple still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskFlaggedValue, AValueCalledWrongIsNotRead) {
  expect_declined({
      "A ball moves at 4 m/s. Its mass was mistakenly given as 5 kg. What is its momentum?",
      "A ball moves at 4 m/s. Its mass was wrongly stated as 5 kg. What is its momentum?",
      "A ball moves at 4 m/s. Its mass was misprinted as 5 kg. What is its momentum?",
      "A ball moves at 4 m/s. Its mass was once thought to be 5 kg. What is its momentum?",
      "A ball moves at 4 m/s. Its mass was said to be 5 kg, which is wrong. What is its momentum?",
      "A ball moves at 4 m/s. The 5 kg mass in the last question was a mistake. What is its momentum?",
      "A resistor, wrongly labelled 4 Ω, carries 2 A. What is the voltage across it?",
      "A car's speedometer wrongly shows 20 m/s. The car is 1000 kg. What is its momentum?",
      // other wordings of the same
      "A 60 W lamp is on for a time incorrectly logged as 30 s. How much energy does it use?",
      "A spring's constant was erroneously printed as 200 N/m. It is stretched 0.1 m. What force does it exert?",
      "A 2 kg trolley's speed was previously given as 3 m/s. What is its kinetic energy?",
  });
}

TEST(AskFlaggedValue, AMultipleWrittenAsAWordIsNotRead) {
  expect_declined({
      "The mass of a ball is 3 kg times two. It moves at 4 m/s. What is its kinetic energy?",
      "A current of 2 A times three flows through a 4 Ω resistor. What is the voltage across it?",
      "The ball's speed is 4 m/s, times two. Its mass is 3 kg. What is its momentum?",
      "A 10 Ω resistor times four carries 3 A. What power does it dissipate?",
  });
}

TEST(AskFlaggedValue, TheSameValuesStatedPlainlyStillRead) {
  expect_answered({
      {"A ball moves at 4 m/s. Its mass is given as 5 kg. What is its momentum?", "momentum", 20.0},
      {"A resistor, labelled 4 Ω, carries 2 A. What is the voltage across it?", "ohms_law", 8.0},
      {"A 60 W lamp is on for 30 s. How much energy does it use?", "average_power", 1800.0},
  });
}

}  // namespace
}  // namespace torven::reader
