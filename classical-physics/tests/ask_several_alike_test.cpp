// A value stated for each of several alike things (springs, components,
// bodies) is not the value of the whole they make up: a formula of one thing
// is declined unless the question asks about one of them and the formula is
// then right for it. Counts of something else (bounces, turns, seconds,
// wheels) leave the value alone.

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

// Springs in series, in parallel, end to end, side by side, one on each
// side, or just "two": none has the stated constant.
TEST(AskSeveralAlike, SpringsCombined) {
  // Every question here combines several springs of one stated constant, by whatever wording:
  // parallel, side by side, series, end to end, one on each side, a pair, twins, or just a count.
  // The combined system does not have the stated constant. Two 100 N/m springs in parallel act as
  // 200 N/m, so a 2 kg mass has a period of 2π√(2/200) ≈ 0.63 s, not the 0.89 s that a single
  // spring would give. Each of these questions must therefore be declined, not answered with the
  // one-spring formula.
  expect_declined({
      "A 2 kg mass oscillates on two springs of 100 N/m each in parallel. What is the period?",
      "A 2 kg mass hangs from two identical 100 N/m springs side by side. What is its period of "
      "oscillation?",
      "Two springs of 100 N/m are joined in series and stretched by 0.1 m. What force is needed?",
      "A car of mass 1000 kg rests on four springs, each of constant 25000 N/m. What is the period "
      "of its bounce?",
      "A 2 kg mass hangs from a pair of 100 N/m springs in parallel. What is the period?",
      "A 2 kg mass hangs from two 100 N/m springs. What is the period?",
      "A 4 kg block sits between two springs of 200 N/m each, one on either side. What is the "
      "period?",
      "A 3 kg mass hangs from three 60 N/m springs in parallel. What is its period?",
      "A pair of 80 N/m springs joined end to end are stretched 4 cm. What energy do they store?",
      "Two springs, each with a spring constant of 200 N/m, are hooked in series. A 1 kg mass "
      "hangs from them. What is the period?",
      "A mass of 2 kg is suspended by twin springs of 100 N/m. What is the period?",
  });
  // The first case is the single-spring baseline: 2π√(2/100) ≈ 0.8886 s. The others ask about one
  // spring with a value that spring has itself. 100 N/m × 0.1 m gives 10 N for each spring. A 10 N
  // load through a series chain loads each spring fully, so each stretches 10/100 = 0.1 m.
  expect_answered({
      {"A 2 kg mass hangs from a 100 N/m spring. What is the period?", "mass_spring_period",
       0.8885765876316732},
      // one spring of several, asked with what each of them has
      {"Two springs of 100 N/m each are stretched by 0.1 m. What force does each need?",
       "hookes_law", 10.0},
      {"Two 100 N/m springs in series carry a load of 10 N. What is the extension of each?",
       "hookes_law", 0.1},
      {"Two 100 N/m springs in parallel are each stretched by 0.1 m. What force does each spring "
       "exert?",
       "hookes_law", 10.0},
  });
}

// Resistors, capacitors, inductors, cells and lenses combined, counted by any
// word; asked about "each", a series chain shares its current or charge and
// a parallel set its voltage, and nothing else.
TEST(AskSeveralAlike, ComponentsCombined) {
  // A combined set changes the value the formula needs. Four 1.5 V cells in series give 6 V. Two 6
  // ohm resistors in series on 12 V pass 1 A, not 2 A. Two 10 cm lenses in contact act as 5 cm. So
  // no single component's value can be used for the whole, and each question is declined.
  expect_declined({
      "Three 6 uF capacitors in series are charged by a 9 V battery. What charge is on each?",
      "A 12 V battery charges two 4 uF capacitors connected in series. What is the charge on each?",
      "Four 1.5 V cells in series light a bulb of 6 ohm. What is the current?",
      "Two inductors of 0.2 H in series carry 2 A. How much energy is stored?",
      "Twenty 5 ohm lights are connected in series to a 230 V supply. What current flows?",
      "Two 6 ohm resistors in series are connected to a 12 V battery. What current flows through "
      "each?",
      "A battery of six 2 V cells in series supplies a 4 ohm resistor. What current flows?",
      "Five 2 ohm resistors in parallel are connected to a 2 V cell. What current does the cell "
      "give?",
      "Two thin lenses of focal length 10 cm each are in contact. An object is 30 cm away. Where "
      "is the image?",
      "Seven 3 ohm resistors in series are connected to a 21 V supply. What current flows?",
      "A pair of 9 V batteries in series drive a 3 ohm resistor. What current flows?",
      "Two 0.5 H inductors in parallel carry a total current of 4 A. What energy does each store?",
      "Two 4 ohm resistors share a current of 3 A equally. What power does each dissipate?",
      "A bank of six 2 uF capacitors in parallel is charged to 100 V. What total energy is stored?",
      "Two converging lenses of focal length 20 cm are placed in contact. An object is 60 cm away. "
      "Where is the image?",
      "Each of three resistors has a resistance of 6 ohm. They are connected in series to a 12 V "
      "battery. What current flows?",
  });
  // Each case asks "each" about what the arrangement shares. A series chain shares current: 6 ohm
  // × 2 A = 12 V. A parallel set shares voltage: 12 V / 6 ohm = 2 A, and 10 uF × 6 V = 6e-5 C.
  // Series inductors share current: ½ × 0.5 × 4² = 4 J. Series capacitors share charge: 10 uC / 2
  // uF = 5 V. The last case asks for the combination itself: 4 × 4 / (4 + 4) = 2 ohm.
  expect_answered({
      {"Two 6 ohm resistors in series carry a current of 2 A. What is the voltage across each?",
       "ohms_law", 12.0},
      {"Two 6 ohm resistors in parallel are connected to a 12 V battery. What current flows "
       "through each?",
       "ohms_law", 2.0},
      {"Three 10 uF capacitors in parallel are connected to a 6 V battery. What charge does each "
       "store?",
       "capacitance_definition", 6e-5},
      {"Two 0.5 H inductors in series carry 4 A. What energy does each store?", "inductor_energy",
       4.0},
      {"Two 2 uF capacitors in series each hold 10 uC. What is the voltage across each?",
       "capacitance_definition", 5.0},
      // identical ideal cells side by side give the voltage of one
      {"Two 9 V batteries in parallel drive a 3 ohm resistor. What current flows?", "ohms_law",
       3.0},
      {"Two 4 ohm resistors are connected in parallel. What is the combined resistance?",
       "two_resistors_series_parallel", 2.0},
  });
}

