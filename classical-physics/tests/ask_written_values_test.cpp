// Values and units as textbooks print them: powers of ten written out
// ("3 × 10^-6 C", "5.97 x 10^24 kg", "10^5 Pa"), degrees Celsius inside a
// compound unit ("J/(kg °C)", "per degC") and prefixed unit names
// ("kilohm", "microfarads"). They read as the same values typed in the
// compact forms; a product of plain numbers is never read as a power.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

constexpr double k_coulomb = 8.9875517923e9;
constexpr double G = 6.6743e-11;
constexpr double R_gas = 8.314462618;

TEST(AskWrittenValues, PowersOfTenAsPrintedReadAsOneNumber) {
  const std::vector<Case> cases = {
      {"Two point charges of 3 \u00d7 10^-6 C and 5 \u00d7 10^-6 C are 0.2 m apart. What is the "
       "force between them?",
       "coulomb_law", k_coulomb * 3e-6 * 5e-6 / 0.04},
      {"What is the surface gravity of a planet of mass 6.4 x 10^23 kg and radius 3.4 x 10^6 m?",
       "gravitational_field_strength", G * 6.4e23 / (3.4e6 * 3.4e6)},
      {"A radio wave has a frequency of 1.5 \u00d7 10\u2078 Hz and travels at 3*10^8 m/s. What is "
       "its wavelength?",
       "wave_speed", 2.0},
      {"A gas at 10^5 Pa fills 2 m^3 at 300 K. How many moles of gas are there?", "ideal_gas_law",
       1e5 * 2 / (R_gas * 300)},
      {"Two 1000 kg masses are 2 m apart. G = 6.67 \u00d7 10\u221211 N m^2/kg^2. What is the "
       "gravitational force between them?",
       "newton_gravitation", 6.67e-11 * 1e6 / 4},
      {"A car has a mass of 1.2 \u00d7 10^3 kg and moves at 20 m/s. What is its kinetic energy?",
       "kinetic_energy", 240000.0},
      {"The Earth (mass 5.97 \u00d7 10^24 kg) pulls a 70 kg person standing 6.37 \u00d7 10\u2076 m "
       "from its centre. What is the force?",
       "newton_gravitation", G * 5.97e24 * 70 / (6.37e6 * 6.37e6)},
      {"A steel rod 2 m long is heated by 50 K. Its expansion coefficient is 1.2 \u00d7 10^-5 per "
       "K. By how much does it expand?",
       "linear_thermal_expansion", 2 * 1.2e-5 * 50},
      {"An object of mass 2.0E3 kg accelerates at 1.5 m/s^2. What is the net force on it?",
       "newton_second_law", 3000.0},
  };
  expect_answered(cases);
  expect_declined({
      // a value missing
      "A charge of 3 \u00d7 10^-6 C is placed in an electric field. What force acts on it?",
      // "3 x 4 m" is a rectangle: its area is a second step, never 3e4 m
      "A 3 x 4 m floor carries a load of 2000 N. What pressure does it exert on the ground?",
      "A 3 x 10 m roof carries a load of 2000 N. What pressure does it exert?",
  });
}

