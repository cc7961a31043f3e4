// A note that ends in the asked name and "is?" ("Height of cliff is?",
// "Resistance of lamp is?"), or in the bare name, asks as "What is ...?"
// does, also when a last note only sets a value ("Take g = 9.8 m/s^2.").

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskClosingIsRequest, TheNameClosedByIsIsAsked) {
  expect_answered({
      {"Ball rolls horizontally off a cliff and lands 2.5 s later. Height of cliff is? Take g = "
       "9.8 m/s^2.",
       "free_fall_distance", 0.5 * 9.8 * 2.5 * 2.5},
      {"Ball rolls horizontally off a cliff and lands 2.5 s later. Height of cliff? Take g = 9.8 "
       "m/s^2.",
       "free_fall_distance", 0.5 * 9.8 * 2.5 * 2.5},
      {"A stone is dropped from a bridge and hits the water 2 s later. Height of bridge is?",
       "free_fall_distance", 0.5 * ask_cases::g0 * 4},
      {"A 12 V battery drives 3 A through a lamp. Resistance of lamp is?", "ohms_law", 4.0},
      {"Spring constant 200 N/m, extension 5 cm. Force needed is?", "hookes_law", 10.0},
      {"A 2 kg ball is dropped and falls for 1.5 s. Its speed is? (g = 9.8 m/s^2)",
       "free_fall_speed", 14.7},
  }, 1e-9);
  expect_declined({
      // no time of the fall
      "A ball rolls horizontally off a cliff. Height of cliff is? Take g = 9.8 m/s^2.",
      // thrown up first: two stages
      "A stone is thrown upwards at 12 m/s from a cliff and lands 3 s later. Height of cliff is?",
      // no time for the speed
      "A car travels 100 m. Its speed is?",
  });
}

}  // namespace
}  // namespace torven::reader
