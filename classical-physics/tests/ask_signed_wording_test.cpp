// Wordings that fix the sign of a value the question writes as a size, or that
// make a stated length something other than the input it looks like. Each
// is read with its sign, or declined: never answered with the size as if it
// were positive.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k = 8.9875517923e9;
constexpr double e = 1.602176634e-19;
constexpr double m_e = 9.1093837015e-31;

TEST(AskSignedWording, AnElectronCarriesMinusEWhereTheChargeIsSigned) {
  expect_answered({
      {"An electron and a proton are 5.3e-11 m apart. What is the electrostatic force between "
       "them?",
       "coulomb_law", -k * e * e / (5.3e-11 * 5.3e-11)},
      {"A proton and an electron are held 1e-10 m apart. Find the force between them.",
       "coulomb_law", -k * e * e / 1e-20},
      {"Two electrons are 1e-10 m apart. What is the force between them?", "coulomb_law",
       k * e * e / 1e-20},
      {"What is the electric potential 1e-10 m from an electron?", "point_charge_potential",
       -k * e / 1e-10},
      {"What is the potential 5 cm from a proton?", "point_charge_potential", k * e / 0.05},
      {"Find the electric field 2e-10 m from an electron.", "point_charge_field",
       -k * e / 4e-20},
      {"An electron sits in a uniform field of 3 kN/C. Calculate the electric force on the "
       "electron.",
       "electric_force_in_field", -e * 3000},
      {"What is the electric potential energy of a pair of electrons 2e-10 m apart?",
       "electric_potential_energy", k * e * e / 2e-10},
      // the size asked: the size of the charge
      {"An electron is in a uniform electric field of 2.0e4 N/C. What is the magnitude of the "
       "force on it?",
       "electric_force_in_field", e * 2e4},
      {"A proton and an electron are held 1e-10 m apart. What is the size of the force between "
       "them?",
       "coulomb_law", k * e * e / 1e-20},
      // inputs that hold the size of the charge
      {"An electron moves at 2e6 m/s perpendicular to a 0.01 T magnetic field. What is the "
       "radius of its path?",
       "charged_particle_radius", m_e * 2e6 / (e * 0.01)},
      {"An electron (charge 1.6e-19 C) moves at 2e6 m/s perpendicular to a 0.01 T field. What is "
       "the radius of its path?",
       "charged_particle_radius", m_e * 2e6 / (1.6e-19 * 0.01)},
      {"An electron is accelerated from rest through a potential difference of 150 V. What is "
       "its final speed?",
       "speed_after_potential_difference", std::sqrt(2 * e * 150 / m_e)},
      // a written signed charge is unchanged
      {"A charge of -2 uC is 3 cm from a charge of 5 uC. What is the force between them?",
       "coulomb_law", k * -2e-6 * 5e-6 / 9e-4},
  });
  expect_declined({
      // whose field: the electron's or the proton's
      "An electron and a proton are 5.3e-11 m apart. What is the electric field?",
      "What is the electric field produced by a proton at the position of an electron 5.3e-11 m "
      "away?",
      // no distance
      "What is the electric potential near an electron?",
  });
}

}  // namespace
}  // namespace torven::reader