TEST(AskWrittenValues, UnitsAsPrintedReadAsTheUnitTheyName) {
  const std::vector<Case> cases = {
      {"How much heat raises 2 kg of water by 60 \u00b0C? c = 4200 J/kg\u00b0C.",
       "heat_temperature_change", 504000.0},
      {"A 0.5 kg aluminium block (c = 900 J/(kg \u00b0C)) is heated from 20 \u00b0C to 80 \u00b0C. "
       "How much heat does it absorb?",
       "heat_temperature_change", 27000.0},
      {"A 30 m rail warms by 20 degC; its expansivity is 12e-6 per degC. How much does it "
       "lengthen?",
       "linear_thermal_expansion", 30 * 12e-6 * 20},
      {"A copper rod 2 m long is heated by 50 degC. The linear expansivity of copper is 17 \u00d7 "
       "10\u207b\u2076 /\u00b0C. By how much does it lengthen?",
       "linear_thermal_expansion", 2 * 17e-6 * 50},
      {"A 100 uF capacitor charges through a 2 kilohm resistor. What is the time constant?",
       "rc_time_constant", 0.2},
      // the food Calorie, with its capital, is a kilocalorie; turning rates in capitals
      {"A jogger uses 300 Calories in 30 minutes. What is her average power?", "average_power",
       300 * 4184.0 / 1800},
      {"A wheel turns at 30 RPM. What is the speed of a point 0.5 m from its axle?",
       "angular_linear_speed", 30 * 2 * 3.14159265358979 / 60 * 0.5},
      {"A wheel turns at 30 rps. What is the speed of a point 0.5 m from its axle?",
       "angular_linear_speed", 30 * 2 * 3.14159265358979 * 0.5},
      {"A 2 microfarads capacitor discharges through a 1 megohm resistor. Find the time constant.",
       "rc_time_constant", 2.0},
      // the ohm written with a capital
      {"A 100 kOhm resistor is in series with a 10 uF capacitor. What is the time constant?",
       "rc_time_constant", 1.0},
      {"A 12 V battery drives a current through a 4 Ohm resistor. What is the current?",
       "ohms_law", 3.0},
      {"A 20 millihenry inductor carries a current of 3 A. What energy does it store?",
       "inductor_energy", 0.09},
      {"Light of wavelength 600 nanometres travels at 3e8 m/s. What is its frequency?",
       "wave_speed", 5e14},
      {"A crane lifts a load with a force of 5 kilonewtons through 4 m. How much work does it do?",
       "work_done", 20000.0},
      {"How many moles of gas are in 0.05 m^3 at 200 kilopascals and 300 K?", "ideal_gas_law",
       200e3 * 0.05 / (R_gas * 300)},
      {"A heater delivers 3.6 megajoules in 1 hour. What is its power?", "average_power", 1000.0},
      // negative powers in superscripts, or flattened in copying
      {"A spring of stiffness 200 N m\u207b\u00b9 is stretched by 0.1 m. What force is needed?",
       "hookes_law", 20.0},
      {"A spring of stiffness 200 N m-1 is stretched by 0.1 m. What force is needed?",
       "hookes_law", 20.0},
      {"A 2 kg ball moves at 3 m s\u207b\u00b9. What is its kinetic energy?", "kinetic_energy",
       9.0},
      {"A block of volume 0.002 m\u00b3 has a density of 8000 kg m\u207b\u00b3. What is its mass?",
       "density", 16.0},
      {"How much heat raises 2 kg of water by 60 K? c = 4200 J kg-1 K-1.",
       "heat_temperature_change", 504000.0},
      {"How much heat raises 2 kg of water by 60 \u00b0C? c = 4200 J kg\u207b\u00b9 \u00b0C\u207b\u00b9.",
       "heat_temperature_change", 504000.0},
      {"A 1200 kg car moves at 72 km h\u207b\u00b9. What is its kinetic energy?",
       "kinetic_energy", 240000.0},
      {"A car accelerates from rest at 2 ms^-2 for 5 s. What is its final speed?",
       "constant_acceleration_velocity", 10.0},
      {"A 0.5 kg ball has a momentum of 4 kg ms\u207b\u00b9. What is its speed?", "momentum", 8.0},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // a value missing
      "c = 4200 J/kg\u00b0C. How much heat warms the water by 60 \u00b0C?",
      "alpha = 12e-6 per degC. How much does a rail lengthen when it warms by 20 degC?",
      "A 2 kilohm resistor is in a circuit. What is the time constant?",
      // a power that is not read: the stiffness must not be read as an energy (N m)
      "A spring of stiffness 200 N m-12 is stretched by 0.1 m. What force is needed?",
      "A spring of stiffness 200 N m^x is stretched by 0.1 m. What force is needed?",
      // a unit the program lacks is never cut to the part it reads (J/kg is a latent heat's)
      "How much heat melts 2 kg of ice? L = 334000 J kg^-1 \u00b0F^-1.",
  });
}

