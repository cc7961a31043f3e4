// A heat engine's efficiency is work out over heat in; a refrigerator's
// coefficient of performance is heat removed over work in. Read as a COP, an
// engine's efficiency divides the heat where it should multiply it (an engine
// of 30 % taking in 1000 J would do 3333 J of work). A heat pump is rated by
// the heat it delivers, which is not the heat a refrigerator removes. The
// model has neither rating as a formula of energies, so such questions are
// declined, while refrigerators, power efficiencies and Carnot engines still
// answer.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskHeatEngine, EngineEfficiencyIsNoCoefficientOfPerformance) {
  expect_declined({
      "An engine has an efficiency of 0.3 and takes in 1000 J of heat. How much work does it do?",
      "An engine takes in 5 kJ of heat per cycle and is 30% efficient. How much work does it do "
      "per cycle?",
      "A heat engine with an efficiency of 25% absorbs 4 kJ of heat per cycle. How much work does "
      "it do?",
      "An engine of efficiency 20% takes in 500 J of heat. How much work does it output?",
      "A petrol engine is 25% efficient. It absorbs 8 kJ of heat per cycle. What work does it do "
      "per cycle?",
      "A steam engine with an efficiency of 0.4 receives 2 MJ of heat. How much useful work does "
      "it do?",
      "How much heat must an engine of efficiency 35% take in to do 700 J of work?",
  });
}

TEST(AskHeatEngine, HeatPumpIsNotRatedByTheHeatRemoved) {
  expect_declined({
      "A heat pump delivers 3000 J of heat to a house using 1000 J of work. What is its "
      "coefficient of performance?",
      "A heat pump uses 500 J of work to extract 1500 J of heat from the outside air. What is its "
      "coefficient of performance?",
      "A heat pump with a COP of 4 delivers 8 kJ of heat. How much work does it need?",
  });
}

// A refrigerator gives out to the room the heat it removes plus its work: that
// heat is not the heat removed its rating takes.
TEST(AskHeatEngine, HeatGivenToTheRoomIsNotTheHeatRemoved) {
  expect_declined({
      "A fridge uses 100 J of work and releases 400 J of heat into the kitchen. What is its COP?",
      "A refrigerator rejects 500 J of heat to the room for every 100 J of work. What is its "
      "coefficient of performance?",
      "A refrigerator exhausts 900 J of heat to the room while using 300 J of work. What is its "
      "COP?",
      "A freezer dumps 800 J of heat into the kitchen using 200 J of electrical work. What is its "
      "coefficient of performance?",
      "A refrigerator with a COP of 4 gives out 1000 J of heat to the room. How much work does it "
      "use?",
  });
  expect_answered({
      {"A refrigerator takes 600 J of heat from the food using 200 J of work. What is its COP?",
       "refrigerator_cop", 3.0},
      {"An air conditioner pumps 3000 J of heat out of a room using 1000 J of work. What is its "
       "COP?",
       "refrigerator_cop", 3.0},
  });
}

// An engine working in cycles: over a cycle its internal energy returns to
// where it started, and the heat it rejects is not the heat it takes in.
TEST(AskHeatEngine, EngineCycleIsNoSingleProcess) {
  expect_declined({
      "An engine takes in 2000 J of heat per cycle and does 500 J of work. How much heat does it "
      "reject?",
      "In each cycle an engine takes in 800 J of heat and does 200 J of work. What is the change "
      "in its internal energy over the cycle?",
      "An engine takes in 800 J of heat and does 200 J of work. What is the change in its "
      "internal energy?",
      "A gas is taken round a complete cycle, absorbing 500 J of heat and doing 150 J of work. "
      "What is its change in internal energy?",
  });
  expect_answered({
      {"A gas absorbs 800 J of heat and does 300 J of work on its surroundings. What is the change "
       "in its internal energy?",
       "first_law_thermodynamics", 500.0},
  });
}

TEST(AskHeatEngine, RefrigeratorsAndEfficienciesStillAnswer) {
  expect_answered({
      {"A refrigerator removes 300 J of heat from its cold compartment using 100 J of work. What "
       "is its coefficient of performance?",
       "refrigerator_cop", 3.0},
      {"A freezer has a coefficient of performance of 4 and removes 2000 J of heat. How much work "
       "does it use?",
       "refrigerator_cop", 500.0},
      {"What work does a refrigerator with a coefficient of performance of 5 need to extract 1 kJ "
       "of heat?",
       "refrigerator_cop", 200.0},
      {"An engine with an efficiency of 45% is supplied with 20 kW. What is its useful power "
       "output?",
       "efficiency", 9000.0},
      {"A motor of efficiency 80% takes in 500 W. What is its output power?", "efficiency", 400.0},
      {"What is the efficiency of a Carnot engine operating between 600 K and 300 K?",
       "carnot_efficiency", 0.5},
  });
}

// What a generator or a power station gives out is electrical power; what a
// motor or a lamp takes in is. Read the motor's way, a power station's heat
// input became its output (2500 MW at 38 % gave 6.6 GW).
TEST(AskHeatEngine, ElectricalPowerOfAGeneratorIsItsOutput) {
  expect_answered({
      {"A power station is 38 percent efficient and its furnace supplies 2500 MW of heat. What "
       "electrical power does it produce?",
       "efficiency", 0.38 * 2500e6},
      {"A power station is 38 percent efficient and receives 2500 MW of heat. What electrical "
       "power does it produce?",
       "efficiency", 0.38 * 2500e6},
      {"A generator is 90% efficient and is driven with 2 kW of mechanical power. What electrical "
       "power does it deliver?",
       "efficiency", 1800.0},
      {"A solar panel is 20% efficient and receives 1000 W of sunlight. What electrical power does "
       "it give?",
       "efficiency", 200.0},
      {"A generator produces 1800 W of electrical power and is 90% efficient. What input power "
       "drives it?",
       "efficiency", 2000.0},
      // A lamp and a motor take electrical power in.
      {"A lamp is 10% efficient and gives out 6 W of light. What electrical power does it draw?",
       "efficiency", 60.0},
      {"A motor is 75% efficient and takes 2 kW of electrical power. What is its useful power "
       "output?",
       "efficiency", 1500.0},
  });
}

}  // namespace
}  // namespace torven::reader
