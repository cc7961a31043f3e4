// A field or a potential is that of its source. A test charge, or a charge
// placed or moved near a charged body, only feels the body's field; a second
// wire or a coil near a wire or a solenoid only sits in its field. Their own
// charge or current is not the source's, so those questions are declined,
// while the source's own charge or current still reads.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k = 8.9875517862e9;        // Coulomb constant, N m^2/C^2
constexpr double mu0 = 1.25663706212e-6;    // vacuum permeability, T m/A
constexpr double pi = 3.14159265358979323846;

TEST(AskFieldSource, AChargeOrCurrentInTheFieldIsNotItsSource) {
  expect_declined({
      "A test charge of 2 nC is placed 10 cm from a charged sphere. What is the electric field at "
      "that point?",
      "A small charge of 2 nC is placed 10 cm from a large charged ball. What is the field "
      "strength it experiences?",
      "A 2 nC test charge sits 10 cm from a point charge Q. What is the electric potential at "
      "that point?",
      "A 1 µC charge is moved to a point 30 cm from a fixed charge. What is the electric "
      "potential at that point?",
      "A wire carrying 3 A is placed 5 cm from a long straight cable. What is the magnetic field "
      "at the wire due to the cable?",
      "A second wire carrying 4 A lies 10 cm from a long straight wire. What is the magnetic "
      "field at the second wire?",
      "A small coil carrying 2 A is placed inside a long solenoid with 1000 turns per metre. What "
      "is the magnetic field inside the solenoid?",
      "A solenoid has 2000 turns per metre. A wire carrying 5 A runs along its axis. What is the "
      "field inside the solenoid?",
      "A long solenoid of 500 turns and length 25 cm. A 3 A current flows in a nearby wire. What "
      "is the field inside the solenoid?",
      // other wordings, units and sources
      "A probe charge of +5 nC is held 20 cm from a charged dome. What is the electric field "
      "strength at the probe?",
      "A tiny charge of 3 pC is placed 4 cm from a fixed point charge. What is the potential at "
      "that point?",
      "A 4 µC charge is brought to a point 50 cm from an isolated charged sphere. What is the "
      "electric potential there?",
      "A 6 nC test charge is 15 cm from a charged rod. What field does it experience?",
      "A 3 nC charge is brought 20 cm from a fixed charge. What is the potential where it now "
      "sits?",
      "A point charge of 4 µC is held 30 cm from an isolated conducting sphere. What is the "
      "electric field at its position?",
      "A dust particle carrying 5 pC is 2 cm from a charged rod. What is the electric field at "
      "the particle?",
      "A proton sits 1 mm from a nucleus. What is the electric potential at the proton?",
      "A second wire, carrying 2500 mA, runs parallel to a power cable at a distance of 20 cm. "
      "What is the magnetic field at the second wire?",
      "A nearby wire carries 6 A. A solenoid has 800 turns per metre. What is the magnetic field "
      "inside the solenoid?",
      "A small coil with a current of 0.5 A is placed inside a solenoid of 300 turns and length "
      "20 cm. What is the field inside the solenoid?",
      "A loop carrying 1 A is inside a solenoid of 400 turns per metre. What is the field in the "
      "solenoid?",
  });
}

TEST(AskFieldSource, TheSourcesOwnChargeOrCurrentStillReads) {
  expect_answered({
      {"What is the electric field 30 cm from a point charge of 4 nC?", "point_charge_field",
       k * 4e-9 / (0.3 * 0.3)},
      {"A small sphere carries a charge of 2 nC. What is the electric field 10 cm from it?",
       "point_charge_field", k * 2e-9 / (0.1 * 0.1)},
      {"A charge of 3 nC is placed at the origin. What is the electric field 10 cm from it?",
       "point_charge_field", k * 3e-9 / (0.1 * 0.1)},
      {"What is the electric potential 50 cm from a charge of -2 µC?", "point_charge_potential",
       k * -2e-6 / 0.5},
      {"A long straight wire carries 3 A. What is the magnetic field 5 cm from the wire?",
       "field_of_straight_wire", mu0 * 3.0 / (2.0 * pi * 0.05)},
      // a compass or a post near a wire is no conductor: the field there is the wire's
      {"A compass is 10 cm from a wire carrying 5 A. What is the magnetic field at the compass?",
       "field_of_straight_wire", mu0 * 5.0 / (2.0 * pi * 0.1)},
      {"What is the field at the centre of a solenoid with 500 turns per metre carrying 2 A?",
       "solenoid_field", mu0 * 500.0 * 2.0},
      {"A solenoid 25 cm long has 1000 turns and carries 0.5 A. What is the field inside?",
       "solenoid_field", mu0 * 1000.0 * 0.5 / 0.25},
      // the test charge's own quantity: the force the field exerts on it
      {"A test charge of 2 nC is placed in a field of 500 N/C. What force acts on it?",
       "electric_force_in_field", 2e-9 * 500.0},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
