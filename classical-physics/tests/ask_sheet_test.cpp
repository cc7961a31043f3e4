// Questions as exercise sheets and terse drills write them: every value and
// the asked quantity as symbols ("Given V = 230 V and I = 0.26 A, find R."),
// one value for two symbols ("q1 = q2 = 50 nC"), a bare zero ("u = 0"), and
// wordings that name a setting only in passing ("simple harmonic motion").
// Each case is a class of wording; near questions that lack a value or name
// another formula's symbols must stay unanswered.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tests/ask_cases.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::text;

using Answered = ask_cases::Case;

// The symbols name the formula even where the words alone would not rank it
// among the candidates ("R" is a radius in many formulas).
TEST(AskSheet, ValuesAndTheAskedQuantityWrittenAsSymbols) {
  expect_answered({
      {"Given V = 230 V and I = 0.26 A, find R.", "ohms_law", 884.6153846153846},
      {"V = 12 V and I = 3 A. What is R?", "ohms_law", 4.0},
      {"Given f = 400 Hz and C = 2.2 uF, find X_C.", "capacitive_reactance", 180.85788987715378},
      {"Given f = 400 Hz and C = 2.2 µF, find X_C.", "capacitive_reactance", 180.85788987715378},
      {"Given f = 50 Hz and L = 0.2 H, find X_L.", "inductive_reactance", 62.83185307179586},
      {"m = 3 kg and F = 12 N. Find a.", "newton_second_law", 4.0},
  });
}

TEST(AskSheet, OneValueForTwoSymbolsAndABareZero) {
  expect_answered({
      {"Given q1 = q2 = 50 nC and r = 2 cm, find the electrostatic potential energy of the pair.",
       "electric_potential_energy", 0.0011234439740374998},
      {"q1 = q2 = 3 uC, r = 0.3 m. Find F.", "coulomb_law", 0.8987551792299999},
      {"m1 = m2 = 1000 kg and r = 2 m. Find the gravitational force.", "newton_gravitation",
       1.668575e-05},
      {"Given u = 0, v = 60 m/s and s = 900 m, find a.", "constant_acceleration_speed_distance", 2.0},
      {"u = 0, v = 20 m/s, t = 4 s. What is a?", "constant_acceleration_velocity", 5.0},
  });
}

TEST(AskSheet, SymbolsThatDoNotMakeAFormulaAreNotRead) {
  expect_declined({
      // the values' units do not fit the symbols of the formula the asked one names
      "Given f = 400 Hz and L = 2 m, find X_C.",
      // a value missing
      "Given u = 0, s = 900 m, find a.",
      "Given v = 60 m/s and s = 900 m, find a.",
      "q1 = q2 = 50 nC. Find F.",
      // the asked symbol is one of the given ones
      "m = 2 kg, a = 3 m/s^2. Find a.",
      // no formula has these symbols
      "V = 230 V and I = 0.26 A. Find T.",
      "q = q1 = 3 uC and r = 2 m. Find F.",
  });
}

// "Simple harmonic motion" is an oscillation; a numbered harmonic is a
// standing wave, which the oscillator and travelling-wave formulas do not read.
TEST(AskSheet, SimpleHarmonicMotionIsNoStandingWave) {
  expect_answered({
      {"Given A = 8 cm and f = 5 Hz for simple harmonic motion, find the maximum speed.",
       "shm_maximum_speed", 2.5132741228718345},
      {"A body in simple harmonic motion has an amplitude of 0.1 m and a frequency of 2 Hz. What "
       "is its maximum speed?",
       "shm_maximum_speed", 1.2566370614359172},
      {"A 0.5 kg mass on a spring of 200 N/m performs simple harmonic motion. What is its period?",
       "mass_spring_period", 0.3141592653589793},
  });
  expect_declined({
      "A 1.2 m string fixed at both ends vibrates in its second harmonic at 150 Hz. Find the speed "
      "of waves on the string.",
      "A 1.2 m string vibrates in its second harmonic at 150 Hz. Find the speed of waves on the "
      "string.",
      "A 0.8 m string vibrates in its 3rd harmonic at 300 Hz. What is the wave speed?",
  });
}

