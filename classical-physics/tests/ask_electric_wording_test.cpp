// Electrical questions as exam papers and students write them: dotted
// abbreviations ("p.d.", "e.m.f.", "r.m.s."), asides that only state what
// the model assumes anyway ("ignore relativity", "neglect gravity" for a
// charge), one charge given for two bodies ("each", "two identical charges
// of"), "'s" for "is", and a charge brought "from far away".

#include <gtest/gtest.h>

#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

// Elementary charge in coulombs, the exact SI value. The expected answers below are built from
// these constants rather than typed as bare numbers.
constexpr double e = 1.602176634e-19;
// Coulomb constant in N m²/C², used by the force, field, potential and potential-energy cases.
constexpr double k = 8.9875517923e9;
// Electron mass in kilograms.
constexpr double me = 9.1093837015e-31;
// Proton mass in kilograms; with e it gives the speed and the path radius in the proton cases.
constexpr double mp = 1.67262192369e-27;
// Vacuum permeability in T m/A, used for the solenoid and straight-wire fields below.
constexpr double mu0 = 1.25663706212e-6;

// Each dotted form stands for a whole quantity: p.d. for a potential difference, with e.m.f. and
// r.m.s. read the same way, in lower or capital letters. In the discharge case, RC = 20 kΩ × 100
// µF = 2 s, so 9.0 V × e^(-1.5/2) comes to about 4.25 V.
TEST(AskElectricWording, DottedAbbreviations) {
  const std::vector<Case> cases = {
      {"A 470 Ω resistor carries a current of 20 mA. Calculate the p.d. across it.", "ohms_law",
       470 * 0.020},
      {"The p.d. across a 12 Ω lamp is 6.0 V. What current flows through it?", "ohms_law", 0.5},
      {"A cell of e.m.f. 1.5 V drives a current of 0.30 A. What is the power delivered?",
       "electrical_power", 1.5 * 0.30},
      {"An a.c. supply gives an r.m.s. current of 2.0 A through a 50 Ω heater. What is the "
       "r.m.s. p.d. across it?",
       "ohms_law", 100.0},
      {"A coil's current has a peak value of 4.0 A. What is the r.m.s. current?", "rms_current",
       4.0 / std::sqrt(2.0)},
      {"A rod 0.50 m long moves at 4.0 m/s at right angles to a 0.20 T field. What e.m.f. is "
       "induced?",
       "motional_emf", 0.20 * 0.50 * 4.0},
      {"A 10 µF capacitor has a P.D. of 20 V across it. How much charge does it store?",
       "capacitance_definition", 10e-6 * 20},
      {"A 100 µF capacitor charged to 9.0 V discharges through a 20 kΩ resistor. Calculate the "
       "p.d. across the capacitor 1.5 s after the discharge begins.",
       "capacitor_discharge", 9.0 * std::exp(-1.5 / (20e3 * 100e-6))},
  };
  expect_answered(cases);
  // Each declined question lacks a value the asked p.d. needs: the first gives a current but no
  // resistance, and the second gives a charge but no distance.
  expect_declined({
      // "p.d." was read as the symbol p and a sentence end: a power of 20 W
      "A resistor carries 2 A. Calculate the p.d. across it.",
      "A charge of 4 µC is at rest. Calculate the p.d.",
  });
}

