// The line an angle is measured from. A slope, a bank and a launch are taken
// from the horizontal, a ray and a field through an area from the normal: an
// angle stated from the vertical, or from the surface, is another angle, and
// the question is declined rather than read as the one the formula takes.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// Converts degrees to radians, because std::sin, std::cos and std::tan take radians; deg(30.0) is
// pi/6, about 0.5236, so std::cos(deg(30.0)) is about 0.866.
double deg(double d) { return d * std::numbers::pi / 180.0; }

// A slope, a bank and a launch formula take the angle from the horizontal, so an angle from the
// vertical is its complement. In the first case, 30° from the vertical is a 60° slope: the normal
// force is 2·g0·cos 60°, half of 2·g0·cos 30°, about 0.577 of the value that reading 30° would
// give.
TEST(AskAngleReference, AnAngleFromTheVerticalIsNotASlopeOrALaunchAngle) {
  // Every string here must be declined. For the banked road, 70° to the vertical is a 20° bank.
  // tan 70° is about 2.75 and tan 20° is about 0.36, so reading the stated angle would make
  // sqrt(r·g0·tan θ) about 2.75 times too large.
  expect_declined({
      "A block sits on a slope inclined at 30° from the vertical. Its mass is 2 kg. What is the "
      "normal force?",
      "A block rests on a slope inclined at 60° to the vertical. Its mass is 4 kg. What is the "
      "component of its weight down the slope?",
      "A box of mass 6 kg rests on a ramp at 25° to the vertical. What is the normal force on it?",
      "A 3 kg block slides down a frictionless ramp making 50° with the vertical. What is its "
      "acceleration?",
      "A skier of 70 kg stands on a hill at 65° to the vertical. What is the normal force?",
      "A projectile is fired at 40 m/s at 30° to the vertical. What is its maximum height?",
      "A ball is kicked at 25 m/s at 70° from the vertical on flat ground. What is its time of "
      "flight?",
      // right only because sin 2θ is the same for both angles: still not read
      "A projectile is launched at 30 m/s at 20° to the vertical on level ground. What is its "
      "range?",
      "A cannon fires a shell at 100 m/s at 40 degrees from the vertical. How far away does it "
      "land on level ground?",
      "A road is banked at 70° to the vertical. What is the design speed on a bend of radius 50 m?",
  });
}

// Work, torque and the force on a wire or charge take the angle between the force and the motion,
// the lever or the field. A rope at 30° to the vertical over level snow is 60° to the motion:
// 50·20·cos 60° = 500 J, where reading 30° would give about 866 J.
TEST(AskAngleReference, AnAngleFromTheVerticalIsNotTheAngleToTheMotionLeverOrField) {
  // Both references appear here: an angle from the vertical beside a horizontal field, and an
  // angle from the horizontal beside a vertical field. In each case the stated angle is measured
  // from a line at right angles to the field, so sin of it is not the sin the formula takes.
  expect_declined({
      "A sled is pulled 20 m along level snow by a rope at 30° to the vertical with a tension of "
      "50 N. How much work is done?",
      "A force of 50 N is applied at 30° to the vertical to a 0.3 m spanner held horizontal. What "
      "is the torque?",
      "A wire carrying 3 A lies at 30° to the vertical in a horizontal field of 0.2 T. 0.5 m of "
      "wire is in the field. What is the force on it?",
      "A wire carrying 2 A lies at 30° to the horizontal in a vertical field of 0.5 T. 0.4 m of "
      "wire is in the field. What is the force on it?",
      "An electron moves at 3e6 m/s at 20° to the horizontal through a vertical field of 0.1 T. "
      "What force acts on it?",
  });
}

// Snell's law and flux take their angles from the normal. In the first case, 40° to the surface is
// 50° from the normal, giving asin(sin 50°/1.33), about 35.2°. Reading 40° would give about 28.9°.
// For the coils, 30° to the surface is 60° from the normal: 0.006·cos 60° = 0.003 Wb, not about
// 0.0052 Wb.
TEST(AskAngleReference, AnAngleToTheSurfaceIsNotAnAngleFromTheNormal) {
  // The third case works backwards from a refracted ray at 70° to the surface, which is 20° from
  // the normal. It is declined like the forward cases, so the reference is checked whichever angle
  // the question asks for.
  expect_declined({
      "A ray of light strikes the surface of water (n = 1.33) at an angle of 40° to the surface "
      "from air. What is the angle of refraction?",
      "A ray enters still water (n = 1.33) from air at 30° to the vertical. What is the angle of "
      "refraction?",
      "Light goes from air into glass of index 1.5. The refracted ray makes 70° with the surface. "
      "What is the angle of incidence?",
      "A 0.3 T field makes 30° with the surface of a 0.02 m^2 coil. What is the flux?",
      "A 0.3 T field is at 30° to the surface of a 0.02 m^2 coil. What is the flux?",
      "A 0.3 T field is at 30 degrees to the plane of a 0.02 m^2 coil. What is the flux?",
  });
}

