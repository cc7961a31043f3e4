// Questions about heat, gases, fluids and stretched bodies worded the way
// textbooks write them: the asked quantity named in everyday words ("the rate
// of heat loss", "the temperature of its cold reservoir"), two temperatures
// given as the ends of a change, a change asked by its verb, a question
// written as a statement. Each class has the questions it answers and near
// ones that must stay unanswered (a value missing, another quantity asked).

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskMatter, RateOfHeatLossIsTheConductedHeatFlow) {
  expect_answered({
      {"Insulation 4 cm thick with a thermal conductivity of 0.035 W/(m K) covers a 2 m^2 tank. "
       "Its inner face is at 70 degC and its outer face at 25 degC. What is the rate of heat loss?",
       "thermal_conduction", 0.035 * 2.0 * 45.0 / 0.04},
      {"What is the heat loss rate through a 6 mm pane of glass of area 2.5 m^2 (k = 0.8 "
       "W/(m*K)) when the temperature difference across it is 15 K?",
       "thermal_conduction", 0.8 * 2.5 * 15.0 / 0.006},
      {"A wall of area 10 m^2 is 30 cm thick and has a thermal conductivity of 0.6 W/(m K). The "
       "inside surface is at 20 degC and the outside surface at 5 degC. Calculate the rate of heat "
       "loss.",
       "thermal_conduction", 0.6 * 10.0 * 15.0 / 0.3},
  }, 1e-9);
  expect_declined({
      // radiated, not conducted: no conductivity or thickness
      "A black sphere of surface area 0.5 m^2 is at 400 K. What is its rate of heat loss?",
      // the outer temperature is missing
      "A 3 m^2 slab of insulation 5 cm thick with k = 0.04 W/(m K) has its inner face at 60 degC. "
      "Find the rate of heat loss.",
  });
}

TEST(AskMatter, TemperatureOfItsReservoir) {
  expect_answered({
      {"A heat engine working on the Carnot cycle has an efficiency of 30% and its hot reservoir "
       "is at 500 K. Find the temperature of its cold reservoir.",
       "carnot_efficiency", 350.0},
      {"What is the temperature of its hot reservoir if a Carnot engine with a cold reservoir at "
       "300 K has an efficiency of 40%?",
       "carnot_efficiency", 500.0},
      {"An ideal engine has an efficiency of 25% and rejects heat to a cold reservoir at 27 degC. "
       "What is the temperature of its hot reservoir?",
       "carnot_efficiency", 300.15 / 0.75},
  }, 1e-9);
  expect_declined({
      // no efficiency
      "A Carnot engine's hot reservoir is at 800 K. What is the temperature of its cold reservoir?",
  });
}

TEST(AskMatter, TwoTemperaturesBetweenWhichABodyChanges) {
  expect_answered({
      {"By how much does a 350 m steel bridge deck (alpha = 1.2e-5 per K) lengthen between a "
       "winter temperature of -10 °C and a summer temperature of 35 °C?",
       "linear_thermal_expansion", 350.0 * 1.2e-5 * 45.0},
      {"How much heat is needed to warm 2 kg of water between 15 degC and 65 degC? The specific "
       "heat capacity of water is 4186 J/(kg K).",
       "heat_temperature_change", 2.0 * 4186.0 * 50.0},
      // the higher one first: "between" gives the size of the change
      {"A copper pipe 12 m long (alpha = 1.7e-5 per K) carries water whose temperature varies "
       "between 90 °C and 10 °C. By how much does it expand?",
       "linear_thermal_expansion", 12.0 * 1.7e-5 * 80.0},
      // a body that cools between two temperatures: the change goes down
      {"A 50 m aluminium cable (alpha = 2.3e-5 per K) cools between 40 degC and 0 degC. What is "
       "its change in length?",
       "linear_thermal_expansion", -50.0 * 2.3e-5 * 40.0},
      {"A rod's temperature drops between 80 degC and 20 degC. It is 3 m long with alpha = 2e-5 "
       "per K. What is its change in length?",
       "linear_thermal_expansion", -3.0 * 2e-5 * 60.0},
      {"A gas expands at a constant pressure of 200 kPa between 1 L and 3 L. How much work does "
       "it do?",
       "work_constant_pressure", 200e3 * 2e-3},
  }, 1e-9);
  expect_declined({
      // a gas that shrinks has work done on it: the work formula is kept away
      // from every compression wording, whatever volumes are stated
      "A gas shrinks at a constant pressure of 200 kPa between 3 L and 1 L. How much work does "
      "the gas do?",
      // the temperature reached is no change: the start is missing
      "A steel rail 25 m long (alpha = 1.2e-5 per K) is heated to 50 degC. By how much does it "
      "expand?",
      "How much heat warms 2 kg of water (c = 4186 J/(kg K)) to 65 degC?",
      // "between" does not say which way the volume changes
      "A gas at a constant pressure of 200 kPa changes volume between 3 L and 1 L. How much work "
      "does it do?",
      // nor which state comes first
      "An ideal gas at 100 kPa has a volume of 2 L. Its temperature changes between 300 K and "
      "600 K at constant pressure. What is its new volume?",
  });
}

