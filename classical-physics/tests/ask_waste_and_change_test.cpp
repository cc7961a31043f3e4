// Power that is wasted is neither the input nor the useful output, and a change of
// temperature is no temperature a gas is at: each needs a second step, so such
// questions are declined rather than answered with a misplaced value. A result
// outside the range its quantity can take (an efficiency above 1) is never shown.

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader::ask_cases {
namespace {

// A wasted power is neither the input nor the output, so a single division gives the wrong
// efficiency. For the station with 500 MW output and 1000 MW wasted, the input is 1500 MW and the
// efficiency is 1/3. Reading 1000 MW as the input would give 0.5. For the motor taking in 500 W
// and wasting 100 W, the true efficiency is 400/500 = 0.8. Reading the 100 W as the output would
// give 0.2.
TEST(AskWasteAndChange, WastedPowerIsNotReadAsInputOrOutput) {
  // "Loses", "turned into heat", "gives off ... of heat", "exhausts" and "the rest ... is lost"
  // are all ways of naming waste, so each of these stories must be declined. This holds whether
  // the efficiency or the useful output is asked.
  expect_declined({
      "A power station has an electrical power output of 500 MW and wastes 1000 MW as heat. "
      "What is its efficiency?",
      "A power station produces 700 MW of electrical power and loses 1300 MW of heat to the "
      "river. What is its efficiency?",
      "A motor has an input power of 500 W and wastes 100 W. What is its efficiency?",
      "A motor wastes 100 W of an input power of 500 W. What is its efficiency?",
      "A motor has a useful power output of 400 W and wastes 100 W. What is its efficiency?",
      "A heat engine has an efficiency of 40%. Its wasted power is 600 W. What is its useful "
      "power output?",
      "A car engine has an efficiency of 25% and wastes 30 kW. What is its useful power?",
      "A heater wastes 200 W of its 2 kW input. What is its efficiency?",
      "A generator loses 50 W as heat and gives a useful output of 450 W. How efficient is it?",
      "An engine has a useful output of 30 kW; the rest of its 100 kW is lost as heat. What is "
      "its efficiency?",
      "A motor takes in 500 W and 100 W is turned into heat. What is its efficiency?",
      "A lamp takes 60 W and gives off 48 W of heat. What is its efficiency?",
      "A heat engine takes in 800 W of heat and exhausts 600 W. What is its efficiency?",
  });
  // Input and output named as such are still read.
  expect_answered({
      {"A motor has an input power of 500 W and an output power of 400 W. What is its "
       "efficiency?",
       "efficiency", 0.8},
      {"A lamp has a power input of 60 W and a useful power output of 12 W. What is its "
       "efficiency?",
       "efficiency", 0.2},
      {"A power station has an input power of 1500 MW and an output power of 600 MW. What is "
       "its efficiency?",
       "efficiency", 0.4},
      {"A motor with an efficiency of 80% has an input power of 500 W. What is its useful power "
       "output?",
       "efficiency", 400.0},
  });
}

// Output over input gives 500/100 = 5 and 3/2 = 1.5 here. Both lie above 1, so the answer must be
// declined and never shown.
TEST(AskWasteAndChange, EfficiencyAboveOneIsNeverShown) {
  expect_declined({
      "A motor has an output power of 500 W and an input power of 100 W. What is its efficiency?",
      "A pump has a useful output power of 3 kW and a power input of 2 kW. What is its "
      "efficiency?",
  });
}

// A rise or fall is not the end temperature. For 300 K heated by 30 K, the end is 330 K and the
// pressure is 100 kPa · 330/300 = 110 kPa. Taking 30 K as the new temperature would give 10 kPa.
// The answered cases expect Pa and m³. They give 110000 and 2e-3 · 400/300 ≈ 2.667e-3 m³ for a gas
// heated to a stated temperature. The heat formula itself takes a change, so 0.5 · 4200 · 30 =
// 63000 J. A drop of 30 °C counts as 30 K, giving 2 · 390 · 30 = 23400 J.
TEST(AskWasteAndChange, TemperatureChangeIsNotTheFinalTemperature) {
  // The start can be in K or °C, and the change can be in K or °C. The change can be a rise or a
  // fall, and it can be worded as a verb, a noun or "raised by". Every one of these forms must be
  // declined.
  expect_declined({
      "A gas at constant volume is at 300 K and 100 kPa. It is heated by 30 K. What is the new "
      "pressure?",
      "A gas at constant volume is at 20 °C and 100 kPa. Its temperature rises by 20 K. What is "
      "the new pressure?",
      "A tyre is at 200 kPa and 10 °C. After a drive its temperature rises by 30 °C. What is the "
      "new pressure? The volume is constant.",
      "A tyre is at 200 kPa at 15 °C. Its temperature increases by 25 °C. What is its pressure "
      "now, at constant volume?",
      "A gas at 27 °C and 100 kPa is heated at constant volume until its temperature has "
      "increased by 300 K. What is the new pressure?",
      "A gas at 2 L and 300 K is heated at constant pressure until its temperature rises by "
      "100 K. What is its new volume?",
      "A gas at constant volume is at 300 K and 100 kPa. It cools by 30 K. What is the new "
      "pressure?",
      "A balloon holds 3 L of gas at 290 K. At constant pressure the gas is warmed by 29 K. What "
      "is its new volume?",
      "A gas at 400 K and 200 kPa cools by 100 K at constant volume. What is its final pressure?",
      "A gas at constant volume is at 300 K and 100 kPa. Its temperature rises 30 K. What is the "
      "new pressure?",
      "A gas at constant volume is at 300 K and 100 kPa. After a temperature rise of 30 K, what "
      "is the new pressure?",
      "A gas at constant volume is at 300 K and 100 kPa. It is given a 30 K temperature "
      "increase. What is the new pressure?",
      "A gas at 300 K occupies 2 L. Its temperature is raised by 60 K at constant pressure. What "
      "is its new volume?",
  });
  // The temperature it ends at, and a change where the formula takes a change.
  expect_answered({
      {"A gas at constant volume is at 300 K and 100 kPa. It is heated to 330 K. What is the new "
       "pressure?",
       "combined_gas_law", 110000.0},
      {"A gas at 2 L and 300 K is heated at constant pressure to 400 K. What is its new volume?",
       "combined_gas_law", 2e-3 * 400.0 / 300.0},
      {"0.5 kg of water at 20 °C is heated by 30 K. How much heat is needed? Specific heat "
       "capacity 4200 J/kg K.",
       "heat_temperature_change", 0.5 * 4200.0 * 30.0},
      {"A 2 kg copper block at 80 °C cools by 30 °C. How much heat does it give out? Specific "
       "heat capacity 390 J/kg K.",
       "heat_temperature_change", 2.0 * 390.0 * 30.0},
  });
}

}  // namespace
}  // namespace torven::reader::ask_cases
