// Numbers in a story that are no quantity: a room's or a lesson's number
// ("Room 12", "period 3 practical", "Question 4:"), an ordinal written with
// digits ("the 3rd experiment"), a year naming a thing ("a 2019 kit", "my
// 1998 car") and a price in pence ("30p per kWh"). They must not stop the
// reading, and must never be placed on an input: a bare label number could
// otherwise pass as a coefficient or an index of refraction.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskLabelNumbers, LabelsOrdinalsYearsAndPenceAreNoValues) {
  ask_cases::expect_answered({
      {"Question 4: a 5 ohm resistor carries 2 A. What is the voltage across it?", "ohms_law",
       10.0},
      {"In Room 12 a trolley of mass 2 kg is pushed with a net force of 6 N. What is its "
       "acceleration?",
       "newton_second_law", 3.0},
      {"Lab 3, bench 6: a spring of constant 400 N/m is stretched by 0.05 m. What force does it "
       "exert?",
       "hookes_law", 20.0},
      {"Year 11 homework: a wave has a frequency of 200 Hz and a wavelength of 1.7 m. Find its "
       "speed.",
       "wave_speed", 340.0},
      {"Trial 2: the trolley of mass 1.5 kg accelerates at 2 m/s^2. What net force acts on it?",
       "newton_second_law", 3.0},
      {"During the 2nd lesson, a 0.5 kg ball was thrown at 4 m/s. What was its kinetic energy?",
       "kinetic_energy", 4.0},
      {"In the 4th run a cart of 3 kg moved at 2 m/s. What was its momentum?", "momentum", 6.0},
      {"My 1998 car has a mass of 1200 kg and moves at 10 m/s. What is its momentum?",
       "momentum", 12000.0},
      {"A 1985 radio draws 0.5 A from the 230 V mains. What power does it use?",
       "electrical_power", 115.0},
      {"Electricity costs 15p per kWh. A 3 kW kettle is on for 2 minutes. How much energy does "
       "it use?",
       "average_power", 3000.0 * 120.0},
      {"Each bulb costs 80p. A 60 W bulb is left on for 10 s. How much energy does it use?",
       "average_power", 600.0},
      // a count before its noun is no year
      {"A 2000 turn coil has a flux through each turn that changes by 3 mWb in 0.5 s. What emf "
       "is induced?",
       "faraday_law", 2000 * 0.003 / 0.5},
  });
  ask_cases::expect_declined({
      // the missing value is not taken from the label
      "Question 3: a block slides on a floor with a normal force of 20 N. What is the friction "
      "force?",
      "Experiment 2: a ray enters glass at 30 degrees to the normal from air. What is the angle "
      "of refraction?",
      "A 2019 kit has a 10 kΩ resistor. What is the time constant?",
      "A battery costs 30p and drives 2 A. What is the resistance?",
      "Each bulb costs 80p. A bulb is left on for 10 s. How much energy does it use?",
      // a period written without its unit is not a lesson
      "A wave has a period 3 and a wavelength of 2 m. What is its speed?",
      // an ordinal body is still another body
      "A 2 kg trolley moves at 3 m/s towards a 2nd trolley. What is the momentum of the 2nd "
      "trolley?",
      "The 1st ball has a mass of 3 kg. The 2nd ball moves at 4 m/s. What is the kinetic energy "
      "of the 2nd ball?",
  });
}

// The weather a story is told in ("it was 28 °C that day") sets the scene
// of a formula that takes no temperature, as "at 20 °C" does; a temperature
// "it is" at is a state, never a change of temperature.
TEST(AskLabelNumbers, WeatherAsideIsNoValue) {
  ask_cases::expect_answered({
      {"On a hike (it was 25 °C that day) I threw a ball at 20 m/s, 30° above the horizontal. "
       "How long was it in the air, landing at the same height?",
       "projectile_time_of_flight", 2 * 20 * 0.5 / ask_cases::g0},
      {"It's 30 °C outside. A 1200 kg car moves at 15 m/s. What is its kinetic energy?",
       "kinetic_energy", 0.5 * 1200 * 225},
      {"It was 20 °C in the lab. A 4 ohm resistor carries 3 A. What power does it dissipate?",
       "power_dissipated_in_resistor", 36.0},
  }, 1e-6);
  ask_cases::expect_declined({
      // a formula of temperature: the weather, or a temperature reached, is
      // no change of it (both once gave Q for a change of 20 K and 80 K)
      "It was 20 °C in the lab. 2 kg of water (c = 4200 J/kg K) is heated. How much heat is "
      "needed?",
      "2 kg of water (c = 4200 J/kg K) is heated until it is 80 °C. How much heat is needed?",
      // two temperatures
      "It was 20 °C and later 30 °C. A 4 ohm resistor carries 3 A. What power does it "
      "dissipate?",
      "It was 25 °C that day. A ball is thrown at 20 m/s. How long was it in the air?",
  });
}