// An aside that only repeats what the formula already assumes (no relativity, no weight on a
// charged particle, no edge or end effects) leaves the answer as it is. For the electron through
// 500 V, v = √(2eV/m) ≈ 1.33 × 10⁷ m/s, and the proton at 2 × 10⁶ m/s in 0.5 T moves on a radius
// of about 4.2 cm.
TEST(AskElectricWording, AsidesTheModelAssumes) {
  const std::vector<Case> cases = {
      {"A proton is accelerated from rest through a p.d. of 2000 V (ignore relativistic "
       "effects). What is its final speed?",
       "speed_after_potential_difference", std::sqrt(2 * e * 2000 / mp)},
      {"An electron is accelerated from rest through 500 V. Ignore relativity. Find its speed.",
       "speed_after_potential_difference", std::sqrt(2 * e * 500 / me)},
      {"An electron is accelerated from rest through 500 V. Ignore gravity. Find its speed.",
       "speed_after_potential_difference", std::sqrt(2 * e * 500 / me)},
      {"A proton moves at 2e6 m/s at right angles to a 0.5 T field; neglect its weight. What is "
       "the radius of its path?",
       "charged_particle_radius", mp * 2e6 / (e * 0.5)},
      {"Two parallel plates 5 mm apart are held at a p.d. of 100 V. Neglect edge effects. What "
       "is the field between them?",
       "uniform_field_between_plates", 100 / 5e-3},
      {"A solenoid 20 cm long has 400 turns and carries 1.5 A. Ignore end effects. What is the "
       "field inside it?",
       "solenoid_field", mu0 * 400 * 1.5 / 0.20},
  };
  expect_answered(cases);
  // The same words are declined where they would change the physics: gravity is what the thrown or
  // falling body's formula rests on, and the charge is what accelerates the electron.
  expect_declined({
      // without gravity a thrown or falling body does something else
      "A ball is thrown up at 20 m/s. Ignore gravity. How high does it go?",
      "A 2 kg ball falls for 3 s, ignoring the weight. How far does it fall?",
      // a negation the model does not assume
      "An electron is accelerated from rest through 500 V. Ignore the electron's charge. Find "
      "its speed.",
  });
}

// The words each, identical and equal make one stated charge count for both bodies, so it enters
// the product twice: 50 nC at 3.0 cm gives k × 2.5 × 10⁻¹⁵ / 9 × 10⁻⁴ ≈ 25 mN. Two equal negative
// charges give a positive product, so that expected force is written with both signs dropped.
// Identical spheres with two stated charges still take those two charges.
TEST(AskElectricWording, OneChargeForTwoBodies) {
  const std::vector<Case> cases = {
      {"Two small spheres each carry a charge of 50 nC and are 3.0 cm apart. Find the force "
       "between them.",
       "coulomb_law", k * 50e-9 * 50e-9 / (0.03 * 0.03)},
      {"Two dust grains are each given a charge of 2 pC. How strongly do they repel when 1 mm "
       "apart?",
       "coulomb_law", k * 2e-12 * 2e-12 / 1e-6},
      {"Two identical charges of 4 µC are placed 30 cm apart. What is the force between them?",
       "coulomb_law", k * 4e-6 * 4e-6 / 0.09},
      {"Two equal charges of -3 nC sit 2 cm apart. Calculate the force between them.",
       "coulomb_law", k * 3e-9 * 3e-9 / 4e-4},
      {"Two identical spheres carry charges of 3 µC and 5 µC and are 10 cm apart. What is the "
       "force between them?",
       "coulomb_law", k * 3e-6 * 5e-6 / 0.01},
  };
  expect_answered(cases);
  expect_declined({
      // one charge and two distances
      "Two spheres are each 10 cm from a charge of 5 µC. What is the force between them?",
      // no separation
      "Two identical charges of 4 µC are placed near each other. What is the force between them?",
      // one charge named, the other not given
      "Two charges of 4 µC and q are 30 cm apart. What is the force between them?",
  });
}

// An 's after a noun is read as is where a verb follows (energy's stored, capacitor's charged),
// giving E = ½CV². For example, ½ × 47 µF × 144 V² ≈ 3.38 mJ.
TEST(AskElectricWording, ApostropheSForIs) {
  const std::vector<Case> cases = {
      {"How much energy's stored in a 47 µF capacitor charged to 12 V?", "capacitor_energy",
       0.5 * 47e-6 * 144},
      {"The capacitor's charged to 9 V and its capacitance is 100 µF. How much energy does it "
       "hold?",
       "capacitor_energy", 0.5 * 100e-6 * 81},
  };
  expect_answered(cases);
  expect_declined({
      // the capacitance is missing
      "What's the capacitor's energy when its voltage is 9 V?",
  });
}

