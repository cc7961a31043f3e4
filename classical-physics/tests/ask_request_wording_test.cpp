// Requests people write in other words than "find" or "calculate": "Work out
// the weight ...", which read word by word would ask for the quantity work.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskRequestWording, WorkOutAsksLikeFind) {
  const std::vector<Case> cases = {
      {"Work out the kinetic energy of a 1200 kg car moving at 15 m/s.", "kinetic_energy",
       0.5 * 1200 * 15 * 15},
      {"Work out the momentum of a 0.16 kg cricket ball bowled at 40 m/s.", "momentum",
       0.16 * 40},
      {"Please work out the resistance of a lamp that draws 0.5 A from a 12 V battery.",
       "ohms_law", 24.0},
      {"A lamp draws 0.5 A from a 12 V battery. Now work out its resistance.", "ohms_law", 24.0},
      {"A motor draws 0.5 A from a 12 V battery; work out its power.", "electrical_power", 6.0},
      {"Work out the weight of a 70 kg climber standing on Earth.", "weight", 70 * 9.80665},
      {"A 10 uF capacitor sits in a 60 Hz circuit. Work out its reactance.",
       "capacitive_reactance", 1.0 / (2 * std::numbers::pi * 60 * 10e-6)},
      // the quantity work itself, asked with the same verb
      {"Work out the work done by a 20 N force that moves a crate 3 m along its line.",
       "work_done", 60.0},
      {"A 20 N force moves a crate 3 m along its line. Work out how much work it does.",
       "work_done", 60.0},
      {"How much work is done by a 20 N force that moves a crate 3 m along its line?",
       "work_done", 60.0},
      // "work out of" an engine is the work it gives
      {"The work out of the engine is 500 J in 2 s. What is its power?", "average_power", 250.0},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "Work out the weight of a bowling ball on Earth.",
      "Work out the kinetic energy of a car moving at 15 m/s.",
      "Work out the work done by a 20 N force.",
      // two steps: the current from the power, then the resistance
      "Work out the resistance of a 2.2 kW kettle's element on a 230 V supply.",
  });
}

}  // namespace
}  // namespace torven::reader