// A question's own number opening it, "2)" or "(3)", is no value.
TEST(AskLabelNumbers, QuestionNumberOpeningIt) {
  ask_cases::expect_answered({
      {"2) A force of 10 N acts on a 5 kg mass. What is the acceleration?", "newton_second_law", 2.0},
      {"(3) A 2 kg ball moves at 3 m/s. What is its kinetic energy?", "kinetic_energy", 9.0},
      {"12) A 4 ohm resistor carries 3 A. What is the voltage across it?", "ohms_law", 12.0},
  }, 1e-9);
  ask_cases::expect_declined({
      // a bracketed number after a value is no question's number
      "A 2 kg ball moves at 3 m/s (2) What is its kinetic energy?",
  });
}

// A pure number that no word of the question names is no coefficient,
// shape factor or efficiency: a number in a name ("car number 7", "Route
// 66", "a 4-door car", "a 3-spoke wheel"), an exam question's number, a
// percentage of something else, or a number before a unit word the program
// does not know ("a 2 ton truck"). Each was read as the coefficient of
// friction or the factor of I = k m r^2.
TEST(AskLabelNumbers, PureNumberNamedByNoWordIsNoCoefficient) {
  ask_cases::expect_declined({
      "Car number 7 skids 20 m to a stop. What was its initial speed?",
      "A car skids 20 m to a stop on Route 66. What was its initial speed?",
      "A 4-door car skids 20 m to a stop. What was its initial speed?",
      "1. A car of mass 1000 kg skids 30 m to a stop. What was its initial speed?",
      "1. A box slides down a 50° slope. What is its acceleration?",
      "A 2 ton truck brakes to a stop over 25 m. What was its speed?",
      "A 5 oz puck slides 20 m across the ice before stopping. What was its initial speed?",
      "A 12 stone man slides 3 m along a wet floor before stopping. How fast was he moving?",
      "A 4-door car presses on the road with a normal force of 12000 N as it skids. What is the "
      "friction force?",
      "A box is pressed onto the floor with a normal force of 200 N, measured with 3% uncertainty. "
      "What is the friction force?",
      "A 3-spoke wheel of mass 2 kg has a radius of 0.3 m. What is its moment of inertia?",
      "A ball is launched at 20 m/s at an angle of 30 grad above level ground. What is its range?",
  });
  ask_cases::expect_answered({
      // named by its words, its symbol, or the symbol's letter
      {"A car skids 20 m to a stop on a road where the coefficient of friction is 0.5. What was "
       "its initial speed?",
       "friction_stopping_distance", std::sqrt(2 * 0.5 * ask_cases::g0 * 20)},
      {"A skier slides down a 20° slope. The coefficient of kinetic friction between skis and "
       "snow is 0.10. What is the skier's acceleration?",
       "incline_acceleration",
       ask_cases::g0 * (std::sin(20 * std::numbers::pi / 180) - 0.1 * std::cos(20 * std::numbers::pi / 180))},
      {"Find the critical angle for a diamond–air boundary. n(diamond) = 2.42.", "critical_angle",
       std::asin(1 / 2.42)},
  }, 1e-6);
}

