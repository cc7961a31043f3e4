// A change asked of a formula that gives a value in one state: "By how much has
// its voltage fallen?" of the voltage left on a discharging capacitor, "By how
// much does the normal force exceed her weight?" of the whole normal force. The
// formula's answer would be the end value, not the change, so such a question is
// declined. A formula whose answer is itself the change (an extension, a
// temperature change, a height risen, energy lost) still answers, and so does
// the plain question about the end value.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskChangeAsked, AChangeOfAnEndValueIsDeclined) {
  expect_declined({
      "A 60 kg person stands in a lift accelerating up at 2 m/s^2. By how much does the normal "
      "force exceed her weight?",
      "A 10 µF capacitor charged to 12 V discharges through a 100 kΩ resistor. By how much has its "
      "voltage fallen after 1 s?",
      "A 10 µF capacitor charged to 12 V discharges through a 100 kΩ resistor. What voltage has it "
      "lost after 1 s?",
      "An AC current has a peak of 4 A. By how much does the peak exceed the rms value?",
      "A 470 µF capacitor charged to 9 V discharges through 1 kΩ. How much has the voltage dropped "
      "by after 0.47 s?",
      // our own
      "A gas at 200 kPa expands at constant temperature from 1 L to 4 L. By how much has its "
      "pressure fallen?",
      "A gas at 200 kPa and 400 K is cooled at constant volume to 300 K. How much has the pressure "
      "dropped?",
      "A 1000 kg car at 20 m/s hits a 1000 kg car at rest and they stick. By how much has the first "
      "car's speed fallen?",
      "An AC supply has a peak voltage of 325 V. How much does the peak exceed the rms voltage by?",
      "A 70 kg climber rides a lift accelerating upwards at 1.5 m/s^2. By how much does the scale "
      "reading exceed his weight?",
  });
}

TEST(AskChangeAsked, AChangeTheFormulaGivesOrTheEndValueStillAnswers) {
  expect_answered({
      {"A 2 kg ball's speed rises from 3 m/s to 5 m/s. By how much does its kinetic energy "
       "increase?",
       "net_work_kinetic_energy", 16.0},
      {"A steel rod 2 m long is heated by 50 K. alpha = 1.2e-5 /K. By how much does it lengthen?",
       "linear_thermal_expansion", 2.0 * 1.2e-5 * 50.0},
      {"A 0.5 kg ball is dropped from 10 m. How much potential energy has it lost by the time it "
       "hits the ground?",
       "gravitational_potential_energy", 0.5 * g0 * 10.0},
      {"How much voltage is dropped across a 4.7 kΩ resistor carrying 3 mA?", "ohms_law", 14.1},
      {"A 70 kg pole vaulter sprints at 9.5 m/s. If all of that kinetic energy became "
       "gravitational potential energy, by how much could her centre of mass rise? g = 9.81 m/s^2.",
       "vertical_throw_height", 9.5 * 9.5 / (2 * 9.81)},
      {"A gas at 300 K and 100 kPa in a rigid tank is heated until the pressure has risen to 150 "
       "kPa. What is the new temperature?",
       "combined_gas_law", 450.0},
      {"A 50 µF capacitor charged to 100 V discharges through a 10 kΩ resistor. What is its voltage "
       "after 0.5 s?",
       "capacitor_discharge", 100.0 * std::exp(-1.0)},
      {"A gas at 200 kPa expands at constant temperature from 1 L to 4 L. What is its new "
       "pressure?",
       "boyles_law", 50000.0},
      {"A 60 kg person stands in a lift accelerating up at 2 m/s^2. What is the normal force on "
       "her?",
       "apparent_weight_lift", 60.0 * (g0 + 2.0)},
      // an increase of a change the formula gives
      {"A gas gives out 150 J of heat while 400 J of work is done on it. By how much does its "
       "internal energy increase?",
       "first_law_thermodynamics", 250.0},
      {"A gas absorbs 500 J of heat and does 200 J of work. By how much does its internal energy "
       "increase?",
       "first_law_thermodynamics", 300.0},
  });
}

TEST(AskChangeAsked, AnIncreaseThatComesOutNegativeIsDeclined) {
  expect_declined({
      "A gas absorbs 500 J of heat and does 800 J of work. By how much does its internal energy "
      "increase?",
  });
}

}  // namespace
}  // namespace torven::reader
