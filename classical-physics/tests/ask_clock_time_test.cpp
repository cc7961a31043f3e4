// A time of day ("the clock shows 22:00", "at 10:45", "at 7 pm", "at half
// past three") says when something happens, never how long it lasts: its
// numbers are no values. A time written as a duration, or two times of day
// whose difference would be the duration, is not read, so such questions
// still decline; ratios written with a colon keep their numbers.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskClockTime, ATimeOfDayIsNoValue) {
  expect_answered({
      {"A 1200 kg car is parked on the street at 22:00. At 22:30 it drives off at 15 m/s. What "
       "is its kinetic energy?",
       "kinetic_energy", 0.5 * 1200 * 15 * 15},
      {"The station clock reads 08:15 as a 40000 kg train moves at 12 m/s. Find its momentum.",
       "momentum", 480000.0},
      {"At 7 pm a 60 W lamp is switched on across 230 V. What current does it draw?",
       "electrical_power", 60.0 / 230.0},
      {"A 2 kg cat sits on a shelf 1.5 m above the floor at half past three. What is its "
       "gravitational potential energy?",
       "gravitational_potential_energy", 2 * ask_cases::g0 * 1.5},
      {"At a quarter to 4 p.m. a 3 ohm resistor carries 2 A. What is the voltage across it?",
       "ohms_law", 6.0},
      {"By 6 o'clock the spring of constant 400 N/m is stretched 5 cm. What force stretches it?",
       "hookes_law", 20.0},
      {"A cyclist of mass 80 kg rides at 6 m/s at 7:30am. What momentum has she?", "momentum",
       480.0},
      {"At 11 in the morning a 4 kg trolley moves at 3 m/s. What is its kinetic energy?",
       "kinetic_energy", 18.0},
      // a ratio written with a colon stays a ratio
      {"A transformer has a turns ratio of 20:10. The primary voltage is 240 V. What is the "
       "secondary voltage?",
       "transformer_turns_ratio", 120.0},
  });
  expect_declined({
      // the duration is the difference of two times of day: not read
      "A heater of 2 kW runs from 9:00 to 17:00. How much energy does it use?",
      "A car leaves at 10:15 and arrives at 10:45 having covered 30 km. What is its average speed?",
      // a duration in minutes and seconds is no time of day, and is not read either
      "A runner completes 800 m in 1:45. What is her average speed?",
      // the time of day leaves the asked quantity's other value missing
      "A 1500 kg car sets off at 7 pm. What is its kinetic energy?",
      "A current flows from 9:00 until 9:30. How much charge passes?",
  });
}

}  // namespace
}  // namespace torven::reader
