// A second body coming the other way ("towards it", "the other way",
// "oncoming") has a velocity against the first's: written as a size, it is not
// the velocity the collision formulas take. Such questions are declined; a
// velocity written with its sign, a body at rest, and a body moving the same
// way still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskHeadOn, ABodyComingTheOtherWayIsNotReadAsMovingTheSameWay) {
  expect_declined({
      "A 1 kg trolley at 4 m/s hits a 3 kg trolley moving at 2 m/s towards it. They stick "
      "together. What is their velocity?",
      "A 2 kg ball moving at 4 m/s collides with a 2 kg ball moving towards it at 4 m/s. They "
      "stick together. What is their velocity?",
      "A 1000 kg car travelling at 20 m/s collides with a 1500 kg car coming the other way at "
      "10 m/s. They lock together. What is their common velocity?",
      "A 3 kg ball at 2 m/s meets a 1 kg ball travelling the other way at 6 m/s and they stick "
      "together. Find their common velocity.",
      "A 2 kg trolley moving at 5 m/s runs into a 3 kg trolley approaching it at 1 m/s. They "
      "couple together. What is their speed afterwards?",
      "A truck of 3000 kg at 10 m/s crashes into a car of 1000 kg travelling towards it at "
      "20 m/s. They stick together. Find the velocity of the wreckage.",
      "A 1 kg trolley at 4 m/s hits a 3 kg trolley coming the opposite way at 2 m/s. They stick "
      "together. What is their velocity?",
      "Two trolleys of 2 kg and 3 kg move towards one another at 4 m/s and 1 m/s. They stick "
      "together. What is their velocity?",
      "A 1200 kg van at 12 m/s collides with an oncoming 800 kg car at 15 m/s and they stay "
      "together. Find their common velocity.",
      "A 2 kg puck at 3 m/s collides elastically with a 1 kg puck heading towards it at 2 m/s. "
      "What is the velocity of the second puck afterwards?",
      "A 1 kg ball at 4 m/s and a 3 kg ball at 2 m/s approach and stick together on impact. What "
      "is their velocity?",
      "A 1 kg puck sliding at 4 m/s hits a 3 kg puck coming back at 2 m/s. They stick together. "
      "What is their velocity?",
  });
}

TEST(AskHeadOn, SignedVelocitiesBodiesAtRestAndTheSameWayStillRead) {
  expect_answered({
      {"A 1 kg trolley at 4 m/s hits a 3 kg trolley moving at -2 m/s. They stick together. What "
       "is their velocity?",
       "inelastic_collision_velocity", -0.5},
      {"A 1 kg trolley at 4 m/s hits a 3 kg trolley moving at 2 m/s in the same direction. They "
       "stick together. What is their velocity?",
       "inelastic_collision_velocity", 2.5},
      {"A 1 kg trolley at 4 m/s hits a stationary 3 kg trolley. They stick together. What is "
       "their velocity?",
       "inelastic_collision_velocity", 1.0},
      // one moving body: "towards it" and "head-on" only name the line of the collision
      {"A 3 kg trolley is at rest. A 1 kg trolley rolls towards it at 4 m/s and they stick "
       "together. What is their velocity?",
       "inelastic_collision_velocity", 1.0},
      {"A 2 kg ball rolling at 3 m/s approaches a 1 kg ball at rest and they stick together. What "
       "is their velocity?",
       "inelastic_collision_velocity", 2.0},
      {"A 0.5 kg ball moving at 6 m/s hits a 1 kg ball at rest head-on and sticks to it. What is "
       "their velocity?",
       "inelastic_collision_velocity", 2.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