// The complement of an angle to a normal is the angle to the lever, the field or the
// motion: sin and cos swap, and the formulas take no such angle.
TEST(AskAngleReference, AnAngleFromTheNormalIsNotTheAngleToTheLeverFieldOrMotion) {
  // The door case shows the size of the swap. A force at 30° to the door's normal is 60° to the
  // door, so the torque is 40·0.8·sin 60°, about 27.7 N·m, where sin 30° would give 16 N·m. The
  // short forms ("30° off normal", "the floor's normal") must decline too. Below, "makes 40° with
  // the spanner" is answered while "40° with the normal to the spanner" above is not, so the words
  // naming the reference decide the outcome.
  expect_declined({
      "A force of 40 N pushes on a door 0.8 m from its hinges, at 30° to the normal of the door. "
      "What torque does it produce?",
      "A 60 N force acts at the end of a 0.3 m wrench at 25° from the normal. What is the torque?",
      "A spanner 25 cm long is turned by a 50 N force that makes 40° with the normal to the "
      "spanner. What is the torque?",
      "A gate is pushed 1.2 m from its hinge with a force of 30 N directed 35 degrees off the "
      "normal. What torque acts on the gate?",
      "A 0.4 m wire carrying 5 A is at 60° to the normal to a 0.2 T field. What force acts on it?",
      "A 0.4 m wire carrying 5 A lies at an angle of 60° to a line normal to a 0.2 T field. What "
      "is the force?",
      "A straight conductor 20 cm long carrying 6 A is inclined at 45° to the normal of a 0.5 T "
      "field. What force does it feel?",
      "An electron moves at 2e6 m/s at 30° to the normal to a 0.1 T magnetic field. What force "
      "acts on it?",
      "A proton travels at 4e5 m/s at an angle of 20° to the normal to a 0.3 T magnetic field. "
      "What force acts on the proton?",
      "A rope pulls a box 8 m across the floor with 40 N at 20° to the normal of the floor. How "
      "much work is done?",
      "A force of 25 N at 50° from the normal to the ground drags a sledge 12 m. How much work "
      "does it do?",
      "A lawnmower is pushed 20 m with a force of 60 N along its handle, which makes 40° with the "
      "normal to the lawn. How much work is done?",
      "A force of 40 N pushes on a door 0.8 m from its hinges at 30° to the door's normal. What "
      "torque does it produce?",
      "A 0.4 m wire carrying 5 A makes an angle of 60° with the field's normal. The field is "
      "0.2 T. What force acts on it?",
      "A force of 40 N acts 0.8 m from a pivot, 30° off normal. What is the torque?",
      "A box is dragged 8 m with 40 N at 20° from the floor's normal. How much work is done?",
  });
  // Refraction and flux measure their angles from the normal.
  expect_answered({
      {"A ray of light goes from water (n = 1.33) into air at 30° to the normal. What is the "
       "angle of refraction?",
       "snell_law", std::asin(1.33 * 0.5)},
      {"Light meets a glass-air surface at 45° from the normal. Glass has refractive index 1.4. "
       "What is the angle of refraction in air?",
       "snell_law", std::asin(1.4 * std::sin(deg(45.0)))},
      {"A ray of light enters glass of refractive index 1.5 from air at 40° to the surface's "
       "normal. What is the angle of refraction?",
       "snell_law", std::asin(std::sin(deg(40.0)) / 1.5)},
      {"A flat coil of area 0.1 m^2 makes 30° with the normal to a 0.4 T field. What flux passes "
       "through it?",
       "magnetic_flux", 0.04 * std::cos(deg(30.0))},
      {"A spanner 25 cm long is turned by a 50 N force that makes 40° with the spanner. What is "
       "the torque?",
       "torque", 12.5 * std::sin(deg(40.0))},
      {"A force of 25 N at 50° to the horizontal drags a sledge 12 m. How much work does it do?",
       "work_done_at_angle", 300.0 * std::cos(deg(50.0))},
      {"A proton moves at 3e5 m/s perpendicular to a 0.2 T field. What is the force on it?",
       "magnetic_force_on_charge", 1.602176634e-19 * 3e5 * 0.2},
  }, 1e-6);
}

