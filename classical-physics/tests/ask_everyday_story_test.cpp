// One-step questions told as small stories: a load lifted or a body that
// falls, the grip of tyres on a level bend, a request written after its data,
// a slope where a block is about to slip, a body braking to rest, events
// counted per minute, and prices and years told beside the data. Each class
// has the questions it answers and near ones it must not answer, because a
// formula would give them a wrong number.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// The work of a lift told in the request is m g h; gravity does m g h on a
// body that only goes down, and the negative of it on one that goes up.
TEST(AskEverydayStory, WorkOfALiftAndOfGravityOnAFall) {
  const std::vector<Case> cases = {
      {"How much work is done in lifting a 12 kg suitcase onto a rack 1.8 m high?",
       "gravitational_potential_energy", 12 * g0 * 1.8},
      {"How much work does a crane do hoisting a 450 kg beam through 20 m?",
       "gravitational_potential_energy", 450 * g0 * 20},
      {"Find the work needed to raise a 3 kg bucket through 4 m.", "gravitational_potential_energy",
       3 * g0 * 4},
      {"What work is done raising a 70 kg climber 500 m? Take g = 9.8 m/s^2.",
       "gravitational_potential_energy", 70 * 9.8 * 500},
      {"How much work must a student do to lift a 2.5 kg bag of books 80 cm?",
       "gravitational_potential_energy", 2.5 * g0 * 0.8},
      {"A weightlifter raises a 100 kg barbell through 2 m. How much work does she do?",
       "gravitational_potential_energy", 100 * g0 * 2},
      {"A crane lifts a 500 kg beam 12 m. How much work does the crane do?",
       "gravitational_potential_energy", 500 * g0 * 12},
      {"A 70 kg hiker climbs a hill 300 m high. How much work does she do?",
       "gravitational_potential_energy", 70 * g0 * 300},
      // carried up: a lift
      {"A student carries her 8 kg bag up a flight of stairs 4 m high. How much work does she "
       "do against gravity?",
       "gravitational_potential_energy", 8 * g0 * 4},
      // the work of a stated force along the lift is F d
      {"A box is raised 3 m by a rope with a tension of 60 N. How much work does the tension do?",
       "work_done", 180.0},
      {"A 0.5 kg apple falls 3 m from a tree. How much work does gravity do on it?",
       "gravitational_potential_energy", 0.5 * g0 * 3},
      {"Find the work done by gravity on an 80 kg diver who drops 10 m.",
       "gravitational_potential_energy", 80 * g0 * 10},
      {"A 1.2 tonne boulder descends 40 m vertically in a landslide. What work does its weight "
       "do? Use g = 9.81 m/s^2.",
       "gravitational_potential_energy", 1200 * 9.81 * 40},
  };
  expect_answered(cases);
  expect_declined({
      // gravity's work on a body that rises is negative
      "A 2 kg box is lifted 3 m. How much work does gravity do on it?",
      "A 2 kg ball is thrown up 5 m and falls back. How much work does gravity do on it?",
      // the work against gravity on the way down is negative
      "A 2 kg ball falls 5 m. How much work is done against gravity?",
      // a load let down: the work done on it is negative
      "A 600 kg lift descends 40 m. How much work does the motor do?",
      "A 70 kg hiker climbs down 300 m. How much work does she do?",
      // the net work on a lifted load is not its lift's
      "A 5 kg box is lifted 2 m. What is the net work done on it?",
      // no height
      "How much work is done lifting a 5 kg box?",
      "A crane lifts a 500 kg beam. It then swings it 12 m sideways. How much work does it do?",
      // moved along the level: the distance is no height
      "A 5 kg box is carried 2 m horizontally. How much work is done against gravity?",
      "How much work is done lifting a 20 kg box and carrying it 10 m across the room?",
      "How much work is done lifting a 20 kg box onto a trolley and pushing it 10 m?",
      "A waiter carries a 2 kg tray 8 m to a table. How much work does he do against gravity?",
      "A man walks 50 m holding a 10 kg bag. How much work does he do against gravity?",
      // g on the Moon is not stated
      "How much work is done lifting a 5 kg box through 2 m on the Moon?",
      // along a slope, not straight down
      "A 2 kg box slides 3 m down a ramp. How much work does gravity do on it?",
      // a lift of something that is no height
      "How much work is done raising the temperature of 2 kg of water by 10 K?",
  });
}

