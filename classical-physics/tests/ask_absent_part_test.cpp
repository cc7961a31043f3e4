// A part said to be absent from a series circuit: "(no capacitor)",
// "with no inductor", "without a capacitor". Its reactance is 0, and the
// negation says no more than that.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskAbsentPart, AnAbsentPartHasNoReactance) {
  // Z = sqrt(R^2 + (XL - XC)^2)
  const std::vector<Case> cases = {
      {"pls help - series circuit, resistor 30 ohm and a coil w/ reactance 40 ohm (no "
       "capacitor). whats the total impedance",
       "impedance_series_rlc", 50.0},
      {"A series circuit has a 60 ohm resistor and a capacitive reactance of 80 ohm, with no "
       "inductor. What is its impedance?",
       "impedance_series_rlc", 100.0},
      {"A 30 ohm resistor is in series with an inductor of reactance 40 ohm, without a capacitor. "
       "Find the impedance.",
       "impedance_series_rlc", 50.0},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no reactance stated at all
      "A series circuit has a 60 ohm resistor and no inductor. What is its impedance?",
      // the absent capacitor has no reactance to find
      "A circuit has a resistor of 10 ohm and no capacitor. What is the capacitive reactance at 50 "
      "Hz?",
  });
}

}  // namespace
}  // namespace torven::reader
