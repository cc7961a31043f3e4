// Sizes and signs of signed results: a quantity asked against the motion
// ("its deceleration", "the braking force") is the formula's signed result
// with its sign turned, answered only for a body that slows; a size asked
// explicitly is the result's size only where the formula says what its sign
// means; a value a wording states as going away, out or against is placed
// with the sign the formula's own convention gives it.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskAgainstMotion, TheDecelerationOfABodyThatSlows) {
  expect_answered({
      {"A tram slows steadily from 20 m/s to 8 m/s over 84 m. What is the size of its "
       "deceleration?",
       "constant_acceleration_speed_distance", 2.0},
      {"A goods train travelling at 72 km/h is brought to rest in 40 s. What is its "
       "deceleration?",
       "constant_acceleration_velocity", 0.5},
      {"A skateboarder slows from 6 m/s to 2 m/s in 2.5 s. Find her retardation.",
       "constant_acceleration_velocity", 1.6},
      {"How big is the deceleration of a bus that slows from 54 km/h to 18 km/h over 100 m?",
       "constant_acceleration_speed_distance", 1.0},
      {"A runner moving at 9 m/s comes to rest in 3 s. Calculate the magnitude of his "
       "deceleration.",
       "constant_acceleration_velocity", 3.0},
      // the braking force: the force against the motion
      {"A 1500 kg van slows from 30 m/s to 10 m/s in 5 s. What average braking force acts on it?",
       "average_force_momentum_change", 6000.0},
      {"An 85 kg skier comes to rest from 12 m/s in 3 s. What is the braking force on her?",
       "average_force_momentum_change", 340.0},
      // a stated braking acceleration is against the motion
      {"Work out the stopping distance of a cyclist braking from 8 m/s at 2 m/s^2.",
       "constant_acceleration_speed_distance", 16.0},
  });
  // Asked of its acceleration, a slowing body's result keeps its sign.
  expect_answered({
      {"A tram slows steadily from 20 m/s to 8 m/s over 84 m. What is its acceleration?",
       "constant_acceleration_speed_distance", -2.0},
  });
  expect_declined({
      // a body that speeds up has no deceleration, nor a braking force
      "A tram speeds up from 8 m/s to 20 m/s over 84 m. What is the size of its deceleration?",
      "A sprinter goes from 2 m/s to 8 m/s in 3 s. Find the deceleration.",
      "A 1500 kg van speeds up from 10 m/s to 30 m/s in 5 s. What average braking force acts on "
      "it?",
      // a value missing
      "A tram slows from 20 m/s to 8 m/s. What is its deceleration?",
      "A 1500 kg van slows from 30 m/s to 10 m/s. What average braking force acts on it?",
      // two stages: which one's deceleration
      "A car accelerates from rest to 20 m/s in 5 s, then brakes to rest in 4 s. What is its "
      "deceleration?",
      // velocities written with their signs: which way the motion goes is the question's
      "A car's velocity changes from -10 m/s to -20 m/s in 5 s. What is its deceleration?",
      // a force whose direction the wording does not give
      "A 1200 kg car brakes with a force of 6000 N. What is its deceleration?",
      // the size of a slowing body's acceleration is not read from a signed result
      "What is the magnitude of the acceleration of a bike that slows from 10 m/s to 4 m/s in "
      "3 s?",
  });
}

// Speeds in the Doppler formula count positive towards the other body: a
// source or a listener moving away has a negative one.
TEST(AskAgainstMotion, ASourceOrListenerMovingAway) {
  expect_answered({
      {"A car horn of 1000 Hz moves away from a stationary observer at 20 m/s. Speed of sound "
       "343 m/s. What frequency does the observer hear?",
       "doppler_effect", 1000.0 * 343 / (343 + 20)},
      {"An ambulance siren of 700 Hz recedes from a stationary pedestrian at 30 m/s. What "
       "frequency does the pedestrian hear?",
       "doppler_effect", 700.0 * 343 / (343 + 30)},
      {"A motorbike with a 450 Hz horn is moving away from a stationary listener at 15 m/s. Take "
       "the speed of sound as 340 m/s. Find the frequency the listener hears.",
       "doppler_effect", 450.0 * 340 / (340 + 15)},
      {"A cyclist rides directly away from a stationary siren of 600 Hz at 12 m/s. What "
       "frequency does she hear?",
       "doppler_effect", 600.0 * (343 - 12) / 343},
      {"A student walks away from a stationary loudspeaker emitting 1200 Hz at 4 m/s. What "
       "frequency does the student hear?",
       "doppler_effect", 1200.0 * (343 - 4) / 343},
      {"You drive at 20 m/s directly away from a stationary alarm sounding at 800 Hz. The speed "
       "of sound is 343 m/s. What frequency do you hear?",
       "doppler_effect", 800.0 * (343 - 20) / 343},
      // the approach keeps its positive speed
      {"You drive at 20 m/s directly towards a stationary alarm sounding at 800 Hz. What "
       "frequency do you hear?",
       "doppler_effect", 800.0 * (343 + 20) / 343},
  });
  expect_declined({
      // "away" of a distance says nothing of the motion
      "A car horn of 1000 Hz is 50 m away and moves at 20 m/s. What frequency does a stationary "
      "observer hear?",
      // approaching, then moving away: which stage
      "A siren of 900 Hz approaches a stationary listener at 30 m/s and then moves away. What "
      "frequency does she hear as it moves away?",
      // one body moves away, the other towards it or after it
      "A car horn of 1000 Hz moves away from an observer who walks towards it at 2 m/s. What "
      "frequency does the observer hear?",
      "A 500 Hz ambulance moves away at 30 m/s from a car that follows it at 20 m/s. What "
      "frequency does the driver hear?",
      // two speeds, one wording of one body moving away
      "A source of 500 Hz moves away at 20 m/s from an observer who moves away at 5 m/s. What "
      "frequency is heard?",
      // the listener's motion is not given
      "A 500 Hz source moves away from an observer at 20 m/s. What frequency does the observer "
      "hear?",
      // the source's own speed is no speed of its sound
      "A 400 Hz horn moves away from a stationary observer at 25 m/s. What is the wavelength of "
      "the sound?",
      "A 400 Hz horn approaches a stationary observer at 25 m/s. What is the wavelength of the "
      "sound?",
  });
}

}  // namespace
}  // namespace torven::reader
