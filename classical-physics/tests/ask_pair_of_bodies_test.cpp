// Two bodies and the force between them. A gap between their surfaces is no
// distance between their centres, which the laws of gravitation and of
// Coulomb take. And charges said to attract have opposite signs: written as
// two sizes they would give a positive force, which the model reads as a
// repulsion, so such a question is declined unless the size of the
// attraction is asked or a charge carries its own sign.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double G = 6.6743e-11;
constexpr double k = 8.9875517923e9;
constexpr double e = 1.602176634e-19;

TEST(AskPairOfBodies, AGapBetweenSurfacesIsNoCentreDistance) {
  expect_declined({
      "Two 1000 kg spheres are 2 m apart, surface to surface. What is the gravitational force "
      "between them?",
      "Two 5 kg bowling balls rest with 30 cm between their surfaces. What is the gravitational "
      "force between them?",
      "The surfaces of two 200 kg spheres are 0.5 m apart. What gravitational force does each "
      "exert on the other?",
      "Two 50 kg lead balls have a gap between them of 10 cm. What is the gravitational force "
      "between them?",
      "Two charged spheres carry 2 µC and 3 µC; their surfaces are 10 cm apart. What is the force "
      "between them?",
      "Two small spheres carrying 4 nC each are 5 cm apart surface-to-surface. What is the "
      "electrostatic force?",
      "Two 500 kg boulders lie 3 m apart at their nearest points. What is the gravitational force "
      "between them?",
      "The distance between the edges of two 100 kg spheres is 1 m. What is the gravitational "
      "force between them?",
      "Two 4 kg spheres are separated by a gap of 10 cm. What is the gravitational force between "
      "them?",
  });
  expect_answered({
      {"Two 1000 kg spheres are 2 m apart, centre to centre. What is the gravitational force "
       "between them?",
       "newton_gravitation", G * 1e6 / 4.0},
      {"Two 20 kg spheres have their centres 0.4 m apart. What is the gravitational force between "
       "them?",
       "newton_gravitation", G * 400.0 / 0.16},
      {"Two point charges of 2 µC and 3 µC are 15 cm apart. What is the electric force between "
       "them?",
       "coulomb_law", k * 6e-12 / 0.0225},
  }, 1e-6);
}

TEST(AskPairOfBodies, ChargesThatAttractAreNotTwoSizes) {
  expect_declined({
      "Two charges of magnitude 3 µC and 5 µC attract each other from 20 cm apart. What is the "
      "force between them?",
      "Two charges, 3 µC and 5 µC, attract each other. They are 20 cm apart. What is the force?",
      "Two small spheres with charges of 2 nC and 8 nC attract one another across 4 cm. Find the "
      "electrostatic force.",
      "Two oppositely charged spheres carry 3 µC and 5 µC and are 20 cm apart. What is the "
      "electric force between them?",
      "Two unlike charges of 3 µC and 5 µC are 20 cm apart. What is the force between them?",
      "Two charges of 3 µC and 5 µC pull on each other from 20 cm apart. What is the force "
      "between them?",
      "Two point charges of 3 µC and 5 µC have opposite polarity and are 20 cm apart. What is the "
      "force?",
      "Two point charges of sizes 6 µC and 2 µC are 30 cm apart and have opposite signs. What is "
      "the electric force on each?",
      // the pair's potential energy is negative as well
      "Charges of 4 nC and 9 nC attract. They are 3 cm apart. What is the electric potential "
      "energy of the pair?",
  });
  expect_answered({
      // the signs written
      {"Two charges of +3 µC and -5 µC attract each other from 20 cm apart. What is the force "
       "between them?",
       "coulomb_law", -k * 15e-12 / 0.04},
      {"Two charges of 3 µC and -5 µC attract each other from 20 cm apart. What is the force "
       "between them?",
       "coulomb_law", -k * 15e-12 / 0.04},
      {"An electron and a proton attract each other from 5.3e-11 m apart. What is the force "
       "between them?",
       "coulomb_law", -k * e * e / (5.3e-11 * 5.3e-11)},
      // the size of the attraction asked
      {"Two charges of 3 µC and 5 µC are 20 cm apart and attract each other. What is the force "
       "of attraction?",
       "coulomb_law", k * 15e-12 / 0.04},
      {"Two charges of 3 µC and 5 µC attract each other from 20 cm apart. What is the magnitude "
       "of the force between them?",
       "coulomb_law", k * 15e-12 / 0.04},
      // like charges, and masses, keep their readings
      {"Two like charges of 3 µC and 5 µC repel each other from 20 cm apart. What is the force?",
       "coulomb_law", k * 15e-12 / 0.04},
      {"Two 1000 kg spheres attract each other from 2 m apart. What is the gravitational force "
       "between them?",
       "newton_gravitation", G * 1e6 / 4.0},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
