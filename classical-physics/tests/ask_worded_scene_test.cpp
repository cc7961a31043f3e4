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


// The net force on a body in a lift, asked or stated as such, is m a: the
// floor's push and the weight are already in it. Asked as the apparent weight,
// the scale reading, the normal force or the cable's tension, it is not.
TEST(AskWordedScene, NetForceInALift) {
  expect_answered({
      {"A lift of mass 800 kg accelerates upward at 1.5 m/s². What net force acts on it, in kN?",
       "newton_second_law", 1200.0},
      {"An elevator car of 1200 kg speeds up at 0.8 m/s^2 as it rises. Find the resultant force "
       "on it.",
       "newton_second_law", 960.0},
      {"A 70 kg man stands in a lift accelerating upward at 2 m/s². What is the net force on him?",
       "newton_second_law", 140.0},
      // The apparent weight stays the apparent weight: m (g + a).
      {"A 70 kg man stands in a lift accelerating upward at 2 m/s². What does the scale read?",
       "apparent_weight_lift", 70 * (ask_cases::g0 + 2)},
      {"A 70 kg man stands in a lift accelerating upward at 2 m/s². What is his apparent weight?",
       "apparent_weight_lift", 70 * (ask_cases::g0 + 2)},
      {"A lift of mass 800 kg accelerates upward at 1.5 m/s². What is the tension in its cable?",
       "apparent_weight_lift", 800 * (ask_cases::g0 + 1.5)},
  });
}

// "brakes under a braking force of 6000 N. Find its deceleration.": a force
// named against the motion, written as its size, gives the deceleration's
// size. A speed beside it, a second force, or a friction or drag (which may
// act beside the weight) keep it unread.
TEST(AskWordedScene, DecelerationFromABrakingForce) {
  expect_answered({
      {"A 1200 kg car brakes under a net braking force of 6000 N. Find the magnitude of its "
       "deceleration.",
       "newton_second_law", 5.0},
      {"A 900 kg car is slowed by a braking force of 4.5 kN. What is its deceleration?",
       "newton_second_law", 5.0},
      {"A stopping force of 2.4 kN acts on a 800 kg boat. How large is its deceleration?",
       "newton_second_law", 3.0},
      // The force asked from a deceleration keeps its sign against the motion.
      {"A 1200 kg car decelerates at 5 m/s². What braking force acts on it?", "newton_second_law",
       6000.0},
  });
  expect_declined({
      "A 1200 kg car moving at 20 m/s brakes with a braking force of 6000 N. What is its "
      "deceleration?",
      "A 1200 kg car brakes with a braking force of 6000 N against a 1000 N push. What is its "
      "deceleration?",
      "A 2 kg block slides across the floor and friction of 6 N acts on it. What is its "
      "deceleration?",
      "A 1200 kg car brakes under a braking force of -6000 N. What is its deceleration?",
      "A 1200 kg car brakes. What is its deceleration?",
  });
}

// A question told wholly as a condition ("If a train travelled ..., how many
// minutes would ...?", "how large would ... be?") asks about the situation it
// states; a condition that changes a value stated before stays unread.
TEST(AskWordedScene, QuestionToldAsACondition) {
  expect_answered({
      {"If a crane's cable gave a 500 kg load a net upward force of 250 N, how large would the "
       "load's acceleration be?",
       "newton_second_law", 0.5},
      {"If a train travelled 9 km at a steady 25 m/s, how many minutes would the journey take?",
       "uniform_motion", 360.0},
      {"A cyclist rides 18 km at a constant 5 m/s. How many hours does the ride last?",
       "uniform_motion", 3600.0},
      {"If a 1500 kg car were moving at 20 m/s, how large would its kinetic energy be?",
       "kinetic_energy", 300000.0},
      {"A net force of 250 N acts on a 500 kg load. How big will its acceleration be?",
       "newton_second_law", 0.5},
  });
  expect_declined({
      "A net force of 250 N acts on a 500 kg load. If the force were doubled, how large would the "
      "acceleration be?",
      "A net force of 250 N acts on a 500 kg load. If the force were 400 N instead, how large "
      "would the acceleration be?",
      "A net force of 250 N acts on a 500 kg load. If the load were 800 kg, how large would the "
      "acceleration be?",
      "A train travels 9 km at 25 m/s. If it travelled at 30 m/s instead, how many minutes would "
      "the journey take?",
      "A train travels 9 km. How many minutes does the journey take?",
  });
}


