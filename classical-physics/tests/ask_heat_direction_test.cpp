// Which way heat goes: a wording of loss signs only the value it tells of
// ("loses 50 J of internal energy while absorbing 150 J of heat"); heat a
// body passes on ("transfers ... to", "giving ... to") is given out; the heat
// of one body is not another's ("loses 500 J to a reservoir ... entropy
// change of the reservoir"); heat asked as lost, removed or flowing out is a
// size; a device's energy in, useful out and wasted is no first law.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

// Loss wording signs only the value it is attached to. In the first case, losing 50 J of internal
// energy makes ΔU = −50 while the 150 J absorbed stays +150, so W = Q − ΔU = 150 − (−50) = 200 J.
TEST(AskHeatDirection, LossWordingSignsOnlyItsOwnValue) {
  // Each case gives the text, the formula expected to answer it and its value. The fourth case is
  // ΔU = −300 + 500 = 200 J, with the lost heat negative and the work done on the gas positive.
  // The reservoir's entropy is −1200 / 600 = −2 J/K.
  ask_cases::expect_answered({
      {"A gas loses 50 J of internal energy while absorbing 150 J of heat. How much work does the "
       "gas do?",
       "first_law_thermodynamics", 200.0},
      {"A gas gains 100 J of heat and loses 40 J of internal energy. How much work does the gas "
       "do?",
       "first_law_thermodynamics", 140.0},
      {"During an expansion a gas absorbs 400 J of heat and loses 100 J of internal energy. How "
       "much work does the gas do?",
       "first_law_thermodynamics", 500.0},
      {"A gas loses 300 J of heat while 500 J of work is done on it. What is the change in its "
       "internal energy?",
       "first_law_thermodynamics", 200.0},
      {"A hot reservoir at 600 K loses 1200 J of heat. What is its change in entropy?",
       "entropy_change", -2.0},
  });
  // Here the loss is stated in one sentence and the heat entering in the next, and such a split is
  // expected to be declined rather than combined.
  ask_cases::expect_declined({
      // the heat's way is told in another sentence than the loss
      "A gas loses 40 J of internal energy. At the same time 10 J of heat enters it. How much "
      "work does the gas do?",
  });
}

// The heat a body passes on counts as given out by that body. A value stated for one body is not
// used for a question about another.
TEST(AskHeatDirection, HeatPassedOnOrOfAnotherBody) {
  // Each text either passes heat on with "transfers ... to" or "giving ... to", or asks for the
  // entropy change of the reservoir, heater or room. That body is not the one whose heat is
  // stated, so every text must be declined.
  ask_cases::expect_declined({
      "A 2 kg block with specific heat 500 J/(kg K) transfers 20000 J of heat to its "
      "surroundings. What is the change in its temperature?",
      "A 2 kg block (specific heat 500 J/(kg K)) cools, giving 20000 J to the room. What is its "
      "temperature change?",
      "A hot brick at 500 K gives 1000 J of heat to the air. What is the entropy change of the "
      "brick?",
      "A gas loses 500 J of heat to a large reservoir at 250 K. What is the entropy change of the "
      "reservoir?",
      "Water absorbs 600 J of heat from a heater at 600 K. What is the entropy change of the "
      "heater?",
      "A cup of tea loses 5000 J of heat to the room, which is at 20 °C. What is the entropy "
      "change of the room?",
  });
  // These are the receiving or losing bodies asked about directly. The gas gives −500 / 250 = −2
  // J/K, and the water gives 42000 / (2 × 4200) = 5 K. A possessive such as "the water's" or "the
  // block's" names the body that received the heat.
  ask_cases::expect_answered({
      {"A gas loses 500 J of heat to a large reservoir at 250 K. What is the entropy change of the "
       "gas?",
       "entropy_change", -2.0},
      {"A heater gives 42000 J of heat to 2 kg of water (c = 4200 J/kg K). What is the "
       "temperature rise of the water?",
       "heat_temperature_change", 5.0},
      {"3340 J of heat flows into a block of ice as it melts at 273 K. What is the entropy change "
       "of the ice?",
       "entropy_change", 3340.0 / 273},
      // the receiver asked by its possessive
      {"A heater gives 42 kJ to 0.5 kg of water. By how much does the water's temperature rise? "
       "c = 4186 J/(kg K)",
       "heat_temperature_change", 42000.0 / (0.5 * 4186)},
      {"A 0.5 kg copper block absorbs 3850 J of heat from a flame. By how much does the block's "
       "temperature change? c = 385 J/(kg K)",
       "heat_temperature_change", 20.0},
  });
  // In these texts the sentence's subject receives the heat, but the question asks about the body
  // the heat came from, so they are declined.
  ask_cases::expect_declined({
      "The air absorbs 3850 J of heat from a 0.5 kg copper block. By how much does the block's "
      "temperature change? c = 385 J/(kg K)",
      "The surroundings absorb 500 J of heat from a gas while the gas does 200 J of work. What is "
      "the change in the gas's internal energy?",
      "Heat of 1500 J is transferred from a gas to its surroundings while the gas expands, doing "
      "500 J of work. Find the change in internal energy of the gas.",
  });
}

