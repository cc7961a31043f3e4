// Scenes where a formula's own case does not hold, though its values are all
// stated: a body at rest has no friction of mu N, a time for part of a swing
// is no period, the centre of a charged sphere is no point at its radius, a
// switched-off circuit carries no current. Each is declined; the formula's
// own case, worded plainly, still answers.

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

constexpr double k_e = 8.9875517923e9;

TEST(AskSceneLimits, MechanicsScenesOutsideTheFormulaAreDeclined) {
  expect_declined({
      // static friction balances what pushes (here nothing): it is no mu N
      "A 2 kg book rests on a table. The coefficient of static friction is 0.3. What is the friction force on the book?",
      "A 12 kg box sits on a level floor; mu_s = 0.5. Nobody is pushing it. How large is the friction force on the box?",
      "A car of mass 900 kg is parked on a level road; mu_s = 0.8. What friction force does the road exert on it?",
      "A 2 kg block rests on a horizontal table. mu = 0.25. Find the friction force.",
      // a time for part of a cycle is no period
      "A grandfather clock pendulum ticks once every second (each swing one way takes 1 s). How long is the pendulum?",
      "A mass on a spring takes 0.2 s to go from maximum displacement to equilibrium. What is its frequency?",
      "A pendulum swings from its lowest point to its highest point in 0.5 s. How long is it?",
      "The bob of a pendulum takes 0.7 s to swing from the far left to the far right. What is its frequency?",
      "A pendulum passes through its lowest point every 1 s. What is its length?",
      "A 1 m pendulum swings from its lowest point to one end. How long does that take?",
      // a height per floor and a count of floors
      "A 70 kg man takes the lift from the ground floor to the 10th floor. Each floor is 3 m high. How much gravitational potential energy does he gain?",
      "A 60 kg woman climbs from the 2nd floor to the 5th floor of a building whose floors are 3 m apart. How much potential energy does she gain?",
      // two bodies running at each other
      "A 90 kg rugby player running at 5 m/s tackles a 75 kg player running at 6 m/s towards him. They move together. What is their speed?",
      // an arm or a blade of what turns is a radius
      "A fairground ride has arms 8 m long; seats hang at the end. It turns once every 5 s. What is the speed of a seat?",
      "A wind turbine blade is 40 m long and the rotor turns once every 4 s. What is the speed of the blade tip?",
      // the work to stop a body, and a landing's force
      "How much work is needed to stop a 1200 kg car moving at 15 m/s?",
      "A 60 kg gymnast lands on a mat at 5 m/s and stops in 0.25 s. What is the average force the mat exerts on her?",
      // springs in series or parallel act as another spring
      "Two springs of 100 N/m are joined in series and carry a 1 kg mass. What is the period of oscillation?",
      "A 40 kg platform rests on four corner springs of 500 N/m each. What is its period of vertical oscillation?",
  });
}

TEST(AskSceneLimits, MechanicsFormulasWordedPlainlyStillAnswer) {
  expect_answered({
      {"A 5 kg block rests on a table. The coefficient of static friction is 0.4. What is the maximum static friction force?",
       "friction_force", 0.4 * 5 * g0},
      {"A 10 kg crate slides across a floor with a coefficient of kinetic friction of 0.3. What is the friction force?",
       "friction_force", 0.3 * 10 * g0},
      {"A mass on a spring oscillates with a period of 0.5 s. What is its frequency?", "frequency_period", 2.0},
      {"A 70 kg man climbs stairs through a height of 12 m. How much potential energy does he gain?",
       "gravitational_potential_energy", 70 * g0 * 12},
      {"A 90 kg player running at 5 m/s tackles a 75 kg player standing still. They move together. What is their speed?",
       "inelastic_collision_velocity", 450.0 / 165},
      {"A fairground ride turns once every 5 s with seats 8 m from the axis. What is the speed of a seat?",
       "circular_speed_period", 2 * M_PI * 8 / 5},
      {"A 2 kg mass hangs on a spring of constant 50 N/m. What is the period of oscillation?", "mass_spring_period",
       2 * M_PI * std::sqrt(2.0 / 50)},
  });
}

