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

// A value taken back, denied, past or only wished for is no given either.
TEST(AskFlaggedValue, AValueTakenBackOrDeniedIsNotRead) {
  expect_declined({
      "A ball moves at 3 m/s. Its mass was given as 2 kg, which turned out to be wrong. What is "
      "its kinetic energy?",
      "A car travels for 10 s at 20 m/s; correction: the time is unknown. How far does it go?",
      "A 2 kg ball is not moving at 3 m/s; it is at rest. What is its kinetic energy?",
      "A 3 kg trolley is not moving at 4 m/s any longer; it has stopped. What is its kinetic energy?",
      "A 3 kg trolley used to move at 4 m/s but now sits still. What is its kinetic energy?",
      "A 2 kg ball would move at 3 m/s if kicked, but nobody kicks it and it stays at rest. What "
      "is its momentum?",
      "A 500 Hz source would move at 30 m/s towards you, but it is parked. You stand still; sound "
      "travels at 340 m/s. What frequency do you hear?",
      "The lift would accelerate upward at 2 m/s^2 if its motor worked, but the motor is broken "
      "and the lift is at rest. What is the apparent weight of a 60 kg passenger?",
      "A 60 kg person stands in a lift that has stopped accelerating (it was accelerating upward "
      "at 2 m/s^2). What is the apparent weight now?",
      "A sled is pulled 10 m by a 50 N rope. The rope would be at 30° on a steep path, but here it "
      "is horizontal. How much work is done?",
      "A beam is designed for a load of 3 kN; today it carries nothing. Its cross-section is "
      "1e-4 m^2. What is the stress in it today?",
      // Friction or drag said not to act here.
      "A 2 kg block is pulled by a 30 N force on a smooth floor, so there is none of the 10 N "
      "friction it had on the carpet. What is its acceleration?",
      "A 2 kg block is pulled by 30 N. The 10 N of friction it has on carpet is absent on the ice. "
      "What is its acceleration?",
      "A 1000 kg car is pushed with 3000 N; the 500 N drag only acts at high speed and the car is "
      "slow. What is its acceleration?",
      "A 2 kg block is pulled by 30 N on a surface where friction, 10 N elsewhere, is zero. What "
      "is its acceleration?",
      "A 2 kg block is pulled by 30 N. Friction would be 10 N, but the block is on an air track. "
      "What is its acceleration?",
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
      {"What would be the kinetic energy of a 2 kg ball moving at 3 m/s?", "kinetic_energy", 9.0},
      {"A 2 kg block is pulled by 30 N against 10 N of friction. What is its acceleration?",
       "driving_and_resistive_forces", 10.0},
  });
}

}  // namespace
}  // namespace torven::reader
