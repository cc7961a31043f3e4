// Sound and waves as people describe them: a listener named by what it is,
// the shortest pipe that resonates, cycles counted in a second, crests a
// distance apart, light from the Sun; and counts that are never coefficients.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double c = 299792458.0;

// fo = fs v/(v - vs) for a source approaching a listener at rest.
double approaching(double fs, double vs, double v = 343.0) { return fs * v / (v - vs); }

TEST(AskSoundWaveWording, StationaryListenerNamedByWhatItIs) {
  const std::vector<Case> cases = {
      {"An ambulance siren sounding at 700 Hz approaches a stationary pedestrian at 25 m/s. The "
       "speed of sound is 343 m/s. What frequency does the pedestrian hear?",
       "doppler_effect", approaching(700, 25)},
      {"A train whistle of 520 Hz approaches a stationary bystander at 30 m/s. What frequency "
       "does the bystander hear?",
       "doppler_effect", approaching(520, 30)},
  };
  expect_answered(cases);
  expect_answered({
      // moving away: a negative approach speed
      {"An ambulance siren sounding at 700 Hz moves away from a stationary pedestrian at 25 m/s. "
       "What frequency does the pedestrian hear?",
       "doppler_effect", 700.0 * 343 / (343 + 25)},
      // "you" or "me" as the listener, at rest
      {"An ambulance with a 700 Hz siren moves away from you at 30 m/s. The speed of sound is 340 m/s. What "
       "frequency do you hear?",
       "doppler_effect", 700.0 * 340 / (340 + 30)},
      {"A car with a 400 Hz horn drives away from me at 20 m/s. Speed of sound 340 m/s. What frequency do I "
       "hear?",
       "doppler_effect", 400.0 * 340 / (340 + 20)},
      // a pipe shut at one end, told in other words
      {"A tube 0.5 m long is sealed at one end. Speed of sound 340 m/s. What is its fundamental frequency?",
       "closed_pipe_harmonics", 170.0},
      {"A test tube 15 cm long is closed at the bottom. The speed of sound is 340 m/s. What is the fundamental "
       "frequency of the air column?",
       "closed_pipe_harmonics", 340.0 / 0.6},
      // the listener moves, the siren stands still
      {"A car drives at 25 m/s towards a stationary siren sounding at 700 Hz. What frequency does "
       "the driver hear?",
       "doppler_effect", 700.0 * (343 + 25) / 343},
  });
}

// The shortest pipe (or string) that resonates, and "how long must an organ
// pipe be", ask for the fundamental's length, never a period.
TEST(AskSoundWaveWording, ShortestResonatingPipe) {
  const std::vector<Case> cases = {
      {"Find the length of the shortest pipe closed at one end that resonates at 256 Hz, with the "
       "speed of sound at 340 m/s.",
       "closed_pipe_harmonics", 340.0 / (4 * 256.0)},
      {"How long must an organ pipe closed at one end be to resonate at 256 Hz as its "
       "fundamental?",
       "closed_pipe_harmonics", 343.0 / (4 * 256.0)},
      {"What is the length of the shortest closed pipe that resonates at 440 Hz? Speed of sound "
       "343 m/s.",
       "closed_pipe_harmonics", 343.0 / (4 * 440.0)},
      {"A flute behaves as a pipe open at both ends 60 cm long. What is its lowest frequency?",
       "open_pipe_harmonics", 343.0 / (2 * 0.60)},
  };
  expect_answered(cases);
  expect_declined({
      // open or closed is not said
      "Find the length of the shortest pipe that resonates at 256 Hz.",
      // which harmonic is not said
      "How long must a closed pipe be to resonate at 256 Hz?",
  });
}

// "3 times each second" is a frequency; "crests 12 cm apart" a wavelength,
// never an amplitude.
TEST(AskSoundWaveWording, CyclesInASecondAndCrestsApart) {
  const std::vector<Case> cases = {
      {"Ripples on a pond have crests 12 cm apart, and a floating cork bobs up and down 3 times "
       "each second. Find the speed of the ripples.",
       "wave_speed", 0.36},
      {"Water waves with crests 1.5 m apart pass a buoy, which rises and falls 2 times per second. "
       "How fast do the waves travel?",
       "wave_speed", 3.0},
      {"A wave has a wavelength of 2.0 m and passes 4 cycles per second. What is its speed?",
       "wave_speed", 8.0},
      {"A pendulum makes 30 swings per minute. What is its period?", "frequency_period", 2.0},
  };
  expect_answered(cases);
  expect_declined({
      // no frequency
      "Ripples on a pond have crests 12 cm apart. Find the speed of the ripples.",
      // a count of waves is no coefficient of friction
      "The distance between successive crests of a wave is 40 cm, and 5 waves pass a point each "
      "second. What is the wave speed?",
      "A box slides 40 cm, and 5 boxes pass a point each second. What is the initial speed?",
      // no length
      "A boy throws a ball 3 times a second. What is the speed?",
  });
}

TEST(AskSoundWaveWording, LightFromTheSun) {
  const std::vector<Case> cases = {
      {"How long does light from the Sun take to reach the Earth, 1.496e11 m away?",
       "uniform_motion", 1.496e11 / c},
      {"Light from the Moon travels 3.84e8 m to reach us. How long does it take?", "uniform_motion",
       3.84e8 / c},
  };
  expect_answered(cases);
  expect_declined({
      "How long does light from the Sun take to reach the Earth?",
  });
}

}  // namespace
}  // namespace torven::reader