// A parked vehicle hit by another is at rest before the collision; a moving
// one keeps its own speed.
TEST(AskWordedScene, ParkedBodyIsAtRest) {
  expect_answered({
      {"A 2000 kg truck moving at 10 m/s runs into a parked 1000 kg car and the two lock together. "
       "What is their common speed just after the collision?",
       "inelastic_collision_velocity", 2000.0 * 10 / 3000},
      {"A 1500 kg car travelling at 18 m/s crashes into a parked 900 kg van. The wrecks stick "
       "together. How fast do they move just after the impact?",
       "inelastic_collision_velocity", 1500.0 * 18 / 2400},
      {"A 2000 kg truck parked on a hill is hit by a 1000 kg car moving at 12 m/s and the two lock "
       "together. What is their common speed?",
       "inelastic_collision_velocity", 1000.0 * 12 / 3000},
      // A second car that moves is not parked.
      {"A 2000 kg truck moving at 10 m/s runs into a 1000 kg car moving at 4 m/s and the two lock "
       "together. What is their common speed just after the collision?",
       "inelastic_collision_velocity", (2000.0 * 10 + 1000.0 * 4) / 3000},
  });
  expect_declined({
      "A 2000 kg truck moving at 10 m/s runs into a parked 1000 kg car. What is the truck's speed "
      "just after the collision?",
      "A parked 1000 kg car has what kinetic energy?",
  });
}

// A stop told in the past ("it stopped in 40 m", "came to rest after 4 s")
// ends the motion at rest, as "stops in" does.
TEST(AskWordedScene, StopToldInThePast) {
  expect_answered({
      {"A car had been travelling at 72 km/h when the driver braked. If it stopped in 40 m, what "
       "was its deceleration?",
       "constant_acceleration_speed_distance", 5.0},
      {"A cyclist was riding at 8 m/s when she braked, and she came to rest after 4.0 s. What was "
       "her deceleration?",
       "constant_acceleration_velocity", 2.0},
      {"A lorry had been moving at 20 m/s before the brakes were applied; it stopped within 50 m. "
       "What was the size of its deceleration?",
       "constant_acceleration_speed_distance", 4.0},
      {"A train travelling at 30 m/s came to a halt in 900 m. What was its deceleration?",
       "constant_acceleration_speed_distance", 0.5},
      // The acceleration asked keeps its sign.
      {"A car was travelling at 72 km/h when the driver braked. It stopped in 40 m. What was its "
       "acceleration?",
       "constant_acceleration_speed_distance", -5.0},
      // Stopped at a red light, it starts from rest.
      {"A car stopped at a red light and then accelerated at 2 m/s² for 5 s. How far did it go?",
       "constant_acceleration_displacement", 25.0},
  });
  expect_declined({
      "A car was travelling at 72 km/h when the driver braked. It stopped. What was its "
      "deceleration?",
  });
}


// A net force named gives the acceleration whatever else acts, but a pull
// stated beside the weight is no net force, even where the question names
// the net force ("the acceleration the net force gives"): read as one, a
// crane's 6000 N on a 500 kg load gave 12 m/s² instead of about 2.2 m/s².
TEST(AskWordedScene, PullBesideTheWeightIsNoNetForce) {
  expect_answered({
      {"A net upward force of 300 N acts on a 60 kg box being hoisted. What is its acceleration?",
       "newton_second_law", 5.0},
      {"A 5 kg box hangs from a rope and is pulled up with a resultant force of 20 N. What is its "
       "acceleration?",
       "newton_second_law", 4.0},
      {"A rocket of mass 2000 kg rises vertically with an acceleration of 3 m/s^2. What is the net "
       "force on it?",
       "newton_second_law", 6000.0},
  });
  expect_declined({
      "A crane pulls a 500 kg load up with a 6000 N force. Find the acceleration produced by the "
      "net force.",
      "A winch hauls a 200 kg crate up with a force of 2500 N. What acceleration does the net "
      "force give it?",
  });
}

}  // namespace
}  // namespace torven::reader
