// Motion of one body at one speed does not answer a question about two bodies
// that each move ("towards each other", "in opposite directions", "side by
// side", "one laps the other"): the gap between them changes at both speeds
// together, or not at all. Nor does a speed through the air or the water
// tell the speed over the ground while a wind or a current acts. Near
// questions of one body in still air keep their answers.

#include <gtest/gtest.h>

#include <numbers>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskTwoMovers, GapBetweenTwoMovingBodiesDeclined) {
  expect_declined({
      "Two cars, 1 km apart, drive towards each other at 25 m/s each. How long until they meet?",
      "Two trains start 10 km apart on the same track and head towards each other at 20 m/s each. "
      "After how long do they meet?",
      "Two asteroids 1 million km apart head straight towards each other at 5 km/s each. Ignoring "
      "gravity, how long until they collide?",
      "Two people 680 m apart shout at each other at the same moment. The speed of sound is 340 "
      "m/s. After how long do the two shouts pass each other?",
      "Two cars leave the same town at the same time in opposite directions, each at 20 m/s. How "
      "far apart are they after 1 hour?",
      "Two ships sail away from a port in opposite directions at 10 m/s each. After how long are "
      "they 36 km apart?",
      "Two runners start together and run in opposite directions round a 400 m track, each at "
      "5 m/s. After how long do they meet?",
      "Two cars start 100 km apart and drive towards each other at equal speeds. They meet after "
      "1 hour. What is the speed of each car?",
      "Two cyclists ride side by side at 8 m/s. How far apart are they after 5 minutes?",
      "Two hikers walk side by side at 1.5 m/s for 20 minutes. How far apart are they at the end?",
      "Two trolleys start from rest together and accelerate apart at 0.5 m/s^2 each. How far "
      "apart are they after 4 s?",
      "Two satellites share the same circular orbit at 7.7 km/s, one 100 km behind the other. How "
      "long does the rear one take to reach the front one?",
      "Two cars go round a circular track of radius 100 m side by side at 20 m/s. How long until "
      "one laps the other?",
      "Two boats 3 km apart move away from each other at 4 m/s each. How far apart are they after "
      "10 minutes?",
  });
  expect_answered({
      {"A car drives at 25 m/s. How long does it take to cover 1 km?", "uniform_motion", 40.0},
      {"Two hikers walk together at 1.5 m/s for 20 minutes. How far does each walk?",
       "uniform_motion", 1800.0},
      {"Two towns are 100 km apart. A car drives from one to the other at 25 m/s. How long does "
       "it take?",
       "uniform_motion", 4000.0},
      {"A cyclist rides round a circular track of radius 40 m at 4 m/s. How long does one lap "
       "take?",
       "circular_speed_period", 2.0 * std::numbers::pi * 40.0 / 4.0},
      {"A trolley starts from rest and accelerates at 0.5 m/s^2. How far does it go in 4 s?",
       "constant_acceleration_displacement", 4.0},
  });
}

TEST(AskTwoMovers, SpeedThroughMovingAirOrWaterDeclined) {
  expect_declined({
      "A plane with an airspeed of 250 m/s flies 600 km against the wind. How long does the "
      "flight take?",
      "A plane with an airspeed of 200 m/s flies 720 km with a tailwind. How long does the flight "
      "take?",
      "A glider's airspeed is 20 m/s. How long does it take to cover 10 km over the ground in a "
      "headwind?",
      "A drone with an airspeed of 15 m/s flies 2 km downwind. How long does the trip take?",
      "A boat's speed through the water is 6 m/s. How far upstream does it get in 10 minutes?",
      "A ferry's speed through the water is 5 m/s. How long does it take to travel 3 km down the "
      "river?",
      "A swimmer swims at 1.5 m/s against the current. How far does she get in 2 minutes?",
      "The speed of sound in still air is 340 m/s. A wind is blowing. How long does a shout take "
      "to travel 680 m downwind?",
      "An aircraft's airspeed indicator reads 120 m/s. How far over the ground does it fly in 30 "
      "minutes?",
  });
  expect_answered({
      {"A plane flies at 250 m/s in still air. How long does it take to fly 600 km?",
       "uniform_motion", 2400.0},
      {"A boat moves at 6 m/s on a calm lake. How far does it go in 10 minutes?", "uniform_motion",
       3600.0},
      // the speed over the ground worked out from the ground covered
      {"A plane flies 600 km against the wind in 2 hours. What is its average speed?",
       "average_speed", 600000.0 / 7200.0},
      {"The speed of sound in air is 340 m/s. How long does a shout take to travel 680 m?",
       "uniform_motion", 2.0},
  });
}

}  // namespace
}  // namespace torven::reader
