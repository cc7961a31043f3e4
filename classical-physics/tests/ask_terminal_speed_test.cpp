// A body falling at its terminal speed no longer speeds up, so the drag on it
// balances its weight: the air resistance asked is m g. A body still speeding
// up, a missing mass, or a speed stated beside it leave the question unread.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskTerminalSpeed, DragBalancesTheWeight) {
  expect_answered({
      {"A 75 kg skydiver has reached terminal velocity. How big is the air resistance on her? "
       "Use g = 9.8 m/s^2.",
       "weight", 75.0 * 9.8},
      {"A 0.5 g raindrop falls at its terminal speed. What is the drag force on it?", "weight",
       0.5e-3 * g0},
      {"What is the air resistance on a 90 kg parachutist falling at terminal velocity?", "weight",
       90.0 * g0},
      {"At terminal velocity the drag on a skydiver is 735 N. What is her mass?", "weight",
       735.0 / g0},
  });
  expect_declined({
      // still speeding up: the drag is less than the weight
      "A 75 kg skydiver is still speeding up. How big is the air resistance on her?",
      // no mass
      "A skydiver has reached terminal velocity. What is the air resistance?",
      // another world: its g is not told
      "A 75 kg skydiver reaches terminal velocity on the Moon. What is the drag?",
      // not at terminal speed: nothing says the forces balance
      "A 75 kg skydiver jumps from a plane. What is the air resistance on her?",
  });
}

}  // namespace
}  // namespace torven::reader
