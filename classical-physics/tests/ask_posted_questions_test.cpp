// Questions as people post them for help: a word typed with one slip, a line
// about the writer's trouble before the question, "Give it in km/h.", the
// asked quantity named by its verb ("How much heat does it remove?"). Each
// reads as the plain question would.

#include <cmath>

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

TEST(AskPostedQuestions, WordsTypedWithOneSlip) {
  expect_answered({
      {"A car goes from 0 to 20 m/s in 5 s. What is its accelaration?", "constant_acceleration_velocity", 4},
      {"A 2 kg ball moves at 3 m/s. What is its momentem?", "momentum", 6},
      {"A pendelum is 1 m long. What is its peroid?", "pendulum_period", 2 * M_PI * std::sqrt(1 / g0)},
      {"A wire has a resistence of 4 ohm and a curent of 2 A. What is the voltage?", "ohms_law", 8},
      {"A ball is thrown verticaly upward at 20 m/s. How high does it go?", "vertical_throw_height",
       400 / (2 * g0)},
      {"A wave on a rope has a wavelenght of 1.2 metres and a frequancy of 5 Hz. What is its speed?",
       "wave_speed", 6},
  });
}

TEST(AskPostedQuestions, TheWritersOwnTroubleIsNoPartOfTheScene) {
  expect_answered({
      {"My answer doesn't match the book: a 2 kg ball moves at 3 m/s. What is its kinetic energy?",
       "kinetic_energy", 9},
      {"I don't understand this one. A car accelerates from rest at 2 m/s^2 for 5 s. What is its final speed?",
       "constant_acceleration_velocity", 10},
      {"Not sure how to do this: a 4 ohm resistor carries 2 A. What is the voltage across it?", "ohms_law", 8},
      {"No idea where to start. A 3 kg cart at 4 m/s hits a 1 kg cart at rest and they stick together. What is "
       "their speed?",
       "inelastic_collision_velocity", 3},
      // "stuck" on the question, not bodies stuck together
      {"Stuck on this: a 2 kg ball at 5 m/s hits a stationary 3 kg ball head-on in a perfectly elastic collision. "
       "What is the velocity of the 2 kg ball afterwards?",
       "elastic_collision_first_velocity", -1},
      {"A car travels at 20 m/s for 30 s. How far does it go? Give it in km.", "uniform_motion", 600},
  });
  // A negation of the scene still counts.
  expect_declined({"A car does not start from rest; it accelerates at 2 m/s^2 for 5 s. What is its final speed?"});
}

TEST(AskPostedQuestions, TheAskedQuantityNamedByItsVerb) {
  expect_answered({
      {"A refrigerator has a coefficient of performance of 4 and uses 200 J of work. How much heat does it remove?",
       "refrigerator_cop", 800},
      {"A fridge has a COP of 3. How much heat is removed when it uses 500 J of work?", "refrigerator_cop", 1500},
      {"A refrigerator has a COP of 4 and uses 200 J of work. How much heat does it extract?", "refrigerator_cop",
       800},
  });
}

TEST(AskPostedQuestions, WordingsOfWritersOfOtherLanguages) {
  expect_answered({
      {"A 20 ohm resistor has 10 V across it. What will be the current?", "ohms_law", 0.5},
      {"A 20 ohm resistor has 10 V across it. What shall be the current?", "ohms_law", 0.5},
      // a value stated per unit is no amount per unit asked
      {"Calculate the wave speed on a string with tension 100 N and mass per unit length 0.01 kg/m.",
       "string_wave_speed", 100},
  });
}

TEST(AskPostedQuestions, BareNumbersWhoseUnitIsNotReadAreNoIndices) {
  expect_declined({
      "design speed, km/h: 90; radius, m: 200; bank angle: ?",
      "design speed (km per h): 90; radius of curve (metres): 200; bank angle: ?",
      "Speed (approx): 25; time: 4 s; distance?",
  });
}

TEST(AskPostedQuestions, BackAtAPlaceIsNoRebound) {
  expect_answered({
      {"A 2 m pendulum is released at one end. How long until it is back at the release point?", "pendulum_period",
       2 * M_PI * std::sqrt(2 / g0)},
  });
}

TEST(AskPostedQuestions, WaterFlowingInAPipeIsFreshWater) {
  expect_answered({
      {"Water flows through a horizontal pipe at 1 m/s with a pressure of 120 kPa; at a narrow section it flows "
       "at 4 m/s. What is the pressure in the narrow section?",
       "bernoulli_equation", 120e3 + 1000 * (1 - 16) / 2.0},
  });
}

TEST(AskPostedQuestions, ListsOfNamedValues) {
  expect_answered({
      // an asked entry after " / ", " | " or a line break is no name of the value before it
      {"RMS current: 5 A / Peak current: ?", "rms_current", 5 * std::sqrt(2.0)},
      {"RMS current: 5 A\nPeak current: ?", "rms_current", 5 * std::sqrt(2.0)},
      {"RMS current | 5 A\nPeak current | ?", "rms_current", 5 * std::sqrt(2.0)},
      {"Object distance: 40 cm; image distance: 24 cm / focal length: ?", "thin_lens_equation", 0.15},
      {"I = 0.25 A\nR = 48 ohm\nV = ?", "ohms_law", 12},
      {"peak current 4 A / rms current?", "rms_current", 4 / std::sqrt(2.0)},
      // a unit written in the name is the bare number's own
      {"design speed (m/s): 25; radius of curve (m): 200; bank angle: ?", "banked_curve_angle",
       std::atan(625 / (200 * g0))},
      {"Specific heat (J/kg K): 4200; mass (kg): 2; temperature rise (K): 10; heat: ?", "heat_temperature_change",
       84000},
  });
}

}  // namespace
}  // namespace torven::reader
