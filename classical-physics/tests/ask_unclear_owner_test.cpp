// A story of two bodies whose wording may give a value to either: a value
// after "than" or in a clause on the compared body, bodies told apart only
// by a letter, an ordinal, "the other" or "another", one noun brought in
// twice, a relative's value ("her 60 kg brother"). The asked body must never
// take the other body's value: such questions are declined, while stories
// that tie each value to its own body are still answered.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskUnclearOwner, ValueOfTheComparedBodyIsNotTaken) {
  expect_declined({
      "Sam is heavier than Jo, who weighs 40 kg. Sam runs at 5 m/s. What is Sam's kinetic energy?",
      "A truck is heavier than a car, which has a mass of 1000 kg. The truck moves at 10 m/s. What "
      "is the truck's kinetic energy?",
      "A ball is dropped from a tower higher than a 20 m house. What is its speed when it lands?",
      "A spring is stiffer than one of 200 N/m. It is stretched by 0.1 m. What force does it exert?",
      "A resistor larger than 10 ohm carries 2 A. What voltage is across it?",
      "Unlike the 3 kg ball, the second ball moves at 4 m/s. What is the kinetic energy of the "
      "second ball?",
      "Jo throws a 0.2 kg ball at 10 m/s; Sam's ball is heavier. What is the kinetic energy of "
      "Sam's ball?",
      "Ella is lighter than Tom, who has a mass of 75 kg. Ella cycles at 6 m/s. What is Ella's "
      "kinetic energy?",
      "A lorry is slower than a van, which travels at 25 m/s. The lorry has a mass of 8000 kg. "
      "What is the lorry's momentum?",
  });
}

TEST(AskUnclearOwner, BodiesSharingOneNounKeepTheirOwnValues) {
  expect_declined({
      "Block A has a mass of 2 kg. Block B is pushed with 10 N. What is the acceleration of block B?",
      "Block A (2 kg) is pushed by 10 N. What is the acceleration of block B?",
      "Ball A is 2 kg and moves at 3 m/s; ball B is at rest. What is the momentum of ball B?",
      "Resistor A is 10 ohm and resistor B carries 2 A. What is the voltage across resistor B?",
      "Gas A is at 300 K. Gas B, at 2 atm, occupies 5 L. How many moles of gas B are there?",
      "The first spring has k = 200 N/m. The second is stretched 0.1 m. What force does the second "
      "exert?",
      "One car has a mass of 1000 kg. The other moves at 20 m/s. What is the kinetic energy of "
      "the other car?",
      "A trolley collides with a 3 kg trolley moving at 2 m/s. What is the momentum of the first "
      "trolley?",
      "A 2 kg trolley moving at 3 m/s hits a trolley at rest. What is the kinetic energy of the "
      "trolley at rest?",
      "A 1 m pendulum swings beside a longer pendulum. What is the period of the longer pendulum?",
      "A 60 W lamp and another lamp run for 2 hours. How much energy does the other lamp use?",
      "Jo's ball has a mass of 0.2 kg; Sam throws his at 10 m/s. What is the kinetic energy of "
      "Sam's ball?",
      "Cart A has a mass of 4 kg. Cart B is pulled with 12 N. What is the acceleration of cart B?",
      "The first stone has a mass of 0.5 kg. The second stone falls at 8 m/s. What is the kinetic "
      "energy of the second stone?",
      "One spring has k = 300 N/m. The other is compressed by 0.05 m. What force does the other "
      "spring exert?",
      "A 2 kg trolley moves at 3 m/s towards a second trolley. What is the momentum of the second "
      "trolley?",
      "A 2 kg cart rolls at 4 m/s towards a cart at rest. What is the momentum of the cart at rest?",
      "Kim's sled has a mass of 15 kg; Lee pulls his at 3 m/s. What is the momentum of Lee's sled?",
  });
}

TEST(AskUnclearOwner, NearbyValueOfAnotherNounIsNotTaken) {
  expect_declined({
      "A lamp is in parallel with a 10 ohm resistor across 12 V. What current flows through the "
      "lamp?",
      "Ana is lifted 2 m by her 60 kg brother. What is her gain in potential energy?",
      "Mia is carried 3 m up the stairs by her 70 kg father. What is her gain in potential energy?",
      "A bulb is in parallel with a 20 ohm resistor across 6 V. What current flows through the "
      "bulb?",
  });
}

// Each value tied to its own body, or a comparison with no value of the
// other body: still answered.
TEST(AskUnclearOwner, ValuesTiedToTheirBodiesAreStillRead) {
  expect_answered({
      {"Crane A lifts 200 kg through 10 m in 20 s, while crane B lifts 500 kg through 30 m in 40 s. "
       "What is the power of crane B?",
       "lifting_power", 500 * g0 * 30 / 40},
      {"Trolley A (2 kg) moves at 3 m/s and trolley B (4 kg) moves at 1 m/s. What is the momentum "
       "of trolley B?",
       "momentum", 4.0},
      {"Sam is heavier than Jo. Sam has a mass of 70 kg and runs at 4 m/s. What is Sam's kinetic "
       "energy?",
       "kinetic_energy", 0.5 * 70 * 4 * 4},
      {"A 5 kg ball moves at 2 m/s. What is its kinetic energy?", "kinetic_energy", 10.0},
      {"A 20 ohm resistor is connected across 6 V. What current flows through the resistor?",
       "ohms_law", 0.3},
  });
}

}  // namespace
}  // namespace torven::reader
