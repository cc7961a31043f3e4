// Stated values that once filled the wrong input: an overtone's number taken
// as the harmonic number, the length of a string or rope taken as the
// wavelength, a start speed taken as the end speed of a body that has
// stopped, and a body's own acceleration taken as g.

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

// The k-th overtone is harmonic k + 1 of a string or an open pipe but
// harmonic 2k + 1 of a closed pipe: the written number is no harmonic number.
TEST(AskMisplacedValue, OvertoneNumberIsNoHarmonicNumber) {
  expect_declined({
      "An open pipe 0.5 m long. Speed of sound 340 m/s. What is the frequency of the 1st "
      "overtone?",
      "A pipe open at both ends is 0.5 m long. The speed of sound is 340 m/s. What is the "
      "frequency of the 1st overtone?",
      "An open pipe 0.5 m long. Speed of sound 340 m/s. What is the frequency of the 2nd "
      "overtone?",
      "A pipe closed at one end is 0.5 m long. The speed of sound is 340 m/s. What is the "
      "frequency of the 1st overtone?",
      "A string of length 0.6 m is under a tension of 100 N and has a mass per unit length of "
      "0.01 kg/m. What is the frequency of the 1st overtone?",
      "An organ pipe open at both ends is 0.85 m long. Take the speed of sound as 340 m/s. Find "
      "the frequency of its 2nd overtone.",
      "A 1.2 m flute-like tube open at both ends sounds its 3rd overtone. The speed of sound is "
      "343 m/s. What frequency is that?",
      "A tube closed at one end is 0.25 m long; sound travels at 340 m/s. What is the frequency "
      "of the 2nd overtone?",
      "A stretched string 0.8 m long has a tension of 64 N and a linear density of 4 g/m. "
      "Calculate the frequency of its 1st overtone.",
      "The 1st overtone of a pipe open at both ends is 680 Hz. The speed of sound is 340 m/s. "
      "How long is the pipe?",
  });
  // Harmonics named by their number, and the fundamental, still read.
  const double string_speed = std::sqrt(100.0 / 0.01);
  expect_answered({
      {"An open pipe 0.5 m long. Speed of sound 340 m/s. What is the frequency of the 2nd "
       "harmonic?",
       "open_pipe_harmonics", 2.0 * 340.0 / (2.0 * 0.5)},
      {"A pipe closed at one end is 0.5 m long. The speed of sound is 340 m/s. What is the "
       "frequency of the 3rd harmonic?",
       "closed_pipe_harmonics", 3.0 * 340.0 / (4.0 * 0.5)},
      {"A string of length 0.6 m is under a tension of 100 N and has a mass per unit length of "
       "0.01 kg/m. What is the frequency of the 2nd harmonic?",
       "string_harmonics", 2.0 * string_speed / (2.0 * 0.6)},
      {"An organ pipe open at both ends is 0.85 m long. The speed of sound is 340 m/s. What is "
       "its fundamental frequency?",
       "open_pipe_harmonics", 340.0 / (2.0 * 0.85)},
  });
}

// The length of the string, rope or slinky that carries the waves is not
// their wavelength (on a string sounding its fundamental it is half of it).
TEST(AskMisplacedValue, LengthOfTheMediumIsNoWavelength) {
  expect_declined({
      "A guitar string 0.65 m long vibrates at 330 Hz. What is the wave speed on the string?",
      "A violin string 0.33 m long vibrates at 440 Hz. What is the speed of the waves on it?",
      "A rope 4 m long is shaken so that waves of frequency 2 Hz travel along it. What is the "
      "wave speed?",
      "A slinky 3 m long carries waves of frequency 2 Hz. What is their speed?",
      "A 1.2 m cello string vibrates at 65 Hz. How fast do waves travel along it?",
      "A rope of length 6 m is waved up and down at 1.5 Hz. What is the speed of the waves?",
      "A 90 cm long piano string is struck and vibrates at 262 Hz. Find the wave speed in the "
      "string.",
      "A slinky of length 2.5 m is shaken at 4 Hz. Find the speed of the waves along the slinky.",
      "A cord 5 m long is shaken at 3 Hz, sending waves along it. How fast do they move?",
  });
  expect_answered({
      {"Waves on a rope have a frequency of 3 Hz and a wavelength of 2 m. What is their speed?",
       "wave_speed", 6.0},
      {"A wave on a string has a frequency of 50 Hz and a wavelength of 0.4 m. Find its speed.",
       "wave_speed", 20.0},
      {"A boy shakes the end of a long rope at 2 Hz, making waves 1.5 m long. What is the wave "
       "speed?",
       "wave_speed", 3.0},
      {"A string vibrates at 200 Hz and the waves on it have a wavelength of 1.5 m. What is the "
       "wave speed?",
       "wave_speed", 300.0},
      {"Water waves have a frequency of 0.5 Hz and a wavelength of 8 m. How fast are they "
       "moving?",
       "wave_speed", 4.0},
      // The string's length where the formula takes it.
      {"A string 0.6 m long is under a tension of 100 N and has a mass per unit length of "
       "0.01 kg/m. What is its fundamental frequency?",
       "string_harmonics", std::sqrt(100.0 / 0.01) / (2.0 * 0.6)},
      {"A mass on a spring oscillates with amplitude 0.1 m and frequency 2 Hz. What is its "
       "maximum speed?",
       "shm_maximum_speed", 2.0 * std::numbers::pi * 2.0 * 0.1},
  });
}