// On a level circle at a steady speed, friction (the grip) or a horizontal
// string's tension is the only force towards the centre: m v^2 / r.
TEST(AskEverydayStory, FrictionOnALevelBendIsTheCentripetalForce) {
  const std::vector<Case> cases = {
      {"A 1500 kg car drives round a flat bend of radius 80 m at 20 m/s. What friction force "
       "keeps it on the road?",
       "centripetal_force", 1500.0 * 400 / 80},
      {"A cyclist of total mass 90 kg turns a corner of radius 12 m at 6 m/s. How much grip must "
       "the tyres provide?",
       "centripetal_force", 90.0 * 36 / 12},
      {"What sideways frictional force acts on a 60 kg runner rounding a curve of radius 20 m at "
       "5 m/s?",
       "centripetal_force", 60.0 * 25 / 20},
      {"A van of mass 2 t takes a level bend of radius 100 m at 72 km/h. Calculate the friction "
       "force the road must supply.",
       "centripetal_force", 2000.0 * 400 / 100},
      {"How much friction is needed to keep a 1000 kg car on a flat curve of radius 40 m at "
       "12 m/s?",
       "centripetal_force", 1000.0 * 144 / 40},
      {"A 0.1 kg coin sits 0.15 m from the centre of a turntable, moving at 0.5 m/s. What "
       "friction force keeps it in place?",
       "centripetal_force", 0.1 * 0.25 / 0.15},
      {"A 0.3 kg puck tied to a string slides in a horizontal circle of radius 0.6 m at 2 m/s on "
       "frictionless ice. Find the tension in the string.",
       "centripetal_force", 0.3 * 4 / 0.6},
  };
  expect_answered(cases);
  expect_declined({
      // gravity acts along the radius too
      "A 0.3 kg ball on a string moves in a vertical circle of radius 0.6 m at 4 m/s. Find the "
      "tension in the string at the bottom.",
      "A 900 kg car goes over a hump-backed bridge of radius 30 m at 12 m/s. What is the normal "
      "force at the top?",
      // the normal force of a banked road pushes inwards as well
      "A 1500 kg car rounds a banked bend of radius 80 m at 20 m/s. What friction force acts on "
      "it?",
      // a coefficient names friction mu N, and no speed is stated
      "A 1500 kg car rounds a flat bend of radius 80 m. The coefficient of friction is 0.7. What "
      "friction force keeps it on the road?",
      // the limiting friction is mu N, whatever the speed
      "A 1200 kg car takes a bend of radius 50 m at 54 km/h. What is the limiting friction?",
      // braking or speeding up: friction also acts along the path
      "A 1200 kg car takes a flat bend of radius 50 m at 54 km/h while braking. What friction "
      "force acts on it?",
      "A 1200 kg car speeds up round a bend of radius 50 m at 54 km/h. What friction force acts?",
      // no radius
      "A 1500 kg car takes a bend at 20 m/s. What friction force keeps it on the road?",
      // sliding or skidding: friction acts against the motion
      "A 1500 kg car skids round a bend of radius 80 m at 20 m/s. What friction force acts on it?",
      "A block of mass 2 kg slides in a circle of radius 2 m at 3 m/s on a rough floor. What is "
      "the friction force on it?",
  });
}

// The request written after its data ("... is what?", "..., which is how
// big?"), with a note after it; and a body that bounces, vibrates or beats at
// a frequency, which is an oscillation, not a rebound.
TEST(AskEverydayStory, RequestWrittenLastAndRepeatedMotion) {
  const std::vector<Case> cases = {
      {"The kinetic energy of a 4 kg trolley moving at 3 m/s is what? Ignore friction.",
       "kinetic_energy", 18.0},
      {"The current through a 6 ohm heater on a 12 V supply, which is how big?", "ohms_law", 2.0},
      {"A 4 ohm resistor carries 3 A. The voltage across it is how much?", "ohms_law", 12.0},
      {"The period of a simple pendulum 0.5 m long is how large?", "pendulum_period",
       2 * std::numbers::pi * std::sqrt(0.5 / g0)},
      {"The momentum of a 1200 kg car at 15 m/s is what? Take the road as level.", "momentum",
       18000.0},
      {"A child bounces on a trampoline at 0.8 Hz. Find the period.", "frequency_period", 1.25},
      {"A ball bounces up and down at 2.5 Hz. What is the period of the bouncing?",
       "frequency_period", 0.4},
      {"A drum skin vibrates at 250 Hz. What is its period?", "frequency_period", 0.004},
      {"A hummingbird's wings beat at 50 Hz. Their period is?", "frequency_period", 0.02},
  };
  expect_answered(cases);
  expect_declined({
      // no values
      "The field strength near a point charge is what? Treat it as a point charge.",
      "The kinetic energy of a 4 kg trolley is what?",
      // a rebound: which speed is before and which after is not read
      "A 0.2 kg ball bounces off a wall at 5 m/s. What is its change in momentum?",
  });
}

