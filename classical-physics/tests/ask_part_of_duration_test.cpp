// "per second", "per hour", "hourly", "in the first minute", "in a week": the
// amount asked is the one done in that time, not over the whole duration the
// story states ("on for 3 hours"). With both in the question the two times
// disagree and the question is declined; with no duration stated the phrase
// itself gives the time. A unit written in words ("3 metres per second") is no
// such phrase, and the plain question over the whole duration still answers.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskPartOfDuration, AnAmountPerUnitTimeBesideAWholeDurationIsDeclined) {
  expect_declined({
      "A 60 W bulb is on for 3 hours. How much energy does it use per second?",
      "A 60 W bulb is on for 3 hours. How much energy does it use hourly?",
      "A 60 W bulb is on for 3 hours. How much energy does it use in the first hour?",
      "A 60 W bulb is on for 3 hours. How much energy does it use in the last hour?",
      "A 2 kW heater runs for 5 hours. How much energy does it use per minute?",
      "A 2 A current flows for 3 hours. How much charge passes per second?",
      "A car travels at 20 m/s for 3 hours. How far does it go in the second hour?",
      "A toaster rated 800 W is switched on for 4 minutes. How much energy does it take per "
      "second?",
      "A kettle of power 2000 W boils water for 3 minutes. How much energy is supplied per minute?",
      "A cyclist rides at 5 m/s for 2 hours. What distance does she cover hourly?",
      "A current of 0.5 A runs through a lamp for 20 minutes. How much charge passes through it "
      "in the first minute?",
      "A 3 A current flows for 2 hours. How much charge passes in the last hour?",
      "A runner jogs at 4 m/s for 1 hour. How far does she go in the third minute?",
      "A stone is dropped from rest and falls for 3 s. How far does it fall in the first second?",
      // The work done each second is the power itself, not work over ten minutes.
      "A motor does 500 J of work per second for 10 minutes. What is its power?",
  });
}

TEST(AskPartOfDuration, OneDaysUseIsNotAWeeksUse) {
  expect_declined({
      "A car travels at 20 m/s for 2 hours each day. How far does it go in a week?",
      "A 2 kW heater runs 3 hours a day. How much energy does it use in a week?",
      "A 2 A current flows for 10 minutes each day. How much charge flows in a week?",
      "A lawnmower with a 1.2 kW motor runs for 45 minutes every day. How much energy does it use "
      "in a week?",
      "A 100 W television is on for 4 hours each day. What energy does it use per week?",
  });
}

TEST(AskPartOfDuration, ThePhraseAloneGivesTheTime) {
  expect_answered({
      {"A 60 W bulb is on for 3 hours. How much energy does it use?", "average_power", 648000.0},
      {"2 A flows for 5 minutes. What charge passes?", "charge_from_current", 600.0},
      {"A 1.2 kW heater runs for 45 minutes. How much energy does it use?", "average_power",
       3.24e6},
      {"A 2 A current flows. How much charge flows per second?", "charge_from_current", 2.0},
      {"A 2 kW heater is on. How much energy does it use per hour?", "average_power", 7.2e6},
      {"A current of 3 A flows. How much charge passes in the first minute?",
       "charge_from_current", 180.0},
      {"How much energy does a 60 W bulb use in a week?", "average_power", 60.0 * 604800.0},
      {"A stone is dropped from rest. How far does it fall in the first second?",
       "free_fall_distance", ask_cases::g0 / 2.0},
      // A unit written in words is no time asked.
      {"A ball moves at 3 metres per second. How far does it go in 10 s?", "uniform_motion",
       30.0},
      {"A train moves at 90 kilometres per hour for 20 minutes. How far does it go?",
       "uniform_motion", 30000.0},
      {"A car accelerates at 2 metres per second per second from rest for 5 s. What is its final "
       "speed?",
       "constant_acceleration_velocity", 10.0},
      {"A pump does 500 J of work per second. What is its power?", "average_power", 500.0},
  });
}

}  // namespace
}  // namespace torven::reader
