// Values as a lab report writes them, each with its spread: "6.0 ± 0.1 V",
// "0.25 +/- 0.01 A", "(3.0 ± 0.1) s", "2.00 kg ± 1%". The spread is no value
// of the question; read as one, it took the place of the value it qualifies
// ("accelerates at 0.50 ± 0.02 m/s²" filled a = 0.02 m/s²).

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskMeasuredSpread, AValueIsReadWithoutItsSpread) {
  const std::vector<Case> cases = {
      // the unit after the spread is the value's
      {"Practical write-up: the voltmeter showed 9.0 ± 0.1 V and the ammeter 0.30 ± 0.01 A. "
       "Find the resistance of the lamp.",
       "ohms_law", 30.0},
      // the spread written with its own unit
      {"A resistor has 12.0 V ± 0.2 V across it and 3.00 ± 0.05 A through it. What is its "
       "resistance?",
       "ohms_law", 4.0},
      // "+/-" and "+-" as typed
      {"Our group measured a stretch of 4.0 +/- 0.2 cm under a load of 2.0 N. What is the spring "
       "constant?",
       "hookes_law", 2.0 / 0.040},
      {"The voltmeter read 6.0 +- 0.1 V across a lamp carrying 0.50 A. What power does the lamp "
       "use?",
       "electrical_power", 3.0},
      // a spread in per cent, and one inside brackets with the unit after them
      {"A 2.00 kg ± 1% trolley moves at 3.0 ± 0.1 m/s. What is its kinetic energy?",
       "kinetic_energy", 0.5 * 2.0 * 9.0},
      {"A trolley covers 2.40 m in (3.0 ± 0.1) s. What is its average speed?", "average_speed",
       0.80},
      // s = u t + a t^2/2
      {"Data: initial speed 1.2 m/s, acceleration 0.40 ± 0.03 m/s², time 5.0 s. How far does the "
       "trolley travel?",
       "constant_acceleration_displacement", 1.2 * 5.0 + 0.5 * 0.40 * 25.0},
      {"A spring (k = 120 ± 5 N/m) is compressed by 0.050 m. How much elastic potential energy "
       "does it store?",
       "elastic_potential_energy", 0.5 * 120.0 * 0.050 * 0.050},
      // a spread written in words
      {"The ammeter reads 0.5 A (uncertainty 0.02 A) with 6 V across the lamp. What is its "
       "resistance?",
       "ohms_law", 12.0},
      {"The voltmeter has a precision of 0.1 V and reads 4.5 V across a 9 ohm resistor. What "
       "current flows?",
       "ohms_law", 0.5},
  };
  expect_answered(cases, 1e-9);
}

TEST(AskMeasuredSpread, ASpreadIsNeverReadAsAValue) {
  expect_declined({
      // only the meter's spread is given, not the current
      "With 6.0 V across the resistor and an ammeter accurate to ±0.01 A, what is the "
      "resistance?",
      "With 6.0 V across the resistor and an ammeter uncertainty of ± 0.01 A, what is the "
      "resistance?",
      "A 6.0 V supply drives a current through a lamp; the ammeter has an uncertainty of 0.01 A. "
      "What is the resistance of the lamp?",
      "With 6.0 V across the lamp and an ammeter accurate to 0.01 A, what is the resistance?",
      // the stretch is missing: its spread is no stretch
      "A spring is stretched under a 2.0 N load, measured to ± 0.2 cm. What is the spring "
      "constant?",
      // two steps: the resistivity needs the wire's cross-section as well
      "A wire 2.0 ± 0.1 m long has a resistance of 4.0 ± 0.1 ohm. What is its resistivity?",
      // a pair of charges written as ±: their size alone is stated
      "Two charges of ±3 µC are 0.2 m apart. What is the force between them?",
  });
}

}  // namespace
}  // namespace torven::reader
