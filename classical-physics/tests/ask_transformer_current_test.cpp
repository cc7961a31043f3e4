// The current in one coil of an ideal transformer: the power is the same on
// both sides, so it is the power over that coil's voltage, and the other
// coil's voltage, stated beside it, describes the setting. The coils' voltages
// are told apart by their names ("primary", "mains", "output") or by the
// stepping verb ("steps 240 V down to 12 V"). A loss named, no coil named, or
// voltages not told apart leave the question unread.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskTransformerCurrent, PowerOverTheNamedCoilsVoltage) {
  expect_answered({
      {"An ideal transformer supplies twelve volts to a 60 W halogen lamp from a 240 V mains "
       "supply. Calculate the current in the primary coil.",
       "electrical_power", 0.25},
      {"An ideal transformer steps 240 V down to 12 V for a 60 W lamp. What current flows in the "
       "primary?",
       "electrical_power", 0.25},
      {"An ideal transformer steps 240 V down to 12 V for a 60 W lamp. What current flows in the "
       "secondary?",
       "electrical_power", 5.0},
      {"A transformer with a primary voltage of 230 V and a secondary voltage of 11.5 V runs a "
       "23 W lamp. What is the current in the secondary coil?",
       "electrical_power", 2.0},
      {"A transformer steps 12 V up to 240 V for a 60 W lamp. What current flows in the "
       "secondary?",
       "electrical_power", 0.25},
  });
  expect_declined({
      // a loss named: the powers differ
      "A transformer steps 240 V down to 12 V for a 60 W lamp. Its efficiency is 80%. What "
      "current flows in the primary?",
      // no coil named
      "An ideal transformer steps 240 V down to 12 V for a 60 W lamp. What current flows?",
      // the voltages are not told apart
      "An ideal transformer works at 240 V and 12 V and feeds a 60 W lamp. What current flows in "
      "the primary?",
  });
}

}  // namespace
}  // namespace torven::reader
