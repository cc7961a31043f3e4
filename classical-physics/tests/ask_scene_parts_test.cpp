// A value said of a part of the scene is not the value of the whole the
// question asks about: a net force that a resistance has already been taken
// from, a distance from a point between two charges, a container asked with
// its contents, a part of a lap or a turn, a current asked as it is stated.
// Such questions are declined; the plain forms beside them keep answering.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSceneParts, ANetForceIsNoDrivingForce) {
  expect_declined({
      "A 10 kg crate is pushed along a floor; the net force on it is 30 N and friction is 20 N. What is "
      "its acceleration?",
      "A 1000 kg car has a net forward force of 3000 N while air resistance is 500 N. Find the "
      "acceleration.",
      "The unbalanced force on a 5 kg trolley is 10 N while 4 N of friction acts. What is its "
      "acceleration?",
      "The overall force on a 4 kg trolley is 12 N; friction is 3 N. What is the acceleration?",
      "A 1000 kg car's engine force exceeds the 500 N drag by 2000 N. What is its acceleration?",
  });
  expect_answered({
      {"A boat of mass 600 kg is pushed by a thrust of 2400 N against a drag of 800 N. What is its "
       "acceleration?",
       "driving_and_resistive_forces", 1600.0 / 600},
  });
}

TEST(AskSceneParts, ADistanceFromAPointBetweenIsHalfTheSeparation) {
  expect_declined({
      "Two 2 uC charges are each 0.1 m from the midpoint between them. What is the force between them?",
      "Two 4 uC charges are placed 10 cm from O, one on each side. What is the force between them?",
      "Two 1000 kg spheres stand 2 m either side of a post. What is the gravitational force between them?",
      "An object is 5 cm inside the focal length of a converging lens of focal length 20 cm. Where is "
      "the image?",
  });
  expect_answered({
      {"Two 2 uC charges are 0.2 m apart. What is the force between them?", "coulomb_law",
       8.9875517923e9 * 4e-12 / 0.04},
  });
}

TEST(AskSceneParts, AContainerAskedWithWhatItHolds) {
  expect_declined({
      "A 0.5 kg jar holds 2 kg of jam. What is the weight of the full jar?",
      "A 2000 kg truck carries 1000 kg of gravel at 10 m/s. What is the kinetic energy of the truck "
      "with its load?",
      "A 0.5 kg pan holds some water. How much heat warms the water by 10 K? (c = 4200 J/(kg K))",
  });
  expect_answered({
      {"A 0.5 kg jar sits on a shelf. What is its weight?", "weight", 0.5 * 9.80665},
  });
}

TEST(AskSceneParts, APartOfALapOrATurn) {
  expect_declined({
      "A runner runs half a lap of a 400 m track in 40 s. What is her average speed?",
      "A wheel of radius 0.3 m makes half a turn in 0.1 s. What is the speed of its rim?",
      "A satellite covers half an orbit of radius 7000 km in 50 minutes. What is its speed?",
      "A swimmer swims one and a half lengths of a 50 m pool in 60 s. What is her average speed?",
  });
  expect_answered({
      {"A wheel of radius 0.3 m turns once every 0.1 s. What is the speed of its rim?",
       "circular_speed_period", 2 * std::numbers::pi * 0.3 / 0.1},
  });
}

TEST(AskSceneParts, ACurrentAskedAsItIsStatedIsNoPeak) {
  expect_declined({
      "A torch bulb carries 0.3 A. What is the current in the bulb?",
      "A kettle takes 10 A from the mains. What current does the kettle take?",
      "A 12 V battery drives 2 A through a resistor. The battery is then replaced by a 6 V battery. What "
      "current flows now?",
  });
  expect_answered({
      {"An alternating current has an rms value of 5 A. What is the peak current?", "rms_current",
       5 * std::sqrt(2.0)},
      {"The rms current is 5 A. What is the maximum current?", "rms_current", 5 * std::sqrt(2.0)},
      {"I_rms = 13 A, I0 = ?", "rms_current", 13 * std::sqrt(2.0)},
  });
}

}  // namespace
}  // namespace torven::reader