// A time written in two parts ("2 minutes 30 seconds") is one time.
// "A 1 500 kg car": a space between groups of three digits, as SI style
// writes thousands. A digit that counts bodies ("5 100 g masses") stays a
// count.
TEST(AskWrittenValues, ThousandsWrittenWithASpace) {
  expect_answered({
      {"A 1 500 kg car accelerates at 2 m/s^2. What is the net force?", "newton_second_law",
       3000.0},
      {"A car of mass 1 500 kg travels at 20 m/s. What is its kinetic energy?", "kinetic_energy",
       300000.0},
      {"A 2 500 W kettle runs for 2 minutes. How much energy does it use?", "average_power",
       300000.0},
      {"A helicopter of mass 3 000 kg hovers at 1 200 m above the ground. What is its "
       "gravitational potential energy?",
       "gravitational_potential_energy", 3000.0 * g0 * 1200.0},
      {"A 12 500 kg lorry moves at 10 m/s. What is its momentum?", "momentum", 125000.0},
  });
  expect_declined({
      // five masses of 100 g each: a total the reader does not take as 5100 g
      "5 100 g masses hang from a spring of constant 50 N/m. What is the extension?",
      "A battery is connected to 3 200 ohm resistors in series. What is the total resistance?",
      // no acceleration
      "A 1 500 kg car travels at 20 m/s. What is the net force?",
  });
}

// "a two hundred and forty volt supply": a spelled number used as an
// adjective, after an article, names the size of one thing.
TEST(AskWrittenValues, SpelledNumberBeforeASingularUnit) {
  expect_answered({
      {"A 60 W lamp is run from a two hundred and forty volt supply. What current flows?",
       "electrical_power", 0.25},
      {"A kettle draws 10 A from a two hundred and thirty volt mains supply. What is its power?",
       "electrical_power", 2300.0},
      {"A three hundred watt motor runs for two minutes. How much energy does it use?",
       "average_power", 36000.0},
      {"A one hundred and twenty ohm resistor carries 2 A. What is the voltage across it?",
       "ohms_law", 240.0},
      {"A crane lifts a two thousand kilogram load through 5 m. How much work is done?",
       "gravitational_potential_energy", 2000.0 * g0 * 5.0},
      {"A twelve-volt battery drives 2 A through a lamp. What is the lamp's resistance?",
       "ohms_law", 6.0},
      {"A lamp runs off a two-hundred-and-forty-volt supply and draws 0.5 A. What is its power?",
       "electrical_power", 120.0},
      // a frequency in prefixed hertz, before a verb or a preposition
      {"A radio station broadcasts at ninety-six megahertz. Radio waves travel at 3e8 m/s. What is the "
       "wavelength?",
       "wave_speed", 3e8 / 96e6},
      {"A signal of two kilohertz travels at 340 m/s. What is its wavelength?", "wave_speed", 0.17},
  });
  expect_declined({
      // a count of signals, not a frequency
      "Two hertz signals travel at 340 m/s. What is the wavelength?",
      // two batteries of a hundred volts, or batteries of two hundred: not read
      "Two hundred volt batteries are connected to a 4 ohm resistor. What current flows?",
      // no current
      "A two hundred and forty volt supply runs a lamp. What current flows?",
      // two batteries
      "Two twelve-volt batteries are joined in series with a 6 ohm resistor. What current flows?",
  });
}

