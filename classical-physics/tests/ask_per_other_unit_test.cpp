// "the voltage per ampere of a resistor", "the energy per watt of a bulb":
// an amount asked for each unit of another input (a newton, ohm, ampere,
// volt, watt, coulomb...) is not the amount the formula gives, so such a
// question is declined unless the asked quantity is that rate already. A
// rate per second, minute or hour is left to the implied times, and the unit
// the answer is asked in ("in volts per ampere") asks for no rate.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskPerOtherUnit, AmountPerUnitOfAnotherInputIsDeclined) {
  expect_declined({
      "What is the acceleration per newton of a 4 kg mass pushed by 8 N?",
      "What is the current per ohm through a 6 \xCE\xA9 resistor across 12 V?",
      "What is the voltage per ampere of a 6 \xCE\xA9 resistor carrying 2 A?",
      "What is the voltage per ohm across a 4 \xCE\xA9 resistor carrying 3 A?",
      "What is the power per ampere of a 2 A current across 12 V?",
      "What is the power per volt when 3 A flows across 12 V?",
      "What is the charge per ampere when 2 A flows for 5 s?",
      "How much charge flows per coulomb when 2 A flows for 5 s?",
      "What is the energy per watt of a 60 W bulb run for 10 s?",
      "What is the work per newton of a 20 N force moving a box 3 m?",
      // Other verbs, orders, symbols and "each".
      "A 9 V battery pushes 3 A through a lamp. What is the power per amp?",
      "A 1200 W heater runs for 60 s. How much energy does it use for each watt?",
      "A 5 kg box is pushed by a 20 N force on a frictionless floor. Find its acceleration per N.",
      "A 3 A current flows through a 4 \xCE\xA9 resistor. What is the voltage across it per ohm?",
      "A 2 uF capacitor is charged to 12 V. What charge does it store per volt?",
      "A 2 kg ball is held 3 m above the ground. What is its potential energy per joule?",
  });
}

TEST(AskPerOtherUnit, PlainAsksRatesAndAnswerUnitsStillAnswer) {
  expect_answered({
      {"What is the current through a 6 \xCE\xA9 resistor across 12 V?", "ohms_law", 2.0},
      {"What is the voltage of a 6 \xCE\xA9 resistor carrying 2 A?", "ohms_law", 12.0},
      {"A lamp draws 2 A from a 12 V supply. What is its resistance in volts per ampere?",
       "ohms_law", 6.0},
      {"What is the energy of a 60 W bulb run for 10 s?", "average_power", 600.0},
      // A rate per second stays with the implied times.
      {"What is the energy per second of a 3 kW motor?", "average_power", 3000.0},
      {"What is the power when 3 A flows across 12 V?", "electrical_power", 36.0},
  });
}

}  // namespace
}  // namespace torven::reader