// Several bodies or devices with a total asked; and counts of something
// other than what carries the value.
TEST(AskSeveralAlike, BodiesCounted) {
  // A total is asked over several bodies or devices, so one body's answer would be short by the
  // count. Three 2 kg bricks lifted 1.5 m gain about 88 J, but one brick's formula gives 29 J.
  // Three 500 g masses on one spring make a 1.5 kg load. Counting words (dozen, score, trio,
  // couple, set, row, stack) and "each of the four ... they" all count as sets.
  expect_declined({
      "Three 2 kg bricks are lifted 1.5 m onto a shelf. What is their total gain in potential "
      "energy?",
      "Ten 100 W bulbs are on for 2 hours. How much energy do they use?",
      "A dozen 2 kg bricks are lifted 1.5 m. What is their total gain in potential energy?",
      "A score of 1 kg books is lifted 1 m. What is their gain in potential energy?",
      "A trio of 60 kg climbers go up 10 m. What is their total gain in potential energy?",
      "A group of 70 kg hikers climbs 300 m. What is their total gain in potential energy?",
      "A stack of five 0.5 kg books is lifted 2 m. What is the gain in potential energy?",
      "A train of three 2 kg carts is pulled with a net force of 12 N. What is its acceleration?",
      "Three 500 g masses hang together on a spring of constant 50 N/m. What is the period of "
      "oscillation?",
      "Six 1 kg bags of sand are dropped into water of density 1000 kg/m^3. Each has a volume of "
      "0.0005 m^3. What is the total buoyant force?",
      "Eight 0.5 kg cans are raised 3 m. What is their total potential energy gain?",
      "A couple of 50 kg crates are lifted 2 m. What is the gain in potential energy?",
      "A set of four 250 W heaters runs for 3 hours. How much energy is used?",
      "A row of five 40 W lamps is lit for 10 h. How much energy is used?",
      "Three 2 kg trolleys are coupled and pushed by a 30 N net force. What is their acceleration?",
      "A dozen eggs of 60 g each are lifted 1 m. What is the gain in potential energy?",
      "Each of the four lamps in the room has a power of 60 W. They are on for 5 hours. How much "
      "energy do they use?",
      "Four 0.5 kg balls move at 4 m/s. What is their total momentum?",
      "Three boxes, each having a mass of 4 kg, are lifted 2 m. What is their total gain in "
      "potential energy?",
      "Three 2 kg blocks of copper are heated by 10 K. c = 385 J/kg K. How much heat is needed in "
      "total?",
  });
  // These cases stay readable. Some ask about one member ("each time", "each brick", "each turn",
  // "each use"). Others count something that does not carry the stated value: turns, wheels,
  // seconds, harmonic number. Two worked values: 0.01 m² × 0.5 T = 0.005 Wb per turn, and 60 W ×
  // 7200 s = 432000 J. The third harmonic of a 0.85 m open pipe is 3 × 340 / (2 × 0.85) = 600 Hz.
  expect_answered({
      {"A 2 kg ball is lifted 1.5 m three times. What is its gain in potential energy each time?",
       "gravitational_potential_energy", 2 * g0 * 1.5},
      {"A coil of 200 turns of area 0.01 m^2 lies perpendicular to a 0.5 T field. What is the flux "
       "through each turn?",
       "magnetic_flux", 0.005},
      {"A coil of 50 turns, each of area 0.02 m^2, lies perpendicular to a 0.3 T field. What is "
       "the flux through each turn?",
       "magnetic_flux", 0.006},
      {"Three 2 kg bricks are lifted 1.5 m. What is the gain in potential energy of each brick?",
       "gravitational_potential_energy", 2 * g0 * 1.5},
      {"Two carts approach each other; the first has a mass of 2 kg and moves at 3 m/s. What is "
       "its kinetic energy?",
       "kinetic_energy", 9.0},
      {"A 1200 kg car has four wheels and moves at 20 m/s. What is its kinetic energy?",
       "kinetic_energy", 240000.0},
      {"A 2 kg ball falls for two seconds. What is its speed?", "free_fall_speed", 2 * g0},
      {"Two 60 W bulbs are each lit for 2 hours. How much energy does each use?", "average_power",
       432000.0},
      {"Two 3 kg masses are 2 m apart. What is the gravitational force between them?",
       "newton_gravitation", 6.6743e-11 * 9 / 4},
      {"A pipe open at both ends is 0.85 m long. What is the frequency of its third harmonic? "
       "Speed of sound 340 m/s.",
       "open_pipe_harmonics", 600.0},
  });
}

