// A body launched level off a height ("rolls horizontally off a cliff",
// "thrown horizontally from a tower") falls from rest all the same: the
// height of what it left, asked with the time of its fall, is g t^2/2.
// A body thrown up, down or at an angle, or a fall with no time, is not.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskLevelLaunchFall, HeightLeftIsTheFall) {
  expect_answered({
      {"A ball rolls horizontally off a cliff and hits the ground after 2.5 s. How high is the "
       "cliff?",
       "free_fall_distance", g0 * 2.5 * 2.5 / 2},
      {"A stone is thrown horizontally from a tower and hits the ground after 3 s. How high is "
       "the tower?",
       "free_fall_distance", g0 * 9.0 / 2},
      {"Ball rolls horizontally off a cliff and lands 2.5 s later. How high is cliff?",
       "free_fall_distance", g0 * 2.5 * 2.5 / 2},
      // dropped, as before
      {"A ball is dropped off a cliff and lands 2.5 s later. How high is the cliff?",
       "free_fall_distance", g0 * 2.5 * 2.5 / 2},
  });
  expect_declined({
      "A ball is thrown upward from a cliff and lands 3 s later. How high is the cliff?",
      "A ball is thrown down from a cliff at 5 m/s and lands 2 s later. How high is the cliff?",
      "A ball is thrown at 12 m/s at 30 degrees above the horizontal from a cliff and lands 3 s "
      "later. How high is the cliff?",
      "A ball rolls horizontally off a cliff. How high is the cliff?",
  });
}

}  // namespace
}  // namespace torven::reader
