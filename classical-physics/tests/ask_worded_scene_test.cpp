// One-step questions told as a scene: the gas of an engine's cylinder in one
// stroke, and the like. Each is answered by its one formula, while the near
// wordings that change the physics (a whole cycle, work done on the gas) stay
// declined or keep their sign.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

// The gas in an engine's cylinder pushing the piston is one stroke: its
// internal energy changes by the heat in less the work out. Over a whole
// cycle the change is zero, so a cycle keeps the formula away.
TEST(AskWordedScene, GasInAnEngineCylinderIsOneStroke) {
  expect_answered({
      {"The gas in an engine cylinder absorbs 500 J of heat and does 200 J of work on the piston. "
       "What is the change in its internal energy?",
       "first_law_thermodynamics", 300.0},
      {"In a car engine's cylinder the burning mixture receives 1.2 kJ of heat and does 450 J of "
       "work pushing the piston. By how much does its internal energy change?",
       "first_law_thermodynamics", 750.0},
      {"Gas in the cylinder of a diesel engine gains 800 J of heat while doing 300 J of work on "
       "the piston. Find the change in internal energy of the gas.",
       "first_law_thermodynamics", 500.0},
      // Work done on the gas by the piston counts the other way.
      {"The gas in an engine cylinder absorbs 500 J of heat while 200 J of work is done on it by "
       "the piston. What is the change in its internal energy?",
       "first_law_thermodynamics", 700.0},
  });
  expect_declined({
      "A heat engine takes in 500 J of heat and does 200 J of work per cycle. What is the change "
      "in its internal energy?",
      "An engine absorbs 500 J of heat and does 200 J of work. What is the change in its internal "
      "energy?",
      "The gas in an engine cylinder absorbs 500 J of heat and does 200 J of work on the piston "
      "over a complete cycle. What is the change in its internal energy?",
      "The gas in an engine cylinder goes through one cycle, absorbing 500 J of heat and doing "
      "200 J of work on the piston. What is the change in its internal energy?",
      "The gas in an engine cylinder absorbs 500 J of heat and the piston does 200 J of work on "
      "the gas. What is the change in its internal energy?",
      "The gas in an engine cylinder absorbs 500 J of heat and does work on the piston. What is "
      "the change in its internal energy?",
  });
}


// "relative to the ground", "relative to the water surface": the level a
// height is measured from, read as "with respect to" is. Another level (a
// table top, the bottom of a pond) or a speed in a moving frame stays unread.
TEST(AskWordedScene, PotentialEnergyRelativeToGroundLevel) {
  expect_answered({
      {"A diver of mass 60 kg stands on a 10 m platform. Find her gravitational potential energy "
       "relative to the water surface.",
       "gravitational_potential_energy", 60 * ask_cases::g0 * 10},
      {"A 75 kg climber is 120 m up a cliff. How much gravitational potential energy does he have "
       "relative to the ground?",
       "gravitational_potential_energy", 75 * ask_cases::g0 * 120},
      {"Relative to the sea, what potential energy does a 500 g gull have when it hovers 30 m "
       "above the waves?",
       "gravitational_potential_energy", 0.5 * ask_cases::g0 * 30},
      {"A 1.5 kg flower pot sits on a balcony 12 m above ground level. Find its potential energy "
       "relative to the ground.",
       "gravitational_potential_energy", 1.5 * ask_cases::g0 * 12},
  });
  expect_declined({
      "A 2 kg ball rests on a shelf 3 m above the floor. What is its potential energy relative to "
      "the table top?",
      "A 3 kg cat sits on a 2 m wall next to a 1 m deep pond. What is its potential energy "
      "relative to the bottom of the pond?",
      "A 2 kg ball rests 3 m above a 1 m high table. What is its potential energy relative to the "
      "floor?",
      "A swimmer moving at 2 m/s relative to the water has a mass of 70 kg. What is her kinetic "
      "energy?",
      "A boat moves at 5 m/s relative to the water. How far does it go in 20 s?",
  });
}

// A fluid column's own pressure is its gauge pressure: the atmosphere left out
// in words ("not counting the atmosphere") is what the formula assumes, while
// the atmosphere counted in ("including", "allowing for", "taking ... into
// account") asks for the absolute pressure, which the formula does not give.
TEST(AskWordedScene, AtmosphereLeftOutOrCountedIn) {
  expect_answered({
      {"What pressure does seawater of density 1025 kg/m³ exert on a diver 20 m below the "
       "surface, not counting the atmosphere?",
       "hydrostatic_pressure", 1025 * ask_cases::g0 * 20},
      {"What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), not "
       "counting atmospheric pressure?",
       "hydrostatic_pressure", 1000 * ask_cases::g0 * 4},
      {"What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), not "
       "including the atmosphere?",
       "hydrostatic_pressure", 1000 * ask_cases::g0 * 4},
      {"Find the water pressure at the bottom of a 12 m deep reservoir (density 1000 kg/m^3), "
       "without taking into account the air pressure above it.",
       "hydrostatic_pressure", 1000 * ask_cases::g0 * 12},
  });
  expect_declined({
      "What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), counting "
      "atmospheric pressure?",
      "What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), including "
      "the atmosphere?",
      "What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), allowing "
      "for the atmosphere?",
      "What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), taking the "
      "atmosphere into account?",
      "What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3) with the "
      "atmosphere included?",
      "What is the absolute pressure on a diver 20 m below the surface of seawater of density "
      "1025 kg/m³?",
      "What is the pressure 4.0 m below the surface of a lake (density 1000 kg/m^3), not counting "
      "the 1 m of ice on top?",
  });
}

// "occupies 150 cm³ at 1.0e5 Pa and 20 °C ... at the same temperature": the
// temperature told beside the first pressure is held, so Boyle's law reads it.
// Without the temperature held, or with a second temperature, it does not.
TEST(AskWordedScene, TemperatureToldBesideAHeldState) {
  expect_answered({
      {"Air in a bicycle pump occupies 150 cm³ at 1.0e5 Pa and 20 °C. The pump is pushed in "
       "until the air fills 50 cm³ at the same temperature. What is the new pressure?",
       "boyles_law", 3.0e5},
      {"A tyre holds 8 L of air at 250 kPa and 15 °C. If it is squeezed to 6 L at the same "
       "temperature, what pressure does the air reach?",
       "boyles_law", 250e3 * 8 / 6},
      {"A gas occupies 2 L at 100 kPa and 300 K. It is compressed at constant temperature to "
       "0.5 L. What is its final pressure?",
       "boyles_law", 400e3},
      {"A syringe holds 40 mL of air at 100 kPa and 25 °C. The plunger is pulled out slowly so "
       "the temperature stays the same, and the volume becomes 100 mL. What is the pressure now?",
       "boyles_law", 40e3},
  });
  expect_declined({
      "A gas occupies 2 L at 100 kPa and 300 K. What volume does it occupy at 400 kPa?",
      "Air occupies 150 cm³ at 1.0e5 Pa and 20 °C. It is compressed to 50 cm³. What is the new "
      "pressure?",
  });
}

}  // namespace
}  // namespace torven::reader