TEST(AskMatter, HowMuchDoesTheTemperatureOfABodyRise) {
  expect_answered({
      {"By how much does the temperature of a 2.0 kg aluminum pan rise when it absorbs 36 kJ? "
       "Aluminum's specific heat capacity is 900 J/(kg·K).",
       "heat_temperature_change", 36000.0 / (2.0 * 900.0)},
      {"How much does the temperature of 3 kg of water rise when it absorbs 50 kJ? c = 4186 "
       "J/(kg K).",
       "heat_temperature_change", 50000.0 / (3.0 * 4186.0)},
      {"By how much will the temperature of a 500 g copper block increase if 7.8 kJ of heat is "
       "supplied to it? The specific heat capacity of copper is 390 J/(kg K).",
       "heat_temperature_change", 7800.0 / (0.5 * 390.0)},
      {"A kettle heater delivers 84 kJ to 0.5 kg of water (c = 4200 J/(kg*K)). By how much does "
       "the temperature of the water change?",
       "heat_temperature_change", 84000.0 / (0.5 * 4200.0)},
      // the same of a length
      {"By how much does the length of a 2 m rod change when heated by 50 K? alpha = 1.2e-5 per "
       "K.",
       "linear_thermal_expansion", 2.0 * 1.2e-5 * 50.0},
      {"How much does the length of a spring of stiffness 200 N/m change under a 10 N pull?",
       "hookes_law", 10.0 / 200.0},
  }, 1e-9);
  expect_declined({
      // no heat, no specific heat capacity
      "By how much does the temperature of 2 kg of water rise?",
      // no coefficient, no temperature change
      "By how much does the length of a 3 m rod change?",
      // a pressure rise: the first pressure is missing
      "By how much does the pressure of a gas rise when it is heated from 300 K to 600 K at "
      "constant volume?",
  });
}

TEST(AskMatter, AQuantitySaidToBeRequiredIsAsked) {
  expect_answered({
      {"The heat released when 250 g of steam condenses at 100 °C is required. Take the latent "
       "heat of vaporization as 2.26 MJ/kg.",
       "latent_heat", 0.25 * 2.26e6},
      {"The pressure at the bottom of a 12 m deep lake is to be determined. Take the density of "
       "water as 1000 kg/m^3.",
       "hydrostatic_pressure", 1000.0 * 9.80665 * 12.0},
      {"The heat needed to melt 3 kg of ice is required. The latent heat of fusion of ice is 334 "
       "kJ/kg.",
       "latent_heat", 3.0 * 334e3},
      {"The kinetic energy of a 1200 kg car moving at 25 m/s is required.", "kinetic_energy",
       0.5 * 1200.0 * 25.0 * 25.0},
  }, 1e-9);
  expect_declined({
      // no latent heat
      "The heat released when 250 g of steam condenses is required.",
      // a value that is required, not a quantity asked
      "A force of 20 N is required to push the box 3 m across the floor.",
  });
}

