// An amount written in two parts: "an hour and a quarter", "2 hours and a
// half", "an hour plus ten minutes". Read whole where the part is a half, a
// quarter or three quarters of the unit before it; any other sum or
// difference is declined: either part read alone is a wrong value.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskAmountInParts, FractionAfterTheUnitIsAdded) {
  ask_cases::expect_answered({
      {"A 60 W bulb is on for an hour and a quarter. How much energy does it use?",
       "average_power", 60.0 * 4500},
      {"A 60 W bulb is on for an hour and three quarters. How much energy does it use?",
       "average_power", 60.0 * 6300},
      {"A 60 W bulb is on for two hours and a quarter. How much energy does it use?",
       "average_power", 60.0 * 8100},
      {"A 60 W bulb is on for 2 hours and a half. How much energy does it use?", "average_power",
       60.0 * 9000},
      {"A car travels at 20 m/s for an hour and a quarter. How far does it go?", "uniform_motion",
       20.0 * 4500},
      {"A 2 A current flows for a minute and a quarter. How much charge passes?",
       "charge_from_current", 2.0 * 75},
      {"A stone falls from rest for a second and a quarter. How far does it fall?",
       "free_fall_distance", 0.5 * ask_cases::g0 * 1.25 * 1.25},
      // Own wordings: other units, digits, verbs.
      {"A 2 kW heater runs for 3 hours and a quarter. How much energy does it use?",
       "average_power", 2000.0 * 3.25 * 3600},
      {"A cyclist rides at 5 m/s for a minute and three quarters. How far does she go?",
       "uniform_motion", 5.0 * 105},
      {"A 2 kg mass is lifted a metre and a quarter. How much work is done?", "gravitational_potential_energy",
       2.0 * ask_cases::g0 * 1.25},
      // Near wordings already read, which must stay so.
      {"A 60 W bulb is on for an hour and a half. How much energy does it use?", "average_power",
       60.0 * 5400},
      {"A 60 W bulb is on for two hours and a half. How much energy does it use?",
       "average_power", 60.0 * 9000},
      {"A 60 W bulb is on for an hour and 20 minutes. How much energy does it use?",
       "average_power", 60.0 * 4800},
      {"A 60 W bulb is on for 1 h 20 min. How much energy does it use?", "average_power",
       60.0 * 4800},
      {"A 60 W bulb is on for an hour and a half and ten minutes. How much energy does it use?",
       "average_power", 60.0 * 6000},
      {"A 60 W bulb is on for an hour and a quarter, then switched off. How much energy does it use?",
       "average_power", 60.0 * 4500},
  });
}

TEST(AskAmountInParts, SumsDifferencesAndLooseTailsDecline) {
  ask_cases::expect_declined({
      "A 60 W bulb is on for an hour plus ten minutes. How much energy does it use?",
      "A 60 W bulb is on for an hour plus 10 minutes. How much energy does it use?",
      "A 60 W bulb is on for an hour less ten minutes. How much energy does it use?",
      "A 60 W bulb is on for ten minutes short of an hour. How much energy does it use?",
      "A car travels at 20 m/s for ten minutes short of an hour. How far does it go?",
      "A 2 A current flows for an hour plus 30 seconds. How much charge passes?",
      "A stone falls from rest for a second plus half a second. How far does it fall?",
      // Thirds, tails that are no amount, and a part followed by a unit.
      "A 60 W bulb is on for an hour and a third. How much energy does it use?",
      "A 60 W bulb is on for two hours and two thirds. How much energy does it use?",
      "A 60 W bulb is on for an hour and a quarter hour. How much energy does it use?",
      "A 60 W bulb is on for an hour and a bit. How much energy does it use?",
      "A 60 W bulb is on for an hour and change. How much energy does it use?",
      "A 60 W bulb is on for an hour, a quarter. How much energy does it use?",
      "A 60 W bulb is on for an hour, and a quarter. How much energy does it use?",
      "A 60 W bulb is on for 1 h and a quarter. How much energy does it use?",
      // Own wordings: a symbol unit, another sum word, a part of a part.
      "A 60 W bulb is on for 2 h and a half. How much energy does it use?",
      "A lamp of 40 W glows for 3 minutes plus 20 seconds. How much energy does it use?",
      "A 2 A current flows for half an hour less 5 minutes. How much charge passes?",
      "A runner jogs at 3 m/s for five minutes shy of an hour. How far does he go?",
  });
}

// The form opens without either part: computing it would give the wrong number.
TEST(AskAmountInParts, FormOpensWithoutThePart) {
  ask_cases::expect_needs({
      {"A 60 W bulb is on for an hour plus ten minutes. How much energy does it use?",
       "average_power", "P=60 W"},
      {"A 2 A current flows for an hour plus 30 seconds. How much charge passes?",
       "charge_from_current", "I=2 A"},
      {"A car travels at 20 m/s for ten minutes short of an hour. How far does it go?",
       "uniform_motion", "v=20 m/s"},
  });
}

}  // namespace
}  // namespace torven::reader
