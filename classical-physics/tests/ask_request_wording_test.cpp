// Requests people write in other words than "find" or "calculate": "Work out
// the weight ...", which read word by word would ask for the quantity work.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskRequestWording, WorkOutAsksLikeFind) {
  const std::vector<Case> cases = {
      {"Work out the kinetic energy of a 1200 kg car moving at 15 m/s.", "kinetic_energy",
       0.5 * 1200 * 15 * 15},
      {"Work out the momentum of a 0.16 kg cricket ball bowled at 40 m/s.", "momentum",
       0.16 * 40},
      {"Please work out the resistance of a lamp that draws 0.5 A from a 12 V battery.",
       "ohms_law", 24.0},
      {"A lamp draws 0.5 A from a 12 V battery. Now work out its resistance.", "ohms_law", 24.0},
      {"A motor draws 0.5 A from a 12 V battery; work out its power.", "electrical_power", 6.0},
      {"Help me work out the momentum of a 0.16 kg ball moving at 40 m/s.", "momentum", 0.16 * 40},
      {"Work out the weight of a 70 kg climber standing on Earth.", "weight", 70 * 9.80665},
      {"A 10 uF capacitor sits in a 60 Hz circuit. Work out its reactance.",
       "capacitive_reactance", 1.0 / (2 * std::numbers::pi * 60 * 10e-6)},
      // the quantity work itself, asked with the same verb
      {"Work out the work done by a 20 N force that moves a crate 3 m along its line.",
       "work_done", 60.0},
      {"A 20 N force moves a crate 3 m along its line. Work out how much work it does.",
       "work_done", 60.0},
      {"How much work is done by a 20 N force that moves a crate 3 m along its line?",
       "work_done", 60.0},
      // "work out of" an engine is the work it gives
      {"The work out of the engine is 500 J in 2 s. What is its power?", "average_power", 250.0},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "Work out the weight of a bowling ball on Earth.",
      "Work out the kinetic energy of a car moving at 15 m/s.",
      "Work out the work done by a 20 N force.",
      // two steps: the current from the power, then the resistance
      "Work out the resistance of a 2.2 kW kettle's element on a 230 V supply.",
  });
}

// "What value of inductance gives ...": a verb after the asked quantity ends
// it, as "has" or "is" does.
TEST(AskRequestWording, WhatQuantityGivesOrStores) {
  const double two_pi = 2 * std::numbers::pi;
  const std::vector<Case> cases = {
      {"What value of inductance gives an inductive reactance of 500 ohm at 50 Hz?",
       "inductive_reactance", 500 / (two_pi * 50)},
      {"What inductance produces an inductive reactance of 1.2 kohm at 400 Hz?",
       "inductive_reactance", 1200 / (two_pi * 400)},
      {"What value of capacitance stores 0.5 mC at twenty-five volts?", "capacitance_definition",
       0.5e-3 / 25},
      {"What capacitance holds a charge of 60 uC when charged to 12 V?", "capacitance_definition",
       60e-6 / 12},
      {"What resistance gives a current of 2 A from a 12 V battery?", "ohms_law", 6.0},
      {"What force gives a 4 kg trolley an acceleration of 2.5 m/s^2?", "newton_second_law",
       10.0},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "What value of inductance gives an inductive reactance of 500 ohm?",
      "What value of capacitance stores 0.5 mC?",
      // the charge is not a voltage: twenty-five coulombs and no voltage
      "What value of capacitance stores twenty-five coulombs?",
  });
}

// The question asked before its data, of a body carried round an axis: a
// centrifuge, a drum that spins, "one turn every 5 ms" (the period).
TEST(AskRequestWording, CarriedRoundAnAxisAskedFirst) {
  const double two_pi = 2 * std::numbers::pi;
  const std::vector<Case> cases = {
      {"How fast does the sample move? A hospital centrifuge holds it 10 cm from the axis and "
       "completes one turn every 5 ms.",
       "circular_speed_period", two_pi * 0.10 / 5e-3},
      {"What is the speed of a test tube held 8 cm from the axis of a centrifuge that makes one "
       "turn every 2 ms?",
       "circular_speed_period", two_pi * 0.08 / 2e-3},
      {"A laboratory centrifuge spins a tube 12 cm from its axis with a period of 4 ms. Find the "
       "speed of the tube.",
       "circular_speed_period", two_pi * 0.12 / 4e-3},
      {"A washing machine drum spins with a period of 0.05 s. Its radius is 25 cm. How fast does "
       "a sock on the drum move?",
       "circular_speed_period", two_pi * 0.25 / 0.05},
  };
  expect_answered(cases);
  expect_declined({
      // no period, no radius
      "How fast does the sample move? A hospital centrifuge holds it 10 cm from the axis.",
      "A centrifuge spins at 5000 rpm. What is the speed of a sample?",
      // two steps: the speed from the period, then the force
      "A centrifuge holds a 2 g sample 10 cm from the axis and completes one turn every 5 ms. "
      "What force acts on the sample?",
  });
}

