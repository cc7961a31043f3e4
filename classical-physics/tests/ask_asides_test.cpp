// Questions as students type them ("whats the KE??", "(g=9.81)", a bare
// asked phrase after the data), and questions carrying numbers that are no quantity: an exam part's label and
// marks ("(a) ... [2 marks]"), an exercise's number ("Exercise 2.3:"), the
// answers a multiple-choice question offers, a price ("cost $3", "bought for 12 euros",
// "costs 4 pounds") and a year ("in 2019"). They must not be placed on an
// input nor stop the reading; "4 pounds" with no price named may be a mass
// and must not be passed over.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;

TEST(AskAsides, ExamLabelsAndMarksAreNotValues) {
  ask_cases::expect_answered({
      {"(a) A power station turbine takes in steam at 500 K and exhausts to a river at 300 K. "
       "Calculate its maximum possible efficiency. [2 marks]",
       "carnot_efficiency", 0.4},
      {"(b) An engine works between 600 K and 400 K. What is its maximum possible efficiency? "
       "[1 mark]",
       "carnot_efficiency", 1.0 / 3.0},
      {"(b) A lift of mass 800 kg accelerates upward at 1.5 m/s^2. Taking g = 9.8 m/s^2, "
       "calculate the tension in the cable. [3 marks]",
       "apparent_weight_lift", 800 * (9.8 + 1.5)},
      {"(ii) Calculate the kinetic energy of a 3 kg ball moving at 4 m/s. (2 marks)",
       "kinetic_energy", 24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? Give your answer to 2 "
       "significant figures.",
       "kinetic_energy", 24.0},
      {"What is the kinetic energy of a 3 kg ball moving at 4 m/s? Give your answer in kJ.",
       "kinetic_energy", 24.0},
      {"(c) A 12 V battery drives a current of 3 A through a resistor. Calculate the "
       "resistance. Give your answer to 3 s.f. [2 marks]",
       "ohms_law", 4.0},
      // marks written bare after the question's last sentence
      {"Two square metal plates, each of area 0.020 m^2, face each other 1.0 mm apart in air. "
       "Calculate the capacitance of this arrangement. [3]",
       "parallel_plate_capacitance", 8.8541878128e-12 * 0.020 / 1.0e-3},
      {"Plates 5.0 mm apart are held at a 150 V difference. What is the field strength between "
       "the plates? (2)",
       "uniform_field_between_plates", 30000.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? [2].", "kinetic_energy", 24.0},
  });
  ask_cases::expect_declined({
      "(a) A lift of mass 800 kg accelerates upward. Calculate the tension in the cable. "
      "[3 marks]",
      "(a) What is the maximum efficiency of an engine whose hot reservoir is at 500 K? "
      "[2 marks]",
      // The instruction asks for nothing: what is left holds no request.
      "A 3 kg ball moves at 4 m/s. Give your answer in J.",
      "A 3 kg ball moves. What is its kinetic energy? Give your answer to 2 significant figures.",
      // a bare bracketed number is marks only where nothing follows the question
      "A ball moves at 4 m/s. What is its kinetic energy? (2)",
      "A 3 kg ball moves at 4 m/s. What is its kinetic energy [2] and its momentum?",
  });
}

// The number an exercise sheet gives a question names it: never a value.
TEST(AskAsides, ExerciseNumbersAreNotValues) {
  ask_cases::expect_answered({
      {"Exercise 2.3: a 2 kg mass moves at 3 m/s; find its kinetic energy.", "kinetic_energy", 9.0},
      {"Problem 1.5 A force of 10 N acts on a 2 kg mass. Find the acceleration.",
       "newton_second_law", 5.0},
      {"No. 4: a 2 kg mass is held 3 m above the floor. Find its potential energy.",
       "gravitational_potential_energy", 2 * ask_cases::g0 * 3},
      {"Question 3 (a) A force of 10 N acts on a 2 kg mass. Find the acceleration.",
       "newton_second_law", 5.0},
      {"Example 12. A 3 kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy",
       24.0},
      {"Task 7 - A 3 kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 24.0},
  });
  ask_cases::expect_declined({
      // the number stands for no missing value
      "Question 10: A ball moves at 4 m/s. What is its kinetic energy?",
      "Exercise 2.3: A ball moves at 4 m/s. What is its kinetic energy?",
      "Problem 1.5: A force acts on a 2 kg mass. Find the acceleration.",
  });
}

// The answers a multiple-choice question offers are candidates, never data:
// the question is read without them.
TEST(AskAsides, OfferedAnswersAreNotValues) {
  ask_cases::expect_answered({
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? A) 9 J B) 18 J C) 24 J D) 48 J",
       "kinetic_energy", 24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? (A) 9 J (B) 18 J (C) 24 J",
       "kinetic_energy", 24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? A. 9 J  B. 18 J", "kinetic_energy",
       24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? a) 9 J b) 18 J", "kinetic_energy",
       24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? Options: 12 J, 24 J",
       "kinetic_energy", 24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy?\nA) 9 J\nB) 18 J\nC) 24 J",
       "kinetic_energy", 24.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? A) 9 B) 18 C) 24",
       "kinetic_energy", 24.0},
      {"A wave has a frequency of 50 Hz and a wavelength of 4.0 m. What is its speed? A) 12.5 m/s",
       "wave_speed", 200.0},
      {"How much energy is needed to melt 0.50 kg of ice? (L = 334 kJ/kg) A) 167 kJ B) 334 kJ",
       "latent_heat", 167000.0},
      // one offer of the asked kind is enough
      {"A 2 kg ball is dropped from 5 m. What is its speed just before landing? A) 98 J B) 9.9 m/s",
       "energy_conservation_speed", std::sqrt(2 * ask_cases::g0 * 5)},
      // "A" and "Part A)" opening the question stay words
      {"Part A) A 2 kg ball moves at 3 m/s. What is its kinetic energy?", "kinetic_energy", 9.0},
  });
  ask_cases::expect_declined({
      // the offers hold the data the question lacks
      "A ball is dropped from rest. How long does it take to fall? A) 20 m B) 45 m",
      "A 3 kg ball moves. What is its kinetic energy? A) 9 J B) 24 J",
      "A ball moves at 4 m/s. What is its kinetic energy? Options: 3 kg, 24 J",
      // no offer is of the asked kind: the list is no list of its answers
      "A ball is dropped from 20 m. What is its speed? (a) 1 s (b) 2 s",
      // offers not after the question
      "A 0.5 kg ball is thrown straight up. How high does it rise: 20 m/s gives A) 20.4 m "
      "B) 40.8 m",
  });
}

