// Numbers that belong to the setting rather than to the body or its motion:
// the size of a ruler, a ladder or a poster, a meter's range, a pause or a
// lecture; a label written apart from its letter ("Lab 2 A:"); a room's
// temperature written "at 25 C" beside charges and capacitors. They are never
// the values a formula takes.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSettingThings, SizesAndTimesOfOtherThings) {
  expect_declined({
      "Using a 30 cm ruler, a student hangs 6 N on a spring. What is the spring constant?",
      "A 20 V voltmeter is connected across a 4 \xCE\xA9 resistor. What current flows?",
      "A 4 m ladder leans on a wall. A 2 kg tin falls off the top. How long does it take to land?",
      "After a 10 s pause, a 2 A current flows through a lamp. How much charge passes?",
      "The 1 h lecture starts. A car starts from rest and accelerates at 2 m/s^2. What is its final speed?",
      "A 2 m^2 poster hangs on the wall. A 100 N force presses on a piston. What pressure does it exert?",
  });
  // The time of a lesson, an exam or a clip, an instrument's resolution.
  expect_declined({
      "Suggested time: 3 minutes. A 60 W lamp is switched on. How much energy does it use?",
      "Answer within 20 s. A car moves at 15 m/s. How far does it go?",
      "A student has a stopwatch reading to 0.01 s. A car moves at 20 m/s. How far does it go?",
      "A data logger samples every 0.1 s. A trolley moves at 2 m/s. How far does it go?",
      "You have 30 s. A car starts from rest and accelerates at 2 m/s^2. How fast is it going then?",
      "You have 30 s for this one. A car moves at a steady 20 m/s. How far does it go?",
      "Timer: 60 s. A car moves at a steady 15 m/s. How far does it go?",
  });
  expect_answered({
      {"You have 2 min. A 60 W lamp is on for 10 s. How much energy does it use?", "average_power", 600.0},
  });
  expect_answered({
      {"A spring stretches 30 cm under a 6 N load. What is the spring constant?", "hookes_law", 20.0},
      {"A 70 kg, 180 cm tall man stands on a scale. What is his weight?", "weight", 70 * 9.80665},
  });
}

TEST(AskSettingThings, LabelsWrittenApartFromTheirLetter) {
  expect_declined({
      "Lab 2 A: a 6 \xCE\xA9 resistor is on the bench. What is the voltage across it?",
      "Group 2 A has a 6 \xCE\xA9 resistor. What is the voltage across it?",
      "Question 5 s: a car moves at 20 m/s. How far does it go?",
      "In room 12 C, a 2 \xCE\xBC" "F capacitor sits on the bench. What is the voltage across it?",
  });
  expect_answered({
      {"A room 12 m long is crossed at 2 m/s. How long does it take?", "uniform_motion", 6.0},
      {"In the lab, a 6 \xCE\xA9 resistor carries 2 A. What is the voltage across it?", "ohms_law", 12.0},
  });
}

TEST(AskSettingThings, CelsiusWithoutItsDegreeBesideCharges) {
  expect_declined({
      "A 5 \xCE\xBC" "F capacitor sits in a lab at 25 C. What is the voltage across it?",
      "A capacitor at 25 C has 12 V across it. What is its capacitance?",
      "A copper wire at 40 C carries 2 A. How long does it take for the charge in it to pass a point?",
  });
  expect_answered({
      {"A charge of 25 C flows in 5 s. What is the current?", "charge_from_current", 5.0},
      {"A 2 kg block of copper is heated from 20 C to 80 C (c = 385 J/(kg K)). How much heat does it "
       "take?",
       "heat_temperature_change", 2 * 385 * 60.0},
  });
}

TEST(AskSettingThings, AirAtTwentyDegreesIsTheDefaultAir) {
  expect_answered({
      {"A pipe 0.85 m long is closed at one end. What is its fundamental frequency at 20 \xC2\xB0" "C?",
       "closed_pipe_harmonics", 343.0 / (4 * 0.85)},
      {"A sample of CO2 gas holds 2 mol at 300 K in 0.05 m^3. What is its pressure?", "ideal_gas_law",
       2 * 8.314462618 * 300 / 0.05},
  });
  expect_declined({
      "An organ pipe 0.5 m long, open at both ends, is played in air at 0 \xC2\xB0" "C. What is its "
      "fundamental frequency?",
      "A crane lifts a 200 kg crate from rest, accelerating it so that it rises 5 m in 2 s. What average "
      "power?",
  });
  // A rod that charges two balls is no line of charge between them.
  expect_answered({
      {"Pith balls are charged with a rubbed plastic rod. One ball carries +3.0 uC. A second ball, 0.30 m "
       "away, is repelled with a force of 1.35 N. What is the charge on the second ball?",
       "coulomb_law", 1.35 * 0.09 / (8.9875517923e9 * 3e-6)},
  });
}

}  // namespace
}  // namespace torven::reader