// A body braking for longer than it takes to stop stays stopped: the stated
// speed is its start, never an end speed solved back to a start.
TEST(AskMisplacedValue, StartSpeedOfABodyThatStopsIsNoEndSpeed) {
  expect_declined({
      "A car at 8 m/s brakes at 2 m/s^2 for 6 s. What is its speed at the end?",
      "A cyclist riding at 6 m/s brakes at 1.5 m/s^2 for 5 s. What is her speed at the end?",
      "A train at 15 m/s decelerates at 1 m/s^2 for 20 s. What is its velocity after this time?",
      "A skier moving at 12 m/s slows at 3 m/s^2 for 10 s. How fast is she going at the end?",
      "A train travelling at 20 m/s slows down at 0.5 m/s^2 for 50 s. What is its final speed?",
  });
  expect_answered({
      {"A car at 8 m/s brakes at 2 m/s^2 for 3 s. What is its speed at the end?",
       "constant_acceleration_velocity", 2.0},
      {"A lorry at 18 m/s brakes at 2 m/s^2 for 5 s. What is its speed at the end?",
       "constant_acceleration_velocity", 8.0},
      {"A cyclist riding at 6 m/s brakes at 1.5 m/s^2 for 2 s. What is her speed at the end?",
       "constant_acceleration_velocity", 3.0},
      {"A train travelling at 20 m/s slows down at 0.5 m/s^2 for 30 s. What is its final speed?",
       "constant_acceleration_velocity", 5.0},
      {"A car moving at 10 m/s accelerates at 2 m/s^2 for 5 s. What is its speed at the end?",
       "constant_acceleration_velocity", 20.0},
  });
}

// g is filled only by words that name gravity; a body's own acceleration
// (lifted, pulled, accelerating) is never g.
TEST(AskMisplacedValue, AccelerationOfABodyIsNoG) {
  expect_declined({
      "A 50 kg load is lifted 4 m with an acceleration of 2 m/s^2. How much work is done by the "
      "lifting force?",
      "A 50 kg load is raised 4 m with an upward acceleration of 2 m/s^2. How much work is done "
      "raising it?",
      "A crane raises a 200 kg crate 10 m with an acceleration of 0.5 m/s^2. How much work does "
      "the crane's cable do?",
      "A 20 kg bucket is hauled up 6 m with an upward acceleration of 1.5 m/s^2. How much work "
      "is done by the rope?",
      "A 5 kg box is pulled up 3 m with an acceleration of 1 m/s^2. Find the work done on it.",
      "A 2 kg trolley accelerates at 3 m/s^2 along a track 4 m above the floor. What is its "
      "potential energy?",
      "A pendulum bob on a 1.2 m string is in a train accelerating at 2 m/s^2. What is the "
      "period?",
      "A diver accelerates at 3 m/s^2 and is 5 m below the surface of water of density "
      "1000 kg/m^3. What is the pressure due to the water?",
  });
  expect_answered({
      {"A 2 kg rock is lifted 5 m on a planet where the acceleration due to gravity is "
       "3.7 m/s^2. What is its gain in potential energy?",
       "gravitational_potential_energy", 2.0 * 3.7 * 5.0},
      {"A 3 kg mass is raised 2 m where the gravitational field strength is 1.6 N/kg. What is "
       "its gain in potential energy?",
       "gravitational_potential_energy", 3.0 * 1.6 * 2.0},
      {"A 10 kg box is lifted 2 m. How much work is done against gravity?",
       "gravitational_potential_energy", 10.0 * g0 * 2.0},
      {"A ball is dropped from a height of 20 m on a planet where g = 4 m/s^2. How long does it "
       "take to fall?",
       "free_fall_distance", std::sqrt(2.0 * 20.0 / 4.0)},
      {"A pendulum of length 1.5 m hangs where the acceleration due to gravity is 1.62 m/s^2. "
       "What is its period?",
       "pendulum_period", 2.0 * std::numbers::pi * std::sqrt(1.5 / 1.62)},
      {"A 70 kg man stands in a lift accelerating upward at 1.5 m/s^2. What is his apparent "
       "weight?",
       "apparent_weight_lift", 70.0 * (g0 + 1.5)},
  });
}

}  // namespace
}  // namespace torven::reader
