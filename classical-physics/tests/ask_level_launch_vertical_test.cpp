// A body launched level falls from rest along the vertical: the vertical (or
// downward) part of its velocity after a time is g t, whatever its sideways
// speed. Its whole speed, its horizontal velocity, or the vertical part with
// no time stated are not read so; a body thrown upward is no fall from rest.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskLevelLaunchVertical, TheVerticalPartOfALevelLaunchIsGTimesT) {
  expect_answered({
      {"Stone is thrown horizontally at 15 m/s from top of tower. What is magnitude of its "
       "vertical velocity 1.2 s later? (g = 9.8 m/s²)",
       "free_fall_speed", 9.8 * 1.2},
      {"A stone is thrown horizontally from a tower. What is its vertical velocity 1.2 s later?",
       "free_fall_speed", g0 * 1.2},
      {"A ball rolls off a table and lands 0.4 s later. What is its vertical velocity as it "
       "lands?",
       "free_fall_speed", g0 * 0.4},
      {"A ball is kicked horizontally off a cliff at 8 m/s. Find its downward velocity after "
       "2 s.",
       "free_fall_speed", g0 * 2},
      {"A parcel slides off a level shelf at 1.5 m/s and falls for 0.3 s. What is its vertical "
       "speed then?",
       "free_fall_speed", g0 * 0.3},
  }, 1e-9);
  expect_declined({
      // the whole speed: the sideways part adds to it
      "A stone is thrown horizontally at 15 m/s from a tower. What is its speed 1.2 s later?",
      // the horizontal part
      "A stone is thrown horizontally at 15 m/s from a tower. What is its horizontal velocity "
      "1.2 s later?",
      // no time
      "A stone is thrown horizontally at 15 m/s from a tower. What is its vertical velocity?",
      // thrown upward: no fall from rest
      "A ball is thrown vertically upward at 20 m/s. What is its vertical velocity after 1 s?",
  });
}

}  // namespace
}  // namespace torven::reader
