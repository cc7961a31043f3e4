// Questions one formula answers in one step, in wordings that state a value once for
// a pair of bodies, or a starting state the asked change does not depend on. Near
// questions that need another step, or another value, stay declined.

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader::ask_cases {
namespace {

constexpr double k_e = 8.9875517923e9;
constexpr double G = 6.6743e-11;

TEST(AskOneStepWording, OneValueNamedAfterAPairIsEachBodysValue) {
  expect_answered({
      {"Two charges of 2 µC are 10 cm apart. What is the force between them?", "coulomb_law",
       k_e * 2e-6 * 2e-6 / (0.1 * 0.1)},
      {"Two small spheres of charge 4 nC are held 3 cm apart. Calculate the electrostatic force.",
       "coulomb_law", k_e * 4e-9 * 4e-9 / (0.03 * 0.03)},
      {"Two masses of 50 kg are 2 m apart. What is the gravitational force between them?",
       "newton_gravitation", G * 50.0 * 50.0 / 4.0},
      {"Two spheres of mass 3 kg are 0.5 m apart. What is the gravitational force between them?",
       "newton_gravitation", G * 3.0 * 3.0 / 0.25},
      {"Two charges of 5 µC sit 20 cm apart. What is their electric potential energy?",
       "electric_potential_energy", k_e * 5e-6 * 5e-6 / 0.2},
  });
  // Two values listed after the pair are one for each body, not one for both.
  expect_answered({
      {"Two masses of 5 kg and 3 kg are 1 m apart. What is the gravitational force between them?",
       "newton_gravitation", G * 5.0 * 3.0 / 1.0},
      {"Two charges of 2 µC and 5 µC are 10 cm apart. What is the force between them?",
       "coulomb_law", k_e * 2e-6 * 5e-6 / 0.01},
  });
  expect_declined({
      // a third body: the force on it is a sum of two
      "Two charges of 2 µC are 10 cm apart, and a third charge of 1 µC is placed midway. What "
      "is the force on the third charge?",
      // no distance between them
      "Two charges of 2 µC are held on insulating stands. What is the force between them?",
      // a circuit of two bodies: the current asked may be either's
      "Two resistors of 4 ohm are connected in series to a 12 V battery. What is the current?",
  });
}

TEST(AskOneStepWording, StartingTemperatureDoesNotEnterTheRise) {
  expect_answered({
      {"2 kg of water at 20 °C absorbs 84 kJ of heat. c = 4200 J/kg K. By how much does its "
       "temperature rise?",
       "heat_temperature_change", 10.0},
      {"A 3 kg iron pan is at 25 degC. It takes in 27 kJ of heat; its specific heat capacity is "
       "450 J/(kg K). Find the temperature increase.",
       "heat_temperature_change", 20.0},
      {"A 0.8 kg block of aluminium at 15 °C is given 12 kJ of heat. Its specific heat capacity "
       "is 500 J/(kg K). What is the rise in temperature?",
       "heat_temperature_change", 30.0},
      {"A 250 g aluminium cup starting at 18 degC absorbs 5 kJ. c = 900 J/(kg K). What is the "
       "increase in its temperature?",
       "heat_temperature_change", 5000.0 / (0.25 * 900.0)},
      // heat given out is read with its sign: the "rise" comes out negative, a fall
      {"A 500 g copper block at 90 °C loses 7.8 kJ of heat. c = 390 J/kg K. What is the rise in "
       "temperature?",
       "heat_temperature_change", -7800.0 / (0.5 * 390.0)},
  });
  expect_declined({
      // the temperature it ends at is the start plus the rise: a second step
      "2 kg of water at 20 °C absorbs 84 kJ of heat. c = 4200 J/kg K. What is its final "
      "temperature?",
      "2 kg of water at 20 °C absorbs 84 kJ of heat. c = 4200 J/kg K. What temperature does it "
      "reach?",
      // two temperatures: which the change runs between is no longer one state
      "2 kg of water at 20 °C absorbs 84 kJ of heat while the room is at 25 °C. c = 4200 J/kg K. "
      "By how much does its temperature rise?",
      // no specific heat capacity
      "2 kg of water at 20 °C absorbs 84 kJ of heat. By how much does its temperature rise?",
      // the rise would carry it through a change of phase: it boils or melts on the way
      "2 kg of water at 95 °C absorbs 84 kJ of heat. c = 4200 J/(kg K). By how much does its "
      "temperature rise?",
      "0.5 kg of ice at -20 °C absorbs 50 kJ of heat. c = 2100 J/(kg K). By how much does its "
      "temperature rise?",
      // water above its boiling point is no water
      "2 kg of water at 120 °C absorbs 84 kJ of heat. c = 4200 J/(kg K). By how much does its "
      "temperature rise?",
  });
  // Ice that stays ice.
  expect_answered({
      {"0.5 kg of ice at -20 °C absorbs 10 kJ of heat. c = 2100 J/(kg K). By how much does its "
       "temperature rise?",
       "heat_temperature_change", 10e3 / (0.5 * 2100.0)},
  });
}


TEST(AskOneStepWording, AGainOrLossBetweenTwoStatedStates) {
  expect_answered({
      // the gain in potential energy: m g times the height gained
      {"A 5 kg box is raised from 2 m to 6 m above the floor. By how much does its potential "
       "energy increase?",
       "gravitational_potential_energy", 5.0 * g0 * 4.0},
      {"A 70 kg climber goes from 1200 m to 1500 m above sea level. What is the gain in his "
       "potential energy?",
       "gravitational_potential_energy", 70.0 * g0 * 300.0},
      {"A 4 kg bag is lifted from 0.5 m to 1.7 m above the ground. How much potential energy "
       "does it gain?",
       "gravitational_potential_energy", 4.0 * g0 * 1.2},
      // the kinetic energy lost: the size of the negative net work
      {"A 1200 kg car slows from 25 m/s to 15 m/s. How much kinetic energy does it lose?",
       "net_work_kinetic_energy", 0.5 * 1200.0 * (25.0 * 25.0 - 15.0 * 15.0)},
      {"A 65 kg cyclist slows from 12 m/s to 5 m/s. How much kinetic energy does she lose?",
       "net_work_kinetic_energy", 0.5 * 65.0 * (12.0 * 12.0 - 5.0 * 5.0)},
      {"A lorry of mass 8000 kg slows down from 20 m/s to 10 m/s. How much kinetic energy does "
       "it lose to the brakes?",
       "net_work_kinetic_energy", 0.5 * 8000.0 * (400.0 - 100.0)},
      {"A 0.4 kg puck slows from 6 m/s to 2 m/s on ice. What is the kinetic energy lost?",
       "net_work_kinetic_energy", 0.5 * 0.4 * (36.0 - 4.0)},
  });
  expect_declined({
      // a fall in height is no gain
      "A 5 kg box is lowered from 6 m to 2 m above the floor. By how much does its potential "
      "energy increase?",
      "A 5 kg box falls from 6 m to 2 m above the floor. By how much does its potential energy "
      "increase?",
      // the energy at one of the two heights, not the gain: which level is zero is not said
      "A 5 kg box is raised from 2 m to 6 m above the floor. What is its potential energy?",
      // a body that speeds up loses no kinetic energy
      "A 1200 kg car speeds up from 15 m/s to 25 m/s. How much kinetic energy does it lose?",
      // the energy at one of the two speeds is not the change between them
      "A 2 kg ball speeds up from 3 m/s to 5 m/s. What is its kinetic energy?",
      // a loss written as a noun has no sign the reader reads
      "A 1200 kg car slows from 25 m/s to 15 m/s. What is the loss of kinetic energy?",
      // no mass
      "A car slows from 25 m/s to 15 m/s. How much kinetic energy does it lose?",
  });
}


TEST(AskOneStepWording, ATimeGivenInTimeConstants) {
  // t = n R C, so V = V0 e^-n.
  expect_answered({
      {"A 10 µF capacitor charged to 12 V discharges through 100 kΩ. What is its voltage after "
       "one time constant?",
       "capacitor_discharge", 12.0 * std::exp(-1.0)},
      {"A 470 µF capacitor charged to 9 V discharges through a 2 kΩ resistor. What is the "
       "voltage across it after two time constants?",
       "capacitor_discharge", 9.0 * std::exp(-2.0)},
      {"A capacitor of 100 µF at 20 V discharges through 50 kΩ. Find the remaining voltage "
       "after a time constant.",
       "capacitor_discharge", 20.0 * std::exp(-1.0)},
  }, 1e-9);
  expect_declined({
      // a capacitor being charged follows another curve
      "A 10 µF capacitor is charged to 12 V through a 100 kΩ resistor. What is its voltage "
      "after one time constant?",
      // a further time the reader would have to add
      "A 10 µF capacitor charged to 12 V discharges through 100 kΩ. What is its voltage after "
      "one time constant and 2 s?",
      // no resistance: no time constant to count in
      "A 10 µF capacitor charged to 12 V discharges. What is its voltage after one time "
      "constant?",
  });
}


TEST(AskOneStepWording, AVerticalThrowMovesUnderGAlone) {
  // Up is positive: v = u - g t, s = u t - g t^2 / 2.
  expect_answered({
      {"A ball is thrown straight up at 20 m/s. What is its speed after 1 s?",
       "constant_acceleration_velocity", 20.0 - g0},
      {"A ball is thrown straight up at 20 m/s. What is its velocity after 3 s?",
       "constant_acceleration_velocity", 20.0 - 3.0 * g0},
      {"A coin is tossed straight up at 5 m/s. What is its velocity 0.8 s later?",
       "constant_acceleration_velocity", 5.0 - 0.8 * g0},
      {"A ball is thrown upwards with a speed of 12 m/s. What is its displacement after 1.5 s?",
       "constant_acceleration_displacement", 12.0 * 1.5 - 0.5 * g0 * 1.5 * 1.5},
  });
  expect_declined({
      // falling again by then: its speed is the size of a negative velocity
      "A ball is thrown straight up at 20 m/s. What is its speed after 3 s?",
      // after 2u/g it is back where it was thrown from, and may have landed
      "A ball is thrown straight up at 20 m/s. What is its velocity after 5 s?",
      // another g, or another g stated
      "A ball is thrown straight up at 20 m/s on the Moon. What is its velocity after 1 s?",
      "A ball is thrown straight up at 20 m/s. Take g = 10 m/s^2. What is its velocity after 1 s?",
      // up a slope or a hill, or at an angle: g is not along the motion
      "A block is thrown up a frictionless slope at 5 m/s. What is its velocity after 0.5 s?",
      "A puck is thrown up an icy hill at 6 m/s. What is its velocity after 1 s?",
      "A ball is thrown up at 20 m/s at 30 degrees to the horizontal. What is its velocity after "
      "1 s?",
  });
}


TEST(AskOneStepWording, KineticEnergyOfABodyDroppedFromRestAtTheGround) {
  // All the potential energy m g h of the drop has become kinetic energy.
  expect_answered({
      {"A 2 kg stone is dropped from 20 m. What is its kinetic energy just before it hits the "
       "ground?",
       "gravitational_potential_energy", 2.0 * g0 * 20.0},
      {"A 0.5 kg apple falls from a branch 3 m above the ground. What is its kinetic energy as it "
       "hits the ground?",
       "gravitational_potential_energy", 0.5 * g0 * 3.0},
      {"A 2 kg stone is dropped from a height of 20 m. What is its kinetic energy when it reaches "
       "the ground?",
       "gravitational_potential_energy", 2.0 * g0 * 20.0},
  });
  expect_declined({
      // thrown down: it had kinetic energy to start with
      "A 2 kg stone is thrown down at 5 m/s from 20 m. What is its kinetic energy just before it "
      "hits the ground?",
      // partway down
      "A 2 kg stone is dropped from 20 m. What is its kinetic energy after falling 5 m?",
      // its potential energy at the ground is none of the drop's
      "A 2 kg stone is dropped from 20 m. What is its potential energy when it hits the ground?",
      // another world's g
      "A 2 kg stone is dropped from 20 m on the Moon. What is its kinetic energy just before it "
      "hits the ground?",
      // air resistance takes some of it
      "A 2 kg stone is dropped from 20 m. Air resistance is 3 N. What is its kinetic energy just "
      "before it hits the ground?",
      // no mass
      "A stone is dropped from 20 m. What is its kinetic energy just before it hits the ground?",
  });
}


TEST(AskOneStepWording, AFallAtTerminalSpeedIsNoCircle) {
  // Its net force is zero; a circle's formula must not even be offered.
  for (std::string_view q : {
           "A 60 kg skydiver falls at a terminal speed of 50 m/s. What is the net force on her?",
           "A 0.02 kg raindrop falls at its terminal speed of 9 m/s. What is the resultant force on "
           "it?",
       }) {
    const base::Json o = ask_model(q);
    EXPECT_NE(text(o, "outcome"), "SOLVED") << q;
    EXPECT_NE(text(o, "capability"), "centripetal_force") << q;
  }
}

}  // namespace
}  // namespace torven::reader::ask_cases
