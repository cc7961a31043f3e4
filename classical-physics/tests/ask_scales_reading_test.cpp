// Bathroom scales are plural: "What do the scales read?", "the scales
// reading", "What do the scales show?" ask for the normal force as "What
// does the scale read?" does.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskScalesReading, PluralScalesReadTheNormalForce) {
  // N = m (g + a)
  const std::vector<Case> cases = {
      {"Lift problem: a 60 kg person stands on bathroom scales in a lift that is accelerating "
       "upward at 1.5 m/s². What do the scales read, in newtons? Use g = 9.81.",
       "apparent_weight_lift", 60.0 * (9.81 + 1.5)},
      {"A 50 kg girl stands on scales in an elevator accelerating upwards at 2.0 m/s^2. What do "
       "the scales show?",
       "apparent_weight_lift", 50.0 * (g0 + 2.0)},
      {"A 72 kg man rides a lift on bathroom scales; the lift accelerates upward at 0.8 m/s². "
       "What is the scales reading?",
       "apparent_weight_lift", 72.0 * (g0 + 0.8)},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no acceleration stated
      "A 60 kg person stands on scales in a lift that speeds up. What do the scales read?",
      // no mass
      "What do the scales read when a person stands on them in a lift accelerating upward at 2 "
      "m/s^2?",
  });
}

}  // namespace
}  // namespace torven::reader
