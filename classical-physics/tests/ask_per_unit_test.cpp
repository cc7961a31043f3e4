// "What is its kinetic energy per kilogram?", "How much heat is needed per
// degree?", "the force per metre of stretch": an amount asked for each unit
// of mass, length or temperature is not the whole body's amount that a
// formula gives. Such questions are declined, unless the asked quantity is
// itself that rate (a specific heat capacity, a spring constant). A "per"
// inside a stated value ("4186 J per kg per K") or in the unit the answer is
// asked in ("in J per kg per K") asks for no rate.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskPerUnit, AmountPerUnitOfTheBodyIsDeclined) {
  expect_declined({
      "A 2 kg ball moving at 3 m/s. What is its kinetic energy per kilogram?",
      "A 2 kg ball moves at 3 m/s. How much kinetic energy does each kilogram of it carry?",
      "A 1000 kg car moves at 20 m/s. What is its momentum for each kilogram?",
      "A 10 kg box on Earth. What is its weight per unit mass?",
      "A 2 kg mass sits 5 m above the ground. What is its potential energy per metre of height?",
      "A 50 kg crate is lifted 10 m in 20 s. What is the power per kilogram?",
      "A 3 kg block is heated by 10 K (c = 900 J/(kg K)). How much heat per kelvin?",
      "A 1 kg block of water is heated from 20 °C to 30 °C (c = 4186 J/(kg K)). How much heat "
      "is needed per degree?",
      "A 2 kg block of ice at 0 °C melts (latent heat 334000 J/kg). How much energy is needed "
      "per kilogram?",
      "A 1 kg block of ice melts (latent heat 334000 J/kg). How much energy per gram?",
      "A 0.5 kg ball moves at 4 m/s. What is its momentum per gram?",
      "In water of density 1000 kg/m^3, what is the gauge pressure at 10 m depth per metre of "
      "depth?",
      "A spring of 200 N/m is stretched 0.1 m. What is the force per metre of stretch?",
      "A spring of 200 N/m is stretched 0.1 m. What energy does it store per metre of stretch?",
      // Other verbs, units and orders.
      "How much momentum does every kilogram of a 1500 kg van travelling at 12 m/s carry?",
      "A 4 kg stone is raised 3 m. Find the gain in potential energy per kg.",
      "A 0.2 kg puck slides at 5 m/s. Work out its kinetic energy per unit mass.",
      "Water of mass 0.5 kg warms from 15 °C to 35 °C (c = 4200 J per kg per K). How much heat "
      "does it take per °C?",
      "Calculate the net force per kilogram on a 6 kg trolley accelerating at 1.5 m/s^2.",
  });
}

TEST(AskPerUnit, RatesAndStatedUnitsStillAnswer) {
  expect_answered({
      {"A 2 kg ball moves at 3 m/s. What is its kinetic energy?", "kinetic_energy", 9.0},
      {"A 2 kg block absorbs 18000 J and warms by 10 K. What is its specific heat capacity?",
       "heat_temperature_change", 900.0},
      // The answer's unit, not a rate asked.
      {"A 2 kg block absorbs 18000 J and warms by 10 K. What is its specific heat capacity in "
       "J per kg per K?",
       "heat_temperature_change", 900.0},
      // The asked quantity is the rate itself.
      {"Melting 2 kg of ice takes 668000 J. What is the specific latent heat of fusion per "
       "kilogram?",
       "latent_heat", 334000.0},
      {"A spring stretches 0.1 m under a 20 N force. What is its spring constant in newtons per "
       "metre?",
       "hookes_law", 200.0},
      {"A force of 200 N acts on an area of 0.5 m^2. What is the pressure, the force per unit "
       "area?",
       "tensile_stress", 400.0},
      // A quantity named as an amount per unit.
      {"A wave on a string travels at 40 m/s under a tension of 16 N. What is the mass per unit "
       "length of the string?",
       "string_wave_speed", 0.01},
      // Rates written in stated values.
      {"What is the field at the centre of a solenoid with 500 turns per metre carrying 2 A?",
       "solenoid_field", 4e-7 * 3.14159265358979 * 500.0 * 2.0},
      {"Water (c = 4186 J per kg per K) of mass 2 kg is heated by 10 K. How much heat is "
       "needed?",
       "heat_temperature_change", 83720.0},
  });
}

}  // namespace
}  // namespace torven::reader
