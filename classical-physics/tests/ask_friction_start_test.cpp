// On a level floor the normal force is the weight m g, with g as the
// question states it. A stated force that is the friction itself (named so,
// the push that just starts the body moving, or a horizontal pull that keeps
// it sliding steadily) leaves that so; any other force may press the body
// down or lift it, and the question is declined.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskFrictionStart, ForceThatIsTheFrictionOnALevelFloor) {
  expect_answered({
      {"A 12 kg trolley needs a 30 N horizontal push to get it moving on a smooth level floor. "
       "What is the coefficient of static friction?",
       "friction_force", 30.0 / (12.0 * g0)},
      {"A horizontal pull of 45 N is just enough to start a 15 kg box moving across the floor. "
       "Find the coefficient of static friction. Take g = 9.8 m/s^2.",
       "friction_force", 45.0 / (15.0 * 9.8)},
      {"A 20 kg crate slides across a level floor against a friction force of 50 N. What is the "
       "coefficient of kinetic friction?",
       "friction_force", 50.0 / (20.0 * g0)},
      {"A horizontal rope keeps a 25 kg sledge sliding over level ground at a steady speed with a "
       "pull of 40 N. What is the coefficient of kinetic friction?",
       "friction_force", 40.0 / (25.0 * g0)},
  }, 1e-6);
  expect_declined({
      // A force of no stated direction, or pressing down, or at an angle.
      "A 20 kg crate on a level floor is pulled by a 50 N rope. What is the coefficient of "
      "friction?",
      "coefficient of kinetic friction if a 12 N force pushes down on a 5 kg box sliding on "
      "level ground?",
      "A pull of 50 N at 30 degrees to the floor just starts a 20 kg crate moving. What is the "
      "coefficient of static friction?",
      // The push that starts it gives the static coefficient, a steady pull the kinetic one.
      "A 50 N push starts the 20 kg crate moving on a level floor. What is the coefficient of "
      "kinetic friction?",
      "A horizontal force of 84 N keeps a 30 kg box sliding across the floor at constant speed. "
      "What is the coefficient of static friction?",
  });
}

TEST(AskFrictionStart, StatedGravityGivesTheWeight) {
  expect_answered({
      {"A 60 kg crate sits on a level warehouse floor. The coefficient of static friction is "
       "0.35. Find the greatest static friction force. Use g = 9.8 m/s^2.",
       "friction_force", 0.35 * 60.0 * 9.8},
      {"A 30 kg chest slides across a wooden floor with a coefficient of kinetic friction of "
       "0.25. What friction force acts on it? Take g = 10 m/s^2.",
       "friction_force", 0.25 * 30.0 * 10.0},
  }, 1e-6);
  expect_declined({
      // Two values of g.
      "A 60 kg crate sits on a level warehouse floor. The coefficient of static friction is "
      "0.35. Find the greatest static friction force. Use g = 9.8 m/s^2 and g = 10 m/s^2.",
      // Pressed onto the floor by another force.
      "A 20 kg crate is pushed down onto a level floor with a force of 50 N. The coefficient of "
      "friction is 0.3. What is the friction force?",
  });
}

}  // namespace
}  // namespace torven::reader