// "in a minute", "for an hour", "1800 J of work per minute": the article,
// or "per" after an amount, counts one of the time.
TEST(AskWrittenValues, OneUnitOfTimeCountedByItsArticle) {
  expect_answered({
      {"A lamp uses 3 thousand joules in a minute. What is its power?", "average_power", 50.0},
      {"A motor does 1800 J of work per minute. What is its power?", "average_power", 30.0},
      {"A pump uses 7200 kJ in an hour. What is its power?", "average_power", 2000.0},
      {"A 2 kW heater runs for an hour. How much energy does it use?", "average_power", 7.2e6},
      {"A current of 2 A flows for a minute. How much charge passes?", "charge_from_current",
       120.0},
      {"A car travels 90 km in an hour. What is its average speed?", "average_speed", 25.0},
  });
  expect_declined({
      // a count of events in a minute is a rate, not a time of one event
      "Ten cars pass in a minute. What is the frequency?",
      "Ten cars pass each minute. What is the frequency?",
      // "a second" that orders
      "A heater supplies 500 J for a second time. What is its power?",
  });
}

TEST(AskWrittenValues, ATimeInTwoPartsIsOneTime) {
  const std::vector<Case> cases = {
      {"A car travels 3 km in 2 minutes 30 seconds. What is its average speed?", "average_speed",
       20.0},
      {"A cyclist rides 30 km in 1 hour and 15 minutes. What is her average speed?",
       "average_speed", 30000.0 / 4500.0},
      {"A runner covers 400 m in 1 min 20 s. What is the average speed?", "average_speed", 5.0},
      {"A 2 kW kettle runs for 3 min 30 s. How much energy does it use?", "average_power",
       2000.0 * 210.0},
  };
  expect_answered(cases);
  expect_declined({
      // a distance missing, or two times that are not one
      "A car drives for 2 minutes 30 seconds. What is its average speed?",
      "A car travels 3 km in 2 min, then rests for 30 s. What is its average speed?",
  });
}

// "1000 turns per metre" of a solenoid is a count over a length of one
// metre: B = mu0 n I.
TEST(AskWrittenValues, TurnsPerLengthOfASolenoid) {
  constexpr double mu0 = 1.25663706212e-6;
  const std::vector<Case> cases = {
      {"A long solenoid has 1000 turns per metre and carries 2 A. What is the magnetic field "
       "inside it?",
       "solenoid_field", mu0 * 1000 * 2},
      {"A solenoid with 20 turns per cm carries a current of 0.5 A. What is the magnetic field "
       "inside?",
       "solenoid_field", mu0 * 2000 * 0.5},
      {"A solenoid has 500 turns per metre and a current of 3 A. What is the magnetic flux "
       "density inside?",
       "solenoid_field", mu0 * 500 * 3},
  };
  expect_answered(cases);
  expect_declined({
      // the current missing; a length that contradicts "per metre"
      "A long solenoid has 1000 turns per metre. What is the magnetic field inside it?",
      "A solenoid 0.5 m long has 1000 turns per metre and carries 2 A. What is the magnetic field "
      "inside it?",
  });
}

// "How long is it?" of a pendulum, a pipe or a wire asks for its length.
TEST(AskWrittenValues, HowLongIsItOfABodyAsksItsLength) {
  using ask_cases::g0;
  constexpr double pi = 3.14159265358979323846;
  const std::vector<Case> cases = {
      {"A pendulum has a period of 2 s. How long is it?", "pendulum_period",
       g0 * 4.0 / (4 * pi * pi)},
      {"A simple pendulum swings with a period of 1.5 s. How long must it be?", "pendulum_period",
       g0 * 2.25 / (4 * pi * pi)},
      {"A pipe closed at one end has a fundamental frequency of 256 Hz. The speed of sound is "
       "340 m/s. How long is it?",
       "closed_pipe_harmonics", 340.0 / (4 * 256.0)},
  };
  expect_answered(cases);
  expect_declined({
      "A pendulum swings with a period of 2 s. How long is it before it completes 10 swings?",
      "A pendulum is 2 m long. How long is it?",
  });
}

}  // namespace
}  // namespace torven::reader