// A label whose number has letters glued to it ("class 10A", "room 3C",
// "Gate 5N", "studio 4Hz", "Part 2A:") names a place, a group or an item:
// its letters are no unit. Each below was read as a current, a charge, a
// force or a frequency and answered. A value glued to its unit after "a",
// "the", "for" or "at", or one measuring the place ("a hall 5m high"),
// still reads.
TEST(AskLabelNumbers, LetterGluedToALabelNumberIsNoUnit) {
  ask_cases::expect_declined({
      "Students in class 10A connect a 5 Ω resistor to a battery. What is the voltage across it?",
      "In room 3C, a 2 μF capacitor is charged. What voltage is across it?",
      "In flat 4F there is a 12 V battery. What charge does the capacitor hold?",
      "At gate 5N, a 2 kg bag accelerates on a belt. What is its acceleration?",
      "Zone 2T of the lab has a wire carrying 3 A, 0.5 m long, at right angles to the field. What "
      "force acts on it?",
      "In form 6A, students measure the current through a 20 Ω resistor. What is the voltage "
      "across it?",
      "In ward 4W a lamp runs for 100 s. How much energy does it use?",
      "Hall 2H has a coil carrying 3 A. How much energy does the coil store?",
      "Studio 4Hz has a string whose waves travel at 200 m/s. What is the wavelength?",
      "In lab 2s a car accelerates at 3 m/s^2 from rest. What speed does it reach?",
      "Year 10A pupils connect a 5 Ω resistor to a battery. What current flows?",
      // a capitalised name with one capital letter after its number
      "Box 6F contains a 12 V battery and a capacitor. How much energy does the capacitor store?",
      "Block 9C: a wire carries 3 A. For how long does the current flow?",
      "Item 12A on the list is a 6 Ω heater. What power does it use?",
      "Locker 30J: a 2 kg bag is lifted. How high is it lifted?",
      "Part 2A: a 5 Ω resistor is connected to a supply. What is the voltage across it?",
      "Set 4V: a 2 Ω resistor. What current flows through it?",
      "In cabin 5T, an electron moves at 1e6 m/s at right angles to the magnetic field. What "
      "force acts on it?",
  });
  ask_cases::expect_answered({
      {"Students in class 10A connect a 5 Ω resistor to a 12 V battery. What current flows?",
       "ohms_law", 2.4},
      {"In room 3C, a 2 μF capacitor is charged to 10 V. What charge does it hold?",
       "capacitance_definition", 2e-5},
      {"Box 6F contains a 4 Ω resistor with 2 A through it. What is the voltage across it?",
       "ohms_law", 8.0},
      // a value glued to its unit
      {"A 12V battery is connected to a 4 Ω resistor. What current flows?", "ohms_law", 3.0},
      {"A 2kg mass accelerates at 3 m/s^2. What net force acts on it?", "newton_second_law", 6.0},
      {"A car moves at 20 m/s for 40s. How far does it go?", "uniform_motion", 800.0},
      {"The 10A current flows through a 5 Ω resistor. What is the voltage across it?", "ohms_law",
       50.0},
      {"A 5A current flows through a 2 Ω resistor. What power does it dissipate?",
       "power_dissipated_in_resistor", 50.0},
      // a place with an article is no name
      {"In the lab 2kg of water (c = 4200 J/kg K) is heated by 10 K. How much heat is needed?",
       "heat_temperature_change", 84000.0},
      // a value measuring the place
      {"A ball is dropped from rest from the roof of a hall 5m high. How long does it fall?",
       "free_fall_distance", std::sqrt(2 * 5 / ask_cases::g0)},
  }, 1e-6);
}

// "Charge 1 ... charge 2": bodies numbered as sheets number them are told
// apart as first and second; the numbers are no values.
TEST(AskLabelNumbers, BodiesNumberedOneAndTwo) {
  ask_cases::expect_answered({
      {"Charge 1 is 3 uC and charge 2 is 5 uC. They are 0.2 m apart. What is the force between "
       "them?",
       "coulomb_law", 8.9875517923e9 * 3e-6 * 5e-6 / 0.04},
      {"Charge 1: 3 uC. Charge 2: 5 uC. Separation: 0.2 m. What is the force?", "coulomb_law",
       8.9875517923e9 * 3e-6 * 5e-6 / 0.04},
      {"Mass 1 is 3 kg and mass 2 is 5 kg; they are 2 m apart. What is the gravitational force "
       "between them?",
       "newton_gravitation", 6.6743e-11 * 15 / 4},
      {"Resistor 1 is 4 ohm and resistor 2 is 6 ohm, in series. What is the total resistance?",
       "two_resistors_series_parallel", 10.0},
      {"Ball 1 (2 kg) moving at 3 m/s hits ball 2 (1 kg) at rest and they stick together. What is "
       "their common speed?",
       "inelastic_collision_velocity", 2.0},
  }, 1e-4);
}

}  // namespace
}  // namespace torven::reader