TEST(AskElectricWording, ChargeBroughtFromFarAway) {
  const std::vector<Case> cases = {
      {"Determine the work required to bring a +1.5 μC charge from very far away to a point "
       "0.30 m from a fixed +6.0 μC charge.",
       "electric_potential_energy", k * 1.5e-6 * 6e-6 / 0.30},
      {"How much work is needed to bring a 2 nC charge from far away to a point 4 cm from a -3 "
       "nC charge?",
       "electric_potential_energy", k * 2e-9 * -3e-9 / 0.04},
      {"A +5 µC charge is brought from a great distance to within 20 cm of another +5 µC "
       "charge. How much work does this take?",
       "electric_potential_energy", k * 5e-6 * 5e-6 / 0.20},
  };
  expect_answered(cases);
  expect_declined({
      // the work of the field is the negative
      "How much work does the field do as a 2 nC charge is brought from far away to 4 cm from a "
      "3 nC charge?",
      // moved between two finite distances: a difference of two energies
      "How much work is needed to move a 2 nC charge from 10 cm to 4 cm from a 3 nC charge?",
  });
}

// A three-digit group after a space joins the number before it, so 12 000 reads as 12000 and 1 200
// 000 as 1.2 × 10⁶. The train then has ½ × 1.2 × 10⁶ kg × (20 m/s)² = 2.4 × 10⁸ J.
TEST(AskElectricWording, ThousandsWrittenWithSpaces) {
  const std::vector<Case> cases = {
      {"A long coil has 12 000 turns over 2.0 m and carries 0.50 A. What is the field inside the "
       "coil?",
       "solenoid_field", mu0 * 12000 * 0.50 / 2.0},
      {"A solenoid 1.5 m long is wound with 15 000 turns. What current gives a field of 1.5 T at "
       "its centre?",
       "solenoid_field", 1.5 * 1.5 / (mu0 * 15000)},
      {"A 250 000 V line carries 400 A. What power does it carry?", "electrical_power",
       250000.0 * 400},
      {"A truck of mass 12 000 kg moves at 15 m/s. What is its momentum?", "momentum",
       12000.0 * 15},
      {"A 1 200 000 kg train moves at 20 m/s. What is its kinetic energy?", "kinetic_energy",
       0.5 * 1.2e6 * 400},
      // after "a" one digit counts nothing: it heads the number
      {"A 5 100 g mass moves at 2 m/s. What is its kinetic energy?", "kinetic_energy",
       0.5 * 5.1 * 4},
  };
  expect_answered(cases);
  expect_declined({
      // a count before a value, or a list: never one number
      "5 100 g masses move at 2 m/s. What is their kinetic energy?",
      "Values of 5 100 200 are listed. What is the force?",
      "Three 100 g masses hang from a spring of 50 N/m. How far does it stretch?",
  });
}

// Counts written in words become numbers, sixty as 60 and three hundred and twenty as 320, and
// then enter the turns ratio: 230 V × 60 / 1150 gives 12 V on the doorbell's secondary.
TEST(AskElectricWording, TurnsCountedInWords) {
  const std::vector<Case> cases = {
      {"A doorbell transformer has 1150 turns on the primary connected to 230 V mains and sixty "
       "turns on the secondary. What's the secondary voltage?",
       "transformer_turns_ratio", 230.0 * 60 / 1150},
      {"The primary coil of a transformer has two thousand turns and the secondary has one "
       "hundred turns. The primary is connected to 240 V. What is the secondary voltage?",
       "transformer_turns_ratio", 240.0 * 100 / 2000},
      {"A solenoid 30 cm long has three hundred and twenty turns and carries 2 A. What is the "
       "field inside it?",
       "solenoid_field", mu0 * 320 * 2 / 0.30},
  };
  expect_answered(cases);
  expect_declined({
      // the primary's turns are missing
      "A transformer has sixty turns on the secondary. The primary is connected to 230 V. What's "
      "the secondary voltage?",
  });
}

