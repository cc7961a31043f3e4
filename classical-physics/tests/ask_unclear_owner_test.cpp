// A story of two bodies whose wording may give a value to either: a value
// after "than" or in a clause on the compared body, bodies told apart only
// by a letter, an ordinal, "the other" or "another", one noun brought in
// twice, a relative's value ("her 60 kg brother"). The asked body must never
// take the other body's value: such questions are declined, while stories
// that tie each value to its own body are still answered.

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// Each story gives a number only to the body the asked one is compared with, so every one must be
// declined. In the first story Jo has 40 kg, and using it for Sam would give 0.5 · 40 · 5² = 500
// J, which is the energy of a mass Sam is never said to have. In the lorry story the comparison is
// of speed. The 25 m/s belongs to the van, so 8000 · 25 would be a momentum of neither vehicle.
TEST(AskUnclearOwner, ValueOfTheComparedBodyIsNotTaken) {
  // The value can sit in a "who" or "which" clause, after "than", in an "Unlike ..." phrase, or in
  // another person's possessive clause. Each of these ways of wording it must still be declined.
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

// In these stories two bodies share one noun and are told apart by a letter, an ordinal, "one/the
// other" or a phrase such as "at rest". Taking the other body's number would give a tidy wrong
// answer. For example, 10 N / 2 kg = 5 m/s² for block B, whose mass is never given.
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

// The number stands next to another noun in the same sentence. The 10 ohm belongs to the resistor,
// so 12 V / 10 ohm = 1.2 A is the resistor's current, not the lamp's. The brother's 60 kg would
// give 60 · g0 · 2 as Ana's gain in potential energy.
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

// A relative's, a belonging's or a helper's value given to the person.
TEST(AskUnclearOwner, ValueOfARelatedBodyIsNotThePersons) {
  // The number belongs to a relative, a friend, a pet, a vehicle or a helping worker. "Tom rides
  // his 15 kg bike at 6 m/s" is declined here for Tom. The same sentence is answered further down
  // when the bike's energy is asked. So what counts is the body the value belongs to, not the
  // wording around it.
  expect_declined({
      "Ana climbs 2 m. Her brother has a mass of 60 kg. What is Ana's gain in potential energy?",
      "Ana's father lifts her 2 m. His mass is 80 kg. What is her gain in potential energy?",
      "Max skates at 4 m/s. His friend has a mass of 60 kg. What is Max's momentum?",
      "Tom's dog has a mass of 20 kg. Tom runs at 3 m/s. What is Tom's kinetic energy?",
      "Tom rides his 15 kg bike at 6 m/s. What is Tom's kinetic energy?",
      "Sam's sled has a mass of 10 kg. What is Sam's weight?",
      "The teacher's car has a mass of 1200 kg. The teacher walks at 1 m/s. What is the teacher's "
      "kinetic energy?",
      "A crate is pulled with 200 N. It is pulled by a 70 kg worker. What is its acceleration?",
      "A 70 kg worker pushes a crate with 200 N. What is the acceleration of the worker?",
      "Eva's cat has a mass of 4 kg. Eva jogs at 2 m/s. What is Eva's momentum?",
  });
}

// Bodies of one noun told apart by owner, ordinal or "another"; "the
// former" and "the latter"; a comparison whose value is the compared
// body's.
TEST(AskUnclearOwner, OwnersOrdinalsAndComparisonsLeaveTheValueUnclear) {
  // The mass sits on block B while the force acts on block A, so neither block has both values. An
  // ordinal or "lower" names a body with no value of its own. "The former" is declined even when
  // it is the only body named. A comparison is declined even when the compared body's value comes
  // in brackets, in a "whose" clause, or in the first of two joined clauses.
  expect_declined({
      "Block B has a mass of 4 kg. A force of 12 N acts on block A. What is the acceleration of "
      "block B?",
      "Ali's resistor is 10 ohm. Ben's resistor carries 2 A. What voltage is across Ben's resistor?",
      "The first pendulum is 1 m long. What is the period of the second pendulum?",
      "The first car has a mass of 1000 kg and moves at 20 m/s. What is the kinetic energy of the "
      "third car?",
      "A 3 kg block rests on another block. What is the weight of the lower block?",
      "A 10 ohm resistor has more resistance than a second resistor, which carries 2 A. What "
      "voltage is across the second resistor?",
      "A box and a crate sit on the floor. The former has a mass of 3 kg. What is the weight of "
      "the latter?",
      "The former has a mass of 3 kg. What is the weight of the former?",
      "Jo (50 kg) is heavier than Mia. Mia runs at 4 m/s. What is Mia's kinetic energy?",
      "Jo, whose mass is 40 kg, is lighter than Sam. Sam runs at 5 m/s. What is Sam's kinetic "
      "energy?",
      "Jo has a mass of 50 kg; Mia is lighter and runs at 4 m/s. What is Mia's kinetic energy?",
      "Kai weighs 60 kg, more than Lin. Lin cycles at 5 m/s. What is Lin's momentum?",
  });
}

// Each value tied to its own body, or a comparison with no value of the
// other body: still answered.
TEST(AskUnclearOwner, ValuesTiedToTheirBodiesAreStillRead) {
  // Each entry is a story, the formula expected to be used and its result. Trolley B's 4 kg · 1
  // m/s gives 4.0, not A's 2 · 3 = 6. Crane B gives 500 · g0 · 30 / 40 = 375 · g0, not A's 100 ·
  // g0. Sam's own 70 kg gives 0.5 · 70 · 16 = 560 J even though he is compared with Jo. The bike
  // gives 0.5 · 15 · 36 = 270 J. The resistor gives 6 / 20 = 0.3 A.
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
      {"Tom rides his 15 kg bike at 6 m/s. What is the kinetic energy of the bike?", "kinetic_energy",
       0.5 * 15 * 6 * 6},
      {"The first pendulum is 1 m long. What is the period of the first pendulum?", "pendulum_period",
       2 * std::numbers::pi * std::sqrt(1.0 / g0)},
      {"A 20 ohm resistor is connected across 6 V. What current flows through the resistor?",
       "ohms_law", 0.3},
  });
}

}  // namespace
}  // namespace torven::reader