// "The mean current during a pulse" is the charge over the time it flows.
// Only that formula averages: a resistor's current is no average of anything
// (in a mains circuit its average over a cycle is zero).
TEST(AskRequestWording, MeanCurrentOfAPulse) {
  const std::vector<Case> cases = {
      {"Each pulse of a livestock fence carries 40 mC of charge in 0.5 ms. Find the mean current "
       "during a pulse.",
       "charge_from_current", 40e-3 / 0.5e-3},
      {"A lightning stroke transfers 15 C in 2 ms. What is the average current?",
       "charge_from_current", 15 / 2e-3},
      {"A camera flash sends 0.02 C through the tube in 1 ms. Calculate the mean current in the "
       "tube.",
       "charge_from_current", 20.0},
      {"What average current carries 600 C past a point in 2 minutes?", "charge_from_current",
       5.0},
      {"A steady current of 400 mA flows for 5 min. How much charge flows?", "charge_from_current",
       120.0},
  };
  expect_answered(cases);
  expect_declined({
      // no time
      "A lightning stroke transfers 15 C. What is the average current?",
      // a resistor's current is not an average
      "The mains supply is 230 V rms. What is the average current in a 50 ohm heater?",
      "A 12 V battery drives a current through a 4 ohm resistor. What is the average current?",
  });
}

// "How many joules ...": the unit names the asked quantity.
TEST(AskRequestWording, HowManyOfAUnit) {
  const std::vector<Case> cases = {
      {"How many joules does a 60 W lamp use if it is left on for 2 h?", "average_power",
       60.0 * 7200},
      {"How many joules of energy does a 100 W bulb use in 8 h?", "average_power",
       100.0 * 8 * 3600},
      {"How many coulombs pass a point when a current of 2 A flows for 30 s?",
       "charge_from_current", 60.0},
      {"How many newtons act on a 3 kg mass accelerating at 2 m/s^2?", "newton_second_law", 6.0},
      {"How many ohms does a lamp have if 0.5 A flows through it at 6 V?", "ohms_law", 12.0},
  };
  expect_answered(cases);
  expect_declined({
      // no time; no specific heat
      "How many joules does a 100 W bulb use?",
      "How many joules of heat raise 2 kg of a liquid by 10 K?",
  });
}

// "How long must a seconds pendulum be": a body named with a word before it
// still asks for its length.
TEST(AskRequestWording, HowLongMustANamedBodyBe) {
  const double g = 9.80665;
  const double four_pi2 = 4 * std::numbers::pi * std::numbers::pi;
  const std::vector<Case> cases = {
      {"How long must a seconds pendulum (period exactly 2 s) be where g = 9.80 m/s^2?",
       "pendulum_period", 9.80 * 4 / four_pi2},
      {"How long must a grandfather clock's pendulum be to have a period of 2.5 s?",
       "pendulum_period", g * 2.5 * 2.5 / four_pi2},
      {"How long should a clock pendulum be if it is to swing with a period of 1.5 s on Earth?",
       "pendulum_period", g * 1.5 * 1.5 / four_pi2},
      {"How long must an organ pipe closed at one end be to sound a fundamental of 110 Hz? Take "
       "the speed of sound as 343 m/s.",
       "closed_pipe_harmonics", 343.0 / (4 * 110)},
      {"How long must an organ pipe open at both ends be to sound a fundamental of 220 Hz when "
       "sound travels at 340 m/s?",
       "open_pipe_harmonics", 340.0 / (2 * 220)},
  };
  expect_answered(cases);
  expect_declined({
      // no period
      "How long must a seconds pendulum be?",
      // a time asked, of several swings: two steps
      "How long must a 1 m clock pendulum swing to complete 10 oscillations?",
  });
}

