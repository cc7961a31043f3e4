// Two values joined by "and" told of two names joined by "and" ("the source
// and the observer ... at 60 m/s and 5 m/s", "200 and 50 turns on its primary
// and secondary") go to the names in order, whichever name stands nearer to
// a value; an order the physics cannot have is declined.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskNamesListedApart, ValuesGoToTheNamesInOrder) {
  expect_answered({
      {"A transformer has 200 and 50 turns on its primary and secondary. The primary voltage is "
       "240 V. What is the secondary voltage?",
       "transformer_turns_ratio", 60.0},
      {"A transformer has 50 and 200 turns on its secondary and primary. The primary voltage is "
       "240 V. What is the secondary voltage?",
       "transformer_turns_ratio", 60.0},
      {"A transformer has 50 and 200 turns on its primary and secondary. The primary voltage is "
       "240 V. What is the secondary voltage?",
       "transformer_turns_ratio", 960.0},
      {"A transformer has primary and secondary turns of 200 and 50. The primary is on 240 V. "
       "What is the secondary voltage?",
       "transformer_turns_ratio", 60.0},
      {"The primary and secondary coils of a transformer have 400 and 100 turns. The primary "
       "voltage is 12 V. What is the secondary voltage?",
       "transformer_turns_ratio", 3.0},
      {"A transformer's primary and secondary have 400 turns and 100 turns. The primary voltage is "
       "12 V. What is the secondary voltage?",
       "transformer_turns_ratio", 3.0},
      {"A transformer's primary and secondary coils have 1000 and 50 turns respectively. The "
       "primary voltage is 240 V. Find the secondary voltage.",
       "transformer_turns_ratio", 12.0},
      {"The source and the observer move towards each other at 60 m/s and 5 m/s. The source emits "
       "500 Hz and sound travels at 340 m/s. What frequency is heard?",
       "doppler_effect", 500.0 * 345.0 / 280.0},
      {"The source and the observer move towards each other at 60 m/s and 5 m/s respectively. The "
       "source emits 500 Hz; sound travels at 340 m/s. What frequency does the observer hear?",
       "doppler_effect", 500.0 * 345.0 / 280.0},
      {"The observer and the source move towards each other at 5 m/s and 60 m/s. The source emits "
       "500 Hz and sound travels at 340 m/s. What frequency is heard?",
       "doppler_effect", 500.0 * 345.0 / 280.0},
      {"A Carnot engine works between hot and cold reservoirs at 600 K and 300 K. What is its "
       "efficiency?",
       "carnot_efficiency", 0.5},
      {"The hot and cold reservoirs of a Carnot engine are at 527 °C and 27 °C. What is its "
       "efficiency?",
       "carnot_efficiency", 500.0 / 800.15},
      // the names listed after "are"
      {"The object and image distances are 20 cm and 60 cm. Find the magnification.",
       "magnification", -3.0},
  });
  expect_declined({
      // the order makes the hot reservoir the colder one
      "A Carnot engine works between cold and hot reservoirs at 600 K and 300 K. What is its "
      "efficiency?",
  });
}

}  // namespace
}  // namespace torven::reader
