// A minus written as a word ("minus 5", "negative 5"), as a dash with a space
// after it ("- 5", "− 5"), as any other dash character, or as "20 °C below
// zero" is the sign of its value. A minus that may be something else (an
// aside's dash, an exponent spelled out, a difference) is never dropped: the
// question is declined.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

// Coulomb constant in N m²/C², used for the expected potentials and pair energies below.
constexpr double k = 8.9875517923e9;
// Molar gas constant in J/(mol K). The moles helper divides p V by R times (Celsius + 273.15): 100
// kPa and 0.02 m³ at −73 °C give 2000 / (8.314 · 200.15) ≈ 1.20 mol.
constexpr double R = 8.314462618;

// Moles of a gas at p, V and a temperature in degrees Celsius.
constexpr double moles(double p, double v, double celsius) { return p * v / (R * (celsius + 273.15)); }

// Expected values carry the sign through. 2 kg at −5 m/s gives −10 kg m/s. 20 m/s with −4 m/s² for
// 3 s gives 20 − 12 = 8 m/s and 60 − 18 = 42 m. A focal length of −0.25 m gives 1 / −0.25 = −4 D,
// and −50 cm gives −2 D.
TEST(AskMinusForms, AMinusWrittenAsAWordOrASpacedDashIsTheSign) {
  expect_answered({
      // From QA: momentum, gas, motion, charge and lens.
      {"A 2 kg ball has a velocity of minus 5 m/s. What is its momentum?", "momentum", -10.0},
      {"A 2 kg ball has a velocity of negative 5 m/s. What is its momentum?", "momentum", -10.0},
      {"A 2 kg ball has a velocity of - 5 m/s. What is its momentum?", "momentum", -10.0},
      {"A 2 kg ball has a velocity of \u2212 5 m/s. What is its momentum?", "momentum", -10.0},
      {"m = 2 kg, v = \u2212 5 m/s, p = ?", "momentum", -10.0},
      {"A gas at minus 73 \u00B0C is held at 100 kPa in a 0.02 m\u00B3 vessel. How many moles are "
       "there?",
       "ideal_gas_law", moles(100e3, 0.02, -73.0)},
      {"Given: T = minus 23 \u00B0C, p = 100 kPa, V = 0.02 m\u00B3. Find: n.", "ideal_gas_law",
       moles(100e3, 0.02, -23.0)},
      {"A car moving at 20 m/s has an acceleration of minus 4 m/s\u00B2. What is its velocity "
       "after 3 s?",
       "constant_acceleration_velocity", 8.0},
      {"A car moving at 20 m/s has an acceleration of - 4 m/s\u00B2. What is its displacement "
       "after 3 s?",
       "constant_acceleration_displacement", 42.0},
      {"What is the electric potential 0.3 m from a \u2212 2 \u00B5C charge?",
       "point_charge_potential", -k * 2e-6 / 0.3},
      {"A lens has a focal length of - 0.25 m. What is its power?", "lens_power", -4.0},
      // Our own wordings.
      {"A trolley of mass 1.5 kg moves at \u2013 6 m/s. Find its momentum.", "momentum", -9.0},
      {"Calculate the power of a lens whose focal length is negative 50 cm.", "lens_power", -2.0},
      {"A cyclist at 8 m/s accelerates at minus 0.5 m/s^2 for 4 s. What is the final velocity?",
       "constant_acceleration_velocity", 6.0},
      {"Find the electric potential 0.5 m from a point charge of negative 3 \u00B5C.",
       "point_charge_potential", -k * 3e-6 / 0.5},
  });
}

// Each dash-like character before the digit, touching it or one space away, is expected to act as
// the sign; −20 cm gives 1 / −0.20 = −5 D. The same long dash with spaces, after a label at the
// start of the question, is declined in the last test.
TEST(AskMinusForms, AnyDashCharacterBeforeTheDigitIsTheSign) {
  expect_answered({
      {"A 2 kg ball has a velocity of \u20125 m/s. What is its momentum?", "momentum", -10.0},
      {"A 2 kg ball has a velocity of \uFE635 m/s. What is its momentum?", "momentum", -10.0},
      {"A 2 kg ball has a velocity of \uFF0D5 m/s. What is its momentum?", "momentum", -10.0},
      {"A 4 kg cart has a velocity of \u2010 3 m/s. What is its momentum?", "momentum", -12.0},
      {"A lens has a focal length of \u201420 cm. What is its power?", "lens_power", -5.0},
  });
}