TEST(AskMatter, AGasAskedAboutAtTheEndOfAChange) {
  expect_answered({
      {"A balloon holds 2.0 L of air at 101 kPa. At constant temperature, what will its volume be "
       "when the pressure drops to 80 kPa?",
       "boyles_law", 2.0e-3 * 101.0 / 80.0},
      {"A gas occupies 6 L at 100 kPa. It is compressed isothermally to 250 kPa. What is its "
       "volume now?",
       "boyles_law", 6.0e-3 * 100.0 / 250.0},
      {"A syringe holds 50 cm^3 of air at 100 kPa. The plunger is pushed in to 20 cm^3 and the "
       "temperature does not change. What is the pressure of the air?",
       "boyles_law", 100e3 * 50.0 / 20.0},
      // a volume that "does not change" is a constant volume
      {"An aerosol can at 20 °C and 300 kPa is thrown onto a bonfire and heats up to 400 °C. "
       "Assuming its volume does not change, find the pressure inside.",
       "combined_gas_law", 300e3 * 673.15 / 293.15},
      {"A sealed jar holds air at 100 kPa and 15 degC. It is warmed to 60 degC; its volume "
       "doesn't change. What is the pressure of the air?",
       "combined_gas_law", 100e3 * 333.15 / 288.15},
      {"A tyre holds air at 200 kPa and 10 degC. After a drive its temperature is 40 degC. What is "
       "the pressure now if the volume does not change?",
       "combined_gas_law", 200e3 * 313.15 / 283.15},
      // "until" names the state the change ends in
      {"A 4 L sample of gas at 300 kPa expands isothermally until its pressure is 100 kPa. What "
       "is its final volume?",
       "boyles_law", 4e-3 * 300.0 / 100.0},
      {"Air at 100 kPa in a 2 L cylinder is compressed at constant temperature until its volume is "
       "0.5 L. What is the pressure now?",
       "boyles_law", 100e3 * 2.0 / 0.5},
      {"A gas at 300 K and 100 kPa is heated at constant volume until its temperature is 450 K. "
       "What is its pressure?",
       "combined_gas_law", 100e3 * 450.0 / 300.0},
  }, 1e-9);
  expect_declined({
      // the request looks back to the first state
      "A gas is heated to 600 K at constant volume, reaching 200 kPa. What was its pressure at "
      "300 K?",
      // the first temperature is missing
      "A gas at 100 kPa is heated to 400 K. Its volume does not change. What is its new pressure?",
      // no volume, no constant temperature
      "A gas at 100 kPa is compressed until its pressure is 400 kPa. What is its final volume?",
      // the stated pressure is of the end state, the asked one of the start
      "A gas at 300 K is heated to 600 K at constant volume; its pressure at 600 K is 200 kPa. "
      "What is its pressure at 300 K?",
      "A gas at 300 K is heated to 600 K at constant volume and then has a pressure of 200 kPa. "
      "What is its pressure?",
      // a change that is not said to be none
      "A gas at 100 kPa and 300 K is heated to 400 K. Its volume does change. What is its new "
      "pressure?",
  });
}

TEST(AskMatter, TheWaterAloneExertsTheGaugePressure) {
  expect_answered({
      {"What pressure does the water exert at the bottom of a 3.5 m deep diving pool? Ignore the "
       "atmosphere.",
       "hydrostatic_pressure", 1000.0 * 9.80665 * 3.5},
      {"A diver is 8 m down in a pond. Ignoring the atmosphere, what pressure does the water "
       "exert on her?",
       "hydrostatic_pressure", 1000.0 * 9.80665 * 8.0},
      {"Neglecting atmospheric pressure, what is the pressure at the bottom of a 4 m deep pool?",
       "hydrostatic_pressure", 1000.0 * 9.80665 * 4.0},
  }, 1e-9);
  expect_declined({
      // the air's pressure added: an absolute pressure
      "What is the pressure on a diver 4 m down in a swimming pool, including the atmosphere?",
      "What is the pressure 10 m under water plus atmospheric pressure?",
      "What is the absolute pressure at the bottom of a 3.5 m deep diving pool? Do not ignore the "
      "atmosphere.",
      // sea water is not fresh water
      "What pressure does the sea water exert at a depth of 20 m? Ignore the atmosphere.",
  });
}

