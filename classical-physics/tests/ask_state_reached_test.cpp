// A value a quantity comes to ("expands to 5 L", "the flux rises to 0.05 Wb",
// "heated until it reaches 80 °C", "pulled to a length of 12 cm") is no change
// of that quantity when the start is not told; and a change ("speeds up by
// 10 m/s", "gains 10 m/s", "its compression is increased by 3 cm") is no
// speed or stretch a body has. Changes told as such, and both ends told,
// still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

// Every question here gives only the value a quantity ends at: the volume, flux, internal energy,
// temperature or momentum it comes to, the point a box is pushed to, or the length a spring is
// pulled to. None gives the start, so the change each formula needs cannot be found. If the end
// value were taken as the change, the first gas would give 150 kPa × 5 L = 750 J, which is the
// answer the "expands by 5 L" case below expects.
TEST(AskStateReached, AStateReachedIsNoChange) {
  // A spring "pulled to a length of 12 cm" is declined for both its energy and its force, because
  // a length is not an extension unless the natural length is also given.
  expect_declined({
      "A gas at a constant 150 kPa expands to 5 L. How much work does it do?",
      "A gas at a constant 150 kPa expands to a volume of 5 L. How much work does it do?",
      "A gas at a constant 100 kPa expands until its volume is 4 L. How much work does it do?",
      "A gas at a constant 200 kPa is heated until its volume reaches 3 L. How much work does it "
      "do?",
      "A gas at a constant 150 kPa ends up with a volume of 5 L. How much work does it do?",
      "A gas at 150 kPa changes its volume to 5 L at constant pressure. How much work does it do?",
      "A gas is held at 150 kPa while its volume becomes 5 L. How much work does it do?",
      "After heating at a constant 100 kPa, the gas's volume is 5 L. How much work does it do?",
      "The flux through each turn of a 100-turn coil increases to 0.05 Wb in 0.1 s. What is the "
      "average emf?",
      "The flux through each turn of a 100-turn coil reaches 0.05 Wb after 0.1 s. What is the "
      "average emf?",
      "The flux through each turn of a 50-turn coil falls to 0.01 Wb in 0.2 s. What is the "
      "average emf?",
      "A gas's internal energy rises to 800 J while it does 200 J of work. How much heat was "
      "added?",
      "A gas's internal energy increases to 900 J as it absorbs 400 J of heat. How much work "
      "does it do?",
      "A 2 kg block (c = 450 J/(kg K)) is heated until it reaches 80 °C. How much heat does it "
      "absorb?",
      "A ball's momentum changes to 10 kg m/s in 0.2 s. What average force acts on it?",
      "A 40 N force pushes a box to a point 7 m from the wall. How much work does it do?",
      "A spring with k = 200 N/m is pulled to a length of 12 cm. How much energy does it store?",
      "A spring with k = 200 N/m is pulled to a length of 12 cm. What force is needed?",
  });
}

// A stated change ("by 10 m/s", "gains", "goes up", "adding") must never be read as a speed or a
// stretch the body has. Some questions here give both a start and a change, such as "by 10 m/s
// from 10 m/s", yet they are still declined: a start and a change are not added up to make the
// end.
TEST(AskStateReached, AChangeIsNoSpeedOrStretch) {
  // If the 3 cm increase in compression were taken as the compression itself, the spring would
  // give ½ · 200 · 0.03² = 0.09 J, which is the answer for "stretched by 3 cm" in the next test.
  expect_declined({
      "A 1000 kg car speeds up by 10 m/s from 10 m/s. How much work is done on it?",
      "A 1000 kg car speeds up by 10 m/s to 30 m/s. How much work is done on it?",
      "A 1000 kg car at 10 m/s speeds up by 10 m/s. How much work is done on it?",
      "A 1000 kg car increases its speed from 10 m/s by 10 m/s. How much work is done on it?",
      "A 1000 kg car gains 10 m/s of speed from 10 m/s. How much work is done on it?",
      "A 1000 kg car's speed goes up 10 m/s from 10 m/s. How much work is done on it?",
      "A 1000 kg car has an increase in speed of 10 m/s, starting from 10 m/s. How much work is "
      "done on it?",
      "A 1000 kg car accelerates from 10 m/s, adding 10 m/s to its speed. How much work is done "
      "on it?",
      "A car speeds up by 10 m/s from 10 m/s over 50 m. What is its acceleration?",
      "A 2 kg ball speeds up by 3 m/s to 8 m/s in 0.1 s. What average force acts on it?",
      "An oscillator on a 200 N/m spring has an amplitude that grows by 2 cm. What is its energy "
      "now?",
      "A spring (k = 200 N/m) has its compression increased by 3 cm. How much energy does it "
      "store now?",
      "A spring with k = 200 N/m has its extension increased by 2 cm. What force does it exert "
      "now?",
  });
}

