// A body's length at one temperature, and the temperature it reaches told in
// the request ("on a 40 °C day", "when heated to 120 °C"): the change of
// temperature runs from the first to the second. A temperature followed by a
// unit written out ("a 40 °C day") is a temperature, not a product. Beside a
// change ("at 80 °C cools by 30 K") the temperature a body is at is its start.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskExpansionStates, LaterTemperatureInTheRequest) {
  const std::vector<Case> cases = {
      {"A steel bridge is 120 m long at 5 °C. How much longer is it on a 35 °C day? Its linear "
       "expansivity is 1.2e-5 per K.",
       "linear_thermal_expansion", 120 * 1.2e-5 * 30},
      {"A steel rail is 25 m long at 10 degC. By how much does it lengthen on a 40 degC day? The "
       "linear expansivity of steel is 1.2 × 10^-5 per K.",
       "linear_thermal_expansion", 25 * 1.2e-5 * 30},
      {"An aluminium rod is 2 m long at 20 °C. How much longer is it when heated to 120 °C? "
       "α = 2.3e-5 /K.",
       "linear_thermal_expansion", 2 * 2.3e-5 * 100},
      // it cools: the size of the negative change is asked
      {"A brass rod is 1.5 m long at 25 °C. By how much does it shrink on a -15 °C night? "
       "α = 1.9e-5 /K.",
       "linear_thermal_expansion", 1.5 * 1.9e-5 * 40},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // two bodies in one sentence: the pipe need not reach the water's temperature
      "A 2 m copper pipe at 20 °C carries hot water at 80 °C. By how much does it expand? "
      "α = 1.7e-5 /K.",
      // no second temperature
      "A steel rail is 25 m long at 10 °C. By how much does it lengthen on a hot day? "
      "α = 1.2e-5 /K",
      // it warms: it does not shrink
      "A brass rod is 1.5 m long at -15 °C. By how much does it shrink on a 25 °C day? "
      "α = 1.9e-5 /K.",
  });
}

// The temperature a body is at, beside the change it goes through ("at
// 80 °C cools by 30 °C"): the change is what the formula takes.
TEST(AskExpansionStates, StartingTemperatureBesideAChange) {
  const std::vector<Case> cases = {
      {"A 250 g brass weight at 90 °C cools by 40 K. Brass has c = 380 J/(kg K). How much heat "
       "does it give out?",
       "heat_temperature_change", 0.25 * 380 * 40},
      {"A 2 kg copper block at 20 °C is heated by 15 K. c = 385 J/(kg K). How much heat does it "
       "absorb?",
       "heat_temperature_change", 2 * 385 * 15.0},
      {"A 3 m steel rod at 15 °C is heated by 40 K. α = 1.2e-5 /K. By how much does it expand?",
       "linear_thermal_expansion", 3 * 1.2e-5 * 40},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // the temperature reached takes a second step
      "A 2 kg block at 20 °C absorbs 10 kJ. c = 385 J/(kg K). What is its final temperature?",
      // heat taken in by a body that cools is negative: not read as a size
      "A 400 g aluminium block at 80 °C cools by 30 °C. Its specific heat capacity is "
      "900 J/(kg K). How much heat is absorbed?",
      // no length
      "A rod at 15 °C is heated by 40 K. α = 1.2e-5 /K. By how much does it expand?",
  });
}

// A rise written after a starting temperature is the change itself, never the
// temperature reached: declined, or answered with the rise.
TEST(AskExpansionStates, RiseIsNoTemperatureReached) {
  for (std::string_view q : {
           "A 2 kg block of copper is at 20 degC. How much heat is needed for a 30 °C rise? "
           "c = 385 J/(kg K)",
           "A 2 kg block of copper is at 20 degC. How much heat raises it by 30 K if "
           "c = 385 J/(kg K)?",
       }) {
    const base::Json o = ask_model(q);
    if (ask_cases::text(o, "outcome") == "SOLVED") {
      EXPECT_NEAR(ask_cases::value_of(o), 2 * 385 * 30.0, 1e-6) << q;
    }
  }
}

}  // namespace
}  // namespace torven::reader
