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

// dU = Q - W takes Q as heat added and W as work done by the gas: work done
// on the gas, and heat it gives out or loses, count negative.
TEST(AskAgainstMotion, WorkDoneOnAGasAndHeatItGivesOut) {
  expect_answered({
      {"300 J of work is done on a gas while it gives off 120 J of heat. What is the change in "
       "its internal energy?",
       "first_law_thermodynamics", 180.0},
      {"450 J of work is done on an ideal gas while it gives out 90 J of heat. Find the change in "
       "its internal energy.",
       "first_law_thermodynamics", 360.0},
      {"During a compression stroke 400 J of work is done on the gas and the gas gives off 45 J "
       "of heat to the cylinder walls. What is the change in the internal energy of the gas?",
       "first_law_thermodynamics", 355.0},
      {"Work of 1.2 kJ is done on the system, which gives off 0.5 kJ of heat. By how much does "
       "its internal energy change?",
       "first_law_thermodynamics", 700.0},
      {"A gas loses 60 J of heat while doing 150 J of work. What is the change in its internal "
       "energy?",
       "first_law_thermodynamics", -210.0},
      {"500 J of work is done on a gas and it absorbs 200 J of heat. What is the change in "
       "internal energy?",
       "first_law_thermodynamics", 700.0},
      {"Determine the change in internal energy of a system that takes in 900 J of heat while "
       "350 J of work is done on it.",
       "first_law_thermodynamics", 1250.0},
      // the heat given off said of a stated value inside the request: no size asked
      {"What is the change in internal energy of a gas that gives off 300 J of heat while doing "
       "100 J of work?",
       "first_law_thermodynamics", -400.0},
      {"What is the entropy change of a system that gives off 300 J of heat at 300 K?",
       "entropy_change", -1.0},
      {"Find the temperature change of a 2 kg block (c = 900 J/(kg K)) that gives off 36 kJ of "
       "heat.",
       "heat_temperature_change", -20.0},
  });
  expect_declined({
      // the work is done by the gas, on its surroundings
      "300 J of work is done on the surroundings by a gas that gives off 100 J of heat. What is "
      "the change in its internal energy?",
      // a value missing
      "300 J of work is done on a gas while it gives off heat. What is the change in its "
      "internal energy?",
      "A gas gives off 120 J of heat. What is the change in its internal energy?",
      // the work done on the gas asked, where the formula gives the work it does
      "How much work is done on a gas that gives off 100 J of heat while its internal energy "
      "rises by 50 J?",
      "What is the work done on a gas compressed at a constant pressure of 100 kPa from 3 L to "
      "1 L?",
      // two heats
      "A gas absorbs 400 J of heat and gives off 100 J of heat while 300 J of work is done on "
      "the gas. What is the change in internal energy?",
      // a heat beside the work done on the gas whose direction is not worded
      "A gas is compressed with 400 J of work done on it while 150 J of heat escapes. What is "
      "the change in internal energy?",
      "300 J of work is done on a gas while 150 J of heat escapes. By how much does its internal "
      "energy change?",
      "300 J of work is done on the gas by its surroundings while 150 J of heat escapes. What "
      "is the change in internal energy?",
      // work done on the gas by its surroundings, worded without "done on"
      "The surroundings do 300 J of work on the gas and 150 J of heat escapes. What is the "
      "change in internal energy?",
      "The piston does 300 J of work on the gas while it absorbs 100 J of heat. What is the "
      "change in its internal energy?",
      // a work done on the gas written with its own sign
      "The work done on the gas is -200 J and the gas absorbs 100 J of heat. What is the change "
      "in internal energy?",
      // the size of a change that the formula does not sign by a stated convention
      "What is the magnitude of the change in internal energy of a gas that gives off 300 J of "
      "heat while doing 100 J of work?",
  });
}

