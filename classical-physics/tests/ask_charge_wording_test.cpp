// Charges the wording gives without a number: a singly or doubly charged ion
// carries one or two elementary charges; and the work that brings a charge
// from infinity is the potential energy it then has, while the work of the
// field is its negative and stays unread.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double e = 1.602176634e-19;
constexpr double k = 8.9875517923e9;

TEST(AskChargeWording, SinglyAndDoublyChargedIons) {
  const std::vector<Case> cases = {
      {"In a mass spectrometer, a singly charged ion of mass 3.9e-26 kg moves at 1.0e5 m/s at "
       "right angles to a 0.25 T field. Determine the radius of its path.",
       "charged_particle_radius", 3.9e-26 * 1.0e5 / (e * 0.25)},
      {"A doubly ionised atom of mass 6.6e-26 kg enters a 0.40 T magnetic field at right angles "
       "with a speed of 2.0e5 m/s. What is the radius of its circular path?",
       "charged_particle_radius", 6.6e-26 * 2.0e5 / (2 * e * 0.40)},
      {"A singly-charged ion of mass 2.0e-26 kg travels at 5.0e4 m/s perpendicular to a 0.10 T "
       "magnetic field. Find the radius of its orbit.",
       "charged_particle_radius", 2.0e-26 * 5.0e4 / (e * 0.10)},
  };
  expect_answered(cases);
  expect_declined({
      // no mass
      "A singly charged ion moves at 1.0e5 m/s at right angles to a 0.25 T field. Determine the "
      "radius of its path.",
      // a stated charge that is not one elementary charge
      "A singly charged ion of mass 3.9e-26 kg and charge 3.2e-19 C moves at 1.0e5 m/s at right "
      "angles to a 0.25 T field. Determine the radius of its path.",
  });
}

TEST(AskChargeWording, WorkToBringAChargeFromInfinity) {
  const std::vector<Case> cases = {
      {"How much work must an external agent do to bring a +2 nC charge from infinity to a point "
       "10 cm from a fixed +5 nC charge?",
       "electric_potential_energy", k * 2e-9 * 5e-9 / 0.10},
      {"What work is needed to bring a 3 uC charge from infinity to within 5 cm of a -4 uC "
       "charge?",
       "electric_potential_energy", k * 3e-6 * -4e-6 / 0.05},
  };
  expect_answered(cases);
  expect_declined({
      // the work of the field is the negative of the potential energy
      "How much work does the electric field do when a +2 nC charge is brought from infinity to "
      "a point 10 cm from a fixed +5 nC charge?",
      "How much work is done by the electric force in bringing a +2 nC charge from infinity to a "
      "point 10 cm from a fixed +5 nC charge?",
      // no distance
      "How much work must be done to bring a +2 nC charge from infinity towards a fixed +5 nC "
      "charge?",
      // not from infinity: a change between two points
      "How much work must be done to bring a +2 nC charge to a point 10 cm from a fixed +5 nC "
      "charge?",
  });
}

// "Give the magnitude." after the request asks for the size of what the
// request asked, not for a quantity of its own.
TEST(AskChargeWording, SizeAskedInASentenceOfItsOwn) {
  const std::vector<Case> cases = {
      {"What force acts on an electron in a field of 2.0e4 N/C? Give the magnitude.",
       "electric_force_in_field", e * 2.0e4},
      {"Find the force on a proton in a 500 N/C field. Give its magnitude only.",
       "electric_force_in_field", e * 500},
      // a negative charge: the force against the field, its size asked
      {"A -3 uC charge is in a field of 2.0e4 N/C. What force acts on it? Give the magnitude.",
       "electric_force_in_field", 3e-6 * 2.0e4},
  };
  expect_answered(cases);
  expect_declined({
      // nothing asked before it
      "A charge of 3 uC sits in a field of 2.0e4 N/C. Give the magnitude.",
  });
}

// A bracket that only asks for the size, after the request or a fragment
// that names the asked quantity.
TEST(AskChargeWording, SizeAskedInABracket) {
  expect_answered({
      {"Diverging lens f = 6 cm, object placed 12 cm before it. Image distance from lens (size only)?",
       "thin_lens_equation", 0.04},
      {"A diverging lens has a focal length of 20 cm. An object is 30 cm from it. What is the image "
       "distance (magnitude only)?",
       "thin_lens_equation", 0.12},
      {"What is the electric field 0.3 m from a -2 uC point charge (size only)?", "point_charge_field",
       8.9875517923e9 * 2e-6 / 0.09},
      // a bracket of other words asks for the signed value
      {"What is the electric field 0.3 m from a -2 uC point charge (in N/C)?", "point_charge_field",
       -8.9875517923e9 * 2e-6 / 0.09},
  });
}

}  // namespace
}  // namespace torven::reader
