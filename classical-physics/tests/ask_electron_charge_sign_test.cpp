// The charge of a counted number of electrons. Electrons gained, picked up,
// in excess or simply counted carry -N e; the formula gives the size N e, so
// such a question is answered only where the size is asked. A body that
// lost electrons holds +N e, and so do protons. Where electrons pass from
// one body to another, whose charge is asked is not read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr double e = 1.602176634e-19;

TEST(AskElectronChargeSign, ElectronsGainedAreNotAPositiveCharge) {
  expect_declined({
      "An object gains 5e12 electrons. What is its charge?",
      "What is the charge of 3 electrons?",
      "A rod acquires an excess of 1e10 electrons. What is its charge?",
      "A rod has 1e10 excess electrons. What is its charge?",
      "A comb picks up 2e11 electrons. What is the comb's charge?",
      "What is the charge carried by 6.25e18 electrons?",
      "A body has 4e9 electrons added to it. What is its charge?",
      "During a storm a cloud droplet collects 8e4 electrons. Find the charge on the droplet.",
      "A plastic ruler receives 3e9 electrons when it is rubbed. What charge does it carry?",
      "Find the net charge of a dust grain carrying 500 surplus electrons.",
      "An ion has 3 more electrons than protons. What is its charge?",
      // electrons passed on: the giver is positive, the taker negative
      "A glass rod gives 2e11 electrons to a silk cloth. What is the charge on the cloth?",
      "A wool cloth loses 5e10 electrons to a rubber rod. What is the rod's charge?",
      "A sphere gains 2e9 electrons and then loses 5e8 electrons. What is its charge?",
  });
}

TEST(AskElectronChargeSign, ElectronsLostProtonsAndSizesAreAnswered) {
  expect_answered({
      {"A sphere loses 1e10 electrons. What is its charge?", "charge_quantization", 1e10 * e},
      {"A body has 4e9 electrons removed from it. What is its charge?", "charge_quantization",
       4e9 * e},
      {"A sphere has a deficit of 1e10 electrons. What is its charge?", "charge_quantization",
       1e10 * e},
      {"A glass rod is rubbed with silk and 3e10 electrons are stripped from it. What is the "
       "rod's charge?",
       "charge_quantization", 3e10 * e},
      {"A neutral metal can loses 6e9 electrons. Calculate its charge in nC.",
       "charge_quantization", 6e9 * e},
      {"What is the charge of 4 protons?", "charge_quantization", 4 * e},
      // the size asked
      {"What is the magnitude of the charge of 2e12 electrons?", "charge_quantization", 2e12 * e},
      {"How much charge do 5e12 electrons carry?", "charge_quantization", 5e12 * e},
      // a count worked out from a charge
      {"How many electrons must be removed from a neutral sphere to give it a charge of +1.6 nC?",
       "charge_quantization", 1.6e-9 / e},
      {"A balloon rubbed on hair picks up a charge of -40 nC. How many extra electrons is that?",
       "charge_quantization", 40e-9 / e},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
