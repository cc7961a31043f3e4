// Entropy given out with heat: "heat leaves" a body signs its heat negative,
// as "loses" does, and the size of the entropy change asked of a body that
// gives heat out is the size of the negative result. Asked without a size
// the signed change stays; a missing temperature is still asked for.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskEntropySize, HeatLeavingAndTheSizeOfTheChange) {
  expect_answered({
      {"Determine the magnitude of the entropy change of steam when 2.26 MJ of heat leaves it as "
       "it condenses at 373 K.",
       "entropy_change", 2.26e6 / 373.0},
      {"Steam condenses at 373 K, giving out 2.26 MJ of heat. What is the size of its entropy "
       "change?",
       "entropy_change", 2.26e6 / 373.0},
      {"A reservoir at 300 K loses 9 kJ of heat. What is the magnitude of its entropy change?",
       "entropy_change", 30.0},
      // signed when no size is asked
      {"A reservoir at 300 K loses 9 kJ of heat. What is its entropy change?", "entropy_change",
       -30.0},
      {"When 600 J of heat leaves a block of ice at 273 K as it freezes, what is its entropy "
       "change?",
       "entropy_change", -600.0 / 273.0},
      {"A lake at 290 K absorbs 58 kJ of heat. What is the magnitude of its change in entropy?",
       "entropy_change", 200.0},
      // the first law reads heat leaving with its sign as well: dU = Q - W
      {"2 kJ of heat leaves a gas while 500 J of work is done on it. What is the change in "
       "internal energy?",
       "first_law_thermodynamics", -1500.0},
  });
  expect_declined({
      "When 5 kJ of heat leaves a gas at constant temperature, by how much does its entropy "
      "decrease?",
      "Determine the magnitude of the entropy change of steam when 2.26 MJ of heat leaves it as "
      "it condenses.",
  });
}

}  // namespace
}  // namespace torven::reader
