// The speed of a boat, a swimmer, an animal or a vehicle is the speed of that
// body, never the speed of the waves it crosses or sends out: v = f*lam with
// that speed gives a wrong frequency or wavelength. Such questions are
// declined, while the waves' own speed, with a body merely named beside it,
// still reads.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskMovingBodyWave, TheSpeedOfAMovingBodyIsNoWaveSpeed) {
  expect_declined({
      "A boat sails at 5 m/s across water waves of wavelength 10 m. What is the frequency of the "
      "waves?",
      "A swimmer swims at 1.5 m/s through waves of wavelength 6 m. What is the frequency of the "
      "waves?",
      "A train moving at 40 m/s sounds a whistle of wavelength 0.5 m in still air. What is the "
      "frequency of the whistle?",
      "A boat moving at 5 m/s crosses waves with a frequency of 0.4 Hz. What is the wavelength of "
      "the waves?",
      "A duck paddles at 0.5 m/s on a pond where ripples have a wavelength of 4 cm. What is the "
      "frequency of the ripples?",
      "A car drives at 25 m/s towards a speaker playing a 500 Hz tone. What is the wavelength of "
      "the tone?",
      "Sound of frequency 250 Hz is emitted from a car travelling at 20 m/s. What is its "
      "wavelength in still air?",
      "A plane flies at 250 m/s. Its engine noise has a frequency of 200 Hz. What is the "
      "wavelength of the noise?",
      // other movers, verbs and units
      "A ship cruises at 8 m/s through waves of wavelength 20 m. What is the frequency of the "
      "waves?",
      "A jogger jogs at 3 m/s past a busker playing a 440 Hz note. What is the wavelength of the "
      "note?",
      "An ambulance travelling at 108 km/h sounds a 700 Hz siren. What is the wavelength of the "
      "sound?",
      "A cyclist rides at 6 m/s beside a lake where ripples have a wavelength of 5 cm. What is "
      "the frequency of the ripples?",
      "A seagull flying at 12 m/s passes over waves of frequency 0.5 Hz. What is the wavelength "
      "of the waves?",
      "A speedboat travelling at 15 m/s meets waves of frequency 0.5 Hz. What is the wavelength "
      "of the waves?",
      "A lorry going at 20 m/s emits a 300 Hz hum. What is the wavelength of the hum?",
      "A kayak moves at 3 m/s through waves of wavelength 2 m. What is the frequency of the waves?",
      "A train, which is moving at 30 m/s, sounds a 600 Hz horn. What is the wavelength of the "
      "sound?",
  });
}

TEST(AskMovingBodyWave, TheWavesOwnSpeedStillReads) {
  expect_answered({
      {"A wave travels at 340 m/s with a wavelength of 0.85 m. What is its frequency?",
       "wave_speed", 400.0},
      {"A car horn sounds a note of 400 Hz. Sound travels at 340 m/s. What is the wavelength of "
       "the note?",
       "wave_speed", 0.85},
      {"Water waves travel at 3 m/s with a wavelength of 1.5 m past a moored boat. What is their "
       "frequency?",
       "wave_speed", 2.0},
      {"Ripples on a pond travel at 0.3 m/s with a frequency of 6 Hz. What is their wavelength?",
       "wave_speed", 0.05},
      {"A wave moving at 3 m/s has a wavelength of 1.5 m. What is its frequency?", "wave_speed",
       2.0},
      {"A seismic P-wave travels at 6 km/s with a frequency of 2 Hz. What is its wavelength?",
       "wave_speed", 3000.0},
      // a moving source is the Doppler formula's, which still reads it
      {"A police car siren sounds at 950 Hz and the car drives straight towards a stationary "
       "pedestrian at 25 m/s. The speed of sound is 343 m/s. What frequency does the pedestrian "
       "hear?",
       "doppler_effect", 950.0 * 343.0 / (343.0 - 25.0)},
      // the body's own speed still gives its own quantities
      {"A 200 kg boat sails at 5 m/s. What is its kinetic energy?", "kinetic_energy", 2500.0},
  });
}

}  // namespace
}  // namespace torven::reader
