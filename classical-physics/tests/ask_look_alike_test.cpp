// Values that look like the one a formula takes but are not: an average speed
// for a speed at an instant, an rms value where a peak is asked, a distance at
// one end of an elliptical orbit, a time there and back, a swing end to end,
// the area of both plates, a gauge pressure, the surroundings' or a heater's
// temperature for a body's, the driving side of gears, a charger's supply,
// the sign a charge's attraction or its field's direction tells. Each is
// declined; the plain wording still answers.

#include <cmath>

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

constexpr double k_e = 8.9875517923e9;

TEST(AskLookAlike, ValuesOfAnotherQuantityAreDeclined) {
  expect_declined({
      // an average speed
      "A stone is dropped and falls with an average speed of 15 m/s. How long does it fall?",
      "A wheel speeds up uniformly from rest, with an average angular speed of 10 rad/s over 4 s. What is its "
      "angular acceleration?",
      "A 0.1 kg ball is thrown up; its average speed on the way up is 5 m/s. How high does it go?",
      // an rms value and a peak
      "A 100 uF capacitor is connected across the 230 V mains. How much energy does it hold at the peak of the "
      "cycle?",
      "A 10 ohm resistor carries a 2 A rms current. What is the power dissipated at the instant the current peaks?",
      "A wire carries a maximum current of 5 A for 2 minutes. How much charge flows?",
      // elliptical orbits
      "Halley's comet is 5.3e12 m from the Sun (mass 2e30 kg) at aphelion. What is its orbital period?",
      "A satellite at its perigee is 7e6 m from the centre of the Earth (mass 6e24 kg). What is its orbital speed?",
      // there and back
      "A dog runs to a stick 25 m away and brings it back in 10 s. What is its average speed?",
      "A signal takes 0.24 s to reach a satellite and return. At 3e8 m/s, how far away is the satellite?",
      // end to end, both plates, an oblique throw
      "A 300 N/m spring oscillates with a double amplitude of 4 cm. What is its energy?",
      "A parallel-plate capacitor's two plates have a combined area of 0.02 m^2 and are 1 mm apart in air. What "
      "is its capacitance?",
      "A ball is thrown upward at an angle with a speed of 20 m/s. How high does it go?",
      // gauge pressures
      "A football is inflated to 0.8 bar. Its volume is 5 L and the air is at 290 K. How many moles of air are in "
      "it?",
      // the surroundings' or a source's temperature
      "The room is at 20 °C. A block of ice absorbs 33400 J as it melts. What is the entropy change of the ice?",
      "A cake bakes in an oven at 200 °C. What power does the cake's surface (0.05 m^2, emissivity 0.9) radiate?",
      "A sealed 10 L steel cylinder of gas at 300 K stands in a lab where the air pressure is 101 kPa. How many "
      "moles of gas does it hold?",
      "A balloon holding 2 L of air at 20 °C and 100 kPa is dipped into liquid nitrogen; the pressure stays at 100 "
      "kPa. What is its new volume?",
      // the driving side, the supply side
      "A motor turning at 300 rad/s drives a wheel of radius 0.2 m through a gearbox. What is the wheel's rim "
      "speed?",
      "A phone charger plugged into the 230 V mains gives 2 A. What power does it use?",
      "A 230 V supply feeds a dimmer switch and a lamp; the lamp draws 0.2 A. What power does the lamp use?",
      "A 100 µF capacitor is connected briefly to a 12 V battery and disconnected before it is fully charged. "
      "How much energy does it store?",
      "A weather balloon of volume 5 m^3 is filled with hydrogen of density 0.09 kg/m^3. What is the upthrust "
      "of the surrounding air on it?",
      // signs only the words tell
      "Two point charges 0.1 m apart attract each other with a force of 0.9 N. The first charge is +2 µC. What is "
      "the second charge?",
      "A charge in a field of 20000 N/C feels a force of 0.06 N directed opposite to the field. What is the "
      "charge?",
      "The field 0.3 m from a small charged sphere is 9000 N/C, pointing towards the sphere. What is the charge on "
      "the sphere?",
  });
}

TEST(AskLookAlike, PlainWordingStillAnswers) {
  expect_answered({
      {"A car travels 100 m in 20 s. What is its average speed?", "average_speed", 5},
      {"A helium balloon of volume 0.012 m³ floats in air of density 1.2 kg/m³. Find the buoyant force on it.",
       "buoyant_force", 1.2 * 0.012 * g0},
      {"A car tyre is at 220 kPa (absolute) at 7 °C. After a motorway drive the air inside is at 42 °C. Treating "
       "the volume as fixed, find the new pressure.",
       "combined_gas_law", 220e3 * (42 + 273.15) / (7 + 273.15)},
      {"A phone charger delivers 5 V at 2 A. What power does it supply?", "electrical_power", 10},
      {"A hot plate of area 0.050 m² and emissivity 0.90 is at 327 °C. What power does it radiate?",
       "stefan_boltzmann_radiation", 0.9 * 5.670374419e-8 * 0.05 * std::pow(600.15, 4)},
      {"Two point charges 0.1 m apart repel each other with a force of 0.9 N. The first charge is +2 µC. What is "
       "the second charge?",
       "coulomb_law", 0.9 * 0.01 / (k_e * 2e-6)},
      // an angle to the direction of motion is the angle of the work done
      {"A force at 30° to the direction of motion moves a sledge 20 m and does 1000 J of work. What is the force?",
       "work_done_at_angle", 1000 / (20 * std::cos(M_PI / 6))},
  },
                  1e-6);
}

TEST(AskLookAlike, StepsAndSharesNoFormulaGivesAlone) {
  expect_declined({
      // a change of phase from a start away from the phase point, or after heating
      "How much heat is needed to melt 1 kg of copper at room temperature? L = 205000 J/kg.",
      "How much heat is needed to turn 1 kg of water at room temperature into steam?",
      "How much heat is needed to heat 2 kg of water from 20 °C to 100 °C and boil it away? c = 4200 J/kg K.",
      // sent back at the same speed
      "A 0.4 kg ball at 6 m/s is hit back at 6 m/s by a bat in contact for 0.02 s. What is the average force?",
      // a supporting force while speeding up or slowing down vertically
      "A 60 kg man stands in a lift that goes from rest to 3 m/s upwards in 2 s. What force does the floor exert "
      "on him?",
      // a fall timed by the sound
      "A stone is dropped into a well and the splash is heard 2 s later. How deep is the well?",
      "A car at 20 m/s brakes at 5 m/s^2. What is the total stopping distance, thinking plus braking?",
      // part or a multiple of a period
      "A simple pendulum is 1 m long. How long does it take to reach the other side?",
      "A 2 kOhm resistor and a 500 uF capacitor discharge. How long are five time constants?",
      "A ball is kicked at 30 m/s at 30 degrees. At what time does it reach its greatest height?",
      // a difference, a share
      "A box slides down a frictionless 40 degree slope. By how much is its acceleration less than g?",
      "A coil of 200 turns sees its flux change by 0.02 Wb in 0.1 s. What is the emf in each turn?",
      "A 2 m steel wire of cross-section 1 mm^2 (E = 2e11 Pa) carries a 100 N load. What is its length under load?",
      "A 10 kg box slides down a frictionless 30 degree slope. How hard does the slope push on the box?",
  });
}

}  // namespace
}  // namespace torven::reader