// A drill that names the asked quantity where it does not ask: a statement
// the request points back at ("... is required. Determine it."), or a
// question sentence before the given data ("Escape velocity from Mars? M =
// ...").
TEST(AskSheet, TheAskedQuantityNamedOutsideTheRequest) {
  expect_answered({
      {"The resonant frequency of a tuned circuit made of a 250 uH coil and a 1 nF capacitor is "
       "required. Determine it.",
       "resonant_frequency", 318309.88618379063},
      {"The density of a 2.7 kg aluminium block whose volume is 1000 cm^3 is required. Calculate "
       "it.",
       "density", 2700.0},
      {"The kinetic energy of a 2 kg ball moving at 3 m/s is needed. Find it.", "kinetic_energy",
       9.0},
      {"The potential difference across a 3.3 kohm resistor is measured while 2 mA flows through "
       "it. What is it?",
       "ohms_law", 6.6},
      {"Escape velocity from the surface of Mars? M = 6.42e23 kg, R = 3.39e6 m.", "escape_speed",
       5027.887186236593},
      {"Period of a 2 m pendulum? g = 9.81 m/s^2.", "pendulum_period", 2.837006706885775},
      {"Fundamental frequency of a 34 cm flute treated as a pipe open at both ends? Speed of sound "
       "343 m/s.",
       "open_pipe_harmonics", 504.4117647058823},
      // "in which" opens a relative clause, not the request
      {"Calculate the refractive index of a medium in which light travels at 2.0e8 m/s.",
       "refractive_index", 1.49896229},
      {"What is the speed of a wave of frequency 50 Hz in a medium in which its wavelength is 2 m?",
       "wave_speed", 100.0},
      // a sentence that opens with "at which" asks
      {"At which angle must a ball be launched at 20 m/s to land 30 m away?", "projectile_range",
       0.4132012605907708},
  });
  expect_declined({
      "A ball is thrown at 20 m/s. What is it?",
      "A 3 kg mass. What is it?",
      "The speed of the car is 20 m/s and its mass 1000 kg. Find it.",
      "Escape velocity? M = 6.42e23 kg.",
      "In which medium does light travel at 2e8 m/s?",
  });
}

// "the value of T", "the value of g", "What value of R": the value of a
// quantity asks that quantity, its symbol included.
TEST(AskSheet, TheValueOfAQuantityAsked) {
  expect_answered({
      {"What is the value of T, the period, of a sound wave with a frequency of 250 Hz?",
       "frequency_period", 0.004},
      {"What is the value of g on a planet where a 12 kg probe weighs 44.4 N?", "weight", 3.7},
      {"Find the value of g if a 12 kg probe weighs 44.4 N.", "weight", 3.7},
      {"What value of R gives a current of 2 A from a 12 V supply?", "ohms_law", 6.0},
      {"What is the value of C for a capacitor storing 0.36 J at 60 V?", "capacitor_energy", 2e-4},
      {"What is the numerical value of the resistance of a lamp that draws 2 A from a 12 V "
       "supply?",
       "ohms_law", 6.0},
      // a value named as a kind of value keeps its word
      {"What is the peak value of the current when the rms current is 13 A?", "rms_current",
       13.0 * std::sqrt(2.0)},
  });
  expect_declined({
      "What is the value of T for a sound wave?",
      "What is the value of g on a planet where a probe weighs 44.4 N?",
  });
}

// A charge counted in elementary charges ("+2e"), the strength of the field
// a question names (a magnetic one), and the depth of a hollow a body falls
// into.
TEST(AskSheet, ChargesInElementaryChargesFieldsAndHollows) {
  expect_answered({
      {"Determine the magnetic force on an alpha particle (charge +2e) moving at 1.5e6 m/s at right "
       "angles to a 0.4 T field.",
       "magnetic_force_on_charge", 1.9226119608e-13},
      {"An ion of charge 2e moves at 1e5 m/s perpendicular to a 0.2 T magnetic field. What is the "
       "magnetic force?",
       "magnetic_force_on_charge", 6.408706536e-15},
      {"A 15 cm length of wire carrying 8 A lies perpendicular to a uniform magnetic field and "
       "feels a force of 0.36 N. Find the field strength.",
       "force_on_current_wire", 0.3},
      {"A charge of 2 uC feels a force of 0.01 N. What is the field strength?",
       "electric_force_in_field", 5000.0},
      {"A stone dropped into a well hits the water 2.4 s later. Ignoring air resistance and the "
       "travel time of sound, how deep is the well? g = 9.8 m/s^2.",
       "free_fall_distance", 28.224},
      {"A coin dropped down a mine shaft lands 3 s later. How deep is the shaft?",
       "free_fall_distance", 44.129925},
  });
  expect_declined({
      "A particle of charge 2e moves at 1.5e6 m/s. What is the magnetic force?",
      "A 15 cm wire carrying 8 A lies in a magnetic field. Find the field strength.",
      // the water below a bridge is not what the stone fell through
      "A stone is dropped from a bridge and hits the water 2 s later. How deep is the water?",
      "A stone dropped into a pond takes 2 s to fall to the surface. How deep is the pond?",
  });
}

