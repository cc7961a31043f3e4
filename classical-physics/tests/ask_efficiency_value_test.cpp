// An efficiency is a share of at most one: "80 %", "80 per cent", "80 pct",
// "0.8". A bare number above one ("an efficiency of 80") was not meant as
// the factor, a share above 100 % cannot be, and per mille is not read: all
// decline rather than give 40 kW out of 500 W in.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskEfficiencyValue, SharesWrittenAsPerCentOrFraction) {
  ask_cases::expect_answered({
      {"A motor has an efficiency of 80pc and an input power of 500 W. What is the output power?",
       "efficiency", 400.0},
      {"A motor has an efficiency of 80 pct and takes in 500 W. What is its output power?",
       "efficiency", 400.0},
      {"A pump is 75 per cent efficient and takes in 2 kW. What is its useful output power?",
       "efficiency", 1500.0},
      {"A motor has an efficiency of 0.8 and an input power of 500 W. What is the output power?",
       "efficiency", 400.0},
      {"A crane motor of efficiency 60 pct gives out 900 W. What is its input power?",
       "efficiency", 1500.0},
      {"A motor has an efficiency of 100% and an input power of 500 W. What is the output power?",
       "efficiency", 500.0},
      {"A generator has an efficiency of 95% and delivers 950 W. What is its input power?",
       "efficiency", 1000.0},
  });
}

// The limit is one itself, not some larger cut-off: a bare 2, 1.2 or 1.5 declines as surely as 80.
// A per cent share declines just above 100 % (105 %, 110 per cent), while 100 % still answers. Per
// mille declines in every written form shown, the sign with or without a space and the word, even
// where 0.8 ‰ would be a share below one.
TEST(AskEfficiencyValue, BareNumbersAboveOneAndSharesAboveAWholeDecline) {
  ask_cases::expect_declined({
      "A motor has an efficiency of 80 and an input power of 500 W. What is the output power?",
      "A motor has an efficiency of 90 and takes in 500 W. What is its output power?",
      "A motor's efficiency is 80. It takes in 500 W. What is its output power?",
      "A motor has an efficiency of 80 and gives out 400 W. What is its input power?",
      "A motor has an efficiency of 2 and takes in 500 W. What is its output power?",
      "A motor has an efficiency of 1.2 and an input power of 500 W. What is the output power?",
      "A motor has an efficiency of 1.5 and gives out 600 W. What is its input power?",
      "A motor has an efficiency of 120% and an input power of 500 W. What is the output power?",
      "A motor is 120% efficient and takes in 500 W. What is its useful output power?",
      "A motor has an efficiency of 150% and gives out 600 W. What is its input power?",
      "A motor has an efficiency of 80\u2030 and an input power of 500 W. What is the output power?",
      "A motor has an efficiency of 8 \u2030 and an input power of 500 W. What is the output power?",
      "A motor has an efficiency of 0.8\u2030 and an input power of 500 W. What is the output power?",
      "A motor has an efficiency of 0.8 permille and an input power of 500 W. What is the output power?",
      // Own wordings.
      "A pump that is 110 per cent efficient takes in 2 kW. What is its useful output power?",
      "A generator has an efficiency of 95 and delivers 950 W. What is its input power?",
      "A motor is 105 % efficient and gives out 400 W. What is its input power?",
  });
}

// The form opens without the efficiency it could not take.
TEST(AskEfficiencyValue, FormOpensWithoutTheStatedEfficiency) {
  // Each case gives the question, the quantity the form is expected to leave open, and the stated
  // value it keeps. The given power is still taken: the input where the output is asked, and the
  // output where the input is asked.
  ask_cases::expect_needs({
      {"A motor has an efficiency of 80 and an input power of 500 W. What is the output power?",
       "efficiency", "Pin=500 W"},
      {"A motor has an efficiency of 150% and gives out 600 W. What is its input power?",
       "efficiency", "Pout=600 W"},
  });
}

}  // namespace
}  // namespace torven::reader
