// A story that ends the motion or the load ("is brought to rest", "is
// caught", "is now parked", "put back on the ground", "now slack", "until
// the switch is opened"), or a question about the state before it began
// ("before it was kicked", "before it was lifted", "at the start" of a
// motion from rest): the stated speed, height, stretch or current is not
// what the body has then, so the formula of that value is not read. What it
// had before it stopped, what it lost, and the kinematics of coming to rest
// still read.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskEndedState, TheStateAfterTheEndOrBeforeTheStartIsDeclined) {
  expect_declined({
      "A 2 kg ball moving at 3 m/s is brought to rest. What is its momentum afterwards?",
      "A 2 kg ball moving at 3 m/s is caught and held. What is its momentum then?",
      "A 2 kg ball moving at 3 m/s hits a wall and stops. What is its kinetic energy afterwards?",
      "A 1000 kg car that was moving at 20 m/s is now parked. What is its momentum?",
      "A 1000 kg car had been moving at 20 m/s before it braked to a stop. What is its kinetic "
      "energy now?",
      "A 2 kg ball is kicked from rest to 3 m/s. What was its kinetic energy before it was kicked?",
      "A 2 kg ball starts from rest and reaches 3 m/s. What was its kinetic energy at the start?",
      "A 2 kg mass is lifted 10 m. What was its potential energy before it was lifted?",
      "A 2 kg mass is lifted 10 m and then put back on the ground. What is its potential energy?",
      "A 2 kg mass falls from 10 m to the ground. What is its potential energy on the ground?",
      "A spring of 200 N/m was stretched 0.1 m; it is now slack. What force does it exert?",
      "A spring of 200 N/m was stretched 0.1 m and then released. What energy does it store now?",
      "A spring of 200 N/m is stretched 0.1 m. What energy did it store before it was stretched?",
      "A 4 ohm resistor carries 3 A until the switch is opened. What is the voltage across it "
      "afterwards?",
      "A 4 ohm resistor carries 3 A. What was the voltage across it before the current was "
      "switched on?",
      // other stories, units and orders
      "A 0.4 kg puck sliding at 5 m/s comes to rest against the boards. What is its momentum now?",
      "A 70 kg skier moving at 12 m/s stops dead in a snowdrift. What is her kinetic energy "
      "afterwards?",
      "A 0.2 kg ball thrown at 15 m/s is caught. What is its kinetic energy then?",
      "A 3 kg crate is raised 4 m onto a shelf and later put back down. What is its potential "
      "energy now?",
      "A 5 ohm heater drew 2 A before the circuit was broken. What power does it use now?",
      "A spring of 300 N/m is compressed 5 cm. What energy did it store before it was compressed?",
  });
}

TEST(AskEndedState, BeforeTheStopAndTheStoppingItselfStillRead) {
  expect_answered({
      {"A 2 kg ball moving at 3 m/s is stopped. What was its momentum before it was stopped?",
       "momentum", 6.0},
      {"A 1000 kg car moving at 20 m/s brakes to a halt. What was its momentum before braking?",
       "momentum", 20000.0},
      {"A 2 kg ball moving at 3 m/s is caught. What was its kinetic energy just before it was "
       "caught?",
       "kinetic_energy", 9.0},
      {"A 1000 kg car moving at 20 m/s comes to rest. How much kinetic energy does it lose?",
       "net_work_kinetic_energy", 200000.0},
      // stopping as the end of a braking motion: v = 0 there
      {"A car moving at 20 m/s stops in 40 m. What is its deceleration?",
       "constant_acceleration_speed_distance", 5.0},
      {"A car moving at 20 m/s comes to rest in 40 m. What is its deceleration?",
       "constant_acceleration_speed_distance", 5.0},
      {"A car starts from rest and reaches 20 m/s in 10 s. What is its acceleration?",
       "constant_acceleration_velocity", 2.0},
      {"A 2 kg mass is lifted 10 m. How much potential energy does it gain?",
       "gravitational_potential_energy", 20.0 * ask_cases::g0},
      {"A spring of 200 N/m is stretched 0.1 m. What energy does it store?",
       "elastic_potential_energy", 1.0},
      {"A 4 ohm resistor carries 3 A. What is the voltage across it?", "ohms_law", 12.0},
  });
}

