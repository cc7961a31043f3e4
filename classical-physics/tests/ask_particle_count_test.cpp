// A count of particles spelled with a scale word ("a million electrons",
// "three thousand protons") and "the total charge of" a counted number of
// them: the charge is that count of elementary charges. A sum over other
// parts ("the total charge of 2 spheres") is still not read, and a fraction
// of a scale ("half a million") is not read as the whole.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

constexpr double e = 1.602176634e-19;

TEST(AskParticleCount, SpelledCountsAndTotalCharge) {
  ask_cases::expect_answered({
      // electrons carry a negative charge: its size, where the size is asked
      {"What is the size of the charge of a million electrons?", "charge_quantization", 1e6 * e},
      {"What is the magnitude of the charge two million electrons carry?", "charge_quantization",
       2e6 * e},
      {"How much charge is carried by three thousand protons?", "charge_quantization", 3000 * e},
      {"A sphere gains a million electrons. What is the size of its charge?",
       "charge_quantization", 1e6 * e},
      {"What is the size of the charge of 5.0e13 electrons?", "charge_quantization", 5.0e13 * e},
      {"Find the total charge of 2000 protons.", "charge_quantization", 2000 * e},
      // a scale after "of" that no fraction opens is whole
      {"What is the weight of a thousand kilograms?", "weight", 1000 * ask_cases::g0},
  });
  ask_cases::expect_declined({
      // the charge of electrons, its sign not asked away
      "What is the charge of a million electrons?",
      "What is the total charge of 5.0e13 electrons?",
      "What is the charge of half a million electrons?",
      "What is the charge of a third of a million electrons?",
      "Two spheres carry 3 nC and 5 nC. What is the total charge of 2 spheres?",
      "What is the total charge on a sphere that gains 5e13 electrons?",
      "What is the charge of a million?",
  });
}

}  // namespace
}  // namespace torven::reader