TEST(AskMatter, AValueBelongsToTheStateOfItsSentence) {
  expect_answered({
      {"A weather balloon holds 10 m^3 of helium at ground level where the pressure is 100 kPa. "
       "High up, the pressure is 25 kPa; taking the temperature to be the same at both heights, "
       "what is the balloon's volume there?",
       "boyles_law", 10.0 * 100.0 / 25.0},
      {"A diver's lungs hold 6 L of air at the surface, where the pressure is 100 kPa. At the "
       "bottom of the dive the pressure is 250 kPa. At constant temperature, what is the volume "
       "of the air in her lungs there?",
       "boyles_law", 6e-3 * 100.0 / 250.0},
      {"A bubble of volume 2 cm^3 forms at the bottom of a lake, where the pressure is 300 kPa. At "
       "the surface the pressure is 100 kPa. At constant temperature, what is its volume at the "
       "surface?",
       "boyles_law", 2e-6 * 300.0 / 100.0},
      {"A weather balloon holds 10 m^3 of helium at ground level where the pressure is 100 kPa "
       "and the temperature 20 degC. High up, the pressure is 25 kPa and the temperature -40 "
       "degC. What is the balloon's volume there?",
       "combined_gas_law", 10.0 * 100.0 / 25.0 * 233.15 / 293.15},
      {"A pipe carries water at 2 m/s where its area is 10 cm^2. Further along, the area is 4 "
       "cm^2. What is the speed of the water there?",
       "continuity_equation", 2.0 * 10.0 / 4.0},
  }, 1e-9);
  expect_declined({
      // no volume
      "At ground level the pressure is 100 kPa. High up, the pressure is 25 kPa. At constant "
      "temperature, what is the balloon's volume there?",
  });
}

TEST(AskMatter, AVolumeEverySecondIsAFlowRate) {
  expect_answered({
      {"A river with a cross-sectional area of 30 m² carries 45 m³ of water every second. What is "
       "the average speed of the water?",
       "volume_flow_rate", 45.0 / 30.0},
      {"A pipe of area 50 cm^2 delivers 10 L of water every second. What is the flow speed?",
       "volume_flow_rate", 0.01 / 0.005},
      {"A channel of cross-section 2 m^2 carries 3 m^3 of water each second. What is the speed of "
       "the water?",
       "volume_flow_rate", 3.0 / 2.0},
      // a mass every second stays a mass lifted in 1 s
      {"A pump lifts 20 kg of water every second through a height of 5 m. What is its power "
       "output?",
       "lifting_power", 20.0 * 9.80665 * 5.0},
  }, 1e-9);
  expect_declined({
      // no cross-section
      "A river carries 45 m^3 of water every second. What is the average speed of the water?",
      // a volume held, not a volume each second
      "A tank holds 45 m^3 of water. Its outlet has a cross-section of 30 m^2. What is the flow "
      "speed?",
  });
}

TEST(AskMatter, PressureDifferenceDownAColumnOfFluid) {
  expect_answered({
      {"Treating blood (density 1060 kg/m^3) as a static column, calculate the pressure difference "
       "between the head and the feet of a standing adult 1.8 m tall. g = 9.81 m/s^2.",
       "hydrostatic_pressure", 1060.0 * 9.81 * 1.8},
      {"Find the pressure difference between two points 30 cm apart vertically in a column of "
       "mercury of density 13600 kg/m^3.",
       "hydrostatic_pressure", 13600.0 * 9.80665 * 0.3},
      {"What is the pressure difference between the surface and the bottom of a 12 m deep lake?",
       "hydrostatic_pressure", 1000.0 * 9.80665 * 12.0},
  }, 1e-9);
  expect_declined({
      // a difference of a flow's pressures: speeds, no column
      "Water flows along a horizontal pipe at 2 m/s in the wide part and 6 m/s in the narrow "
      "part. What is the pressure difference between them?",
      "What is the pressure difference between the top and the bottom of a tank?",
      // across a wall: its thickness is no depth
      "What is the pressure difference across a 0.5 m thick dam wall holding water of density "
      "1000 kg/m^3?",
  });
}

