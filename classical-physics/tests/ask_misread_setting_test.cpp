// Wordings whose values a formula would take the wrong way: a mirror's radius
// of curvature is no focal length, a change of length is smaller than the
// length it changes, a body moved along the level gains no height, and a
// value scaled after it is stated is not the value the formula takes. Each is
// declined, while the plain wordings beside them still answer.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskMisreadSetting, RadiusOfCurvatureIsNoFocalLength) {
  expect_answered({
      {"An object is 20 cm from a converging lens of focal length 10 cm. Where is the image?",
       "thin_lens_equation", 0.2},
  });
  expect_declined({
      "A concave mirror has a radius of curvature of 40 cm. An object is 30 cm in front of it. "
      "Where is the image?",
      "A convex mirror with a radius of curvature of 60 cm has an object 20 cm in front of it. "
      "Find the image distance.",
      "What is the power of a lens whose radius of curvature is 25 cm?",
  });
}

TEST(AskMisreadSetting, ChangeOfLengthIsSmallerThanTheLength) {
  expect_answered({
      {"A 3.00 m cable stretches by 1.2 mm under load. What is the strain?", "tensile_strain",
       1.2e-3 / 3.0},
  });
  expect_declined({
      "A 5 m long rod contracts by 2 mm. Find the strain.",
      "A rod of length 2 m expands by 0.5 mm when heated by 20 °C. Find alpha.",
  });
}

TEST(AskMisreadSetting, BodyMovedAlongTheLevelGainsNoHeight) {
  expect_answered({
      {"A 2 kg book is lifted 1.5 m onto a shelf. What is its gain in potential energy?",
       "gravitational_potential_energy", 2.0 * 9.80665 * 1.5},
  });
  expect_declined({
      "A man carries a 10 kg box 5 m horizontally. How much work does he do against gravity?",
      "A 10 kg box is pushed 3 m along a horizontal floor. What is its gain in potential energy?",
      "A porter wheels a 20 kg trunk 30 m along a level corridor in 40 s. What power does he "
      "develop lifting it?",
  });
}

TEST(AskMisreadSetting, ValueScaledAfterItIsStated) {
  expect_answered({
      {"A 2 kg mass moves at 3 m/s. What is its kinetic energy?", "kinetic_energy", 9.0},
  });
  expect_declined({
      "A 2 kg mass moves at 3 m/s. Its speed doubles. Its kinetic energy is what?",
      "A 1200 kg car moves at 10 m/s and then its speed triples. What is its momentum?",
      "A 4 kg trolley at 6 m/s halves its speed. What is its kinetic energy now?",
  });
}

// Settings that take a formula out of play: a listener moving with the
// source or standing by it hears no shift; two masses tied together or an
// apple and the Earth are no Atwood machine; plates that half overlap and a
// wire half in the field have less than their own area or length there; a
// ball sent back the way it came reverses its velocity.
TEST(AskMisreadSetting, SettingsThatTakeAFormulaOutOfPlay) {
  expect_declined({
      "A car horn of 400 Hz approaches a stationary listener at 20 m/s (sound at 340 m/s). What "
      "frequency does the driver hear?",
      "A whistle of 1000 Hz approaches a stationary observer at 30 m/s (sound at 340 m/s). What "
      "frequency does the whistle's owner, riding with it, hear?",
      "A cyclist rides at 10 m/s towards a stationary 500 Hz siren. What frequency does the "
      "siren's operator hear? v = 340 m/s",
      "A 1 kg apple falls towards the Earth. What is the acceleration of the Earth towards the "
      "apple? Earth's mass 6.0e24 kg.",
      "A 2 kg mass and a 3 kg mass are tied together and dropped. What is their acceleration?",
      "What is the capacitance? A = 0.02 m^2, d = 1 mm. The plates only half overlap.",
      "What is the force on a 0.4 m wire carrying 2 A at right angles to a 0.5 T field, when the "
      "wire is half in the field?",
      "A 0.15 kg ball is hit and its speed changes from 20 m/s towards the bat to 30 m/s away "
      "from it in 0.01 s. What is the size of the average force?",
      "A 2 kg ball moving at 3 m/s is pushed back the way it came at 3 m/s. The push lasts 0.5 s. "
      "What is the size of the average force?",
  });
  expect_answered({
      {"A car horn of 400 Hz approaches a stationary listener at 20 m/s (sound at 340 m/s). What "
       "frequency does the listener hear?",
       "doppler_effect", 400.0 * 340 / 320},
      {"Masses of 5 kg and 3 kg hang from the ends of a string over a pulley. What is their "
       "acceleration?",
       "atwood_machine_acceleration", 2 * ask_cases::g0 / 8},
      {"What is the capacitance? A = 0.02 m^2, d = 1 mm.", "parallel_plate_capacitance",
       8.8541878128e-12 * 0.02 / 1e-3},
      {"What is the force on a 0.4 m wire carrying 2 A at right angles to a 0.5 T field?",
       "force_on_current_wire", 0.4},
  });
}

}  // namespace
}  // namespace torven::reader
