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

double deg(double d) { return d * std::numbers::pi / 180.0; }

TEST(AskAngleReference, AnAngleFromTheVerticalIsNotASlopeOrALaunchAngle) {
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

TEST(AskAngleReference, AnAngleFromTheVerticalIsNotTheAngleToTheMotionLeverOrField) {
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

TEST(AskAngleReference, AnAngleToTheSurfaceIsNotAnAngleFromTheNormal) {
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

TEST(AskAngleReference, AnglesFromTheLineTheFormulaTakesStillRead) {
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
