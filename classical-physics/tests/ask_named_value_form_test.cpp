// A value written with its quantity's name ("wavelength 3 m", "a pendulum of
// length 2 m") is not placed on another quantity of its kind (the radius of
// a circle, an amplitude) on the form a declined question opens; a string,
// pipe or wave formula does not read a pendulum. Where the names agree the
// values still read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::FormCase;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;
using ask_cases::inputs_of;
using ask_cases::text;

TEST(AskNamedValueForm, ANamedValueIsNotPlacedOnAnotherQuantity) {
  const FormCase cases[] = {
      {"What is the speed of a wave of period 0.02 s and wavelength 3 m?", "circular_speed_period",
       "T=0.02 s"},
      {"A wave of wavelength 2 m has a period of 0.5 s. How fast does it travel?",
       "circular_speed_period", "T=0.5 s"},
      {"Water waves of wavelength 4 m pass with a period of 2 s. What is their speed?",
       "circular_speed_period", "T=2 s"},
      {"Find the frequency of a pendulum of length 2 m.", "shm_maximum_speed", ""},
  };
  for (const FormCase& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_NE(text(o, "outcome"), "SOLVED") << c.question;
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_EQ(inputs_of(o), c.inputs) << c.question;
  }
  expect_declined({
      "Find the frequency of a pendulum of length 2 m.",
      "A pendulum of length 80 cm swings. What is the frequency of its third harmonic?",
  });
  for (const char* q : {"Find the frequency of a pendulum of length 2 m.",
                        "A pendulum of length 80 cm swings. What is the frequency of its third harmonic?"}) {
    const std::string capability = text(ask_model(q), "capability");
    EXPECT_EQ(capability.find("harmonics"), std::string::npos) << q;
  }
}

TEST(AskNamedValueForm, ValuesNamedForTheirOwnInputStillRead) {
  expect_answered({
      {"A wave has a frequency of 50 Hz and a wavelength of 3 m. What is its speed?", "wave_speed", 150.0},
      {"A pendulum of length 1.5 m swings. Find its period.", "pendulum_period",
       2 * std::numbers::pi * std::sqrt(1.5 / g0)},
      {"A child sits 3 m from the centre of a roundabout that turns once every 6 s. What is her "
       "speed?",
       "circular_speed_period", 2 * std::numbers::pi * 3.0 / 6.0},
      {"What is the fundamental frequency of a 1.2 m pipe open at both ends?", "open_pipe_harmonics",
       343.0 / 2.4},
  },
                  1e-3);
}

}  // namespace
}  // namespace torven::reader