TEST(AskSceneLimits, ElectricScenesOutsideTheFormulaAreDeclined) {
  expect_declined({
      // inside or at the centre of a charged body
      "A conducting sphere of radius 10 cm carries 5 nC. What is the electric field at its centre?",
      "A thin ring of radius 10 cm carries 5 nC. What is the electric field at its centre?",
      "A uniformly charged insulating sphere of radius 10 cm carries 5 nC. What is the potential at its centre?",
      // conductors that touch share their charge
      "Two identical small spheres carry +6 µC and -2 µC. They are touched together and then placed 10 cm apart. What is the force between them?",
      "Two identical conducting balls with charges of +5 nC and +1 nC are brought into contact and then moved 3 cm apart. What is the force between them?",
      // no current, no charge
      "A 12 V battery is connected in series with a 10 ohm resistor and an open switch. What is the current?",
      "A 10 ohm resistor is connected to a 12 V battery, but the fuse in the circuit has blown. What current flows?",
      "A 47 µF capacitor rated 25 V is fully discharged. What charge does it hold?",
      "An uncharged 10 µF capacitor sits on a bench next to a 9 V battery. What charge does the capacitor hold?",
      "A 2 H inductor carried 3 A until the circuit was opened and the current died away. What energy does it store now?",
      // a flux linkage counts the turns; a reversed flux changes by twice itself
      "The flux linkage of a 300-turn coil changes by 2 mWb in 0.05 s. What is the average emf?",
      "A 100-turn coil has a flux of 2 mWb through each turn. The flux is reversed in 0.01 s. What is the average emf?",
      // a solenoid's end and outside
      "What is the magnetic field at the end of a long solenoid with 1000 turns per metre carrying 2 A?",
      "A long solenoid with 500 turns per metre carries 4 A. What is the field just outside the solenoid, near its middle?",
      // a battery's capacity is a charge, never a count of electrons
      "A phone battery is rated 3000 mAh. How much charge does it store, in coulombs?",
  });
}

TEST(AskSceneLimits, ElectricFormulasWordedPlainlyStillAnswer) {
  expect_answered({
      {"What is the electric field 20 cm from the centre of a small sphere carrying 5 nC?", "point_charge_field",
       k_e * 5e-9 / 0.04},
      {"A 12 V battery drives a current through a 10 ohm resistor. What is the current?", "ohms_law", 1.2},
      {"A 100 uF capacitor is charged to 9 V. How much charge does it hold?", "capacitance_definition", 9e-4},
      {"A 100-turn coil has the flux through it change by 2 mWb in 0.01 s. What is the average emf?", "faraday_law",
       20.0},
      {"A long solenoid with 1000 turns per metre carries 2 A. What is the field inside it?", "solenoid_field",
       4e-7 * M_PI * 1000 * 2},
      {"A battery rated 3000 mAh is fully charged. How many electrons can it deliver?", "charge_quantization",
       10800 / 1.602176634e-19},
  }, 1e-6);
}

TEST(AskSceneLimits, WavesGasesAndOpticsScenesOutsideTheFormulaAreDeclined) {
  expect_declined({
      // no one wavelength
      "The distance from a crest to the next trough of a wave is 1.5 m and its frequency is 2 Hz. What is its speed?",
      "The distance between the first and fifth crest of a water wave is 8 m and its frequency is 2 Hz. What is its speed?",
      "Three complete waves fit into 6 m of rope and the frequency is 2 Hz. What is the wave speed?",
      // a mirror's radius of curvature is twice its focal length
      "An object is 60 cm from a concave mirror of radius 40 cm. Where is the image?",
      // adiabatic, or changed by an amount
      "Air at 100 kPa is compressed adiabatically from 2 L to 1 L. What is the final pressure?",
      "A gas fills 4 L at 200 kPa. It is compressed at constant temperature by 1 L. What is the new pressure?",
      // angles from the surface or the horizon
      "The Sun is 30 degrees above the horizon. At what angle to the normal does its light travel in a pond of refractive index 1.33?",
      // ice that melts keeps its mass
      "25 kg of ice of density 917 kg/m^3 melts. What is the volume of the water?",
      // two sources, a hemisphere, a temperature difference
      "Two speakers each give an intensity of 1e-6 W/m^2 at a point. What is the sound level there from both?",
      "A 2 W speaker sits on the ground and radiates into a hemisphere. What is the intensity 5 m away?",
      "A heat engine's hot reservoir is at 600 K and the temperature difference between its reservoirs is 200 K. What is its Carnot efficiency?",
  });
}

TEST(AskSceneLimits, WavesGasesAndOpticsWordedPlainlyStillAnswer) {
  expect_answered({
      {"The distance between adjacent crests of a wave is 2 m and its frequency is 3 Hz. What is its speed?",
       "wave_speed", 6.0},
      {"An object is 60 cm from a concave mirror of focal length 20 cm. Where is the image?", "thin_lens_equation", 0.3},
      {"A gas occupies 4 L at 200 kPa. It is compressed at constant temperature to 1 L. What is the new pressure?",
       "boyles_law", 800000.0},
      {"A 2 kg block of ice has a density of 917 kg/m^3. What is its volume?", "density", 2.0 / 917},
      {"A Carnot engine works between 600 K and 400 K. What is its efficiency?", "carnot_efficiency", 1.0 / 3},
      {"A 2 W source radiates uniformly in all directions. What is the intensity 5 m away?", "point_source_intensity",
       2.0 / (4 * M_PI * 25)},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
