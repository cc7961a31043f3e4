// A question typed as a fragment after a short label and a colon: "tutor q:
// rms speed of N2 at 300 K?", "Q: kinetic energy of ...?", "Homework:
// ...". With no request word the sentence that ends with "?" is the
// request; the label before the colon is no part of the asked name.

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

TEST(AskLabelledFragment, TheQuestionStartsAfterTheLabel) {
  // v = sqrt(3 R T / M)
  const double R = 8.314462618;
  const std::vector<Case> cases = {
      {"tutor q: rms speed of N2 molecules at 300 K? molar mass 0.028 kg/mol", "rms_speed",
       std::sqrt(3.0 * R * 300.0 / 0.028)},
      {"Q: kinetic energy of a 2 kg ball at 3 m/s?", "kinetic_energy", 9.0},
      {"Homework: power of a 12 V lamp drawing 2 A?", "electrical_power", 24.0},
      {"Revision card: wavelength of a 50 Hz wave travelling at 20 m/s?", "wave_speed", 0.4},
      {"Quick one: resistance of a lamp drawing 0.5 A from 6 V?", "ohms_law", 12.0},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // no voltage
      "Quick one: resistance of a lamp drawing 0.5 A?",
      // the label names nothing asked
      "Homework: a 12 V lamp draws 2 A.",
      // no temperature
      "tutor q: rms speed of N2 molecules? molar mass 0.028 kg/mol",
  });
}

}  // namespace
}  // namespace torven::reader
