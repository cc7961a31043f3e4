// A value stated as a bound ("at least 5 m/s", "up to 3 A", "a box of over
// 10 kg", "for under 2 s", "exceeds 20 m/s", "3 m/s or more") is no value to
// compute with: the question is declined, whatever extreme it asks for ("How
// far does it go at most?" when the speed is only bounded from below has no
// answer). "over", "under", "above" and "below" are bounds only straight
// before a number in a bounding place; as words of place, load or stretch
// ("2 m above the ground", "under 100 N tension", "slows to rest over 45 m")
// the value is read, and so is an extreme asked of exact values.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>


#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::expect_needs;
using ask_cases::g0;

// Compute on the form the declined question opens must not answer with the
// bound as if it were the value.
TEST(AskStatedBound, TheBoundIsLeftOffTheForm) {
  expect_needs({
      {"A 2 kg ball moves at at least 5 m/s. What is its kinetic energy?", "kinetic_energy", "m=2 kg"},
      {"A current of up to 3 A flows through a 4 ohm resistor. What is the voltage across it?",
       "ohms_law", "R=4 ohm"},
      {"A stone falls from rest for under 2 s. How far does it fall?", "free_fall_distance", ""},
      {"The ball's mass is 2 kg and its speed is 3 m/s or more. What is its momentum?", "momentum",
       "m=2 kg"},
  });
}

TEST(AskStatedBound, ABoundBeforeOrAfterAValueIsNoValue) {
  expect_declined({
      "A 2 kg ball moves at at least 5 m/s. What is its kinetic energy?",
      "A current of up to 3 A flows through a 4 ohm resistor. What is the voltage across it?",
      "A box of over 10 kg sits on the floor. What is its weight?",
      "A box of under 10 kg sits on the floor. What is its weight?",
      "A stone falls from rest for under 2 s. How far does it fall?",
      "A car travels at a maximum of 30 m/s for 10 s. How far does it go?",
      "The speed of a 1000 kg car exceeds 20 m/s. What is its kinetic energy?",
      "A 2 kg ball moves at \xE2\x89\xA5 3 m/s. What is its momentum?",
      "A 2 kg ball moves at <= 3 m/s. What is its momentum?",
      "The ball's mass is 2 kg and its speed is 3 m/s or more. What is its momentum?",
      "A car travels at 20 m/s for over an hour. How far does it go?",
      "A 4 ohm resistor dissipates up to 36 W. What current flows?",
      "Over 10 N acts on a 2 kg mass. What is its acceleration?",
      "A 2 kg ball moves at well over 3 m/s. What is its momentum?",
      // other wordings of the same
      "A trolley of mass 3 kg is pushed by a net force in excess of 12 N. What is its acceleration?",
      "A heater draws upwards of 8 A from a 230 V supply. What is its power?",
      "A 1200 kg car is driven at speeds below 15 m/s. What is its kinetic energy?",
      "A spring with k = 300 N/m is stretched 0.2 m at most. What force does it exert?",
      "A 9 V battery drives as much as 3 A through a lamp. What is the lamp's resistance?",
      "A kettle of 2 kW is left on for under 3 minutes. How much energy does it use?",
      "A 5 kg crate is lifted by a minimum of 4 m. How much potential energy does it gain?",
      "A car travels at speeds of up to 30 m/s for 10 s. How far does it go?",
      "A car travels at 30 m/s max for 10 s. How far does it go?",
      "A 2 kg ball moves at a speed of 3 m/s (minimum). What is its momentum?",
      "A 60 W bulb is on for at the very least 10 s. How much energy does it use?",
      "A 2 kg ball moves as fast as 3 m/s. What is its momentum?",
      // a bound written short, or named by a noun
      "A crate of max. 50 kg accelerates at 2 m/s^2. What net force acts on it?",
      "A crate of min. 50 kg accelerates at 2 m/s^2. What net force acts on it?",
      "A 2 kg ball moves at min. 2 m/s. What is its kinetic energy?",
      "A car travels at 30 m/s at best for 60 s. How far does it go?",
      "A car travels at best at 30 m/s for 60 s. How far does it go?",
      "The speed of the car at best is 30 m/s; it travels for 60 s. How far does it go?",
      "The upper limit on the current is 3 A. It flows through a 4 Ω resistor. What voltage is "
      "across it?",
      "A current with a ceiling of 3 A flows through a 4 Ω resistor. What voltage is across it?",
      "A current of maximum 3 A flows through a 4 Ω resistor. What voltage is across it?",
      "A lamp of 60 W maximum runs for 100 s. How much energy does it use?",
  });
}

