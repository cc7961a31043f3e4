// Friction on a level floor: the normal force of a body pressed by nothing
// but its weight is m g, so friction from a coefficient and a mass reads in
// one step, and a mass stated beside the normal force it gives only restates
// it. A slope, a lift, another world, a push or pull at an angle, or a force
// pressing it down change the normal force: those stay declined.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskLevelFriction, TheWeightPressesABodyOnALevelFloor) {
  expect_answered({
      {"A 10 kg crate slides across a floor with a coefficient of kinetic friction of 0.3. What "
       "is the friction force?",
       "friction_force", 0.3 * 10 * g0},
      {"A 5 kg block rests on a table. The coefficient of static friction is 0.4. What is the "
       "maximum static friction force?",
       "friction_force", 0.4 * 5 * g0},
      {"A 20 kg trunk is dragged across a level floor. The coefficient of kinetic friction is "
       "0.25. What is the frictional force?",
       "friction_force", 0.25 * 20 * g0},
      {"A 1200 kg car skids along a horizontal road with a coefficient of friction of 0.7. What "
       "friction force acts on it?",
       "friction_force", 0.7 * 1200 * g0},
      // the mass beside the normal force it gives
      {"A box of mass 2 kg is pushed along a floor. The coefficient of friction is 0.3 and the "
       "normal force is 19.6 N. What is the friction force?",
       "friction_force", 0.3 * 19.6},
      {"A 10 kg sledge is pulled over snow. The normal force on it is 98.1 N and the coefficient "
       "of friction is 0.1. What is the friction force?",
       "friction_force", 9.81},
  }, 1e-6);
  expect_declined({
      "A 10 kg crate slides down a ramp with a coefficient of kinetic friction of 0.3. What is "
      "the friction force?",
      "A 10 kg crate slides across the floor of a lift with a coefficient of kinetic friction of "
      "0.3. What is the friction force?",
      "A 10 kg crate slides on the Moon's surface floor with a coefficient of friction of 0.3. "
      "What is the friction force?",
      "A 10 kg crate is pulled across a floor by a rope at 30° above the horizontal. The "
      "coefficient of friction is 0.3. What is the friction force?",
      "A 10 kg crate slides across a floor with a coefficient of kinetic friction of 0.3 while "
      "being pushed down with 20 N. What is the friction force?",
      "A 10 kg crate is pressed onto the floor by a worker. The coefficient of friction is 0.3. "
      "What is the friction force?",
      // no coefficient
      "A 10 kg crate slides across a floor. What is the friction force?",
  });
}

}  // namespace
}  // namespace torven::reader
