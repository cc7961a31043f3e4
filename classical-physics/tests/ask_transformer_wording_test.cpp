// A transformer that "changes", "steps down", "converts", "reduces" or "raises"
// one voltage to another names the primary's voltage first and the
// secondary's after "to"; the turns asked are those of the coil the request
// names, whether it asks "how many turns does the secondary have" or the older
// "how many turns has the secondary".

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskTransformerWording, VoltagesChangedFromPrimaryToSecondary) {
  expect_answered({
      {"A transformer changes 11 kV to 230 V. The primary coil has 5000 turns. How many turns "
       "has the secondary?",
       "transformer_turns_ratio", 5000.0 * 230.0 / 11000.0},
      {"A transformer steps 11 kV down to 230 V. The primary has 5000 turns. How many turns has "
       "the secondary coil?",
       "transformer_turns_ratio", 5000.0 * 230.0 / 11000.0},
      {"A transformer converts 230 V to 12 V. Its secondary has 60 turns. How many turns has the "
       "primary?",
       "transformer_turns_ratio", 60.0 * 230.0 / 12.0},
      {"A transformer reduces 240 V to 12 V. Its primary coil has 1200 turns. How many turns has "
       "its secondary coil?",
       "transformer_turns_ratio", 60.0},
      {"A step-up transformer raises 120 V to 6 kV. The secondary has 5000 turns. How many turns "
       "has the primary coil?",
       "transformer_turns_ratio", 100.0},
      {"A transformer changes 11 kV to 230 V. The primary coil has 5000 turns. How many turns "
       "does the secondary have?",
       "transformer_turns_ratio", 5000.0 * 230.0 / 11000.0},
  });
  expect_declined({
      // No turns stated: the ratio alone is no count.
      "A transformer changes 230 V to 6 V. How many turns has the secondary?",
      // The voltage it changes to is not stated.
      "A transformer changes 11 kV down. The primary coil has 5000 turns. How many turns has the "
      "secondary?",
  });
}

}  // namespace
}  // namespace torven::reader