// Several sources, each giving a value ("two engines, each giving 10 kN"): the
// value is one source's, not what they give together.
TEST(AskSeveralAlike, EachOfSeveralSourcesGiving) {
  // Each source gives the stated value, and the question asks what they give together. With two 10
  // kN engines against 4 kN of drag, the net force is 16 kN, so a 5000 kg plane accelerates at 3.2
  // m/s², not 1.2. Two loudspeakers at 1e-6 W/m² each give 2e-6 W/m², which is about 63 dB, not
  // 60.
  expect_declined({
      "Two identical loudspeakers each give an intensity of 1 x 10^-6 W/m^2 at a point. What is "
      "the sound intensity level there?",
      "Two identical machines each give an intensity of 2 x 10^-5 W/m^2 at the operator's ear. "
      "What is the intensity level there when both run?",
      "A 5000 kg plane has two engines, each giving 10 kN of thrust, and the drag is 4 kN. What is "
      "its acceleration?",
      "A 2000 kg boat has two motors, each producing a thrust of 3 kN, against a drag of 1 kN. "
      "What is its acceleration?",
      "A 5000 kg plane has two engines, each of which gives 10 kN of thrust, and the drag is 4 kN. "
      "What is its acceleration?",
      "Three heaters, each delivering 2 kW, run for 10 minutes. How much energy do they supply?",
  });
  // Each case matches a declined question but has one source, or asks about one pair of charges.
  // For example, 10 log10(1e-6 / 1e-12) = 60 dB, (10 − 4) kN / 5000 kg = 1.2 m/s², and 2 kW × 600
  // s = 1.2e6 J. This group passes an extra argument, 1e-6, that the other groups in the file do
  // not.
  expect_answered({
      {"A loudspeaker gives an intensity of 1 x 10^-6 W/m^2 at a point. What is the sound "
       "intensity level there?",
       "sound_intensity_level", 60.0},
      {"A 5000 kg plane has an engine giving 10 kN of thrust, and the drag is 4 kN. What is its "
       "acceleration?",
       "driving_and_resistive_forces", 1.2},
      {"A heater delivering 2 kW runs for 10 minutes. How much energy does it supply?",
       "average_power", 1.2e6},
      {"Two small balloons each carry a charge of 2 x 10^-7 C and hang 10 cm apart. How big is "
       "the electric force between them?",
       "coulomb_law", 8.9875517923e9 * 4e-14 / 0.01},
  }, 1e-6);
}

// The value each of them has is left off the declined reading's form, so
// that Compute cannot give one body's answer for the set.
TEST(AskSeveralAlike, TheValueOfEachIsLeftOffTheForm) {
  // Each entry gives a declined question, the formula it is read against, and a value its form
  // must still carry. The value that belongs to each member is absent from these expectations: 6
  // ohm, 100 N/m and 2 kg are not listed. Only the shared value is kept: the battery's 12 V, the 2
  // kg mass, the 1.5 m height.
  ask_cases::expect_needs({
      {"Three 6 ohm resistors in series are connected to a 12 V battery. What current flows?",
       "ohms_law", "V=12 V"},
      {"A 2 kg mass oscillates on two springs of 100 N/m each in parallel. What is the period?",
       "mass_spring_period", "m=2 kg"},
      {"Three 2 kg bricks are lifted 1.5 m. What is their total gain in potential energy?",
       "gravitational_potential_energy", "h=1.5 m"},
  });
}

}  // namespace
}  // namespace torven::reader
