// Three wordings where a formula's values are all stated but the setting changes
// how they are read: a source heading away (its speed counts negative, and a
// stage left open declines), a conductor that does not cross the field, a
// vehicle's acceleration next to a body that is dropped (both declined), while
// the plain setting still reads.

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader::ask_cases {
namespace {

TEST(AskDirectionGuard, SourceHeadingAwayIsNotReadAsApproaching) {
  // Read as receding: the source's speed counts negative.
  expect_answered({
      {"I stand still while my friend walks away at 2 m/s playing a 500 Hz note. The speed of "
       "sound is 340 m/s. What frequency do I hear?",
       "doppler_effect", 500.0 * 340 / (340 + 2)},
      {"A police car drives away at 30 m/s with its 700 Hz siren on. I stand still. The speed of "
       "sound is 340 m/s. What frequency do I hear?",
       "doppler_effect", 700.0 * 340 / (340 + 30)},
      {"I stand still as a car with a 400 Hz horn drives away at 20 m/s. The speed of sound is "
       "340 m/s. What frequency do I hear?",
       "doppler_effect", 400.0 * 340 / (340 + 20)},
      {"A cyclist rings a 600 Hz bell and rides away at 5 m/s while I stand still. The speed of "
       "sound is 340 m/s. What frequency do I hear?",
       "doppler_effect", 600.0 * 340 / (340 + 5)},
  });
  // These wordings leave it unclear which stage of the motion is meant ("drives past and away …
  // after it passes", "heads off down the line", "has passed and now travels"). They are declined
  // instead of being read with either sign.
  expect_declined({
      "I stand still as a car with a 400 Hz horn drives past and away at 20 m/s. The speed of "
      "sound is 340 m/s. What frequency do I hear after it passes?",
      "A train whistle of 800 Hz heads off down the line at 25 m/s. A stationary observer "
      "listens. The speed of sound is 340 m/s. What frequency does the observer hear?",
      "A stationary listener hears a 900 Hz siren on a fire engine that has passed and now "
      "travels at 15 m/s. What frequency does the listener hear?",
  });
  // An approaching source is still read, with its speed subtracted: 500·340/320 = 531.25 Hz. The
  // second case states no speed of sound, and its expected value uses 343 m/s.
  expect_answered({
      {"A train whistling at 500 Hz approaches me at 20 m/s. The speed of sound is 340 m/s. What "
       "frequency do I hear?",
       "doppler_effect", 500.0 * 340.0 / 320.0},
      {"A car horn of 400 Hz approaches a stationary observer at 25 m/s. What frequency does the "
       "observer hear?",
       "doppler_effect", 400.0 * 343.0 / 318.0},
  });
}

// An emf is expected only when the rod, its velocity and the field all cross one another. A field
// parallel to the velocity, the rails or the rod, a velocity along the rod, or a plane with only a
// horizontal field component is declined. So is a field whose direction is never stated.
TEST(AskDirectionGuard, MotionalEmfNeedsTheConductorToCrossTheField) {
  expect_declined({
      "A 0.5 m rod moves at 4 m/s in a 0.2 T magnetic field that is parallel to its velocity. "
      "What emf is induced?",
      "A conductor 0.5 m long moves at 4 m/s along the direction of a 0.2 T magnetic field. What "
      "emf is induced?",
      "A 0.2 m wire moves at 5 m/s perpendicular to itself through a 0.1 T field that is parallel "
      "to its motion. What emf is induced?",
      "A 0.5 m rod slides at 4 m/s on rails in a 0.2 T magnetic field that is parallel to the "
      "rails. What emf is induced?",
      "A 0.5 m rod moves at 4 m/s in a 0.2 T magnetic field; the field is parallel to the rod. "
      "What emf is induced?",
      "A 0.5 m rod moves at 4 m/s through a 0.2 T magnetic field; the rod is perpendicular to the "
      "field and its velocity is parallel to the rod. What emf is induced?",
      "An aircraft with a 40 m wingspan flies north at 200 m/s. The Earth's field there is 5e-5 "
      "T, horizontal and pointing north. What emf is induced across the wings?",
      "A plane flies horizontally at 250 m/s where the horizontal component of the Earth's "
      "magnetic field is 2e-5 T. Its wingspan is 30 m. What emf is induced between the wing "
      "tips?",
      // Nothing says which way the field points.
      "A 0.5 m rod moves at 4 m/s in a 0.2 T magnetic field. What emf is induced?",
      "A glider with a 15 m wingspan flies at 40 m/s through a 3e-5 T field. Find the emf "
      "between its wing tips.",
  });
  // Each expected value is B·L·v with lengths in metres. For example, 0.25 T × 0.40 m × 5 m/s =
  // 0.5 V, and the jet gives 5.0e-5 × 40 × 250 = 0.5 V because the vertical component is the one
  // named.
  expect_answered({
      {"A 0.5 m rod moves at 4 m/s perpendicular to a 0.2 T magnetic field. What emf is induced "
       "across its ends?",
       "motional_emf", 0.4},
      {"A wire 0.25 m long cuts through field lines of a 0.6 T field at 3 m/s. What emf is "
       "induced?",
       "motional_emf", 0.45},
      {"A 1.5 m metal bar slides along conducting rails at 2.0 m/s through a 0.8 T magnetic field "
       "perpendicular to the plane of the rails. Find the emf across the bar.",
       "motional_emf", 2.4},
      {"A metal rod 40 cm long slides at 5 m/s across a magnetic field of 0.25 T. What is the "
       "induced emf?",
       "motional_emf", 0.5},
      {"A jet with a wingspan of 40 m flies horizontally at 250 m/s where the vertical component "
       "of the Earth's magnetic field is 5.0e-5 T. What emf is induced between the wingtips?",
       "motional_emf", 0.5},
  });
}

// Each question pairs a vehicle's acceleration with a body that is dropped or falls. The
// acceleration belongs to the vehicle, so it is not taken as the falling body's, and the question
// is declined. This includes the lift, whose bolt falls inside it.
TEST(AskDirectionGuard, VehicleAccelerationIsNotAFallingBodys) {
  expect_declined({
      "A car accelerates from rest at 2 m/s^2 while a ball is dropped from a 20 m tower. How "
      "long does the ball take to fall?",
      "A truck accelerates at 1 m/s^2 while a stone is dropped from a 45 m cliff. How long does "
      "the stone take to fall?",
      "A car accelerates at 2 m/s^2 from rest. A passenger drops a coin from 1.2 m. How long "
      "does the coin take to reach the floor?",
      "A lift accelerates upward at 2 m/s^2. A bolt falls from its ceiling 2.5 m above the "
      "floor. How long does it take to hit the floor?",
      "A train accelerating at 0.5 m/s^2 passes a bridge as a boy drops a stone 12 m into the "
      "river. How long does the stone take to fall?",
      "A bus accelerates at 1.5 m/s^2 as a stone is dropped from a 30 m bridge. How long does "
      "the stone take to reach the water?",
      "A stone is dropped from a 15 m bridge just as a car below accelerates at 3 m/s^2. How far "
      "does the stone fall in 1 s?",
  });
  // Once the body is alone, each question reads. The ball takes √(2·20/g0) ≈ 2.02 s to fall. The
  // truck goes ½·1·5² = 12.5 m. The car covers 100 m when ½·2·t² = 100, that is in t = 10 s.
  expect_answered({
      {"A ball is dropped from a 20 m tower. How long does the ball take to fall?",
       "free_fall_distance", std::sqrt(2.0 * 20.0 / g0)},
      {"A truck accelerates at 1 m/s^2 from rest. How far does it go in 5 s?",
       "constant_acceleration_displacement", 12.5},
      {"A car accelerates from rest at 2 m/s^2. How long does it take to travel 100 m?",
       "constant_acceleration_displacement", 10.0},
  });
}

}  // namespace
}  // namespace torven::reader::ask_cases
