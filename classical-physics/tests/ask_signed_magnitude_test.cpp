// The size of a signed result asked ("the magnitude of the force", "how big
// is the force"): where the formula says what its negative result means (the
// force between charges is negative for an attraction, a force on a charge
// negative against the field, a charge's field negative towards it), the size
// asked is the result's size. Where
// the sign is only a direction the formula does not name, where an increase
// is asked, or where nothing says a size is asked, the sign stays as it is.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k = 8.9875517923e9;
constexpr double e = 1.602176634e-19;

TEST(AskSignedMagnitude, SizeOfAnAttraction) {
  expect_answered({
      {"q1 = 3 uC, q2 = -5 uC, r = 20 cm. find the magnitude of the force between them",
       "coulomb_law", k * 15e-12 / 0.04},
      {"q1 = 2 uC, q2 = -6 uC, r = 15 cm. Find the magnitude of the electrostatic force.",
       "coulomb_law", k * 12e-12 / 0.0225},
      {"q1 = 2 uC, q2 = -6 uC, r = 15 cm. Find the magnitude of the electrostatic force between "
       "them.",
       "coulomb_law", k * 12e-12 / 0.0225},
      {"Two point charges of +4 nC and -6 nC are 3 cm apart. What is the magnitude of the "
       "electrostatic force between them?",
       "coulomb_law", k * 24e-18 / 9e-4},
      {"A -2 uC charge sits in a uniform field of 5000 N/C. What is the magnitude of the force "
       "on it?",
       "electric_force_in_field", 2e-6 * 5000.0},
      {"Find the size of the force on an electron in a field of 3000 N/C.",
       "electric_force_in_field", e * 3000.0},
  }, 1e-9);
  // Without a size asked, the force keeps its sign: an attraction is negative.
  expect_answered({
      {"Charges of 2 uC and -3 uC sit 10 cm apart. What is the force between them?",
       "coulomb_law", -k * 6e-12 / 0.01},
  }, 1e-9);
  // The field of a negative charge points towards it (E < 0): its size.
  expect_answered({
      {"What is the magnitude of the electric field 2 cm from a -5 nC charge?",
       "point_charge_field", k * 5e-9 / 4e-4},
  }, 1e-9);
  // A slowing body: the size of its acceleration along its line.
  expect_answered({
      {"What is the magnitude of the acceleration of a car that slows from 20 m/s to 10 m/s in 5 s?",
       "constant_acceleration_velocity", 2.0},
  }, 1e-9);
  expect_declined({
      // an increase that comes out negative is no increase
      "By how much does the kinetic energy of a 2 kg ball increase when it slows from 5 m/s to "
      "3 m/s?",
      // the distance is missing
      "q1 = 3 uC, q2 = -5 uC. Find the magnitude of the force between them.",
  });
}

}  // namespace
}  // namespace torven::reader
