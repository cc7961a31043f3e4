// A fuse's rating ("a 13 A fuse", "the fuse in the plug is 13 A", "a fuse
// rated at 5 A") is the most current the fuse lets through, not the current
// an appliance draws: it is never read as that current. The current drawn,
// stated beside it, is.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskFuseRating, TheRatingIsNoCurrentDrawn) {
  expect_answered({
      {"the fuse in my kettle plug is 13 A and the kettle draws the full 13 A at 230 V. what's "
       "its power?",
       "electrical_power", 2990.0},
      {"A heater plugged into 230 V has a 5 A fuse and draws 4 A. What is its power?",
       "electrical_power", 920.0},
      {"A hairdryer has a fuse rated at 5 A. It takes 3.5 A from the 230 V mains. Calculate its "
       "power.",
       "electrical_power", 805.0},
      {"A lamp draws 0.5 A from 230 V. The fuse in its plug is 3 A. What is the lamp's "
       "resistance?",
       "ohms_law", 460.0},
  });
  expect_declined({
      // only the rating: the current drawn is not told
      "A kettle on 230 V mains is protected by a 13 A fuse. What is its power?",
      "A 230 V toaster is fitted with a 5 A fuse. What is its resistance?",
      "The fuse in a 230 V lamp's plug is 3 A. How much power does the lamp use?",
  });
}

}  // namespace
}  // namespace torven::reader
