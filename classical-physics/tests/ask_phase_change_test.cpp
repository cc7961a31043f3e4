// Heating or cooling water, ice or steam with one specific heat holds only while
// the body stays in its phase: a change that carries it through melting or boiling
// needs a latent heat as well, so such a question is declined rather than answered
// with c m dT alone.

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader::ask_cases {
namespace {

TEST(AskPhaseChange, AChangeThroughMeltingOrBoilingIsDeclined) {
  expect_declined({
      "How much heat is needed to warm 0.5 kg of ice from -20 °C to 5 °C? c = 2100 J/kg K.",
      "How much heat is needed to raise 0.5 kg of ice at -10 °C by 20 K? c = 2100 J/kg K.",
      "How much heat warms 1 kg of ice at 0 °C by 10 K? c = 2100 J/kg K.",
      "What energy heats 2 kg of water from 50 °C to 150 °C? c = 4200 J/kg K.",
      "2 kg of water at 100 °C is heated by 20 K. c = 4200 J/kg K. How much energy is needed?",
      "A kettle holds 1.5 kg of water at 90 °C. c = 4200 J/kg K. How much energy raises it by "
      "20 K?",
      "How much heat is given out when 1 kg of water at 10 °C cools by 20 K? c = 4200 J/kg K.",
      "How much heat does 3 kg of steam at 110 °C give out as it cools to 90 °C? c = 2000 J/kg K.",
      // heated and then boiled away: the latent heat is a second step
      "A kettle heats 1.5 kg of water from 20 °C to 100 °C and boils it dry. c = 4200 J/kg K. How "
      "much energy is needed?",
  });
  // A temperature the body starts or ends at is no change of temperature.
  expect_declined({
      "A kettle heats 1.5 kg of water from 20 °C to boiling. c = 4200 J/kg K. How much energy is "
      "needed?",
      "How much heat warms 2 kg of water from 30 °C? c = 4200 J/kg K.",
      "How much energy cools 1.5 kg of water from 20 °C to its freezing point? c = 4200 J/kg K.",
  });
}

TEST(AskPhaseChange, AChangeWithinOnePhaseIsAnswered) {
  expect_answered({
      {"How much heat is needed to warm 2 kg of water from 20 °C to 80 °C? c = 4200 J/kg K.",
       "heat_temperature_change", 2.0 * 4200.0 * 60.0},
      {"How much heat is needed to warm 0.5 kg of ice from -20 °C to -5 °C? c = 2100 J/kg K.",
       "heat_temperature_change", 0.5 * 2100.0 * 15.0},
      {"How much heat is needed to warm 2 kg of water at 20 °C by 30 K? c = 4200 J/kg K.",
       "heat_temperature_change", 2.0 * 4200.0 * 30.0},
      {"How much heat is given out when 1 kg of water at 50 °C cools by 20 K? c = 4200 J/kg K.",
       "heat_temperature_change", 4200.0 * 20.0},
      {"How much heat warms 3 kg of steam from 110 °C to 130 °C? c = 2000 J/kg K.",
       "heat_temperature_change", 3.0 * 2000.0 * 20.0},
      // the two temperatures in kelvin
      {"How much heat is needed to warm 0.5 kg of ice from 253 K to 268 K? c = 2100 J/kg K.",
       "heat_temperature_change", 0.5 * 2100.0 * 15.0},
      {"How much heat is needed to warm 2 kg of water from 293.15 K to 353.15 K? c = 4200 J/kg K.",
       "heat_temperature_change", 2.0 * 4200.0 * 60.0},
      // no water, ice or steam named: another substance's phases are not known here
      {"A 2 kg copper block is heated from 20 °C to 150 °C. c = 385 J/(kg K). How much heat "
       "does it take?",
       "heat_temperature_change", 2.0 * 385.0 * 130.0},
  }, 1e-9);
}

// The form of such a question keeps what was read, but not the change of
// temperature: left there, the next Compute would give m c dT under "no
// change of phase". Within one phase the change stays.
TEST(AskPhaseChange, TheChangeThroughAPhaseIsLeftOffTheForm) {
  expect_needs({
      {"How much heat is needed to raise 500 g of water from 80 °C to 110 °C? c = 4200 J/(kg K)",
       "heat_temperature_change", "m=500 g; c=4200 J/(kg*K)"},
      {"Water of mass 1 kg is cooled from 10 °C to −10 °C. c = 4200 J/(kg K). How much heat is given "
       "out?",
       "heat_temperature_change", "m=1 kg; c=4200 J/(kg*K)"},
      {"2 kg of ice at -5 °C is warmed by 15 K. c = 2100 J/(kg K). How much heat does it take?",
       "heat_temperature_change", "m=2 kg; c=2100 J/(kg*K)"},
      {"How much heat is needed to raise 500 g of water from 20 °C to 120 °C?",
       "heat_temperature_change", "m=500 g"},
  });
  expect_answered({
      {"How much heat is needed to raise 2 kg of water from 20 °C to 80 °C? c = 4200 J/(kg K)",
       "heat_temperature_change", 2 * 4200 * 60.0},
  });
}

}  // namespace
}  // namespace torven::reader::ask_cases
