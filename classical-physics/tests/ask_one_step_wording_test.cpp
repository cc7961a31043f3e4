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
  });
  expect_declined({
      // the temperature it ends at is the start plus the rise: a second step
      "2 kg of water at 20 °C absorbs 84 kJ of heat. c = 4200 J/kg K. What is its final "
      "temperature?",
      "2 kg of water at 20 °C absorbs 84 kJ of heat. c = 4200 J/kg K. What temperature does it "
      "reach?",
      // heat given out: the temperature falls, and the sign is not read here
      "A 500 g copper block at 90 °C loses 7.8 kJ of heat. c = 390 J/kg K. What is the rise in "
      "temperature?",
      // two temperatures: which the change runs between is no longer one state
      "2 kg of water at 20 °C absorbs 84 kJ of heat while the room is at 25 °C. c = 4200 J/kg K. "
      "By how much does its temperature rise?",
      // no specific heat capacity
      "2 kg of water at 20 °C absorbs 84 kJ of heat. By how much does its temperature rise?",
  });
}

}  // namespace
}  // namespace torven::reader::ask_cases