TEST(AskMatter, TheSpeedWrittenInTheRequestIsOfTheAskedSection) {
  expect_answered({
      {"Water leaves a garden hose of cross-section 3.0 cm² at 1.5 m/s. What nozzle area is "
       "needed to make it come out at 12 m/s?",
       "continuity_equation", 3.0e-4 * 1.5 / 12.0},
      {"Oil flows at 0.8 m/s through a pipe of area 20 cm^2. What area must the narrow section "
       "have for the oil to flow through it at 3.2 m/s?",
       "continuity_equation", 20e-4 * 0.8 / 3.2},
      {"Water flows at 0.5 m/s in a main of cross-section 80 cm^2. What nozzle area gives a jet "
       "speed of 10 m/s?",
       "continuity_equation", 80e-4 * 0.5 / 10.0},
  }, 1e-9);
  expect_declined({
      // the first area is missing
      "Water flows at 2 m/s through a pipe. What area must the narrow section have for the water "
      "to flow through it at 8 m/s?",
      // the first speed is missing
      "A hose of cross-section 3.0 cm² carries water. What nozzle area is needed to make it come "
      "out at 12 m/s?",
  });
}

TEST(AskMatter, HowMuchABodyNamedInTheRequestStretches) {
  expect_answered({
      {"A steel wire 3.0 m long with a cross-sectional area of 0.50 mm² carries a tension of 80 N. "
       "Young's modulus of steel is 200 GPa. By how much does the wire stretch?",
       "youngs_modulus", 80.0 * 3.0 / (200e9 * 0.5e-6)},
      {"A copper wire 2.0 m long and 1.0 mm^2 in cross-section hangs with a 50 N weight on it. "
       "Young's modulus of copper is 120 GPa. By how much does the wire stretch?",
       "youngs_modulus", 50.0 * 2.0 / (120e9 * 1e-6)},
      {"An aluminium rod 1.5 m long of cross-sectional area 2 cm^2 is pulled with a force of 10 "
       "kN. Its Young's modulus is 70 GPa. By how much does the rod lengthen?",
       "youngs_modulus", 10e3 * 1.5 / (70e9 * 2e-4)},
      {"A nylon cable 10 m long with a cross-sectional area of 20 mm^2 holds a 400 N load. "
       "Young's modulus of nylon is 3 GPa. By how much does this cable stretch?",
       "youngs_modulus", 400.0 * 10.0 / (3e9 * 20e-6)},
      // "how far" of a stretch is an extension, not a distance travelled
      {"A climbing rope behaves like a spring of stiffness 5 kN/m. How far does it stretch while "
       "holding a 720 N climber at rest?",
       "hookes_law", 720.0 / 5000.0},
      {"A spring with a spring constant of 200 N/m holds a 5 N weight. How far does it stretch?",
       "hookes_law", 5.0 / 200.0},
      {"How far will a bungee cord of stiffness 120 N/m stretch under a 600 N load?", "hookes_law",
       600.0 / 120.0},
  }, 1e-9);
  expect_declined({
      // no cross-section
      "A steel wire 3.0 m long carries a tension of 80 N. Young's modulus of steel is 200 GPa. By "
      "how much does the wire stretch?",
      // no force
      "How far does a spring of stiffness 200 N/m stretch?",
      // a fall, not the stretch at rest
      "A spring of stiffness 200 N/m is stretched by a 5 N weight. How far does the weight fall "
      "before it stops?",
  });
}

TEST(AskMatter, TheTensileLoadAMemberCarries) {
  expect_answered({
      {"What tensile load produces a stress of 250 MPa in a bolt of cross-sectional area 80 mm^2?",
       "tensile_stress", 250e6 * 80e-6},
      {"What tensile load on a rod of cross-sectional area 50 mm^2 gives a stress of 40 MPa?",
       "tensile_stress", 40e6 * 50e-6},
      {"Find the tensile load in a cable of cross-section 1.2 cm^2 when the stress in it is 150 "
       "MPa.",
       "tensile_stress", 150e6 * 1.2e-4},
  }, 1e-9);
  expect_declined({
      // no cross-section
      "What tensile load produces a stress of 250 MPa in a bolt?",
      // a share of a weight, not the weight
      "What is the load on each wheel of a 1200 kg car?",
  });
}

