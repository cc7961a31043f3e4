// A question that scales or shifts a stated value ("half the mass", "three
// times as long", "a third of the time", "double the speed", "threefold",
// "0.5 m longer", "if the length were increased by 0.5 m") asks about a value
// the question never writes: placing the written one gives the answer for the
// situation it describes, not the one asked about. Such questions are
// declined. A new value stated outright, a fraction that is itself the value
// ("a quarter of an hour"), a rate ("256 times each second") and a relation
// to be shown still read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskScaledValue, AMultipleOrPartOfAStatedValueIsNotRead) {
  expect_declined({
      // a changed situation asked about
      "A 1000 kg car moves at 10 m/s. What would its momentum be if it had half the mass?",
      "A 1 m pendulum swings on Earth. What would its period be if it were four times as long?",
      "A 2 kg ball moves at 3 m/s. What would its kinetic energy be at double the speed?",
      "A 2 kg ball moves at 3 m/s. What would its kinetic energy be at one-third of the speed?",
      "A 10 Ω resistor carries 2 A. What power would it dissipate with the current cut to a half?",
      "A crane lifts 200 kg through 15 m in 30 s. What power would it need to do this in a third "
      "of the time?",
      "An electron is accelerated through 500 V. What would its speed be after a quarter of the "
      "voltage?",
      "A 3 kg trolley moves at 4 m/s. What would its kinetic energy be if it went five times as "
      "fast?",
      "A heater draws 5 A from a 230 V supply. What power would it use at half the voltage?",
      "A 0.5 kg mass on a spring of constant 200 N/m. What would the period be with a spring a "
      "quarter as stiff?",
      "A satellite orbits 7000 km from the centre of a planet of mass 6e24 kg. What would its "
      "orbital speed be at two-thirds of that radius?",
      "A gas at 300 K has molecules of molar mass 0.028 kg/mol. What would their rms speed be at "
      "ten times the temperature?",
      "A 50 g arrow leaves a bow at 60 m/s. What momentum would an arrow of double its mass have "
      "at that speed?",
      "A 3 kg rock sits on a ledge 10 m up. How much potential energy would a rock three times "
      "heavier have there?",
      "A 2 kg ball moves at 3 m/s. What would its kinetic energy be if its speed increased "
      "threefold?",
      "A 5 Ω resistor carries 4 A. What voltage would be needed for a current one-and-a-half "
      "times as big?",
      "A 2 kg ball moves at 3 m/s. What would its kinetic energy be at half speed?",
      "A 2 kg ball moves at 3 m/s. What would its kinetic energy be if its speed were reduced to "
      "a quarter?",
      "A 10 Ω resistor carries 2 A. What would the power be if the current were multiplied by 3?",
      "A wire of resistance 8 Ω carries 2 A. What power would one piece dissipate if the wire "
      "were cut in half and the current kept?",
      "A lamp uses 60 W. How much energy would a lamp of double power use in 10 s?",
      "A 2 kg ball moves at 3 m/s. What would its momentum be if its velocity were reversed?",
      "A 2 kg ball moves at 3 m/s. What kinetic energy would it have at triple speed?",
      "A 2 kg ball moves at 3 m/s. What is its kinetic energy after halving its speed?",
      "A 1 m pendulum. What is its period after quadrupling its length?",
      "A 2 kg ball moves at 3 m/s. Its speed is cut in two. What is its kinetic energy?",
      "An 800 W microwave runs for 2 minutes. How much energy would it use if run for an extra "
      "minute?",
      "A lamp draws 0.5 A from 230 V. What power would two identical lamps draw?",
      "A 2 kg ball moves at 3 m/s. How many times larger would its kinetic energy be at three "
      "times the speed?",
      // a body described by a part or a multiple of another's value, or
      // several bodies taken together
      "A spring (k = 100 N/m) holds a 1 kg mass. What is the period with a second identical "
      "mass added?",
      "A 2 kg ball moves at 3 m/s. What is the momentum of two of them together?",
      "A tank holds 500 kg of water when full. What is the weight of the water when it is half "
      "full?",
      "A 1 m3 tank is half-full of water. What is the mass of water in it if the density is "
      "1000 kg/m3?",
      "A 4 kg plank is sawn into two equal pieces. What is the weight of each piece?",
      "A 5 kg bag of flour is split between two bowls equally. What is the weight of flour in one "
      "bowl?",
      "A truck with three times the mass of a 1000 kg car moves at 10 m/s. What is its momentum?",
      "A 4 kg chain lies on a table; a quarter of it hangs over the edge. What is the weight of "
      "the hanging part?",
      "A planet has the same mass as the Earth (5.97e24 kg) and half its radius (6.37e6 m). What "
      "is g at its surface?",
      "A planet has a mass of 6.4e23 kg and a radius one-half of 6.8e6 m. What is g at its "
      "surface?",
      "A moon has a mass of 7.3e22 kg and a radius one fourth of 6.96e6 m. What is g at its "
      "surface?",
      "A 1 m pendulum swings on a planet where g is one sixth of 9.8 m/s^2. What is its period?",
      "A wave on a string has speed 40 m/s. What would the frequency be for a wavelength a fifth "
      "as long as 2 m?",
      "A pendulum of length 2 m has its string cut to half the length. What is its new period?",
      "An object is 3 times as far from a lens of focal length 10 cm as the focal length. Where "
      "is the image?",
  });
}

