// A fuse's rating ("a 13 A fuse", "the fuse in the plug is 13 A", "a fuse
// rated at 5 A") is the most current the fuse lets through, not the current
// an appliance draws: it is never read as that current. The current drawn,
// stated beside it, is. So with a socket's or a breaker's current, a
// capacitor's rated voltage and the mass a crane or a lift is rated for.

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

TEST(AskFuseRating, OtherRatingsAreNoValuesOfTheScene) {
  expect_declined({
      "A 16 A socket at 230 V feeds a lamp. What power does the lamp use?",
      "A lamp is plugged into a 230 V socket on a 10 A breaker. What is its resistance?",
      "A capacitor is rated 50 V, 100 \xCE\xBC" "F. What energy does it store?",
      "A crane rated at 5000 kg lifts a crate 10 m. How much work does it do?",
      "A lift designed for 1000 kg rises 20 m. What potential energy does it gain?",
      "A lift with a capacity of 800 kg rises 20 m. What potential energy does it gain?",
      "A 1000 kg capacity lift rises 20 m. What potential energy does it gain?",
      "A microwave rated 1 kW runs on defrost for 60 s. How much energy does it use?",
  });
  expect_answered({
      {"A kettle rated at 2 kW runs for 120 s. How much energy does it use?", "average_power", 240000.0},
      {"A 1000 uF, 25 V capacitor is charged to its full rated voltage. What energy does it store?",
       "capacitor_energy", 0.3125},
      {"A 100 \xCE\xBC" "F capacitor is charged to 50 V. What energy does it store?", "capacitor_energy", 0.125},
      {"A crate of 5000 kg is lifted 10 m. How much work is done against gravity?",
       "gravitational_potential_energy", 5000 * 9.80665 * 10},
  });
}

}  // namespace
}  // namespace torven::reader