// A coil with no core reads as an air-cored solenoid, B = μ₀NI/L, whether the core is denied in
// brackets, said to be air or not mentioned. For example, 360 turns at 0.75 A over 0.18 m gives μ₀
// × 1500 A/m ≈ 1.88 mT. V across a lamp given in ohms and amps reads as Ohm's law: 12 Ω × 0.5 A =
// 6 V.
TEST(AskElectricWording, CoilsInAir) {
  const std::vector<Case> cases = {
      {"I wound 360 turns along an 18 cm cardboard tube (no iron core) and put 0.75 A through "
       "it. What's B inside the coil?",
       "solenoid_field", mu0 * 360 * 0.75 / 0.18},
      {"An air-cored solenoid 25 cm long has 500 turns and carries 3 A. What is the magnetic "
       "field inside it?",
       "solenoid_field", mu0 * 500 * 3 / 0.25},
      {"A coil of length 40 cm has 800 turns and carries 1.2 A. Find the field inside the coil.",
       "solenoid_field", mu0 * 800 * 1.2 / 0.40},
      {"Wire: 600 turns along 30 cm, I = 2 A. What is B inside?", "solenoid_field",
       mu0 * 600 * 2 / 0.30},
      {"A 12 ohm lamp carries 0.5 A. Find V across the lamp.", "ohms_law", 6.0},
  };
  expect_answered(cases);
  expect_declined({
      // an iron core multiplies the field
      "A solenoid 25 cm long with an iron core has 500 turns and carries 3 A. What is the "
      "magnetic field inside it?",
      "A solenoid 25 cm long has 500 turns wound on a soft iron core and carries 3 A. What is "
      "the magnetic field inside it?",
      // a flat coil's field at its centre is another formula
      "A circular coil of 100 turns and radius 8.0 cm carries 0.40 A. What is B at its centre?",
  });
}

// A field at right angles to the loop, or perpendicular to its plane, lies along the normal, so
// the flux is simply BA with the area converted to m². For example, 50 cm² is 5 × 10⁻³ m², and at
// 0.2 T that gives 1 × 10⁻³ Wb.
TEST(AskElectricWording, FieldAtRightAnglesToALoop) {
  const std::vector<Case> cases = {
      {"What is the magnetic flux through a loop of area 50 cm² in a field of 0.2 T "
       "perpendicular to it?",
       "magnetic_flux", 0.2 * 50e-4},
      {"A 0.35 T field passes at right angles through a loop of area 0.012 m^2. What is the "
       "flux?",
       "magnetic_flux", 0.35 * 0.012},
      {"A uniform field of 80 mT is at right angles to a coil of area 30 cm^2. Find the "
       "magnetic flux through the coil.",
       "magnetic_flux", 0.080 * 30e-4},
      {"A 1.2 T field acts perpendicular to the plane of a 0.25 m^2 frame. What is the flux "
       "through it?",
       "magnetic_flux", 1.2 * 0.25},
      {"A 0.35 T field threads a loop of area 0.04 m^2 at right angles to its plane. What is the "
       "flux?",
       "magnetic_flux", 0.35 * 0.04},
      {"A coil of area 20 cm^2 lies in a 0.5 T field perpendicular to its plane. Find the "
       "magnetic flux through it.",
       "magnetic_flux", 0.5 * 20e-4},
  };
  expect_answered(cases);
  expect_declined({
      // an angle to the plane, not to the normal
      "A 0.2 T field is at 30 degrees to the plane of a 50 cm² loop. What is the flux through "
      "it?",
      // no angle at all
      "A 0.2 T field passes through a loop of area 50 cm². What is the flux?",
      // no area
      "A 0.2 T field is at right angles to a loop. What is the flux through it?",
  });
}

// A wire or particle moving along the field feels no magnetic force, so these questions are solved
// with an answer of zero rather than declined.
TEST(AskElectricWording, NoMagneticForceAlongTheField) {
  const std::vector<std::string_view> along = {
      "A 2 m wire carrying 5 A lies parallel to a 0.4 T magnetic field. What force acts on it?",
      "An electron moves at 3e6 m/s parallel to a 0.5 T magnetic field. What is the magnetic "
      "force on it?",
      "A proton moves along the field lines of a 2 T field at 1e5 m/s. What force acts on it?",
      "A 30 cm conductor carries 8 A in the direction of the magnetic field of 0.15 T. Find the "
      "force on the conductor.",
  };
  // These questions go through ask_model one by one and check the outcome and value directly, with
  // no formula name expected.
  for (std::string_view q : along) {
    const base::Json o = ask_model(q);
    // The outcome must be the text SOLVED, so a decline fails here; streaming q names the wording
    // that failed.
    EXPECT_EQ(ask_cases::text(o, "outcome"), "SOLVED") << q;
    // EXPECT_EQ asks for exactly 0.0, not a value within a tolerance.
    EXPECT_EQ(ask_cases::value_of(o), 0.0) << q;
  }
  // Once an angle is stated, the force is BIL sin θ: 0.4 T × 5 A × 2 m × sin 30° = 2 N.
  expect_answered({
      {"A 2 m wire carrying 5 A lies at 30 degrees to a 0.4 T field. What force acts on it?",
       "force_on_current_wire", 0.4 * 5 * 2 * 0.5},
  });
  expect_declined({
      // no angle said
      "A 2 m wire carrying 5 A lies in a 0.4 T magnetic field. What force acts on it?",
      // a playing field is no magnetic field
      "A ball is kicked at 20 m/s parallel to the field. How far does it travel before landing?",
      "A ball is kicked at 20 m/s parallel to the field. What is its maximum height?",
      // a loop's plane along the field is no angle of a force
      "A loop of area 0.05 m^2 is in a 0.4 T field with its plane parallel to the field. What is "
      "the flux through it?",
  });
}