// Both kinds of wording still read. A change named as such ("expands by", "changes by", "rises
// by", "an increase in volume of") is used as the change directly. When both ends are told ("from
// 2 L to 5 L", "from zero to", "from 20 °C to 80 °C"), the change is worked out from them.
TEST(AskStateReached, ChangesAndBothEndsStillRead) {
  // Worked values for these cases: 100 kPa × (5 − 2) L = 100e3 × 3e-3 = 300 J; 100 turns × 0.04 Wb
  // / 0.1 s = 40 V; ½ · 1000 · (20² − 10²) = 150000 J; (20² − 10²) / (2 · 50) = 3 m/s². In "7 m to
  // the wall" and "a tree 100 m away", the "to" names a place and the distance is still read. A
  // spring that "gets 2 cm longer" gives 200 × 0.02 = 4 N.
  expect_answered({
      {"A gas at a constant 150 kPa expands by 5 L. How much work does it do?",
       "work_constant_pressure", 750.0},
      {"A gas expands from 2 L to 5 L at 100 kPa. How much work does it do?",
       "work_constant_pressure", 300.0},
      {"A gas at a constant 100 kPa undergoes an increase in volume of 2 L. How much work does "
       "it do?",
       "work_constant_pressure", 200.0},
      {"The flux through each turn of a 100-turn coil changes by 0.04 Wb in 0.1 s. What is the "
       "average emf?",
       "faraday_law", 40.0},
      {"The flux through each turn of a 200-turn coil rises from zero to 0.03 Wb in 0.05 s. "
       "What is the average emf?",
       "faraday_law", 120.0},
      {"The change in flux through each turn of a 100-turn coil is equal to 0.04 Wb, over 0.1 s. "
       "What is the average emf?",
       "faraday_law", 40.0},
      {"After 0.2 s, the change in the ball's momentum is 10 kg m/s. What average force acts on "
       "it?",
       "impulse", 50.0},
      {"A gas's internal energy rises by 800 J while it does 200 J of work. How much heat was "
       "added?",
       "first_law_thermodynamics", 1000.0},
      {"A 2 kg block (c = 450 J/(kg K)) is heated from 20 °C to 80 °C. How much heat does it "
       "absorb?",
       "heat_temperature_change", 54000.0},
      {"The temperature of 2 kg of water rises by 20 K. How much heat is needed? (c = 4200 "
       "J/(kg K))",
       "heat_temperature_change", 168000.0},
      {"A 40 N force pushes a box 7 m to the wall. How much work does it do?", "work_done", 280.0},
      {"A 60 kg runner runs to a tree 100 m away in 20 s. What is her average speed?",
       "average_speed", 5.0},
      {"A spring with k = 200 N/m is stretched by 3 cm. How much energy does it store?",
       "elastic_potential_energy", 0.09},
      {"A spring with k = 200 N/m is compressed by 5 cm. How much energy does it store?",
       "elastic_potential_energy", 0.25},
      {"A spring with k = 200 N/m gets 2 cm longer. What force does it exert?", "hookes_law", 4.0},
      {"A 1000 kg car accelerates from 10 m/s to 20 m/s. How much work is done on it?",
       "net_work_kinetic_energy", 150000.0},
      {"A 1000 kg car at 10 m/s speeds up to 20 m/s. How much work is done on it?",
       "net_work_kinetic_energy", 150000.0},
      {"A car accelerates from 10 m/s to 20 m/s over 50 m. What is its acceleration?",
       "constant_acceleration_speed_distance", 3.0},
      // "up" here tells the way it is thrown, not a gain of speed
      {"throw ball straight up 20 m/s how high it go", "vertical_throw_height",
       20.0 * 20.0 / (2.0 * ask_cases::g0)},
  });
}

}  // namespace
}  // namespace torven::reader
