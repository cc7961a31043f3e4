// A strength is a size: "the electric field strength" or "how strong is the
// field" of a negative point charge is not the signed radial field the
// formula gives (a negative number contradicts the wording). Like "the
// magnitude of", such a question with a negative stated charge is declined;
// a positive charge, or an electron whose charge the wording implies, gives
// the strength, and a field asked without a size keeps its sign.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double k = 8.9875517923e9;
constexpr double e = 1.602176634e-19;

// The field of a negative charge points towards it (E < 0): its strength is
// its size.
TEST(AskFieldStrength, StrengthOfANegativeChargesFieldIsNotSigned) {
  expect_answered({
      {"A point charge of -4 nC is at the origin. What is the electric field strength 2 cm away?",
       "point_charge_field", k * 4e-9 / (0.02 * 0.02)},
      {"What is the strength of the electric field 10 cm from a charge of -2 uC?",
       "point_charge_field", k * 2e-6 / (0.1 * 0.1)},
      {"How strong is the electric field 5 cm from a point charge of -3 nC?",
       "point_charge_field", k * 3e-9 / (0.05 * 0.05)},
      {"A -6 uC charge sits in air. Find the field strength 30 cm from it.", "point_charge_field",
       k * 6e-6 / (0.3 * 0.3)},
  });
}

// "How large" and "how big" ask for a size just as "how strong" does.
TEST(AskFieldStrength, HowLargeAsksForASize) {
  expect_answered({
      // a slowing body: the size of its signed acceleration
      {"How large is the acceleration of a car that slows from 20 m/s to 10 m/s in 5 s?",
       "constant_acceleration_velocity", 2.0},
      {"How big is the electric field 2 cm from a -4 nC charge?", "point_charge_field",
       k * 4e-9 / (0.02 * 0.02)},
      {"How large is the force between charges of 3 uC and 5 uC placed 20 cm apart?",
       "coulomb_law", k * 3e-6 * 5e-6 / (0.2 * 0.2)},
      // an attraction: its size
      {"How large is the force between charges of 3 uC and -5 uC placed 20 cm apart?",
       "coulomb_law", k * 3e-6 * 5e-6 / (0.2 * 0.2)},
      {"How large is the acceleration of a car that speeds up from 10 m/s to 20 m/s in 5 s?",
       "constant_acceleration_velocity", 2.0},
  });
}

TEST(AskFieldStrength, StrengthIsTheSizeOfTheField) {
  expect_answered({
      {"What is the electric field strength 20 cm from a point charge of 4 nC?",
       "point_charge_field", k * 4e-9 / (0.2 * 0.2)},
      {"How strong is the electric field 5 cm from a point charge of 3 nC?", "point_charge_field",
       k * 3e-9 / (0.05 * 0.05)},
      {"What is the electric field strength 1 nm from an electron?", "point_charge_field",
       k * e / 1e-18},
      {"How strong is the field between two parallel plates 5 mm apart with 200 V across them?",
       "uniform_field_between_plates", 200.0 / 0.005},
      // No size asked: the field of a negative charge points towards it.
      {"What is the electric field 2 cm from a point charge of -4 nC?", "point_charge_field",
       k * -4e-9 / (0.02 * 0.02)},
  });
}

}  // namespace
}  // namespace torven::reader