// A question asking for heat lost, removed, flowing out or liberated wants a positive size.
TEST(AskHeatDirection, HeatAskedAsGivenOutIsASize) {
  // Each expected value is m c |ΔT|. For example, the lead gives 2 × 130 × 70 = 18200 J, the
  // fridge gives 1.5 × 4186 × 15 = 94185 J, and the iron gives 2 × 450 × 200 = 180000 J.
  ask_cases::expect_answered({
      {"A 2 kg block of lead cools from 100 °C to 30 °C. Its specific heat capacity is 130 "
       "J/(kg K). Calculate the energy it loses.",
       "heat_temperature_change", 18200.0},
      {"How much energy must a fridge remove to cool 1.5 kg of water (c = 4186 J/kg K) from "
       "20 °C to 5 °C?",
       "heat_temperature_change", 94185.0},
      {"How much heat flows out of 2 kg of water (c = 4186 J/kg K) when it cools from 30 °C to "
       "20 °C?",
       "heat_temperature_change", 83720.0},
      {"A 0.3 kg cup of tea (c = 4200 J/kg K) cools from 80 °C to 20 °C. Calculate the energy "
       "transferred from the tea.",
       "heat_temperature_change", 75600.0},
      {"How much heat cools 3 kg of water (c = 4186 J/kg K) from 50 °C to 20 °C?",
       "heat_temperature_change", 376740.0},
      {"What quantity of heat is needed to cool 2 kg of water (c = 4186 J/kg K) from 30 °C to "
       "20 °C?",
       "heat_temperature_change", 83720.0},
      {"A 0.5 kg copper block (c = 385 J/kg K) cools from 90 °C to 20 °C. How much heat is "
       "liberated?",
       "heat_temperature_change", 13475.0},
      {"A 2 kg iron block cools from 300 °C to 100 °C. How much heat is transferred to the "
       "surroundings? c = 450 J/(kg K)",
       "heat_temperature_change", 180000.0},
      {"A 2 kg block (c = 450 J/kg K) cools from 80 °C to 20 °C. How much heat does it give up?",
       "heat_temperature_change", 54000.0},
  });
  // Asking for heat flowing out while the water warms contradicts the temperature change, so that
  // case is declined.
  ask_cases::expect_declined({
      "How much heat flows out of 2 kg of water (c = 4186 J/kg K) when it warms from 20 °C to "
      "30 °C?",
      // what the room takes in is no negative amount
      "A cup of tea of mass 0.3 kg (c = 4186 J/kg K) cools from 80 °C to 40 °C. How much heat "
      "does the room gain?",
  });
}

// An input, a useful output and the energy wasted are not mapped onto Q, W and ΔU of the first
// law.
TEST(AskHeatDirection, DeviceEnergyWastedIsNoFirstLaw) {
  // Each device here states energy in and useful energy out, and all three cases must be declined.
  ask_cases::expect_declined({
      "Erin's hair dryer takes in 500 J of electrical energy each second and gives out 320 J of "
      "useful energy. Calculate the energy wasted.",
      "Priya's kettle takes in 5000 J and gives out 4200 J to the water. Calculate the energy "
      "lost to the surroundings.",
      "A lamp takes in 100 J and gives out 20 J of light. Calculate the energy wasted as heat.",
  });
}

}  // namespace
}  // namespace torven::reader
