// Requests that ask for a quantity's size without "what is": "How strong is
// the field ...?", "Its momentum is what?", "magnitude of force on ...?";
// and Earth's g written without its unit.

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSizeRequest, HowStrongOrLargeAsksTheQuantityNamed) {
  const std::vector<Case> cases = {
      {"How strong is the magnetic field 2 cm from a long straight wire carrying 4 A?",
       "field_of_straight_wire", 4e-5},
      {"How strong was the electric field between plates 2 cm apart with 100 V across them?",
       "uniform_field_between_plates", 5000.0},
      {"How large is the current through a 6 ohm resistor with 18 V across it?", "ohms_law", 3.0},
      {"How big is the momentum of a 2 kg ball moving at 4 m/s?", "momentum", 8.0},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // the distance from the wire missing
      "How strong is the magnetic field near a long straight wire carrying 10 A?",
      // no quantity named
      "How big is the ball?",
      "How strong is a magnet of 2 kg?",
  });
}

TEST(AskSizeRequest, RequestWrittenLastAsksWhatOpensTheSentence) {
  const std::vector<Case> cases = {
      {"A 3 kg ball moves at 4 m/s. Its kinetic energy is what?", "kinetic_energy", 24.0},
      {"A heater draws 5 A from a 230 V supply. Its resistance is what?", "ohms_law", 46.0},
      {"Water waves pass a post every 0.5 s. Their frequency is what?", "frequency_period", 2.0},
  };
  expect_answered(cases);
  expect_declined({
      // the speed missing
      "A 3 kg ball is thrown. Its kinetic energy is what?",
      // no quantity named
      "A 3 kg ball moves at 4 m/s. The answer is what?",
  });
}

// "magnitude of force on ...?": a note without a request word that asks for
// a size names the quantity after "of".
TEST(AskSizeRequest, SizeAskedWithoutRequestWord) {
  const std::vector<Case> cases = {
      {"magnitude of force on an electron moving at 2e6 m/s perpendicular to B = 0.1 T?",
       "magnetic_force_on_charge", 1.602176634e-19 * 2e6 * 0.1},
      {"size of the current through a 10 ohm resistor with 5 V across it?", "ohms_law", 0.5},
  };
  expect_answered(cases);
  expect_declined({
      // the field missing
      "magnitude of force on a proton moving at 3e5 m/s?",
  });
}

// Earth's g written without its unit, as exercise sheets do ("g = 9.81").
TEST(AskSizeRequest, EarthGravityWithoutUnit) {
  const std::vector<Case> cases = {
      {"A ball falls from rest for 3 s, g = 9.8. How far does it fall?", "free_fall_distance",
       44.1},
      {"Find the weight of a 5 kg bag. Take g = 10.", "weight", 50.0},
      {"A stone is dropped from rest and falls for 2 s (g = 9.81). What is its speed?",
       "free_fall_speed", 19.62},
  };
  expect_answered(cases);
  expect_declined({
      // a bare g that is not Earth's stays unread
      "A ball falls from rest for 3 s on the Moon, g = 1.6. How far does it fall?",
      "A ball falls from rest for 3 s, g = 98. How far does it fall?",
      // the mass missing
      "Find the weight of a bag. Take g = 10.",
  });
}

// "What frequency does this give?": the verb after "this" or "that" is no
// request of its own.
TEST(AskSizeRequest, VerbAfterThisIsNoRequest) {
  const std::vector<Case> cases = {
      {"A 2 kg ball moves at 3 m/s. What kinetic energy does this give?", "kinetic_energy", 9.0},
      {"A pendulum swings once every 2 s. What frequency does that give?", "frequency_period",
       0.5},
      {"A 12 V battery drives 3 A through a lamp. What resistance does this give?", "ohms_law",
       4.0},
  };
  expect_answered(cases);
  expect_declined({
      // the current missing
      "A 12 V battery drives current through a lamp. What resistance does this give?",
  });
}

// "Kinetic energy of a trolley: ... Calculate it.": the heading before the
// colon names what "it" is.
TEST(AskSizeRequest, HeadingNamesWhatItIs) {
  const std::vector<Case> cases = {
      {"Kinetic energy of a trolley: mass 4 kg, speed 3 m/s. Calculate it.", "kinetic_energy",
       18.0},
      {"Resistance of a heater: 230 V, 5 A. Find it.", "ohms_law", 46.0},
      {"Angular acceleration of a flywheel: I = 2 kg m^2, net torque 10 N m. Work it out.",
       "rotational_second_law", 5.0},
  };
  expect_answered(cases);
  expect_declined({
      // the speed missing
      "Kinetic energy of a trolley: mass 4 kg. Calculate it.",
      // the heading names no quantity
      "Trolley: mass 4 kg, speed 3 m/s. Calculate it.",
  });
}

