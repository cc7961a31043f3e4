// A push along an everyday surface (concrete, asphalt, a wooden or tiled
// floor, grass, snow, sand, a road) is not the net force on the body: such
// surfaces grip, and with no friction stated the acceleration is unknown. (A
// car's driving force along a road stays its net force, as school questions
// take it.)
// Once the question says the surface is smooth or frictionless, that friction
// is ignored, or the force is the net one, F = m a reads again.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskGrippingSurface, APushAlongAGrippingSurfaceIsNoNetForce) {
  expect_declined({
      "A 3 kg block is pushed with 12 N on a concrete floor. What is its acceleration?",
      "A 3 kg block is pushed with 12 N on asphalt. What is its acceleration?",
      "A 40 kg crate is shoved across a wooden floor with a force of 100 N. Find its acceleration.",
      "A 5 kg box is dragged over a tiled floor by a 20 N pull. How fast does it speed up?",
      "A 15 kg sled is pulled across snow with a horizontal force of 45 N. What is the sled's "
      "acceleration?",
      "A 2 kg ball is kicked along the grass with a force of 30 N. Calculate its acceleration.",
      "A 3 kg block is pushed with 12 N on a carpet. What is its acceleration?",
      "A 25 kg wheelbarrow is pushed over the sand with 50 N. What acceleration does it get?",
      "A 0.5 kg book is slid along a wooden table with a 2 N push. What is its acceleration?",
      "A 60 kg trunk is hauled over tarmac with a force of 240 N. What is its acceleration?",
      // the force asked, a push along the floor named
      "What force must push a 4 kg box across a concrete floor to give it an acceleration of "
      "2 m/s^2?",
  });
}

TEST(AskGrippingSurface, FrictionSaidAbsentOrTheNetForceStillReads) {
  expect_answered({
      {"A 3 kg block is pushed with 12 N on a smooth concrete floor. What is its acceleration?",
       "newton_second_law", 4.0},
      {"A 40 kg crate is shoved across a polished wooden floor with a force of 100 N. Find its "
       "acceleration.",
       "newton_second_law", 2.5},
      {"A 15 kg sled is pulled across snow with a horizontal force of 45 N. Ignore friction. "
       "What is the sled's acceleration?",
       "newton_second_law", 3.0},
      {"A 1500 kg car is towed along a level road by a horizontal force of 3 kN. Neglecting "
       "friction, find its acceleration.",
       "newton_second_law", 2.0},
      {"A 5 kg box on a tiled floor has a net force of 20 N on it. What is its acceleration?",
       "newton_second_law", 4.0},
      {"A 1200 kg car accelerates at 2.5 m/s^2 along a straight road. What resultant force acts "
       "on it?",
       "newton_second_law", 3000.0},
      {"A 1200 kg car on a level road is pushed along by a 3.6 kN force. What is its "
       "acceleration?",
       "newton_second_law", 3.0},
      {"A 3 kg block is pushed on a concrete floor with a net forward force of 12 N. What is "
       "its acceleration?",
       "newton_second_law", 4.0},
      {"A 2 kg puck glides on an air track and is pushed with 6 N. What is its acceleration?",
       "newton_second_law", 3.0},
  });
}

}  // namespace
}  // namespace torven::reader
