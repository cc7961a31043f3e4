// Unit symbols typed all in small letters, as people write in a hurry: read
// as the unit they stand for where they can stand for only one, never as a
// bare number; where a small symbol names two units ("t", "c", "mohm") the
// question is declined.

#include <cmath>

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

TEST(AskSmallLetterUnits, SymbolsThatNameOneUnitAreRead) {
  expect_answered({
      {"theres 9 v across a resistor and 30 ma through it, whats the resistance", "ohms_law", 300.0},
      {"a force of 20 n acts on a 4 kg mass. whats the acceleration", "newton_second_law", 5.0},
      {"a 10 uf capacitor is charged to 12 v. how much charge does it hold", "capacitance_definition", 1.2e-4},
      {"how much charge does a 10 \xCE\xBC" "f capacitor hold when connected to a 6 v battery?",
       "capacitance_definition", 6e-5},
      {"a syringe holds 20 ml of air at 100 kpa. it is compressed to 5 ml at constant temperature. whats the new pressure",
       "boyles_law", 4e5},
      {"a 2 mh inductor at 50 hz, reactance?", "inductive_reactance", 2 * M_PI * 50 * 2e-3},
      {"a charge of 2.0 \xCE\xBC" "c is placed in an electric field of strength 5000 n/c. calculate the force on it.",
       "electric_force_in_field", 0.01},
      {"how much heat is needed to warm 2 kg of iron (c = 450 j/kg k) from -20 \xC2\xB0" "c to 30 \xC2\xB0" "c?",
       "heat_temperature_change", 45000.0},
      {"3 a through a 10 \xCF\x89 resistor, how many watts does it dissipate?", "power_dissipated_in_resistor", 90.0},
      {"a current of 3.0 a flows for 2.0 minutes. calculate the charge that passes.", "charge_from_current", 360.0},
      // capitals stay as written: a milliwatt is no megawatt
      {"A 5 mW laser runs for 10 s. How much energy does it emit?", "average_power", 0.05},
  });
}

TEST(AskSmallLetterUnits, SymbolsThatNameTwoUnitsAreNotGuessed) {
  expect_declined({
      // a megohm or a milliohm
      "a 10 uf capacitor is discharged through a voltmeter of resistance 10 mohm. what is the time constant?",
      // a tesla or a tonne
      "a rod 0.4 m long moves at 5 m/s at right angles to a 0.3 t field. what emf is induced?",
      // a millihertz or a megahertz, a millipascal or a megapascal
      "A slow oscillation has a frequency of 500 mhz. What is its period?",
      "A vacuum chamber of 0.1 m^3 at 300 k is pumped down to 5 mpa. How many moles of gas remain?",
  });
  // the article after a number is no ampere, and "80pc" stays per cent
  expect_answered({
      {"In Room 12 a trolley of mass 2 kg is pushed with a net force of 6 N. What is its acceleration?",
       "newton_second_law", 3.0},
      {"A motor has an efficiency of 80pc and an input power of 500 W. What is the output power?", "efficiency",
       400.0},
  });
}

}  // namespace
}  // namespace torven::reader
