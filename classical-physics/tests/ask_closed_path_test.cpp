// Once round a track, a lap, or back to the start: the displacement is zero,
// so the average velocity is zero whatever the distance covered. The
// distance over the time is the average speed only; a velocity asked of a
// closed path is declined, and the average speed still reads.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskClosedPath, TheVelocityRoundAClosedPathIsNotTheDistanceOverTheTime) {
  expect_declined({
      "A runner goes once round a 400 m track in 80 s. What is her average velocity for the lap?",
      "A runner covers 400 m in 50 s around a circular track and returns to the start. What is "
      "her average velocity?",
      "A car drives 3 km around a circuit in 120 s and ends where it started. What is its average "
      "velocity?",
      "A runner completes a 400 m lap in 80 s. What is her velocity?",
      "A skater glides once around a 111 m rink in 12 s and is back to the starting line. What is "
      "her mean velocity?",
  });
}

TEST(AskClosedPath, TheAverageSpeedAndAStraightRunStillRead) {
  expect_answered({
      {"A runner goes once round a 400 m track in 80 s. What is her average speed for the lap?",
       "average_speed", 5.0},
      {"A runner covers 400 m in 50 s around a circular track and returns to the start. What is "
       "her average speed?",
       "average_speed", 8.0},
      {"A car travels 300 m along a straight road in 20 s. What is its average velocity?",
       "average_speed", 15.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
