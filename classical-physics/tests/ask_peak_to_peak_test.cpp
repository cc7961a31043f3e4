// A value measured from one extreme of an oscillation to the other (peak to
// peak, crest to trough, between two points, highest to lowest) is twice the
// peak or amplitude a formula takes: read as the peak, an rms current, a
// maximum speed or an oscillator's energy comes out two or four times too
// large. Such questions are declined; a peak or an amplitude stated as such
// still answers.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskPeakToPeak, CurrentMeasuredPeakToPeakIsNoPeak) {
  expect_declined({
      "An AC signal has a peak-to-peak current of 6 mA. What is its rms current?",
      "An AC current has a peak-to-peak value of 4 A. What is its rms value?",
      "The peak-to-peak current in an AC circuit is 10 A. What is the rms current?",
      "An oscilloscope shows a sinusoidal current of 8 mA peak to peak. Find the rms current.",
  });
  expect_answered({
      {"An alternating current has a peak value of 3 A. What is the rms current?", "rms_current",
       3.0 / std::sqrt(2.0)},
      {"A sinusoidal current has an amplitude of 2 A. What is its rms value?", "rms_current",
       2.0 / std::sqrt(2.0)},
  });
}

// An alternating current stated with no word that makes it a peak is its rms
// value by the usual convention, so it is no peak to take the rms of.
TEST(AskPeakToPeak, PeakCurrentMustBeNamed) {
  expect_declined({
      "An alternating current of 2 A flows through a heater. What is the rms current?",
  });
  expect_answered({
      {"A sinusoidal current reaches a maximum of 6 A. What is its rms value?", "rms_current",
       6.0 / std::sqrt(2.0)},
      {"I0 = 4 A for a sinusoidal current. Find Irms.", "rms_current", 4.0 / std::sqrt(2.0)},
      {"An AC current of 10 A flows. What is its peak value?", "rms_current",
       10.0 * std::sqrt(2.0)},
      {"An alternating current has an rms value of 5 A. What is the peak current?", "rms_current",
       5.0 * std::sqrt(2.0)},
  });
}

TEST(AskPeakToPeak, ExtremeToExtremeIsTwiceTheAmplitude) {
  expect_declined({
      "A mass on a spring of constant 200 N/m oscillates with a peak-to-peak displacement of 10 "
      "cm. What is the energy of the oscillation?",
      "A mass oscillates at 2 Hz between two points 10 cm apart. What is its maximum speed?",
      "A buoy bobs up and down at 0.5 Hz, moving 1.2 m from its highest to its lowest point. What "
      "is its maximum speed?",
      "A pendulum bob swings from side to side with a total swing of 12 cm at 0.5 Hz. What is its "
      "maximum speed?",
      "A mass on a spring of constant 200 N/m oscillates between two points 10 cm apart. What is "
      "the maximum force the spring exerts?",
  });
  expect_answered({
      {"A mass oscillates with an amplitude of 5 cm and a frequency of 2 Hz. What is its maximum "
       "speed?",
       "shm_maximum_speed", 2.0 * std::numbers::pi * 2.0 * 0.05},
      {"A mass on a spring of spring constant 200 N/m oscillates with an amplitude of 6 cm. What "
       "is the mechanical energy of the oscillation?",
       "shm_energy", 0.5 * 200.0 * 0.06 * 0.06},
      {"What is the EPE of a spring of spring constant 200 N/m compressed by 10 cm?",
       "elastic_potential_energy", 0.5 * 200.0 * 0.1 * 0.1},
      {"A spring of constant 50 N/m is stretched by 4 cm. What force is needed?", "hookes_law",
       2.0},
  });
}

// A length given for an oscillation without naming it the amplitude (the
// distance moved in a cycle, back and forth, a stroke) is not the amplitude
// the formulas take; a length named as the amplitude, as the displacement
// from equilibrium, or written after the symbol A, is.
TEST(AskPeakToPeak, AmplitudeMustBeNamed) {
  expect_declined({
      "A mass on a spring moves back and forth over a distance of 8 cm at 3 Hz. What is its "
      "maximum speed?",
      "A piston moves in simple harmonic motion with a stroke of 10 cm at 5 Hz. What is its "
      "maximum speed?",
      "A mass vibrates at 4 Hz, travelling 6 cm from one extreme to the other. What is its "
      "maximum speed?",
      "A mass on a spring of stiffness 100 N/m oscillates, travelling 10 cm between its turning "
      "points. What is the energy of the oscillation?",
      "An object in SHM moves 12 cm back and forth at 0.5 Hz. What is its maximum speed?",
      "A mass oscillates at 2 Hz, moving 10 cm in each cycle. What is its maximum speed?",
      "A mass on a spring of constant 50 N/m oscillates 10 cm. What is the energy of the "
      "oscillation?",
  });
  expect_answered({
      {"Given A = 8 cm and f = 5 Hz for simple harmonic motion, find the maximum speed.",
       "shm_maximum_speed", 2.0 * std::numbers::pi * 5.0 * 0.08},
      {"A mass on a spring is pulled down 5 cm from equilibrium and released. It oscillates at 2 "
       "Hz. What is its maximum speed?",
       "shm_maximum_speed", 2.0 * std::numbers::pi * 2.0 * 0.05},
      {"A mass oscillates 4 cm either side of its rest position at 1.5 Hz. What is its maximum "
       "speed?",
       "shm_maximum_speed", 2.0 * std::numbers::pi * 1.5 * 0.04},
      {"A mass-spring system with k = 400 N/m oscillates with an amplitude of 0.1 m. What is its "
       "total mechanical energy?",
       "shm_energy", 0.5 * 400.0 * 0.1 * 0.1},
  });
}

}  // namespace
}  // namespace torven::reader