// A size asked explicitly ("magnitude", "size", "how large", "how many times
// larger") of a result whose sign the formula states the meaning of: the
// result's size. Without a size asked the sign stays.
TEST(AskAgainstMotion, TheSizeOfASignedResult) {
  constexpr double k = 8.9875517923e9;
  expect_answered({
      // the field of a negative charge points towards it
      {"What is the magnitude of the electric field 2 cm from a -5 nC charge?",
       "point_charge_field", k * 5e-9 / 4e-4},
      {"How strong is the electric field 50 cm from a charge of -3 uC?", "point_charge_field",
       k * 3e-6 / 0.25},
      {"Find the size of the electric field 10 cm from a -2 nC point charge.",
       "point_charge_field", k * 2e-9 / 0.01},
      // an inverted real image: a negative magnification
      {"A camera lens forms a sharp real image 52 mm behind it of an object 2.6 m in front of it. "
       "What is the magnitude of the magnification?",
       "magnification", 0.02},
      {"An object placed 8 cm from a lens forms a real image 24 cm from the lens on the other "
       "side. How many times larger than the object is the image?",
       "magnification", 3.0},
      {"A slide 5 cm from a projector lens gives a real image on a screen 2 m away. How many "
       "times bigger than the slide is the image?",
       "magnification", 40.0},
      // a virtual image: a negative image distance
      {"A stamp is held 6 cm from a magnifying glass of focal length 10 cm. What is the magnitude "
       "of the image distance?",
       "thin_lens_equation", 0.15},
      // a decelerating body: a negative net force
      {"A 1.4 tonne hatchback decelerates at 6.5 m/s^2 during an emergency stop. How large is the "
       "net force on it?",
       "newton_second_law", 9100.0},
      {"A 1200 kg car brakes at 4 m/s^2. How big is the net force acting on it?",
       "newton_second_law", 4800.0},
      {"A 1000 kg car decelerates at 5 m/s^2. What is the magnitude of the resultant force?",
       "newton_second_law", 5000.0},
      {"A 1000 kg car decelerates at 5 m/s^2. What braking force acts on it?",
       "newton_second_law", 5000.0},
      // a diverging lens: a negative power and focal length
      {"A lens has a power of -2.5 D. What is the magnitude of its focal length?", "lens_power",
       0.4},
      // a slowing body loses kinetic energy: a negative change
      {"What is the magnitude of the change in kinetic energy when a 1500 kg car slows from 30 "
       "m/s to 20 m/s?",
       "net_work_kinetic_energy", 375000.0},
      {"A 2 kg ball moving at 6 m/s slows to 2 m/s. By how much does its kinetic energy change? "
       "Give the magnitude.",
       "net_work_kinetic_energy", 32.0},
      {"A 0.16 kg ball moving at 30 m/s is stopped in 0.04 s. What is the magnitude of the "
       "average force on it?",
       "average_force_momentum_change", 120.0},
  }, 1e-9);
  // No size asked: the signed result.
  expect_answered({
      {"What is the electric field 2 cm from a -5 nC charge?", "point_charge_field",
       -k * 5e-9 / 4e-4},
      {"A stamp is held 6 cm from a converging lens of focal length 10 cm. What is the image "
       "distance?",
       "thin_lens_equation", -0.15},
      {"What is the change in kinetic energy when a 1500 kg car slows from 30 m/s to 20 m/s?",
       "net_work_kinetic_energy", -375000.0},
      {"A diverging spectacle lens has a power of -2.5 D. What is its focal length, with sign?",
       "lens_power", -0.4},
      {"A diverging lens has a power of 2.5 D. What is its focal length?", "lens_power", -0.4},
      {"A concave lens of power 5 D is used. What is its focal length, sign included?",
       "lens_power", -0.2},
  }, 1e-9);
  expect_declined({
      // a force whose sign is asked but not worded: the deceleration signs it
      "A 1000 kg car decelerates at 5 m/s^2. What is the net force on it?",
      // an increase that comes out negative is no increase
      "By how much does the kinetic energy of a 2 kg ball increase when it slows from 5 m/s to "
      "3 m/s?",
      // the field of two charges
      "What is the magnitude of the electric field midway between a +2 nC and a -3 nC charge 10 "
      "cm apart?",
      // a stated value scaled beside the ratio asked
      "An object 3 times larger than another is 8 cm from a lens and forms a real image 24 cm "
      "from the lens. How many times larger than the object is the image?",
      // a converging lens has no negative power or focal length
      "A converging lens has a power of -2.5 D. What is its focal length?",
      "A convex lens has a focal length of -20 cm. What is its power?",
      // a value missing
      "What is the focal length of a diverging lens?",
      "A 1.4 tonne hatchback decelerates during an emergency stop. How large is the net force "
      "on it?",
  });
}

// "the magnitude of its acceleration" of a motion between two speeds: along
// one line its size is the size of the signed result, whichever way the
// body goes; a bounce (the velocity turned) is not read as two speeds.
TEST(AskAgainstMotion, TheSizeOfAnAccelerationBetweenTwoSpeeds) {
  expect_answered({
      {"A car slows from 30 m/s to 12 m/s in 6 s. What is the magnitude of its acceleration?",
       "constant_acceleration_velocity", 3.0},
      {"A car brakes from 30 m/s to rest over 90 m. What is the magnitude of its acceleration?",
       "constant_acceleration_speed_distance", 5.0},
      {"A train speeds up from 10 m/s to 20 m/s in 5 s. What is the magnitude of its acceleration?",
       "constant_acceleration_velocity", 2.0},
      {"A cyclist slows from 12 m/s to 4 m/s in 4 s. How big is her acceleration?",
       "constant_acceleration_velocity", 2.0},
      {"What is the magnitude of the acceleration of a bike that slows from 10 m/s to 4 m/s in 3 s?",
       "constant_acceleration_velocity", 2.0},
      {"A car's velocity changes from -10 m/s to -20 m/s in 5 s. What is the magnitude of its "
       "acceleration?",
       "constant_acceleration_velocity", 2.0},
  });
  expect_declined({
      "A ball moving at 5 m/s bounces back at 3 m/s after 0.1 s. What is the magnitude of its "
      "acceleration?",
  });
}


// A force said to act against the motion in other words ("the frictional
// force", "the drag", "opposite to the motion") does negative work: its
// work asked as it is is no force times distance.
TEST(AskAgainstMotion, WorkOfAnOpposingForceIsNoPositiveSize) {
  ask_cases::expect_declined({
      "A frictional force of 20 N acts on a sledge over 5 m. What is the work done by the "
      "frictional force?",
      "A parachute exerts an upward drag of 700 N on a skydiver who descends 50 m. How much work "
      "does the drag do on the skydiver?",
      "An electric force of 0.01 N acts opposite to the motion of a charge that moves 0.2 m. How "
      "much work does the electric force do?",
      "A 50 N weight is lowered 2 m. How much work does the person lowering it do on it?",
      "A box is dragged 5 m across the floor. The 20 N friction force does how much work on the "
      "box?",
  });
  ask_cases::expect_answered({
      // the work of the force that overcomes it
      {"A frictional force of 20 N acts on a sledge over 5 m. How much work is done against "
       "friction?",
       "work_done", 100.0},
  });
}

}  // namespace
}  // namespace torven::reader
