// A body that cools from one temperature to another has a negative change,
// so the heat it takes in (or its change of length) comes out negative. Asked
// what it gives out, releases, loses or how much it contracts, the question
// wants the size of that negative result; a body that warms gives out none.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskGivenOutBetween, ACoolingFromOneTemperatureToAnotherGivesOutTheSize) {
  expect_answered({
      {"A cup of tea cools from 90 °C to 40 °C. It has a mass of 250 g and specific heat "
       "4200 J/(kg K). How much heat does it give out?",
       "heat_temperature_change", 52500.0},
      {"A 2 kg iron block cools from 200 °C to 50 °C. The specific heat capacity of iron is "
       "450 J/(kg K). How much heat is released?",
       "heat_temperature_change", 135000.0},
      {"A 500 g mug of coffee cools from 80 °C to 30 °C. Specific heat 4180 J/(kg K). How much "
       "energy is lost?",
       "heat_temperature_change", 104500.0},
      {"A 1.5 kg block of lead cools from 300 °C to 100 °C. Lead's specific heat capacity is "
       "130 J/(kg K). How much thermal energy does it release?",
       "heat_temperature_change", 39000.0},
      {"A 2 m steel rod cools from 80 °C to 20 °C. Its expansion coefficient is 1.2e-5 /K. By "
       "how much does it contract?",
       "linear_thermal_expansion", 1.44e-3},
  });
  // The heat taken in keeps its sign.
  expect_answered({{"A cup of tea cools from 90 °C to 40 °C. It has a mass of 250 g and specific "
                    "heat 4200 J/(kg K). What is the heat absorbed?",
                    "heat_temperature_change", -52500.0}});
  expect_declined({
      // Warmed: it gives out nothing.
      "A 2 kg iron block warms from 20 °C to 50 °C. The specific heat capacity of iron is "
      "450 J/(kg K). How much heat does it give out?",
      "A 2 m steel rod warms from 20 °C to 80 °C. Its expansion coefficient is 1.2e-5 /K. By "
      "how much does it contract?",
      // No specific heat stated.
      "A cup of tea cools from 90 °C to 40 °C. It has a mass of 250 g. How much heat does it "
      "give out?",
  });
}

}  // namespace
}  // namespace torven::reader
