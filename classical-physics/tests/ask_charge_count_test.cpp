// The electrons a charged body holds beyond its neutral number ("extra",
// "excess", "surplus") or lacks ("missing"), counted from its charge, and the
// potential energy of an electron and a proton with its sign. A charge whose
// written sign contradicts the electrons asked is not answered.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double e = 1.602176634e-19;
constexpr double k = 8.9875517923e9;

TEST(AskChargeCount, ExtraOrMissingElectronsCountTheCharge) {
  expect_answered({
      {"A balloon rubbed on hair picks up a charge of -40 nC. How many extra electrons is that?",
       "charge_quantization", 40e-9 / e},
      {"A comb carries a charge of -3.2 nC after being run through hair. How many excess "
       "electrons does it hold?",
       "charge_quantization", 3.2e-9 / e},
      {"A dust grain has a charge of -8e-19 C. How many excess electrons does it carry?",
       "charge_quantization", 8e-19 / e},
      {"A glass rod rubbed with silk ends up with a charge of +5 nC. How many electrons is it "
       "missing?",
       "charge_quantization", 5e-9 / e},
  }, 1e-6);
  expect_declined({
      // a positive body has no electrons extra, a negative one none missing
      "A glass rod rubbed with silk ends up with a charge of +5 nC. How many extra electrons "
      "does it carry?",
      "A sphere carries a charge of -2 nC. How many electrons is it missing?",
      // no charge stated
      "A balloon picks up extra electrons. How many are there?",
  });
}

TEST(AskChargeCount, AnElectronAndAProtonAttractWithNegativeEnergy) {
  expect_answered({
      {"An electron and a proton are 0.053 nm apart. Find their electric potential energy, sign "
       "included.",
       "electric_potential_energy", -k * e * e / 0.053e-9},
      {"A proton and an electron sit 1.0 nm from each other. What is the electric potential "
       "energy of the pair?",
       "electric_potential_energy", -k * e * e / 1.0e-9},
      // two like charges repel: positive
      {"Two electrons are 0.1 nm apart. Find their electric potential energy.",
       "electric_potential_energy", k * e * e / 0.1e-9},
  }, 1e-6);
  expect_declined({
      "An electron and a proton are far apart. Find their electric potential energy.",
  });
}

TEST(AskChargeCount, TheElementaryChargeWrittenAsE) {
  ask_cases::expect_answered({
      {"A sphere has a charge of 3.2e-18 C. How many electrons does it lack? (e = 1.6e-19 C)",
       "charge_quantization", 20.0},
      {"A sphere has lost 20 electrons. What is its charge? e = 1.6e-19 C", "charge_quantization", 3.2e-18},
  });
}

}  // namespace
}  // namespace torven::reader