// "30° north of east" is measured from east: it is the angle to the other
// direction only when that one points east. Elsewhere the formula's angle is
// another one (60° to a field pointing north), and the question is declined.
TEST(AskAngleReference, ACompassBearingIsTheAngleOnlyToItsOwnReference) {
  // In the first case the proton moves 30° north of east through a field pointing north, so it is
  // 60° to the field and the force is q·v·B·sin 60°, not sin 30°. For the box moving due west, the
  // angle is 150°: cos 150° is about −0.866, so the work is about −43.3 J, not +43.3 J.
  expect_declined({
      "A proton moves horizontally at 2 x 10^6 m/s in the direction 30 degrees north of east. A "
      "horizontal magnetic field of 0.5 T points north. What is the magnetic force on it?",
      "An electron moves at 3 x 10^6 m/s in the direction 30° E of N in a magnetic field of 0.2 T "
      "pointing east. What is the magnetic force on it?",
      "A proton moves 30 degrees west of north at 2 x 10^6 m/s in a horizontal 0.5 T field pointing "
      "due east. What magnetic force acts on it?",
      "A proton moves 40 degrees south of east at 1 x 10^6 m/s in a horizontal 0.3 T field pointing "
      "due south. What is the magnetic force on it?",
      "A straight wire runs 20 degrees east of north and carries 3 A in a horizontal 0.2 T field "
      "pointing east. What is the force on 0.5 m of the wire?",
      "A wire runs 25° N of E and carries 4 A in a horizontal 0.1 T field pointing north. What is "
      "the force on 2 m of it?",
      "A 10 N force directed 30 degrees north of east acts on a box that moves 5 m due north. How "
      "much work does the force do?",
      "The wind pushes a sailboat with a force of 200 N directed 20 degrees east-of-north while the "
      "boat moves 100 m due east. How much work does the wind do?",
      "A boat is pulled 30 m due east by a rope tension of 400 N directed 35 degrees east of south. "
      "How much work does the rope do?",
      // the other way along the reference: 150°, not 30°
      "A 10 N force directed 30 degrees north of east acts on a box that moves 5 m due west. How "
      "much work does the force do?",
      // the other direction not told
      "A 10 N force directed 30 degrees north of east moves a box 5 m. How much work does it do?",
      // a bearing is measured from north
      "A 10 N force on a bearing of 060° moves a box 5 m due east. How much work does it do?",
      "A 10 N force at 30° to the north moves a box 5 m due east. How much work does it do?",
  });
  // Each of these has its motion or field along the bearing's own reference. A force 30° north of
  // east on a box moving due east does 10·5·cos 30°, about 43.3 J. In the last case the field is
  // 30° east of north and the proton moves due north, and the trailing 0.5 in the expected value
  // is sin 30°.
  expect_answered({
      {"A 10 N force directed 30 degrees north of east acts on a box that moves 5 m due east. How "
       "much work does the force do?",
       "work_done_at_angle", 50.0 * std::cos(deg(30.0))},
      {"A rope pulls a barge with 500 N at 30 degrees west of north while the barge moves 20 m due "
       "north. How much work does the rope do?",
       "work_done_at_angle", 10000.0 * std::cos(deg(30.0))},
      {"A boat is pulled 30 m due south by a rope tension of 400 N directed 35 degrees east of "
       "south. How much work does the rope do?",
       "work_done_at_angle", 12000.0 * std::cos(deg(35.0))},
      {"A wire runs 25 degrees north of east and carries 4 A in a horizontal 0.1 T field pointing "
       "east. What is the force on 2 m of it?",
       "force_on_current_wire", 0.8 * std::sin(deg(25.0))},
      {"A 10 N force at 30° to the north moves a box 5 m due north. How much work does it do?",
       "work_done_at_angle", 50.0 * std::cos(deg(30.0))},
      {"A proton moves due north at 2 x 10^6 m/s in a horizontal 0.5 T field that points 30 "
       "degrees east of north. What magnetic force acts on it?",
       "magnetic_force_on_charge", 1.602176634e-19 * 2e6 * 0.5 * 0.5},
  }, 1e-6);
}

