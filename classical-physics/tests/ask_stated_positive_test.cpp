// A question that names which way is positive, in brackets ("(east
// positive)"), as a phrase ("with up taken as positive") or after the word
// ("positive to the east"), gives a speed the other way a minus sign: the
// direction word of the convention itself is no way the body moves. A speed
// whose way cannot be read against the named one is declined rather than
// taken as positive; a speed asked as a size stays a size.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskStatedPositive, ASpeedAgainstThePositiveWayIsNegative) {
  expect_answered({
      {"A 2 kg ball moves west at 3 m/s (east positive). What is its momentum?", "momentum", -6.0},
      {"A 2 kg ball moves south at 3 m/s (north positive). What is its momentum?", "momentum", -6.0},
      {"A 2 kg ball moves down at 3 m/s (up positive). What is its momentum?", "momentum", -6.0},
      {"A 2 kg ball falls at 3 m/s, with up taken as positive. What is its momentum?", "momentum",
       -6.0},
      {"A 2 kg ball moves left at 3 m/s (right positive). What is its momentum?", "momentum", -6.0},
      {"A 1000 kg car drives west at 20 m/s (east positive). What is its momentum?", "momentum",
       -20000.0},
      {"A 5 kg cart rolls west at 2 m/s (east positive) and a 3 kg cart is at rest. They stick "
       "together. What is their velocity?",
       "inelastic_collision_velocity", -1.25},
      // stopped from moving west: the force points east, the positive way
      {"A 0.5 kg ball moving west at 10 m/s (east positive) is stopped in 0.1 s. What is the "
       "average force on it?",
       "average_force_momentum_change", 50.0},
      {"A 4 kg sledge slides east at 5 m/s (west is positive). What is its momentum?", "momentum",
       -20.0},
      {"A 0.2 kg stone sinks at 2 m/s (up is positive). What is its momentum?", "momentum", -0.4},
      {"A 3 kg drone climbs at 4 m/s, taking down as positive. What is its momentum?", "momentum",
       -12.0},
      {"With positive to the east, a 2 kg puck slides west at 6 m/s. What is its momentum?",
       "momentum", -12.0},
      // the positive way keeps its sign
      {"A 2 kg ball moves east at 3 m/s (east positive). What is its momentum?", "momentum", 6.0},
      {"A 2 kg ball rises at 3 m/s (up positive). What is its momentum?", "momentum", 6.0},
      {"A 2 kg ball moves west at 3 m/s (west positive). What is its momentum?", "momentum", 6.0},
      // near: the phrase form, a size, and an input that is a size
      {"A 2 kg ball moves west at 3 m/s, taking east as positive. What is its momentum?",
       "momentum", -6.0},
      {"A 2 kg ball moves west at 3 m/s. What is the magnitude of its momentum?", "momentum", 6.0},
      {"A 2 kg ball moves west at 3 m/s (east positive). What is its kinetic energy?",
       "kinetic_energy", 9.0},
      {"A 1000 kg car drives west at 20 m/s, taking east as positive. What is its kinetic energy?",
       "kinetic_energy", 200000.0},
  });
}

TEST(AskStatedPositive, ASpeedWhoseWayIsNotReadIsDeclined) {
  expect_declined({
      // no way named for the body
      "A 2 kg ball moves at 3 m/s (east positive). What is its momentum?",
      // a way on another axis
      "A 2 kg ball moves north at 3 m/s (east positive). What is its momentum?",
      // two ways named beside one speed
      "A 2 kg ball moves south-west at 3 m/s (west positive). What is its momentum?",
  });
}

}  // namespace
}  // namespace torven::reader