// The state a request names ("what volume would it occupy at 100 kPa?") is
// the asked final state; a liquid column's height is a depth; "by how many
// kelvin" asks a temperature change.
TEST(AskSheet, StatesNamedByTheRequestColumnsAndRises) {
  expect_answered({
      {"A diver's 12 L tank holds air at 20 MPa. At the same temperature, what volume would this "
       "air occupy at 100 kPa?",
       "boyles_law", 2.4},
      {"A gas occupies 2 L at 100 kPa. What volume does it occupy at 400 kPa at the same "
       "temperature?",
       "boyles_law", 0.0005},
      {"A gas now occupies 2 L at 400 kPa. What was its volume at 100 kPa?", "boyles_law", 0.008},
      {"What height of mercury column (density 13600 kg/m^3) balances an atmospheric pressure of "
       "101325 Pa? g = 9.81 m/s^2.",
       "hydrostatic_pressure", 0.7594666306889728},
      {"What height of water column balances a pressure of 9810 Pa? Density of water 1000 kg/m^3, "
       "g = 9.81 m/s^2.",
       "hydrostatic_pressure", 1.0},
      {"By how many kelvin does the temperature of 2 kg of copper rise when it absorbs 7.8 kJ? c = "
       "390 J/(kg K).",
       "heat_temperature_change", 10.0},
  });
  expect_declined({
      // a temperature stated with the first state and none with the asked one
      "A gas occupies 2 L at 100 kPa and 300 K. What volume does it occupy at 400 kPa?",
      "By how many kelvin is 30 degC warmer than 20 degC?",
  });
}

// "By how much does a 4 m steel column ... shorten?": the asked change is the
// verb after a subject that holds values.
TEST(AskSheet, TheVerbAfterALongSubjectNamesTheChange) {
  expect_answered({
      {"By how much does a 4 m steel column of cross-section 50 cm^2 shorten under a compressive "
       "load of 500 kN? E = 200 GPa.",
       "youngs_modulus", 0.002},
      {"By how much does a 2 m copper rod expand when heated by 50 K? alpha = 1.7e-5 per K.",
       "linear_thermal_expansion", 0.0017},
      {"By how much does a spring of constant 200 N/m stretch under a 10 N load?", "hookes_law",
       0.05},
  });
  expect_declined({
      "By how much does a copper rod expand?",
      "By how much does a 2 m rod of steel change when its mass is 3 kg?",
      "By how much does a car of 1200 kg slow under a braking force of 3000 N?",
  });
}

// "every minute" is the time the work takes; the power a lifting machine
// delivers is its useful output.
TEST(AskSheet, EveryMinuteAndTheUsefulOutputOfALift) {
  expect_answered({
      {"A pump raises 300 kg of water through a height of 12 metres every minute. Find its useful "
       "power output. Use g = 9.8 m/s^2.",
       "lifting_power", 588.0},
      {"A motor lifts a 50 kg load through 3 m every second. What power does it deliver?",
       "lifting_power", 1470.9975},
      {"A crane lifts 500 kg through 10 m in 20 s. What is its useful power output?",
       "lifting_power", 2451.6625},
      {"Every second, 5 C of charge passes a point in a wire. What is the current?",
       "charge_from_current", 5.0},
  });
  expect_declined({
      // a time stated beside the one "every minute" gives
      "A pump raises 300 kg of water through 12 m every minute for 10 minutes. What is its power?",
      "A tank loses 2 L every minute. How much does it lose in 10 minutes?",
  });
}

// "a turns ratio of 20:1": the primary and the secondary turns, in the order
// the words name them; "step-up" or "step-down" settles which is larger.
TEST(AskSheet, ATurnsRatioWrittenWithAColon) {
  expect_answered({
      {"An ideal step-down transformer with a turns ratio (primary to secondary) of 20:1 is fed "
       "from a 4.8 kV line. Estimate the secondary voltage.",
       "transformer_turns_ratio", 240.0},
      {"A transformer has a turns ratio of 1:10 and a primary voltage of 12 V. What is the "
       "secondary voltage?",
       "transformer_turns_ratio", 120.0},
      {"A transformer has a secondary to primary turns ratio of 1:10 and a primary voltage of 120 "
       "V. What is the secondary voltage?",
       "transformer_turns_ratio", 12.0},
      {"A step-up transformer has a turns ratio of 20:1 and a primary voltage of 12 V. What is the "
       "secondary voltage?",
       "transformer_turns_ratio", 240.0},
      {"A step-down transformer has a turns ratio of 1:20 and a primary voltage of 240 V. What is "
       "the secondary voltage?",
       "transformer_turns_ratio", 12.0},
  });
  expect_declined({
      "A transformer has 20:1 turns and a 4.8 kV primary. What is the secondary voltage?",
      "Two charges in the ratio 1:2 are 1 m apart. What is the force?",
  });
}

