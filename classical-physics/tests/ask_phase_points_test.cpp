// A body of a named substance other than water warmed or cooled past its
// melting or boiling point needs a latent heat as well: one formula of a
// specific heat (or of expansion) does not hold across the change, so the
// question is declined. A change that stays within the phase answers.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskPhasePoints, ChangePastAPhasePointIsDeclined) {
  ask_cases::expect_declined({
      // mercury boils at 357 °C
      "0.2 kg of mercury (c = 140 J/kg K) at 20 °C is heated by 400 K. How much heat is needed?",
      // lead melts at 327 °C
      "A 1 kg lead block at 25 °C is warmed by 400 °C (c = 128 J/kg K). How much heat does it take?",
      // ethanol boils at 78 °C
      "0.5 kg of ethanol is heated from 20 °C to 85 °C (c = 2440 J/kg K). How much heat?",
      // tin melts at 232 °C: the rise asked would pass it
      "A 2 kg tin block at 200 °C absorbs 20 kJ (c = 227 J/kg K). By how much does its "
      "temperature rise?",
      "0.5 kg of ethanol at 20 °C is heated to 90 °C. Its specific heat capacity is 2440 "
      "J/(kg K). How much heat is needed?",
      "2 kg of water at 20 °C is heated to 120 °C (c = 4186 J/kg K). How much heat is needed?",
      // steel melts near 1370 °C
      "A 10 m steel rail at 20 °C is heated to 1500 °C (alpha = 1.2e-5 /K). By how much does it "
      "lengthen?",
  });
}

TEST(AskPhasePoints, ChangeWithinThePhaseAnswers) {
  ask_cases::expect_answered({
      {"0.5 kg of ethanol is heated from 20 °C to 60 °C (c = 2440 J/kg K). How much heat?",
       "heat_temperature_change", 48800.0},
      {"A 1 kg lead block at 25 °C is warmed by 100 °C (c = 128 J/kg K). How much heat does it "
       "take?",
       "heat_temperature_change", 12800.0},
      {"A 2 kg copper block at 20 °C absorbs 15 kJ (c = 385 J/kg K). By how much does its "
       "temperature rise?",
       "heat_temperature_change", 15000.0 / (2 * 385.0)},
      // the temperature a body is at, then the one it is heated to
      {"2 kg of water at 20 °C is heated to 80 °C (c = 4186 J/kg K). How much heat is needed?",
       "heat_temperature_change", 502320.0},
      {"A 10 m steel rail at 20 °C is heated to 50 °C (alpha = 1.2e-5 /K). By how much does it "
       "lengthen?",
       "linear_thermal_expansion", 0.0036},
      // molten lead cooling, above its melting point
      {"1 kg of molten lead (c = 140 J/kg K) cools from 450 °C to 350 °C. How much heat does it "
       "give out?",
       "heat_temperature_change", 14000.0},
  });
}

}  // namespace
}  // namespace torven::reader