TEST(AskAsides, PricesAndYearsAreNotValues) {
  ask_cases::expect_answered({
      {"What inductive reactance does a 0.15 H choke have at 50 Hz? The choke is painted "
       "green and cost 4 pounds.",
       "inductive_reactance", 2 * M_PI * 50 * 0.15},
      {"A potter's wheel is a uniform solid disc, mass 2 kg, radius 0.3 m, bought for 45 "
       "euros. Calculate its moment of inertia about the central axis.",
       "moment_of_inertia", 0.5 * 2 * 0.3 * 0.3},
      {"A 60 W lamp that cost $3 is left on for 2 hours. How much energy does it use?",
       "average_power", 60.0 * 7200},
      {"A strain gauge bought for 12 euros reads a stretch of 3 mm on a 2 m bar. What is the "
       "strain?",
       "tensile_strain", 0.003 / 2},
      {"What is the strain in a 1.50 m nylon fishing line that stretches by 6 mm in 2019?",
       "tensile_strain", 0.006 / 1.5},
      {"A 2 kg mass costs 4 pounds. What is its weight?", "weight", 2 * 9.80665},
      {"A 100 W lamp costing \u00A32 is left on for 10 s. How much energy does it use?",
       "average_power", 1000.0},
      {"In 2019, a 0.5 kg ball was thrown at 6 m/s. What was its kinetic energy?",
       "kinetic_energy", 9.0},
      {"A 0.5 kg ball was thrown at 6 m/s. What was its kinetic energy? It cost \u20AC5.",
       "kinetic_energy", 9.0},
  });
  ask_cases::expect_declined({
      // No price named: "4 pounds" is a mass the program cannot read.
      "A parcel of 4 pounds sits on a shelf 2 m high. What is its potential energy?",
      "A wave has a frequency of 50 Hz and cost 20 euros to make. What is its speed?",
      "What is the strain in a wire that stretched in 2019?",
      "A 0.5 kg ball costs \u00A36. What is its kinetic energy?",
  });
}