// "the change in temperature", "the increase in its length": a change named
// before what changes.
TEST(AskSheet, AChangeNamedBeforeWhatChanges) {
  expect_answered({
      {"A 2.0 m aluminum ladder (alpha = 2.3e-5 per K) warms from -5 deg C to 35 deg C. Find the "
       "increase in its length.",
       "linear_thermal_expansion", 0.00184},
      {"A spring of constant 200 N/m is pulled by a force of 10 N. What is the increase in its "
       "length?",
       "hookes_law", 0.05},
      {"A 3 m wire of cross-section 1 mm^2 and Young's modulus 200 GPa carries a 100 N load. What "
       "is the increase in its length?",
       "youngs_modulus", 0.0015},
      {"2 kg of water absorbs 8.4 kJ; c = 4200 J/(kg K). What is the change in temperature?",
       "heat_temperature_change", 1.0},
  });
  expect_declined({
      // a length that is not a change of one
      "What is the change in length of a pendulum whose period is 2 s?",
      "A 2 m rod is heated by 40 K. What is the change in its length?",
  });
}

// A force pressing straight down on a horizontal crank, spanner or lever acts
// at right angles to it; a stated angle that says otherwise is doubted.
TEST(AskSheet, ADownwardPushOnAHorizontalArm) {
  expect_answered({
      {"A cyclist presses down with a force of 300 N on a pedal whose 17 cm crank is horizontal. "
       "What torque is applied about the axle?",
       "torque", 51.0},
      {"A mechanic pushes down with 80 N on the end of a horizontal spanner 25 cm long. What torque "
       "does she apply?",
       "torque", 20.0},
  });
  expect_declined({
      "A horizontal spanner 25 cm long is pushed down at an angle of 60 degrees to it with 80 N. "
      "What torque is applied?",
      "A cyclist presses on a pedal with a force of 300 N; the crank is 17 cm long. What torque is "
      "applied about the axle?",
  });
}

// "Vp 230 V Vs 12 V": a name written straight before a value, with nothing
// else between them, is that value's, not the one before it; a name written
// after its value ("a 12 V battery", "100 turns") stays the value's.
TEST(AskSheet, NamesWrittenStraightBeforeTheirValues) {
  expect_answered({
      {"Vp 230 V Vs 12 V Np 1150 find Ns", "transformer_turns_ratio", 60.0},
      {"Vp: 230 V Vs: 12 V Np: 1150 find Ns", "transformer_turns_ratio", 60.0},
      {"Vp 230 V\nVs 12 V\nNp 1150\nFind Ns.", "transformer_turns_ratio", 60.0},
      {"Np 100 Ns 2000 Vp 12 V find Vs", "transformer_turns_ratio", 240.0},
      {"transformer primary 12 V secondary 240 V primary 100 turns, how many turns on secondary",
       "transformer_turns_ratio", 2000.0},
      {"primary 100 turns secondary 2000 turns primary voltage 12 V find secondary voltage",
       "transformer_turns_ratio", 240.0},
      {"R 30 ohm XL 80 ohm XC 40 ohm find Z", "impedance_series_rlc", 50.0},
      {"R: 30 Ω XL: 80 Ω XC: 40 Ω find Z", "impedance_series_rlc", 50.0},
      {"W 200 J Q 500 J find ΔU", "first_law_thermodynamics", 300.0},
      {"W 750 J Qc 3000 J find COP", "refrigerator_cop", 4.0},
      {"do 20 cm di 60 cm find m", "magnification", -3.0},
      {"v 20 m/s u 10 m/s t 5 s find a", "constant_acceleration_velocity", 2.0},
      {"initial velocity 10 m/s final velocity 20 m/s time 5 s find acceleration",
       "constant_acceleration_velocity", 2.0},
      {"Boyle's law p1 100 kPa V1 3 L V2 1.2 L find p2", "boyles_law", 250000.0},
      {"Th 600 K Tc 300 K find efficiency", "carnot_efficiency", 0.5},
      {"p1 100 kPa V1 3 L V2 1.2 L constant temperature find p2", "boyles_law", 250000.0},
      // names after their values, and values after "="
      {"A 12 V battery drives 2 A through a resistor. Find the resistance.", "ohms_law", 6.0},
      {"transformer 230 V primary 12 V secondary 1150 primary turns, how many secondary turns",
       "transformer_turns_ratio", 60.0},
      {"Vp = 230 V Vs = 12 V Np = 1150 find Ns", "transformer_turns_ratio", 60.0},
  });
}

}  // namespace
}  // namespace torven::reader
