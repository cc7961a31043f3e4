// A rating, limit or capacity ("a speed limit of 30 m/s", "a top speed of 50
// m/s", "a breaking strain of 2000 N", "rated for 500 kg", "can supply up to 3
// A", "an elastic limit of 0.1 m") is the most a thing can do, not what it
// does: it is not placed as the value the question's body has (unless the
// body is said to move at it, "at its top speed"), so such a question is
// declined. A motor that idles, or is switched off for a time,
// draws no rated power, and a resistor "rated at 2 W" need not dissipate 2 W.
// The rating of a fuse or a kettle beside the value really drawn still reads.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskRatedLimit, ALimitIsNoActualValue) {
  expect_declined({
      "A car drives for 10 s on a road with a speed limit of 30 m/s. How far does it go?",
      "A car with a top speed of 50 m/s drives for 10 s. How far does it go?",
      "A 1000 kg car has a maximum speed of 50 m/s. What is its momentum?",
      "A 1000 kg car can reach 50 m/s. What is its momentum?",
      "A rope with a breaking strain of 2000 N holds a mass at rest. What is the mass?",
      "A lift rated for 500 kg goes up. What is the weight of its load?",
      "A battery can supply up to 3 A to a 4 ohm resistor. What is the voltage across the "
      "resistor?",
      "A power supply limited to 3 A drives a 4 ohm resistor. What is the voltage across it?",
      "A spring with an elastic limit of 0.1 m and k = 200 N/m is stretched. What force does it "
      "exert?",
      "A 500 W motor idles for 10 s. How much energy does it use?",
      "A 500 W motor is switched off for 10 s. How much energy does it use?",
      "A scale reading up to 100 kg has a man on it. What is his weight?",
      // other stories, units and orders
      "A motorbike capable of 60 m/s rides for 20 s. How far does it travel?",
      "A hoist rated for 200 kg raises its load. What is the weight of the load?",
      "A 1500 kg van can reach 40 m/s. What is its kinetic energy?",
      "A charger limited to 2 A feeds a 3 ohm coil. What is the voltage across the coil?",
      "A wire with an elastic limit of 2 cm has k = 5000 N/m. What force does it exert when "
      "stretched?",
      "How far does a scooter with a 25 km/h speed limit go in 2 h?",
      // a resistor's power rating is no power it dissipates
      "A resistor rated at 2 W has 4 ohm. What current flows through it?",
      "A resistor rated at 5 W carries 0.5 A. What is its resistance?",
      // the top speed beside the speed it moves at
      "A car with a top speed of 50 m/s moves at 20 m/s for 10 s. How far does it go?",
  });
}

TEST(AskRatedLimit, AValueReallyDrawnOrRunAtStillReads) {
  expect_answered({
      {"A 500 W motor runs for 10 s. How much energy does it use?", "average_power", 5000.0},
      {"A kettle rated at 2.2 kW is switched on for 3 minutes. How much energy does it use?",
       "average_power", 396000.0},
      {"A hairdryer has a fuse rated at 5 A. It takes 3.5 A from the 230 V mains. Calculate its "
       "power.",
       "electrical_power", 805.0},
      {"A 60 W bulb was on for 3 hours and then switched off. How much energy did it use?",
       "average_power", 648000.0},
      {"A lamp rated at 60 W is on for 2 h. How much energy does it use?", "average_power",
       432000.0},
      {"A 4 ohm resistor dissipates 2 W. What current flows through it?",
       "power_dissipated_in_resistor", std::sqrt(0.5)},
      // a body said to move at its top speed has it
      {"A 1000 kg car is travelling at its top speed of 40 m/s. What is its kinetic energy?",
       "kinetic_energy", 800000.0},
      {"A 1200 kg van has a top speed of 30 m/s. What is its momentum at top speed?", "momentum",
       36000.0},
      // a top speed reached by an acceleration, or asked
      {"A car accelerates from rest at 2 m/s^2 up to its top speed of 50 m/s. How long does it "
       "take?",
       "constant_acceleration_velocity", 25.0},
      {"A car's engine delivers 30 kW against a drag of 1.5 kN. What is its top speed?",
       "power_force_speed", 20.0},
      // "can reach" asking the greatest height is that height
      {"A ball is thrown straight up at 20 m/s. What height can it reach?", "vertical_throw_height",
       400.0 / (2.0 * ask_cases::g0)},
  });
}

}  // namespace
}  // namespace torven::reader