// A launch below the horizontal ("an angle of depression", "25° downward from
// the horizontal", "at 30° down") first falls: it has no rise, and its range
// and time of flight need the height it starts from.
TEST(AskAngleReference, ALaunchBelowTheHorizontalIsNoElevation) {
  // A downward launch starts with its vertical velocity pointing down, so v²·sin²θ/(2·g0) would
  // report a rise that never happens. For 10 m/s at 30°, that is 25/(2·g0) metres. None of these
  // cases gives the release height, which the range and the time of flight of a downward throw
  // need.
  expect_declined({
      "A stone is thrown at 10 m/s at an angle of depression of 30 degrees from the top of a "
      "tower. How high above the point of release does it rise?",
      "A stone is thrown at 15 m/s at an angle of 25 degrees downward from the horizontal. What "
      "maximum height above the throwing point does it reach?",
      "What is the time of flight of a ball thrown at 20 m/s at an angle of depression of 30 "
      "degrees?",
      "A ball is thrown at 20 m/s at an angle of depression of 30 degrees. What is its horizontal "
      "range?",
      "A cannonball is fired at 50 m/s at an angle of depression of 20 degrees from a fort. How "
      "long is it in the air?",
      "A ball is thrown at 20 m/s at 30° down. What is its range?",
      "A dart is thrown downwards at 15° at 8 m/s. What is its time of flight?",
  });
}

// These controls keep the declines above from spreading to angles that are measured from the line
// the formula takes. The expected angles are in radians, as std::asin returns them.
TEST(AskAngleReference, AnglesFromTheLineTheFormulaTakesStillRead) {
  // Worked values: 400 is 20² in the range and height cases. The pulled box does 40·10·cos 60° =
  // 200 J exactly. The wire feels 0.5·2·0.4·sin 30° = 0.2 N. A field perpendicular to the coil's
  // surface lies along its normal, so the flux is 0.3·0.02·cos 0° = 0.006 Wb.
  expect_answered({
      {"A ball is thrown at 20 m/s at 35° above the horizontal. What is its range?",
       "projectile_range", 400.0 * std::sin(deg(70.0)) / g0},
      {"A ball is thrown at 20 m/s at an angle of 50 degrees to the horizontal. What is its "
       "maximum height?",
       "projectile_max_height", 400.0 * std::pow(std::sin(deg(50.0)), 2) / (2.0 * g0)},
      {"A block of 5 kg rests on a 30° incline. What is the normal force?", "incline_normal_force",
       5.0 * g0 * std::cos(deg(30.0))},
      {"A car rounds a curve of radius 80 m banked at 15°. What is the design speed?",
       "banked_curve_angle", std::sqrt(80.0 * g0 * std::tan(deg(15.0)))},
      {"A box is pulled 10 m across a floor by a force of 40 N at 60° to the horizontal. How much "
       "work is done?",
       "work_done_at_angle", 200.0},
      {"A 20 N force acts at 40° to a 0.5 m spanner. What is the torque?", "torque",
       10.0 * std::sin(deg(40.0))},
      {"A ray of light strikes the surface of water (n = 1.33) at an angle of 40° from the "
       "normal, coming from air. What is the angle of refraction?",
       "snell_law", std::asin(std::sin(deg(40.0)) / 1.33)},
      {"Light passes from air into glass of refractive index 1.5 at an angle of incidence of "
       "30 deg. What is the angle of refraction?",
       "snell_law", std::asin(0.5 / 1.5)},
      {"A 0.3 T field makes an angle of 30° with the normal to a 0.02 m^2 coil. What is the flux?",
       "magnetic_flux", 0.006 * std::cos(deg(30.0))},
      {"A 0.3 T field is perpendicular to the surface of a 0.02 m^2 coil. What is the flux?",
       "magnetic_flux", 0.006},
      {"A wire of length 0.4 m carries 2 A at 30° to a 0.5 T field. What is the force on it?",
       "force_on_current_wire", 0.2},
      {"A proton moves at 2e6 m/s at 30° to a 0.5 T field. What is the magnetic force on it?",
       "magnetic_force_on_charge", 1.602176634e-19 * 2e6 * 0.5 * 0.5},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