TEST(AskMatter, TheSteepestSlopeABodyStaysOn) {
  expect_answered({
      {"The coefficient of static friction between a parked car's tyres and the road is 0.7. What "
       "is the steepest slope angle on which the car can stay put without sliding?",
       "incline_acceleration", std::atan(0.7)},
      {"A crate rests on a ramp. The coefficient of static friction is 0.45. What is the steepest "
       "angle at which it can remain at rest?",
       "incline_acceleration", std::atan(0.45)},
      {"What is the steepest slope on which a block with a static friction coefficient of 0.3 "
       "stays put?",
       "incline_acceleration", std::atan(0.3)},
      {"What is the steepest incline a crate with a static friction coefficient of 0.6 can rest "
       "on?",
       "incline_acceleration", std::atan(0.6)},
      {"The steepest slope a box can rest on is 30 degrees. What is the coefficient of static "
       "friction?",
       "incline_acceleration", std::tan(30.0 * 3.14159265358979323846 / 180.0)},
  }, 1e-9);
  expect_declined({
      // no coefficient
      "What is the steepest slope angle on which a car can stay put without sliding?",
      // a rolling body: not a block held by friction
      "A ball rolls without slipping; the coefficient of static friction is 0.4. What is the "
      "steepest slope angle it can climb without slipping?",
  });
}

TEST(AskMatter, ACoefficientPerKelvinOrPerDegree) {
  expect_answered({
      {"A 30 m steel rail with alpha = 12e-6 /K warms from 10 degC to 40 degC. How much longer "
       "does it get?",
       "linear_thermal_expansion", 30.0 * 12e-6 * 30.0},
      {"A copper rod 2 m long (coefficient of linear expansion 1.7e-5 /°C) is heated by 50 °C. By "
       "how much does it expand?",
       "linear_thermal_expansion", 2.0 * 1.7e-5 * 50.0},
      {"A copper rod 2 m long (alpha = 1.7e-5 per °C) is heated by 50 °C. By how much does it "
       "expand?",
       "linear_thermal_expansion", 2.0 * 1.7e-5 * 50.0},
      {"A copper rod 2 m long (alpha = 1.7e-5 per degC) is heated by 50 K. By how much does it "
       "expand?",
       "linear_thermal_expansion", 2.0 * 1.7e-5 * 50.0},
  }, 1e-9);
  expect_declined({
      // a divisor without its unit
      "A copper rod 2 m long (alpha = 1.7e-5 /) is heated by 50 K. By how much does it expand?",
      "A copper rod 2 m long (alpha = 1.7e-5 per) is heated by 50 K. By how much does it expand?",
  });
}

// The values written in the request sentence carry the asked quantity's name
// among their words: it names the target, not them.
TEST(AskMatter, TheCoefficientOfExpansionOfABodyDescribedInTheRequest) {
  expect_answered({
      {"A brass rod 1.5 m long expands by 0.9 mm when heated by 30 K. What is its coefficient of "
       "linear expansion?",
       "linear_thermal_expansion", 0.9e-3 / (1.5 * 30.0)},
      {"What is the coefficient of thermal expansion of a 2 m bar that lengthens by 1.2 mm when "
       "warmed by 50 degC?",
       "linear_thermal_expansion", 1.2e-3 / (2.0 * 50.0)},
      {"Find the coefficient of expansion of a metal whose 4 m rod lengthens by 2.4 mm when heated "
       "by 25 K.",
       "linear_thermal_expansion", 2.4e-3 / (4.0 * 25.0)},
  }, 1e-9);
  expect_declined({
      // no change of length
      "What is the coefficient of linear expansion of a 2 m bar heated by 50 K?",
  });
}

// A value written after the name of one input's quantity is that input's,
// whatever other words stand beside it ("a normal force of 100 N sliding").
TEST(AskMatter, AValueAfterTheNameOfItsQuantity) {
  expect_answered({
      {"What is the coefficient of friction if a 40 N push keeps a box with a normal force of 100 "
       "N sliding?",
       "friction_force", 0.4},
      {"A crate with a normal force of 300 N on it needs a push of 90 N to keep it sliding. What "
       "is the coefficient of friction?",
       "friction_force", 0.3},
      {"What friction force acts on a sled whose normal reaction is 500 N, if the coefficient of "
       "kinetic friction is 0.1?",
       "friction_force", 50.0},
  }, 1e-9);
  expect_declined({
      // no normal force
      "What is the coefficient of friction if a 40 N push keeps a box sliding?",
  });
}

}  // namespace
}  // namespace torven::reader
