// The request asks about a body the values are not of: one the story never
// names while it names another of its sort ("A car of mass 1200 kg ... the
// kinetic energy of the truck?", "Glass has n = 1.50 ... light in water?"),
// or the other body of an orbit (an orbit gives its centre's mass, and its
// period and speed are the orbiting body's).

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskOtherBodyAsked, ABodyTheStoryNeverNames) {
  ask_cases::expect_declined({
      "A car of mass 1200 kg moves at 20 m/s. What is the kinetic energy of the truck?",
      "A truck of mass 8000 kg accelerates at 2 m/s^2. What is the net force on the car?",
      "Glass has refractive index 1.50. What is the speed of light in water?",
      "A proton moves at 2e6 m/s perpendicular to a 0.5 T field. What is the magnetic force on "
      "the alpha particle?",
      "Mars has mass 6.42e23 kg and radius 3.39e6 m. What is the escape speed from its moon "
      "Phobos?",
      "A 1500 W kettle runs for 3 minutes. How much energy does the toaster use?",
      "A steel wire of cross-section 1 mm^2 carries a 100 N load. What is the stress in the copper "
      "wire?",
      // one body of the noun, and another asked by its label
      "A 1200 kg car moves at 20 m/s. What is the kinetic energy of the second car?",
      "A 1200 kg car moves at 20 m/s. What is the kinetic energy of car B?",
      "A 5 uC charge is 0.2 m from point P. What is the field at point Q?",
      "m=2kg v=3m/s KE of the second ball?",
  });
  ask_cases::expect_answered({
      {"A car of mass 1200 kg moves at 20 m/s. What is the kinetic energy of the car?",
       "kinetic_energy", 240000.0},
      {"Mars has mass 6.42e23 kg and radius 3.39e6 m. What is the escape speed from Mars?",
       "escape_speed", 5027.887},
      {"Two resistors in series carry 0.2 A; the first is 50 ohm and the second is 150 ohm. What "
       "is the voltage across the second resistor?",
       "ohms_law", 30.0},
  }, 1e-4);
}

TEST(AskOtherBodyAsked, TheOtherBodyOfAnOrbit) {
  ask_cases::expect_declined({
      "A moon orbits its planet at 1e9 m with a period of 10 days. What is the mass of the moon?",
      "A moon orbits a planet of mass 6e24 kg at a radius of 4e8 m. What is the orbital period of "
      "the planet?",
      "A satellite orbits the Earth (mass 5.97e24 kg) at a radius of 7e6 m. What is the escape "
      "speed from the satellite?",
      "A moon orbits a planet at 3.8e8 m with a period of 2.4e6 s. What is the moon's mass?",
      "A satellite orbits the Earth at a radius of 7e6 m with a period of 5830 s. How massive is "
      "the satellite?",
  });
  ask_cases::expect_answered({
      {"The Earth orbits the Sun at 1.496e11 m with a period of 3.156e7 s. What is the mass of "
       "the Sun?",
       "kepler_third_law", 1.98827e30},
      {"A moon orbits a planet at 3.8e8 m with a period of 2.4e6 s. What is the planet's mass?",
       "kepler_third_law", 5.63485e24},
      {"A moon orbits a planet of mass 6e24 kg at a radius of 4e8 m. What is the orbital period of "
       "the moon?",
       "kepler_third_law", 2511836.5},
      {"What is the orbital period of a space station circling the Earth at a radius of 6.78e6 m? "
       "M_Earth = 5.97e24 kg.",
       "kepler_third_law", 5557.0},
  }, 1e-3);
}

// "Block 1 (2 kg, 4 m/s) collides with block 2 (3 kg, 1 m/s)": the values
// told of the first body go on its inputs; placed on the other's they would
// give another number, so such a reading is doubted.
TEST(AskOtherBodyAsked, ValuesOfTheFirstAndSecondBodyStayTheirs) {
  ask_cases::expect_declined({
      "Block 1 (2 kg, 4 m/s) collides with block 2 (3 kg, 1 m/s) and they stick together. What is "
      "their common velocity?",
      "Trolley 1 of mass 2 kg at rest is hit by trolley 2 of mass 1 kg moving at 6 m/s. They "
      "stick together. What is their common velocity?",
  });
  ask_cases::expect_answered({
      {"The first block, 2 kg, moves at 4 m/s; the second block, 3 kg, moves at 1 m/s. They "
       "collide and stick together. What is their common velocity?",
       "inelastic_collision_velocity", 2.2},
      {"Charge 1 is 3 uC and charge 2 is 5 uC. They are 0.2 m apart. What is the force between "
       "them?",
       "coulomb_law", 8.9875517923e9 * 15e-12 / 0.04},
  }, 1e-4);
}

}  // namespace
}  // namespace torven::reader
