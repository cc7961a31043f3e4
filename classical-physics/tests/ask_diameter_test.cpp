// A length given as a round body's width ("80 cm across", "20 m wide", "in
// diameter", "diameter 20 cm", "a 30 cm diameter wheel") is twice the radius
// that a moment of inertia, a sphere's field or its potential take. Such
// questions are declined; a radius stated as a radius, or a distance from a
// point charge, still answers, and a width that is no radius ("pushed 8 m
// across a floor", a bumper 1.2 m wide moving through a field) is still read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k = 8.9875517923e9;

TEST(AskDiameter, MomentOfInertiaTakesTheRadius) {
  expect_declined({
      "A flywheel in the form of a solid disc 80 cm across has a mass of 50 kg. What is its "
      "moment of inertia?",
      "A solid sphere of mass 2 kg and diameter 20 cm. What is its moment of inertia about a "
      "diameter?",
      "What is the moment of inertia of a uniform solid disc of mass 3 kg and diameter 40 cm about "
      "its central axis?",
      "What is the moment of inertia of a thin hoop of mass 2 kg and diameter 1 m about its "
      "central axis?",
      "A solid ball of mass 1 kg and diameter 30 cm spins about a diameter. What is its moment of "
      "inertia?",
      "A wheel, treated as a hoop of mass 3 kg, is 60 cm wide. What is its moment of inertia?",
      "A 0.5 kg solid disc 12 cm in diameter spins on its axle. What is its moment of inertia?",
      "A 30 cm diameter solid cylinder has a mass of 4 kg. What is its moment of inertia?",
  });
  expect_answered({
      {"What is the moment of inertia of a solid disc of mass 3 kg and radius 40 cm?",
       "moment_of_inertia", 0.5 * 3.0 * 0.4 * 0.4},
      {"Find the moment of inertia of a solid sphere of mass 5 kg and radius 10 cm about a "
       "diameter.",
       "moment_of_inertia", 0.4 * 5.0 * 0.1 * 0.1},
  });
}

TEST(AskDiameter, ChargedSphereTakesItsRadius) {
  expect_declined({
      "A charged sphere has a diameter of 10 cm and carries 5 nC. What is the electric potential "
      "at its surface?",
      "A conducting sphere of diameter 40 cm holds 6 µC. What is the electric field just outside "
      "its surface?",
      "A conducting sphere of diameter 40 cm holds 6 µC. What is the potential of the sphere?",
      "A metal sphere 20 cm across carries 4 nC. What is the electric field at its surface?",
      "A charged ball 8 cm wide holds 2 nC. What is the potential at its surface?",
      "Two small spheres, each 2 cm in diameter, carry 3 nC and 5 nC with their centres 10 cm "
      "apart. What is the force between them?",
  });
  expect_answered({
      {"A small sphere of radius 10 cm carries a charge of 4 nC. What is the potential at its "
       "surface?",
       "point_charge_potential", k * 4e-9 / 0.1},
      {"What is the electric field strength 20 cm from a point charge of 4 nC?",
       "point_charge_field", k * 4e-9 / (0.2 * 0.2)},
  });
}

// A round body's width, named or measured "from edge to edge", is its diameter too.
TEST(AskDiameter, AWidthNamedOrEdgeToEdgeIsTheDiameter) {
  expect_declined({
      "A hoop of width 50 cm and mass 1 kg. What is its moment of inertia about its centre?",
      "A flywheel is a uniform disc measuring 60 cm from edge to edge, mass 20 kg. What is its "
      "moment of inertia?",
      "A solid sphere of width 10 cm has a mass of 2 kg. What is its moment of inertia?",
      "A hoop whose width is 80 cm has a mass of 0.5 kg. What is its moment of inertia about its "
      "centre?",
      "A uniform disc with a width of 1.2 m and a mass of 40 kg spins about its axis. What is its "
      "moment of inertia?",
      "A thin hoop of mass 2 kg measures 50 cm from rim to rim. What is its moment of inertia?",
      "A solid disc 40 cm in width has a mass of 3 kg. What is its moment of inertia?",
      "A wheel of width 60 cm spins at 10 rad/s. What is the speed of a point on its rim?",
      "A charged sphere of width 20 cm carries 5 nC. What is the electric potential at its "
      "surface?",
  });
  expect_answered({
      {"A hoop of radius 25 cm and mass 1 kg. What is its moment of inertia about its centre?",
       "moment_of_inertia", 0.0625},
      {"A wheel of radius 30 cm spins at 10 rad/s. What is the speed of a point on its rim?",
       "angular_linear_speed", 3.0},
  });
}

// Nor is a width the distance from a wire or a source, or the length of a
// pendulum, a pipe or a solenoid.
TEST(AskDiameter, WidthIsNoOtherLength) {
  expect_declined({
      "A long wire of diameter 1 mm carries a current of 4 A. What is the magnetic field at its "
      "surface?",
      "A solenoid of diameter 3 cm has 400 turns and carries 1.5 A. What is the magnetic field "
      "inside?",
      "A pendulum bob of diameter 5 cm swings. What is its period?",
      "An organ pipe 5 cm in diameter is open at both ends. What is its fundamental frequency?",
      "A closed pipe is 3 cm wide. What is its fundamental frequency?",
      "A lamp radiates 100 W. What is the intensity on a sphere 4 m in diameter around it?",
  });
  expect_answered({
      {"A long straight wire carries 10 A. What is the magnetic field 5 cm from it?",
       "field_of_straight_wire", 2e-7 * 10.0 / 0.05},
      {"What is the period of a pendulum 1.5 m long?", "pendulum_period",
       2.0 * std::numbers::pi * std::sqrt(1.5 / 9.80665)},
      {"A pipe open at both ends is 0.85 m long. What is its fundamental frequency?",
       "open_pipe_harmonics", 343.0 / (2.0 * 0.85)},
  });
}

TEST(AskDiameter, WidthThatIsNoRadiusIsStillRead) {
  expect_answered({
      {"A box is pushed 8 m across a floor with a horizontal force of 40 N. How much work does "
       "the pushing force do?",
       "work_done", 320.0},
      {"A car's steel bumper is 1.2 m wide and it's going 90 km/h through a place where the "
       "vertical component of Earth's field is 4.5e-5 T. What emf is induced between the ends of "
       "the bumper?",
       "motional_emf", 4.5e-5 * 1.2 * 25.0},
  });
}

}  // namespace
}  // namespace torven::reader
