// Settings a question names in passing: a body "is stopped in" a time (by
// something else) ends at rest, so the average force that stops it reads in
// one step, signed against the motion; an "open organ pipe" or an "open tube"
// is a pipe open at both ends, whose fundamental reads with n = 1.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskStoppedAndOpen, ABodyStoppedInATimeEndsAtRest) {
  expect_answered({
      {"A 0.15 kg ball moving at 40 m/s is stopped in 0.01 s. What is the average force?",
       "average_force_momentum_change", -600.0},
      {"A 60 kg skater moving at 5 m/s is stopped by a wall in 0.5 s. What is the average force "
       "on her?",
       "average_force_momentum_change", -600.0},
      {"A 1000 kg car travelling at 20 m/s is stopped within 4 s. What average force acts on it?",
       "average_force_momentum_change", -5000.0},
  });
  // The size of the force against the first motion (F < 0).
  expect_answered({
      {"A 0.15 kg ball moving at 40 m/s is stopped in 0.01 s. What is the magnitude of the "
       "average force?",
       "average_force_momentum_change", 600.0},
  });
  expect_declined({
      // no time
      "A 0.15 kg ball moving at 40 m/s is stopped. What is the average force?",
  });
}

TEST(AskStoppedAndOpen, AnOpenOrganPipeIsOpenAtBothEnds) {
  expect_answered({
      {"An open organ pipe is 2 m long. The speed of sound is 343 m/s. What is its fundamental "
       "frequency?",
       "open_pipe_harmonics", 85.75},
      {"An open tube 0.85 m long has sound travelling at 340 m/s in it. What is its fundamental "
       "frequency?",
       "open_pipe_harmonics", 200.0},
      {"An organ pipe closed at one end is 2 m long. The speed of sound is 343 m/s. What is its "
       "fundamental frequency?",
       "closed_pipe_harmonics", 42.875},
  });
  expect_declined({
      // which ends are open is not said
      "An organ pipe is 2 m long. The speed of sound is 343 m/s. What is its fundamental "
      "frequency?",
      // no harmonic named
      "An open tube 0.5 m long sounds a note. The speed of sound is 340 m/s. What frequency is "
      "heard?",
  });
}

}  // namespace
}  // namespace torven::reader
