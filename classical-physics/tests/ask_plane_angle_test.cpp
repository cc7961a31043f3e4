// The angle a loop or coil "makes with" a field, or its plane or face makes,
// is the plane's angle (the flux is B A sin of it), where the flux formula
// takes the angle from the normal. Such a question is declined, and so is an
// angle told of a coil where no normal is named; an angle the wording gives
// to the normal or the axis is read as it is, and the same wording of a wire
// or a moving charge keeps its angle to the field.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double deg = std::numbers::pi / 180.0;
constexpr double e = 1.602176634e-19;

TEST(AskPlaneAngle, AnAngleOfTheLoopOrItsPlaneIsNotTheNormals) {
  expect_declined({
      "A loop of area 0.05 m^2 makes an angle of 30° with a 0.4 T field. What is the flux "
      "through it?",
      "A coil of area 0.05 m^2 is tilted so that its plane makes 30° with a 0.4 T field. What is "
      "the flux?",
      "The plane of a loop of area 0.05 m^2 makes an angle of 30° with a 0.4 T field. What is "
      "the flux through the loop?",
      "A loop of area 0.05 m^2 in a 0.4 T field is turned so that it makes 30° with the field. "
      "Find the flux.",
      "A rectangular coil of area 0.05 m^2 is held at an angle of 30° to a 0.4 T magnetic field. "
      "What is the flux through it?",
      "A square coil of area 0.05 m^2 lies with its face at 30° to a 0.4 T field. What is the "
      "flux?",
      "A circular coil of area 0.02 m^2 is placed with its plane at 60° to a 0.5 T field. What "
      "is the flux through it?",
      "A 0.5 T field makes 60° with a flat ring of area 0.02 m^2. Find the flux.",
      "The face of a 0.02 m^2 frame is inclined at 60 degrees to a 0.5 T field. What is the "
      "magnetic flux?",
      // an angle of the coil with no normal named anywhere
      "The angle between the plane of a 0.05 m^2 coil and a 0.4 T field is 30°. What is the "
      "flux?",
      "A 0.05 m^2 coil is in a 0.4 T field. The angle between the field and the coil is 30°. "
      "Find the flux.",
      "A 0.4 T field crosses a loop of area 0.05 m^2 at 30°. What is the flux through it?",
  });
}

TEST(AskPlaneAngle, AnAngleOfTheNormalOrTheAxisIsRead) {
  expect_answered({
      {"A flat loop of area 0.05 m^2 lies in a 0.4 T field, its normal making 30° with the "
       "field. What is the flux?",
       "magnetic_flux", 0.4 * 0.05 * std::cos(30 * deg)},
      {"A 0.4 T field makes an angle of 30° with the normal to a loop of area 0.05 m^2. What is "
       "the flux?",
       "magnetic_flux", 0.4 * 0.05 * std::cos(30 * deg)},
      {"A loop of area 0.05 m^2 sits in a 0.4 T field; the normal to the loop makes 30° with the "
       "field. What is the magnetic flux?",
       "magnetic_flux", 0.4 * 0.05 * std::cos(30 * deg)},
      {"The normal to a coil of area 0.05 m^2 is at 30° to a 0.4 T field. What is the flux?",
       "magnetic_flux", 0.4 * 0.05 * std::cos(30 * deg)},
      {"A loop of area 0.02 m^2 is tilted until its axis makes 60° with a 0.5 T field. What is "
       "the flux?",
       "magnetic_flux", 0.5 * 0.02 * std::cos(60 * deg)},
      {"A 0.5 T field is directed at 60° to the normal of a 0.02 m^2 loop. What is the flux?",
       "magnetic_flux", 0.5 * 0.02 * std::cos(60 * deg)},
      {"The angle between the normal of a 0.05 m^2 coil and a 0.4 T field is 30°. What is the "
       "flux?",
       "magnetic_flux", 0.4 * 0.05 * std::cos(30 * deg)},
      // the formula's own angle written as its symbol
      {"B = 0.4 T, A = 0.05 m^2, theta = 30°. What is the flux?", "magnetic_flux",
       0.4 * 0.05 * std::cos(30 * deg)},
      // a wire's or a velocity's angle to the field is the one their forces take
      {"A wire 0.5 m long carrying 3 A makes an angle of 30° with a 0.2 T field. What force acts "
       "on it?",
       "force_on_current_wire", 0.2 * 3 * 0.5 * std::sin(30 * deg)},
      {"A proton moves at 2e6 m/s and its velocity makes 30° with a 0.5 T field. What force acts "
       "on it?",
       "magnetic_force_on_charge", e * 2e6 * 0.5 * std::sin(30 * deg)},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