TEST(AskScaledValue, AnAmountOfChangeIsNotTheValueChanged) {
  expect_declined({
      "If the length of a pendulum were increased by 0.5 m, what would its period be?",
      "What would the kinetic energy of a 900 kg car be if its speed were reduced by 5 m/s?",
      "A pendulum swings. What would its period be if it were 0.5 m longer?",
      "What would the period of a pendulum be if it were made 0.3 m shorter?",
      "What would the kinetic energy of a 2 kg ball be if it moved 3 m/s faster?",
      "What momentum would a car moving at 10 m/s have with 200 kg more mass?",
      "If the length of a pendulum is increased by 0.5 m, what is its period?",
      "If the speed of a 2 kg ball increases by 2 m/s, what is its kinetic energy?",
      "The current through a 10 ohm resistor is increased by 2 A. What is the power?",
      "A pendulum is lengthened by 0.5 m. What is its period?",
      "A pendulum is made longer by 0.5 m. What is its period?",
      "A 2 kg trolley's speed goes up by 3 m/s. What is its kinetic energy?",
      "What would the period of a mass on a spring of k = 20 N/m be if 0.6 kg were added to it?",
      "A spring of k = 20 N/m. What is the period if an extra 0.6 kg is hung on it?",
      "If 0.5 m is added to the length of a pendulum, what is its period?",
      // a change asked of a result that is not proportional to the value changed
      "A 10 ohm resistor's current rises by 2 A. By how much does the power dissipated "
      "increase?",
      "The current through a 10 ohm resistor is increased by 2 A. What is the voltage?",
  });
}

TEST(AskScaledValue, ValuesStatedOutrightStillRead) {
  expect_answered({
      // a new value stated outright
      {"A pendulum swings. What would its period be if its length were 2.0 m?", "pendulum_period",
       2.0 * std::numbers::pi * std::sqrt(2.0 / ask_cases::g0)},
      {"A 2 kg ball moves at 3 m/s. What would its kinetic energy be?", "kinetic_energy", 9.0},
      {"At what separation do two +2.0 µC point charges have an electric potential energy of "
       "0.90 J?",
       "electric_potential_energy", 8.9875517923e9 * 2.0e-6 * 2.0e-6 / 0.90},
      {"Find the gravitational force between two 1000 kg satellites whose centres are 10 m "
       "apart.",
       "newton_gravitation", 6.6743e-11 * 1000.0 * 1000.0 / 100.0},
      // fractions that are the value, and counts that are a rate
      {"How far does a train travel in a quarter of an hour at a constant 40 m/s?",
       "uniform_motion", 36000.0},
      {"A 60 W bulb is left on for half an hour. How much energy does it use?", "average_power",
       60.0 * 1800.0},
      {"A charge of 90 C passes a point in a wire in one and a half minutes. What is the "
       "current?",
       "charge_from_current", 1.0},
      {"A tuning fork vibrates 256 times each second. What is its period?", "frequency_period",
       1.0 / 256.0},
      {"Energy, in joules, used by a 1.5 kW heater in two hours?", "average_power",
       1500.0 * 7200.0},
      // a change that is the formula's own input
      {"If the temperature of 2 kg of water were raised by 10 K, how much heat would it need? c "
       "= 4200 J/kg K",
       "heat_temperature_change", 84000.0},
      {"Heat leaks out through a window: glass 6 mm thick, area 1.8 m², thermal conductivity "
       "0.96 W/(m K), and the inside surface is 12 °C warmer than the outside surface. What is "
       "the rate of heat flow?",
       "thermal_conduction", 0.96 * 1.8 * 12.0 / 0.006},
      // changes that are the formula's own inputs
      {"The internal energy of a gas increases by 150 J while 400 J of heat is supplied to it. "
       "How much work does the gas do?",
       "first_law_thermodynamics", 250.0},
      {"The flux through a 100-turn coil changes by 0.02 Wb in 0.1 s. What emf is induced?",
       "faraday_law", 20.0},
      {"A ball's momentum changes by 12 kg m/s in 0.04 s. Determine the average force.", "impulse",
       300.0},
      {"A 2 kg book's potential energy increases by 50 J. Through what height was it raised?",
       "gravitational_potential_energy", 50.0 / (2.0 * ask_cases::g0)},
      // a change asked of a result proportional to the value changed
      {"The voltage across a 100 µF capacitor falls by 5.0 V as it discharges. By how much does "
       "the charge on it go down?",
       "capacitance_definition", 100e-6 * 5.0},
      // energy added is the heat or work the formula takes
      {"500 J is added to a gas as heat while it does 200 J of work. What is the change in its "
       "internal energy?",
       "first_law_thermodynamics", 300.0},
      {"An extra 42 kJ of heat is supplied to 2 kg of water. c = 4200 J/kg K. By how much does "
       "its temperature rise?",
       "heat_temperature_change", 5.0},
      {"A steel rail is 30 m long. Its temperature rises by 25 °C. The linear expansion "
       "coefficient of steel is 12e-6 per K. How much longer does the rail get?",
       "linear_thermal_expansion", 30.0 * 12e-6 * 25.0},
      // how much longer a stretched body gets is its extension
      {"Under load a 1.50 m long aluminium bar gets 0.30 mm longer. What is the strain?",
       "tensile_strain", 0.30e-3 / 1.50},
      {"A 1.2 m rod becomes 0.6 mm longer when it is pulled. What is the strain?",
       "tensile_strain", 0.6e-3 / 1.2},
      // the multiple asked for is a ratio, not a value scaled
      {"An object placed 8 cm from a lens forms a real image 24 cm from the lens on the other "
       "side. How many times larger than the object is the image?",
       "magnification", 3.0},
      // the multiple is the law to be shown, not a value changed
      {"Show that the fundamental of a pipe closed at one end has a wavelength four times the "
       "pipe length, and find the fundamental frequency of a 0.85 m stopped organ pipe when "
       "sound travels at 340 m/s.",
       "closed_pipe_harmonics", 340.0 / (4.0 * 0.85)},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