// One value given for two bodies ("two 4 ohm resistors") and a formula of
// one body: answered only where the request asks about one of them.
TEST(AskElectricWording, ValueForTwoBodiesAnsweredForOne) {
  // A value stated for two bodies is taken once when the request asks about one of them (each,
  // either, one ball). So 12 V across each 6 Ω lamp gives 2 A, and one 2 kg ball at 3 m/s has ½ ×
  // 2 × 3² = 9 J. The pair formula of gravitation instead takes the mass twice: G × 5 × 5 / 1² ≈
  // 1.67 × 10⁻⁹ N.
  const std::vector<Case> cases = {
      {"Two 6 ohm lamps are in parallel across 12 V. What current flows through each?",
       "ohms_law", 2.0},
      {"Two 6 ohm lamps are in parallel across 12 V. What current flows through each lamp?",
       "ohms_law", 2.0},
      {"Two resistors of 10 ohm each carry a current of 2 A. What is the voltage across either "
       "resistor?",
       "ohms_law", 20.0},
      {"Two 2 kg balls each move at 3 m/s. What is the kinetic energy of one ball?",
       "kinetic_energy", 9.0},
      // a pair formula takes the value twice
      {"Two identical 5 kg masses are 1 m apart. Find the gravitational force between them.",
       "newton_gravitation", 6.6743e-11 * 25},
      // "each minute" is a rate, not two bodies
      {"In each minute a charge of 120 C flows through a lamp. What is the current?",
       "charge_from_current", 2.0},
      {"A charge of 120 C flows through a lamp each minute. What is the current?",
       "charge_from_current", 2.0},
      // each plate's area is the capacitor's
      {"Two parallel plates, each of area 0.02 m^2, are separated by 1.5 mm of air. Calculate "
       "the capacitance.",
       "parallel_plate_capacitance", 8.8541878128e-12 * 0.02 / 1.5e-3},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // the two together: 1.5 A, 4 A, 18 J, 864 kJ, 1 A, 5 m/s^2 (forces alike)
      "Two 4 ohm resistors are connected in series to a 12 V battery. What current flows?",
      "Two 6 ohm lamps are in parallel across 12 V. What current flows from the battery?",
      "Two 2 kg balls move at 3 m/s. What is their kinetic energy?",
      "Two 60 W bulbs run for 2 hours. How much energy do they use?",
      "Two 1.5 V cells drive a current through a 3 ohm lamp. What current flows?",
      "Two 10 N forces act on a 2 kg mass. What is its acceleration?",
      "Two 10 uF capacitors in series are charged to 12 V. What charge do they store?",
  });
}