// "Work it out." after a sentence saying what someone needs: "it" is that
// quantity.
TEST(AskRequestWording, ItIsWhatSomeoneNeeds) {
  const std::vector<Case> cases = {
      {"Reading glasses: the optician needs the power of a converging lens whose focal length is "
       "50 cm. Work it out in dioptres.",
       "lens_power", 2.0},
      {"The optician needs the power of a converging lens whose focal length is 40 cm. "
       "Calculate it.",
       "lens_power", 2.5},
      {"An engineer needs the resistance of a heater that draws 5 A from a 230 V supply. Find it.",
       "ohms_law", 46.0},
      {"A student wants the kinetic energy of a 2 kg ball moving at 3 m/s. Work it out.",
       "kinetic_energy", 9.0},
  };
  expect_answered(cases);
  expect_declined({
      // two quantities wanted: "it" is neither
      "The lab needs the current through a 10 ohm resistor with 5 V across it and the power it "
      "uses. Find it.",
      // a value missing
      "A student wants the kinetic energy of a 2 kg ball. Work it out.",
  });
}

// A lab sheet's request: "Use these results to find ...". The infinitive
// after "Use" asks, as "Find" does; elsewhere an infinitive still asks
// nothing ("... removed to give a charge of 1 uC").
TEST(AskRequestWording, UseTheseResultsToFind) {
  expect_answered({
      {"In an experiment a student measures 0.25 A through a resistor with 6.0 V across it. Use these results "
       "to find its resistance.",
       "ohms_law", 24.0},
      {"A trolley of mass 1.5 kg is timed at 2.0 m/s. Use these values to calculate its kinetic energy.",
       "kinetic_energy", 3.0},
      {"A lamp draws 0.5 A from a 12 V supply. Please use this to determine its power.", "electrical_power",
       6.0},
      // a harmonic named by its ordinal
      {"An open pipe 0.5 m long: speed of sound 340 m/s. What is the frequency of its second harmonic?",
       "open_pipe_harmonics", 680.0},
  });
  expect_declined({
      "A rod is rubbed to give a charge of 1 uC. What is the charge?",
  });
}

// "the gain in its gravitational potential energy": whose quantity it is
// stands between "in" and the name of the change.
TEST(AskRequestWording, ChangeOfAnOwnersQuantity) {
  const double g = 9.80665;
  expect_answered({
      {"A 2 kg box is lifted 5 m. What is the gain in its gravitational potential energy?",
       "gravitational_potential_energy", 2 * g * 5},
      {"A 2 kg box is lifted 5 m. What is the increase in its gravitational potential energy?",
       "gravitational_potential_energy", 2 * g * 5},
      {"A climber of mass 70 kg climbs 300 m. What is the increase in her gravitational potential "
       "energy?",
       "gravitational_potential_energy", 70 * g * 300},
      {"A 70 kg climber climbs 300 m. Calculate the increase in the climber's potential energy.",
       "gravitational_potential_energy", 70 * g * 300},
      {"A 2 kg ball speeds up from 3 m/s to 5 m/s. What is the gain in the ball's kinetic energy?",
       "net_work_kinetic_energy", 0.5 * 2 * (25 - 9)},
  });
}

// "Using K = ½mv², find ...": a formula quoted before the request names the
// law; its numbers ("½", "2" of "2πr") are no values. A value given so stays.
TEST(AskRequestWording, AFormulaQuotedBeforeTheRequest) {
  expect_answered({
      {"Using K = ½mv², find the kinetic energy of a 2 kg ball moving at 3 m/s.", "kinetic_energy",
       9.0},
      {"Using v = 2πr/T, find the speed of a point on a wheel of radius 0.5 m that turns once "
       "every 2 s.",
       "circular_speed_period", 2 * std::numbers::pi * 0.5 / 2},
      {"Using I = (1/12)mL², find the moment of inertia of a 2 kg rod 3 m long about its centre.",
       "moment_of_inertia", 2.0 * 9 / 12},
      {"Using the formula s = ut + ½at², find how far a car travels in 4 s if it starts at 2 m/s "
       "and accelerates at 3 m/s².",
       "constant_acceleration_displacement", 2.0 * 4 + 0.5 * 3 * 16},
      {"Using g = 10 m/s^2, find the weight of a 3 kg box.", "weight", 30.0},
  });
}

}  // namespace
}  // namespace torven::reader