// "Find how much it expands.": a question told inside a request reads as it
// is asked, "How much does it expand?".
TEST(AskSizeRequest, QuestionToldInsideRequest) {
  const std::vector<Case> cases = {
      {"A 2 m steel rod warms by 50 K. alpha = 1.2e-5 /K. Find how much it expands.",
       "linear_thermal_expansion", 0.0012},
      {"A copper wire 10 m long is heated by 40 K, alpha = 1.7e-5 /K. Find how much the wire "
       "lengthens.",
       "linear_thermal_expansion", 0.0068},
      {"A 4 m steel column of cross-section 50 cm^2 carries a load of 500 kN, E = 200 GPa. "
       "Calculate by how much the column shortens.",
       "youngs_modulus", 0.002},
  };
  expect_answered(cases);
  expect_declined({
      // the length missing
      "A steel rod warms by 50 K. alpha = 1.2e-5 /K. Find how much it expands.",
  });
}

// "How much work does he do against gravity?": the work of lifting, m g h.
TEST(AskSizeRequest, WorkAskedAgainstGravity) {
  const std::vector<Case> cases = {
      {"A crane lifts a 500 kg crate 12 m. How much work does it do against gravity?",
       "gravitational_potential_energy", 500 * 9.80665 * 12},
      {"A 60 kg climber goes up 300 m. How much work is done against the weight?",
       "gravitational_potential_energy", 60 * 9.80665 * 300},
      {"A porter raises a 20 kg case through 1.5 m, g = 9.8 N/kg. How much work does he do "
       "against gravity?",
       "gravitational_potential_energy", 20 * 9.8 * 1.5},
  };
  expect_answered(cases);
  expect_declined({
      // the mass missing
      "A crane lifts a crate 12 m. How much work does it do against gravity?",
      // the work of a push along the floor is no lift
      "A 2 kg box is pushed 5 m along a floor by a 10 N force against gravity. How much work "
      "does the force do?",
      // the work against friction is not the lift's, though a lift is told
      "A 30 kg crate is lifted against gravity onto a 2 m ramp top and then dragged 4 m. How "
      "much work is done against friction?",
  });
}

// "How big is the force ...?" asks for a size, like "the magnitude of". The
// force between charges says what its sign means (an attraction is
// negative), so an unlike pair's force is answered with its size, and so is
// a negative charge's field (negative towards the charge).
TEST(AskSizeRequest, HowBigOrLargeAsksASize) {
  expect_answered({
      {"How big is the force between charges of 2 uC and 3 uC placed 10 cm apart?",
       "coulomb_law", 8.9875517923e9 * 2e-6 * 3e-6 / 0.01},
      {"The force between two charges of 4 nC each, 2 cm apart, is how large?", "coulomb_law",
       8.9875517923e9 * 4e-9 * 4e-9 / 4e-4},
      {"How strong is the magnetic field 5 cm from a long wire carrying 10 A?",
       "field_of_straight_wire", 4e-5},
      // two like charges: the force is its own size
      {"How big is the force between charges of -2 uC and -3 uC placed 10 cm apart?",
       "coulomb_law", 8.9875517923e9 * 6e-12 / 0.01},
      {"Two balloons rubbed on hair carry -0.5 uC each and are 30 cm apart. Find the size of the "
       "electrostatic force between them.",
       "coulomb_law", 8.9875517923e9 * 0.25e-12 / 0.09},
      // an unlike pair: the size of the attraction
      {"How big is the force between charges of -2 uC and 3 uC placed 10 cm apart?",
       "coulomb_law", 8.9875517923e9 * 6e-12 / 0.01},
      {"The force between a -4 nC and a 4 nC charge 2 cm apart is how large?", "coulomb_law",
       8.9875517923e9 * 16e-18 / 4e-4},
      // the field of a negative charge points towards it: its size
      {"Determine the magnitude of the electric field 25 cm from the centre of a small sphere "
       "carrying a charge of -6.0 nC.",
       "point_charge_field", 8.9875517923e9 * 6e-9 / 0.0625},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