// A block about to slip, or sliding at a steady speed, does not accelerate:
// tan(theta) = mu.
TEST(AskEverydayStory, SlopeWhereABlockIsAboutToSlip) {
  const std::vector<Case> cases = {
      {"A crate on a tilting ramp has a coefficient of static friction of 0.5. At what angle does "
       "it start to slide?",
       "incline_acceleration", std::atan(0.5)},
      {"At what angle will a book begin to slide off a tilted board if the coefficient of "
       "friction is 0.4?",
       "incline_acceleration", std::atan(0.4)},
      {"A skier glides down a slope with constant velocity; the coefficient of kinetic friction "
       "is 0.08. Find the angle of the slope.",
       "incline_acceleration", std::atan(0.08)},
      {"What incline angle makes a block on the verge of slipping when the coefficient of static "
       "friction is 0.6?",
       "incline_acceleration", std::atan(0.6)},
  };
  expect_answered(cases);
  expect_declined({
      // no coefficient
      "At what angle of incline does a block just begin to slip?",
      // pushed up: a force besides gravity and friction
      "A box is pushed up a ramp at constant speed; the coefficient of friction is 0.3. What is "
      "the angle of the ramp?",
  });
}

// A body that brakes until it stops has its acceleration against its motion,
// wherever the braking words stand.
TEST(AskEverydayStory, BrakingToRest) {
  const std::vector<Case> cases = {
      {"Find the stopping distance of a car braking from 25 m/s at 5 m/s^2.",
       "constant_acceleration_speed_distance", 62.5},
      {"A skateboarder moving at 6 m/s brakes to a stop with an acceleration of 1.5 m/s^2. How "
       "far does she roll?",
       "constant_acceleration_speed_distance", 12.0},
      {"How far does a lorry travel before it stops if it brakes from 72 km/h at 4 m/s^2?",
       "constant_acceleration_speed_distance", 50.0},
      {"A car moving at 15 m/s brakes and comes to rest; its braking acceleration is 3 m/s^2. How "
       "long does it take to stop?",
       "constant_acceleration_velocity", 5.0},
      {"A train braking at 0.5 m/s^2 comes to rest after 40 s. What was its speed when the "
       "brakes were applied?",
       "constant_acceleration_velocity", 20.0},
  };
  expect_answered(cases);
  expect_declined({
      // slows without stopping: the sign is still not read
      "A car slows from 20 m/s to 10 m/s at 2 m/s^2. How far does it travel?",
      // two stages
      "A car accelerates from rest at 2 m/s^2 for 5 s and then brakes to a stop. How far does it "
      "travel?",
      "A car at 20 m/s brakes to rest at 4 m/s^2 after speeding up at 1 m/s^2. How far does it "
      "go while braking?",
      // no speed
      "Find the stopping distance of a car braking at 5 m/s^2.",
  });
}

// A count of events in each minute or hour is a rate: the minute is no time
// any stated amount takes, and the count no coefficient. An amount done
// every minute keeps its minute.
TEST(AskEverydayStory, CountsPerMinuteAreNoTimes) {
  expect_answered({
      {"A pump raises 200 kg of water through 15 m every minute. What is its useful power?",
       "lifting_power", 200 * g0 * 15 / 60},
  });
  expect_declined({
      "Twelve buses leave per hour on a 30 km route. What is their speed?",
      "30 trains pass every hour along a 5 km track. How fast do they go?",
      "5 lorries cross the 400 m bridge each minute. What is their speed?",
      "Forty people walk along a 20 m corridor per minute. What is their speed?",
      "Ten cars pass each minute on a 2 km road. What is their speed?",
  });
}

// A price and a year told beside the data are no values; "pounds" after a
// price is money.
TEST(AskEverydayStory, PricesAndYearsBesideTheData) {
  const std::vector<Case> cases = {
      {"A lamp bought for 12 pounds in 2021 draws 0.25 A from a 230 V supply. What is its "
       "resistance?",
       "ohms_law", 920.0},
      {"My kettle cost 30 pounds in 2018 and draws 10 A from the 230 V mains. Find its "
       "resistance.",
       "ohms_law", 23.0},
      {"A fan, bought in 2015 for 40 dollars, takes 0.5 A from a 120 V outlet. What is its "
       "resistance?",
       "ohms_law", 240.0},
      {"The heater cost 45 pounds in 2020 but draws 8 A at 240 V. What power does it use?",
       "electrical_power", 1920.0},
      // a price written with a thousands comma
      {"A 1500 kg car that cost $4,500 moves at 20 m/s. What is its kinetic energy?", "kinetic_energy", 300000.0},
      {"A 1500 kg car that cost 4,500 dollars moves at 20 m/s. What is its kinetic energy?", "kinetic_energy",
       300000.0},
      {"A 1500 kg car that cost 4,500 pounds moves at 20 m/s. What is its kinetic energy?", "kinetic_energy",
       300000.0},
  };
  expect_answered(cases);
  expect_declined({
      // nothing but a price and a year
      "A toaster cost 25 pounds in 2019. What is its resistance?",
      // a weight in pounds is never a price
      "A 25 pound weight is lifted 2 m. How much work is done against gravity?",
  });
}

}  // namespace
}  // namespace torven::reader