// A change told after the values with none of its own ("then the field is
// switched off", "has since been discharged") and a question of the moment
// after it: the values tell of the moment before.
TEST(AskEndedState, AChangeToldLaterWithoutValuesIsDoubted) {
  expect_declined({
      "A 2 uC charge sits in a 5000 N/C field, which is then switched off. What force acts on the "
      "charge now?",
      "A 10 uF capacitor was charged to 12 V, but has since been discharged. What energy does it "
      "store now?",
      "A 12 V battery drives 2 A through a lamp; then the battery goes flat. What power does the lamp "
      "use now?",
      "A proton moves at 2e6 m/s at right angles to a 0.5 T field and then comes to rest. What "
      "magnetic force acts on it once at rest?",
      "A 0.5 m rod slides at 2 m/s at right angles to a 0.3 T field and then is held still. What emf "
      "is induced while it is held still?",
      "A string of mass per unit length 0.01 kg/m is under 100 N of tension, which is then released. "
      "What is the wave speed now?",
      "A 0.4 m rod moves at 5 m/s at right angles to a 0.2 T field. Later the field is switched off. "
      "What emf is induced now?",
      // a part that no longer works as one
      "A 100 ohm resistor has burnt out and broken open. What current flows through it with 12 V "
      "across it?",
      "A 10 uF capacitor has broken down and become a short circuit. What is its reactance at 50 Hz?",
      "A 2 m copper wire of resistivity 1.7e-8 ohm m and cross-section 1 mm^2 is cooled until it "
      "superconducts. What is its resistance?",
  });
  expect_answered({
      // the change tells its own value
      {"A 1000 kg car was parked; then it accelerated to 20 m/s. What is its kinetic energy now?",
       "kinetic_energy", 200000.0},
      // a short-circuited cell drives its emf through its own resistance
      {"A 9 V battery with internal resistance 0.5 ohm is short-circuited. What current flows?", "ohms_law",
       18.0},
      // "if ..., then": no change told; "2 s later": a time
      {"If a 2 kg ball moves at 3 m/s, then what is its kinetic energy now?", "kinetic_energy", 9.0},
      {"A car starts from rest with an acceleration of 2 m/s^2. What is its speed 5 s later?",
       "constant_acceleration_velocity", 10.0},
  });
}

// A time counted back from the end of the motion ("5 s before it stops",
// "the last 2 s before stopping"): the formulas count time from the start.
// A time that lasts until the end ("for 3 s before landing") still reads.
TEST(AskEndedState, ATimeCountedBackFromTheEndIsDeclined) {
  expect_declined({
      "A train travelling at 30 m/s brakes at 1.5 m/s^2. What is its speed 5 s before it stops?",
      "A car moving at 25 m/s decelerates at 5 m/s^2. How fast was it going 1 s before stopping?",
      "A car decelerates at 4 m/s^2 from 30 m/s. How far does it travel in the last 2 s before "
      "stopping?",
      "A lorry slowing at 2.5 m/s^2 from 20 m/s. Its speed 3 s before coming to rest?",
  });
  expect_answered({
      {"A lorry slowing at 2.5 m/s^2 from 20 m/s. What is its speed after 3 s?",
       "constant_acceleration_velocity", 12.5},
      {"A car at 20 m/s brakes at 4 m/s^2. How long does it take before it stops?",
       "constant_acceleration_velocity", 5.0},
      {"A ball is dropped and falls for 3 s before it hits the ground. How far does it fall?",
       "free_fall_distance", 0.5 * ask_cases::g0 * 9},
  });
}

// The value asked for is stated: "A gas at 300 K is heated ... What was its
// initial temperature?" (the story's first state is the initial one), "An
// object 30 cm from a lens ... What is the object distance?". Placed on
// another input it would answer with another number.
TEST(AskEndedState, AnAskedValueThatIsStatedIsNotWorkedOut) {
  expect_declined({
      "A gas at 300 K is heated at constant pressure from 2 L to 3 L. What was its initial "
      "temperature?",
      "A gas occupies 2 L at 300 K. It is heated at constant pressure to 600 K. What was its "
      "initial volume?",
      "A 2 L gas sample at 100 kPa is compressed at constant temperature to 1 L. What was its "
      "initial pressure?",
      "A car at 20 m/s brakes at 4 m/s^2 for 3 s. What was its initial velocity?",
      "A wheel spinning at 5 rad/s accelerates at 2 rad/s^2 for 3 s. What was its initial angular "
      "speed?",
      "A capacitor charged to 12 V discharges through 10 kohm for 1 s; C = 100 uF. What was its "
      "initial voltage?",
      "An object 30 cm from a lens forms a real image 60 cm from the lens. What is the object "
      "distance?",
      "An object 30 cm from a lens forms a real image 60 cm from the lens. What is the image "
      "distance?",
  });
  expect_answered({
      {"A car accelerates at 2 m/s^2 for 5 s and reaches 20 m/s. What was its initial speed?",
       "constant_acceleration_velocity", 10.0},
      {"A 100 uF capacitor discharges through a 10 kohm resistor. After 1 s its voltage is 4 V. "
       "What was its initial voltage?",
       "capacitor_discharge", 4.0 * std::exp(1.0)},
      {"A gas is heated at constant pressure from 2 L to 3 L and ends at 450 K. What was its "
       "initial temperature?",
       "combined_gas_law", 300.0},
      {"An object 30 cm from a lens forms a real image 60 cm from the lens. What is the focal "
       "length?",
       "thin_lens_equation", 0.2},
      {"A lens of focal length 20 cm forms a real image 60 cm from the lens. What is the object "
       "distance?",
       "thin_lens_equation", 0.3},
  });
}

}  // namespace
}  // namespace torven::reader