// "the field" near a wire or cable carrying a current is its magnetic field.
TEST(AskElectricWording, FieldNearACurrentCarryingCable) {
  // The field of a current-carrying wire or cable is read as B = μ₀I/(2πr), with the stated
  // distance as r. For example, 100 A at 2 cm gives 1.2566 × 10⁻⁴ / 0.12566 ≈ 1.0 mT, and the
  // power line carrying 400 A gives about 6.7 µT at 12 m below it.
  const std::vector<Case> cases = {
      {"How strong is the field 2 cm from a power cable carrying 100 A?", "field_of_straight_wire",
       mu0 * 100 / (2 * M_PI * 0.02)},
      {"What is the field 2 cm from a long wire carrying 100 A?", "field_of_straight_wire",
       mu0 * 100 / (2 * M_PI * 0.02)},
      {"What is the magnetic field 5 cm from a cable carrying 30 A?", "field_of_straight_wire",
       mu0 * 30 / (2 * M_PI * 0.05)},
      {"An overhead power line carries 400 A. What magnetic field does it produce at the "
       "ground, 12 m below it?",
       "field_of_straight_wire", mu0 * 400 / (2 * M_PI * 12)},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // the electric field of a charge near the wire
      "A long wire carrying 4 A sits 5 cm from a 2 nC point charge. What is the field of the "
      "charge at the wire?",
      // no distance
      "What is the field of a power cable carrying 100 A?",
      // the wire's own length is no distance from it
      "A wire 15 cm long carries 8 A. What is the magnetic field?",
      "A 15 cm long wire carrying 8 A lies in a magnetic field. Find the field strength.",
      "A cable of length 2 m carries 30 A. How strong is its magnetic field?",
  });
}

// A body's own size is no distance from a charge, and a coil's radius is no
// length of the coil.
TEST(AskElectricWording, SizeOfABodyIsNoDistance) {
  // A distance from a charge, or at a point, is the r of the formula, squared for the field: 5 nC
  // at 10 cm gives k × 5 × 10⁻⁹ / 0.01 ≈ 4.49 kN/C. A solenoid's stated length is its L, and a
  // spanner's length is a lever arm: 80 N × 0.25 m = 20 N m.
  const std::vector<Case> cases = {
      {"What is the electric field 10 cm from a 5 nC point charge?", "point_charge_field",
       k * 5e-9 / 0.01},
      {"Find the potential at a distance of 30 cm from a charge of -2 nC.",
       "point_charge_potential", k * -2e-9 / 0.30},
      {"Two charges of 2 nC and 3 nC are 10 cm apart. What is the force between them?",
       "coulomb_law", k * 6e-18 / 0.01},
      {"A solenoid 20 cm long has 500 turns and carries 3 A. What is the field inside?",
       "solenoid_field", mu0 * 500 * 3 / 0.20},
      {"For a long straight wire, I = 10 A and r = 5 cm. What is B?", "field_of_straight_wire",
       mu0 * 10 / (2 * M_PI * 0.05)},
      {"A long wire carries 3 A. What is the magnetic field at 4 cm?", "field_of_straight_wire",
       mu0 * 3 / (2 * M_PI * 0.04)},
      // a lever's length is its distance from the axis
      {"A mechanic pushes down with 80 N on the end of a horizontal spanner 25 cm long. What "
       "torque does she apply?",
       "torque", 80 * 0.25},
  };
  expect_answered(cases);
  // A rod's length, a coil's radius or diameter and a wire's bare length describe the body itself,
  // not a distance from the source or a solenoid's length, so each of these declines.
  expect_declined({
      "A rod 10 cm long carries a charge of 5 nC. What is the electric field?",
      "A 5 nC charge sits on a 10 cm long insulating rod. What is the potential?",
      "Two charges of 2 nC and 3 nC are on a rod 10 cm long. What is the force between them?",
      "A solenoid of radius 2 cm carries 3 A with 500 turns. What is the field inside?",
      "A 15 cm wire carries 8 A. What is the magnetic field?",
      "A solenoid of diameter 4 cm has 500 turns and carries 3 A. What is the field inside it?",
  });
}

// The form changes X to Y gives the primary voltage first and the secondary second, and turns
// scale with voltage: 100 × 11000 / 230 ≈ 4783 primary turns, and 3000 × 11 / 33 = 1000 secondary
// turns.
TEST(AskElectricWording, TransformerChangesOneVoltageToAnother) {
  const std::vector<Case> cases = {
      {"A transformer changes 11 kV to 230 V. The secondary has 100 turns. How many turns does "
       "the primary have?",
       "transformer_turns_ratio", 100 * 11000.0 / 230},
      {"A substation transformer changed 33 kV to 11 kV. Its primary has 3000 turns. How many "
       "turns are on its secondary?",
       "transformer_turns_ratio", 3000 * 11.0 / 33},
  };
  expect_answered(cases);
  expect_declined({
      // the turns are missing
      "A transformer changes 11 kV to 230 V. How many turns does the primary have?",
  });
}

}  // namespace
}  // namespace torven::reader