TEST(AskAsides, SpelledCountBeforeAnInvariantUnitName) {
  ask_cases::expect_answered({
      {"Work out the speed of a wave, given that its frequency is fifty hertz and its "
       "wavelength is 4 m.",
       "wave_speed", 200.0},
      {"A string vibrates at twenty hertz and the wavelength is 0.5 m. Find the wave speed.",
       "wave_speed", 10.0},
  });
  // "hertz" before a noun counts the things it qualifies.
  ask_cases::expect_declined({
      "Two hertz signals of wavelength 3 m travel along a cable. What is their speed?",
  });
}

TEST(AskAsides, StudentTyping) {
  ask_cases::expect_answered({
      {"if v=20m/s and r=5m whats the centripetal accel", "centripetal_acceleration", 80.0},
      {"whats the centripetal accel if v = 12 m/s and r = 4 m", "centripetal_acceleration", 36.0},
      {"what's the KE of a 3 kg ball going 4 m/s", "kinetic_energy", 24.0},
      {"car of mass 1000 kg, speed 20 m/s, whats the KE??", "kinetic_energy", 200000.0},
      {"gravitational PE of a 2 kg book on a shelf 1.5m high (g=9.81)?",
       "gravitational_potential_energy", 2 * 9.81 * 1.5},
      {"A 5 kg box is lifted 3 m (take g = 10). Find the gain in potential energy.",
       "gravitational_potential_energy", 150.0},
      {"A 2 kg rock sits on a ledge 4 m high, g=9.8. gravitational PE??",
       "gravitational_potential_energy", 2 * 9.8 * 4},
      {"Just did first law in lecture: gas gets Q = 500 J and does W = 200 J of work on "
       "surroundings. change in internal energy??",
       "first_law_thermodynamics", 300.0},
      {"A gas gets 800 J of heat and does 300 J of work. The change in internal energy?",
       "first_law_thermodynamics", 500.0},
      {"R = 6 ohm and I = 2 A. Voltage across it?", "ohms_law", 12.0},
      {"whats the freq if v = 340 m/s and wavelength = 2 m", "wave_speed", 170.0},
      {"v = 340 m/s and wavelength 2 m. freq?", "wave_speed", 170.0},
      {"a car goes from rest to 20 m/s in 5 s, whats the accn", "constant_acceleration_velocity",
       4.0},
      {"final vel of a car that starts at 5 m/s and accelerates at 2 m/s^2 for 3 s?",
       "constant_acceleration_velocity", 11.0},
  });
  ask_cases::expect_declined({
      "whats the centripetal accel if v = 12 m/s",
      "whats the freq if v = 340 m/s",
      "A gas gets 800 J of heat. The change in internal energy?",
      "Q = 500 J. Change in internal energy??",
      // A bare g far from the Earth's is not given a unit.
      "A 2 kg rock sits on a ledge 4 m high on Mars, g = 3.7. gravitational PE?",
      "A 2 kg rock sits 4 m up, g = 98. What is its potential energy?",
  });
}

TEST(AskAsides, TheAnswersPrecisionIsNoValue) {
  ask_cases::expect_answered({
      {"A car moves at 20 m/s for 4 s. How far does it travel? (to 3 s.f.)", "uniform_motion", 80.0},
      {"A car moves at 20 m/s for 4 s. How far does it travel? Answer to 2 d.p.", "uniform_motion", 80.0},
      {"A car moves at 20 m/s for 4 s. How far does it travel, correct to 3 sig. figs?",
       "uniform_motion", 80.0},
      {"A car moves at 20 m/s for 4 s. How far does it travel to 3 significant figures?",
       "uniform_motion", 80.0},
      {"A car moves at 20 m/s for 4 s. How far does it travel? (3 sf)", "uniform_motion", 80.0},
      {"A car moves at 20 m/s for 4 s. Round to 3 s.f. How far does it travel?", "uniform_motion", 80.0},
  });
  // "3 s.f." is no time of 3 s: with no time stated there is no distance.
  ask_cases::expect_declined({
      "A car moves at a constant 20 m/s. How far does it travel? (to 3 s.f.)",
      "A current of 2 A flows in a wire. How much charge passes? (to 3 s.f.)",
      "A motor has a power output of 500 W. How much work does it do? (2 s.f.)",
      "A ball is dropped from rest. How far does it fall? Answer to 3 s.f.",
  });
}

}  // namespace
}  // namespace torven::reader