// Quotes, asterisks, backticks, angle quotes, tildes and approximately-equal marks may stand
// before the minus, and it still counts as the sign. −2 µC at 0.5 m gives −k · 2e-6 / 0.5 ≈ −35950
// V. The pair energy is k · 3e-6 · (−2e-6) / 0.1 ≈ −0.539 J, and −20 °C is 253.15 K, giving 2 · R
// · 253.15 / 0.05 ≈ 84190 Pa.
TEST(AskMinusForms, AMinusAfterAQuoteEmphasisOrApproximationMarkIsTheSign) {
  expect_answered({
      {"What is the electric potential 0.5 m from a point charge of \"\u22122 \u00B5C\"?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"A lens has a focal length of '-20 cm'. What is its power?", "lens_power", -5.0},
      {"2 mol of gas at \u201C-20 \u00B0C\u201D fill 0.05 m\u00B3. What is the pressure?",
       "ideal_gas_law", 2 * R * 253.15 / 0.05},
      {"A lens has a focal length of \u00AB-20 cm\u00BB. What is its power?", "lens_power", -5.0},
      {"A car at 20 m/s has an acceleration of **-3 m/s\u00B2** for 4 s. What is its final "
       "velocity?",
       "constant_acceleration_velocity", 8.0},
      {"A lens has a focal length of *-20 cm*. What is its power?", "lens_power", -5.0},
      {"A lens has a focal length of `-20 cm`. What is its power?", "lens_power", -5.0},
      {"What is the electric potential 0.5 m from a point charge of ~-2 \u00B5C?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"A car at 20 m/s has an acceleration of \u2248\u22123 m/s\u00B2 for 4 s. What is its "
       "final velocity?",
       "constant_acceleration_velocity", 8.0},
      {"What is the electric potential 0.5 m from a point charge of \u223C-2 \u00B5C?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"What is the electric potential 0.5 m from a point charge of \u2243-2 \u00B5C?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"What is the electric potential 0.5 m from a point charge of \u2245\u22122 \u00B5C?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"What is the electric potential 0.5 m from a point charge of (~-2 \u00B5C)?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"What is the electric potential 0.5 m from a point charge q\u2248-2 \u00B5C?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"Charges of ~+3 \u00B5C and ~-2 \u00B5C are 0.1 m apart. What is the electric potential "
       "energy of the pair?",
       "electric_potential_energy", -k * 6e-12 / 0.1},
      // A superscript minus opening the number.
      {"What is the electric potential 0.5 m from a point charge of \u207B2 \u00B5C?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"2 mol of gas at \u207B20 \u00B0C fill 0.05 m\u00B3. What is the pressure?", "ideal_gas_law",
       2 * R * 253.15 / 0.05},
      // A minus before a bracket that holds the value alone.
      {"What is the electric potential 0.5 m from a point charge of \u2212(2 \u00B5C)?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"What is the electric potential 0.5 m from a point charge of - (2 \u00B5C)?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      {"A car at 20 m/s has an acceleration of -(3 m/s\u00B2) for 4 s. What is its final "
       "velocity?",
       "constant_acceleration_velocity", 8.0},
      {"What is the electric potential 0.5 m from a point charge of \u2212(2 \u00D7 10\u207B\u2076 "
       "C)?",
       "point_charge_potential", -k * 2e-6 / 0.5},
      // The same marks round a positive value.
      {"A 2 kg ball has a velocity of \"5 m/s\". What is its momentum?", "momentum", 10.0},
      {"A 2 kg ball has a velocity of **5 m/s**. What is its momentum?", "momentum", 10.0},
      {"A 2 kg ball has a velocity of ~5 m/s. What is its momentum?", "momentum", 10.0},
  });
  // These are declined because the sign is left open. A plus-minus sits before the minus, a minus
  // is applied to a bracketed negative, a dash follows a label such as "Current", or "5*-2" writes
  // a product.
  expect_declined({
      "What is the electric potential 0.5 m from a point charge of \u00B1-2 \u00B5C?",
      "What is the electric potential 0.5 m from a point charge of \u00B1\u22122 \u00B5C?",
      "What is the electric potential 0.5 m from a point charge of \u2212(\u22122 \u00B5C)?",
      "Current - 4 A, time - 10 s. How much charge passes?",
      "A 2 kg ball has a velocity of 5*-2 m/s. What is its momentum?",
  });
}

// "Below zero" and "below freezing" after °C flip the sign, so 20 °C below zero is −20 °C, or
// 253.15 K, in the moles helper.
TEST(AskMinusForms, DegreesCelsiusBelowZeroAreNegative) {
  expect_answered({
      {"A gas at 20 \u00B0C below zero fills 0.02 m\u00B3 at 100 kPa. How many moles?",
       "ideal_gas_law", moles(100e3, 0.02, -20.0)},
      {"A gas cooled to 20 \u00B0C below freezing fills 0.02 m\u00B3 at 100 kPa. How many moles?",
       "ideal_gas_law", moles(100e3, 0.02, -20.0)},
      {"A 0.02 m^3 cylinder holds gas at 200 kPa and 10 \u00B0C below zero. How many moles of "
       "gas does it hold?",
       "ideal_gas_law", moles(200e3, 0.02, -10.0)},
  });
}

// Dashes in exponents and inside words keep their usual reading. "10^ − 6" and "10−6" after "x" or
// "×" are exponents, giving +k · 3e-6 / 0.3, and the hyphens in "x-ray" and "10-kg" leave the
// momenta positive. "Decelerates at 4" still gives 20 − 4 · 3 = 8 m/s.
TEST(AskMinusForms, NearFormsKeepTheirReading) {
  expect_answered({
      {"A 2 kg ball has a velocity of -5 m/s. What is its momentum?", "momentum", -10.0},
      {"A 2 kg ball has a velocity of 5 m/s. What is its momentum?", "momentum", 10.0},
      {"A car moving at 20 m/s decelerates at 4 m/s\u00B2. What is its velocity after 3 s?",
       "constant_acceleration_velocity", 8.0},
      {"A gas at 20 \u00B0C above zero fills 0.02 m\u00B3 at 100 kPa. How many moles?",
       "ideal_gas_law", moles(100e3, 0.02, 20.0)},
      {"What is the electric potential 0.3 m from a charge of 3 x 10^-6 C?",
       "point_charge_potential", k * 3e-6 / 0.3},
      {"What is the electric potential 0.3 m from a charge of 3 \u00D7 10^ \u2212 6 C?",
       "point_charge_potential", k * 3e-6 / 0.3},
      {"What is the electric potential 0.3 m from a charge of 3 x 10\u22126 C?",
       "point_charge_potential", k * 3e-6 / 0.3},
      {"A 0.5 kg x-ray shield slides at 4 m/s. What is its momentum?", "momentum", 2.0},
      {"A 10-kg crate moves at 3 m/s. What is its momentum?", "momentum", 30.0},
  });
}

// Each case is declined because its dash or "minus" has another reading. These are dashes round an
// aside, an exponent spelled in words, "degrees" with no scale, kelvin below zero, "20 minus 5" as
// a difference, dashes after "Data:" or after labels, "negative" followed by a colon, and a dash
// opening a sentence.
TEST(AskMinusForms, AMinusThatMayBeSomethingElseIsDeclined) {
  expect_declined({
      "A bullet - 5 g - is fired at 300 m/s. What is its kinetic energy?",
      "A car - 20 m/s - has a mass of 1000 kg. What is its momentum?",
      "What is the electric potential 0.3 m from a charge of 3 times 10 to the minus 6 C?",
      "A gas at 20 degrees below zero fills 0.02 m\u00B3 at 100 kPa. How many moles?",
      "A gas at 260 K below zero fills 0.02 m\u00B3 at 100 kPa. How many moles?",
      "A 2 kg ball moves at 20 minus 5 m/s. What is its momentum?",
      "Data: - 2 kg; - 3 m/s. What is the momentum?",
      "Mass - 2 kg, velocity - 3 m/s. Find the momentum.",
      "What is the electric potential 0.3 m from a charge of 3 x 10 - 6 C?",
      "A 2 kg ball moves along a line. Its velocity is negative: 5 m/s. What is its momentum?",
      "Focal length \u2014 20 cm. What is the power of the lens?",
      "It is cold. - 5 \u00B0C is the temperature of 2 mol of gas in 0.05 m^3. What is its "
      "pressure?",
  });
}

}  // namespace
}  // namespace torven::reader