TEST(AskStatedBound, AnExtremeAskedAgainstABoundIsDeclined) {
  expect_declined({
      "A car travels at at least 30 m/s for 10 s. How far does it go at most?",
      "A car travels at above 30 m/s for 10 s. At most, how far does it go?",
      "A car travels at up to 30 m/s for 10 s. How far does it go at least?",
      "A resistor of at most 4 ohm has 12 V across it. What current flows at most?",
      "A 10 N force acts on a mass of at most 2 kg. What is its acceleration at most?",
      "A 3 kg trolley is pushed by at least 6 N. What is its acceleration at most?",
      "A kettle draws up to 10 A from a 230 V supply. What is its power, at least?",
  });
}

TEST(AskStatedBound, PlaceLoadAndStretchWordsStillRead) {
  expect_answered({
      // an extreme asked of exact values is the value itself
      {"A 2 kg ball moves at 3 m/s. What is its momentum at most?", "momentum", 6.0},
      {"A 1000 kg car has a 30 m/s maximum speed. What is its momentum at that speed?", "momentum",
       30000.0},
      {"A car travels for 2 min at 20 m/s. How far does it go?", "uniform_motion", 2400.0},
      {"A car travels at 20 m/s for 10 s. How far does it go at most?", "uniform_motion", 200.0},
      // the value of an extreme reached, not a bound
      {"A ball thrown straight up rises to a maximum of 20 m. What was its launch speed?",
       "vertical_throw_height", std::sqrt(2.0 * g0 * 20.0)},
      // "under" a load, "over" a stretch, "above" a place, "up to" a change
      {"A string under 100 N tension has a linear density of 0.01 kg/m. What is the wave speed?",
       "string_wave_speed", 100.0},
      {"A 2 kg block is held 3 m above the ground. What is its gravitational potential energy?",
       "gravitational_potential_energy", 2.0 * g0 * 3.0},
      {"A 200 uF capacitor is charged up to 12 V. How much energy does it store?",
       "capacitor_energy", 0.5 * 200e-6 * 144.0},
      {"A gas expands at a constant 150 kPa from 0.002 m^3 up to 0.005 m^3. How much work does it "
       "do?",
       "work_constant_pressure", 450.0},
      {"Over 5 s, a car accelerates uniformly from rest to 20 m/s. What is its acceleration?",
       "constant_acceleration_velocity", 4.0},
      {"A ball is thrown up to 20 m. What was its launch speed?", "vertical_throw_height",
       std::sqrt(2.0 * g0 * 20.0)},
      {"An impulse of 12 N s is delivered over 0.04 s. What is the average force?",
       "impulse", 300.0},
      // minutes before a point; a maximum asked of its own value
      {"A 60 W lamp is on for 5 min. How much energy does it use?", "average_power", 18000.0},
      {"A mass oscillates in simple harmonic motion with amplitude 0.05 m and frequency 2 Hz. "
       "What is its maximum speed?",
       "shm_maximum_speed", 0.2 * std::numbers::pi},
      {"A 3 A current, the upper limit for the wire, flows through a 4 Ω resistor. What voltage "
       "is across it?",
       "ohms_law", 12.0},
  });
}

}  // namespace
}  // namespace torven::reader
