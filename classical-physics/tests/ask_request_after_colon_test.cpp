// A note that names a quantity first and asks for it after a colon: "Total
// charge of 2.5e12 electrons: give its magnitude.", "Power of a 230 V kettle
// drawing 10 A: state its value." The request points back with "its" or
// "it"; "its magnitude" asks for the size. The total charge of a counted
// number of electrons or protons is that count of elementary charges.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double e = 1.602176634e-19;

TEST(AskRequestAfterColon, TheRequestPointsBackAtWhatOpensTheNote) {
  expect_answered({
      {"Total charge of 2.5 × 10^12 electrons: give its magnitude.", "charge_quantization",
       2.5e12 * e},
      {"What is the magnitude of the total charge of 4 × 10^10 protons?", "charge_quantization",
       4e10 * e},
      {"Find the size of the total charge of 3e9 electrons.", "charge_quantization", 3e9 * e},
      {"Power of a 230 V kettle drawing 10 A: state its value.", "electrical_power", 2300.0},
      {"Momentum of a 0.15 kg ball moving at 40 m/s: calculate it.", "momentum", 6.0},
      {"Wavelength of a 50 Hz wave travelling at 340 m/s: find it, please.", "wave_speed", 6.8},
      {"Force between charges of +3 uC and -5 uC that are 20 cm apart: give its magnitude.",
       "coulomb_law", 8.9875517862e9 * 3e-6 * 5e-6 / 0.04},
      {"Acceleration of a car slowing from 20 m/s to 5 m/s in 5 s: give its magnitude.",
       "constant_acceleration_velocity", 3.0},
  }, 1e-6);
  expect_declined({
      // no count of electrons
      "Total charge of electrons: give its magnitude.",
      // the charge of electrons with its sign asked
      "What is the total charge of 3e9 electrons?",
      // something else asked than what opens the note
      "Kinetic energy of a 2 kg ball at 3 m/s: give its speed.",
      "Charge of 2e12 electrons: give its magnitude and direction.",
      // another world with no g
      "Weight of a 5 kg bag on the Moon: give its value.",
      // two steps: the speed from a distance and a time first
      "Kinetic energy of a 2 kg ball that rolls 12 m in 4 s: give its value.",
  });
}

}  // namespace
}  // namespace torven::reader
