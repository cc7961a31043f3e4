// Scenes where a formula's own case does not hold, though its values are all
// stated: a body at rest has no friction of mu N, a time for part of a swing
// is no period, the centre of a charged sphere is no point at its radius, a
// switched-off circuit carries no current. Each is declined; the formula's
// own case, worded plainly, still answers.

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

// Coulomb's constant in N m²/C². It is used only to build the expected field of the 5 nC sphere in
// the electric answered block. The other constants this file needs (G, the elementary charge, the
// electron mass, the gas constant) are written inline in the expressions that use them.
constexpr double k_e = 8.9875517923e9;

// Mechanics scenes in which every number a formula takes is stated, yet the situation breaks the
// formula's own case. The next test holds plain wordings of the same formulas, so together the two
// tests pin both sides of the line between declining and answering.
TEST(AskSceneLimits, MechanicsScenesOutsideTheFormulaAreDeclined) {
  // The first book case shows the trap. It gives m = 2 kg and mu = 0.3, so mu m g0 ≈ 5.9 N could
  // be computed, but with nothing pushing the friction is zero. Likewise a 1 s one-way swing is
  // half a period, and 0.2 s from maximum to equilibrium is a quarter, a period of 0.8 s. Ground
  // to 10th floor and 2nd to 5th give floor numbers rather than one height. Rugby players running
  // at each other give (90·5 − 75·6)/165 = 0 m/s. A landing's mat force is 60·5/0.25 = 1200 N plus
  // the gymnast's weight. Two 100 N/m springs in series act as 50 N/m.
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

// Plain counterparts of the scenes above. Each states the formula's own case directly: a maximum
// static friction, a full period, one height, a target at rest, a distance from the axis, a single
// spring.
TEST(AskSceneLimits, MechanicsFormulasWordedPlainlyStillAnswer) {
  // Traced values: friction is 0.4·5·g0 = 2 g0. The tackle gives 90·5/(90+75) = 450/165 ≈ 2.73
  // m/s, where the declined wording with the second player running towards him gives 0. The seat
  // moves at 2π·8/5 ≈ 10.05 m/s, and the spring period is 2π√(2/50) ≈ 1.257 s. No tolerance
  // argument is passed here, unlike the blocks below that pass 1e-6.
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

// Electric scenes in which a point-charge, Ohm's-law, capacitor, Faraday or solenoid formula would
// take the stated numbers, but the physical setup gives another value, often zero.
TEST(AskSceneLimits, ElectricScenesOutsideTheFormulaAreDeclined) {
  // At the centre of a conducting sphere or a ring the field is zero, not k Q / r². Spheres that
  // touch share +6 and −2 µC as +2 µC each, and +5 and +1 nC as +3 nC each. An open switch or
  // blown fuse leaves 12 V and 10 Ω with no current. A flux linkage change of 2 mWb in 0.05 s
  // gives 0.04 V with no factor of 300, since the turns are already counted. Reversing 2 mWb is a
  // 4 mWb change. The end of a long solenoid has about half the inside field.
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

// Plain wordings of the same formulas: a point outside the sphere, a closed circuit, a charged
// capacitor, a flux change through each turn, the field inside the solenoid, and electrons counted
// from a stated capacity.
TEST(AskSceneLimits, ElectricFormulasWordedPlainlyStillAnswer) {
  // Traced values: 20 cm gives r² = 0.04 m², so k_e·5e-9/0.04 ≈ 1124 N/C. The circuit gives 12/10
  // = 1.2 A and the capacitor 100e-6·9 = 9e-4 C. The coil gives 100·2e-3/0.01 = 20 V. The solenoid
  // gives 4π·1e-7·1000·2 ≈ 2.51e-3 T. 3000 mAh is 3 A·3600 s = 10800 C, and dividing by the
  // elementary charge gives ≈ 6.74e22 electrons. These are checked with the 1e-6 tolerance.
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

// Wave, gas-law, optics and thermal scenes in which the stated length, angle, mass, temperature or
// area is not the quantity the formula takes.
TEST(AskSceneLimits, WavesGasesAndOpticsScenesOutsideTheFormulaAreDeclined) {
  // Crest to next trough is half a wavelength, so 1.5 m means λ = 3 m. First to fifth crest spans
  // four wavelengths, so 8 m gives λ = 2 m, and three waves in 6 m also give 2 m. A 40 cm radius
  // of curvature is a 20 cm focal length. Compressing by 1 L from 4 L ends at 3 L. 30° above the
  // horizon is 60° from the normal. A 200 K difference below 600 K puts the cold reservoir at 400
  // K. A hemisphere spreads power over 2πr², not 4πr².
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

// Plain counterparts of the declined scenes. The mirror case states a focal length and is expected
// under the thin_lens_equation id, so mirror and lens share one formula in these tests.
TEST(AskSceneLimits, WavesGasesAndOpticsWordedPlainlyStillAnswer) {
  // Traced values: adjacent crests are one wavelength, so 2·3 = 6 m/s. For the mirror, 1/v = 1/20
  // − 1/60 gives v = 30 cm, expected as 0.3 m. Boyle's law gives 200·4/1 = 800 kPa, expected as
  // 800000 Pa. The ice occupies 2/917 ≈ 2.18e-3 m³, and the Carnot engine gives 1 − 400/600 = 1/3.
  // The point source gives 2/(4π·25) ≈ 6.37e-3 W/m². Every expected value is in SI units, whatever
  // units the question uses.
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

// A broad sweep of further traps across mechanics, electricity, thermal physics, waves and optics,
// grouped by the inline comments. The next test gives a plainer twin for many of them.
TEST(AskSceneLimits, MoreScenesOutsideTheFormulaAreDeclined) {
  // About its rim, a 2 kg, 0.2 m disc has ½mr² + mr² = 0.12 kg m², not 0.04. A force at the
  // midpoint of a 0.3 m wrench acts at 0.15 m, giving 6 N m, not 12. A DC supply induces no
  // secondary voltage, and a steady 3 mWb flux induces no emf. A square wave's rms equals its peak
  // rather than 3/√2. A current falling steadily from 4 A to zero in 10 s carries 20 C, half of
  // 4·10. The normal force on a level floor does no work.
  expect_declined({
      // an axis off the centre, a force at the middle of a bar
      "A solid disc of mass 2 kg and radius 0.2 m turns about an axis through its rim, perpendicular to the disc. What is its moment of inertia?",
      "A solid sphere of mass 5 kg and radius 0.1 m turns about a tangent. What is its moment of inertia?",
      "A force of 40 N is applied perpendicular to the midpoint of a 0.3 m wrench. What torque is produced?",
      // thrown down, a reaction time, a chase, a glancing collision
      "A stone is thrown down at 5 m/s from a 20 m high bridge. How long does it take to reach the water?",
      "A car at 20 m/s needs a reaction time of 0.5 s and then brakes at 5 m/s^2. What is its total stopping distance?",
      "A police car starts from rest with an acceleration of 3 m/s^2 just as a speeder passes at a steady 30 m/s. How long does it take to catch the speeder?",
      "A 3 kg ball moving east at 4 m/s hits a 2 kg ball moving north at 5 m/s and they stick together. What is their speed?",
      // work of a force that does none, weight far from the surface, a rise only
      "A 30 N push moves a box 5 m across a level floor. How much work does the normal force do?",
      "What is the weight of a 10 kg mass at the centre of the Earth?",
      "A ball is kicked at 20 m/s at 30 degrees above the horizontal. How long does it take to rise to its greatest height?",
      "A 3 kg cart on a level track is pulled by a 2 kg mass hanging over a pulley at the end of the track. What is the acceleration?",
      // steady supplies and fluxes, fields away from the field line
      "A transformer with 500 primary turns and 25 secondary turns is connected to a 230 V DC supply. What is the secondary voltage?",
      "The flux through a 100-turn coil remains 3 mWb for 0.2 s. What is the average emf induced?",
      "A loop of area 0.5 m^2 sits in a 0.2 T field, normal to it. It is then pulled completely out of the field. What is the flux through it now?",
      "A uniform field of 500 N/C exists between two plates. What is the potential difference between two points 4 cm apart on a line perpendicular to the field?",
      "A 2 nC charge is at the centre of a closed metal box in a 5000 N/C field. What force acts on it?",
      "Three 1 µC charges sit at the corners of a triangle of side 10 cm. What is the electric potential energy of the group?",
      "A charged rod 1 m long carries 5 nC. What is the electric field 1 cm from its middle?",
      // not a sine wave, peak values, a changing current, energy supplied, cold resistance
      "A square wave current has a peak value of 3 A. What is its rms value?",
      "Given: V0 = 170 V, I0 = 3 A, phase angle 0°. Find the average power.",
      "A current of 4 A falls steadily to zero in 10 s. How much charge passes?",
      "A 100 µF capacitor is charged to 12 V by a battery. How much energy does the battery supply during charging?",
      "A filament lamp has a resistance of 40 ohm when cold. What current does it draw when lit on 230 V?",
      // speeds near light's
      "An electron is accelerated from rest through 1 MV. What is its final speed?",
      "An electron moves at 2.9e8 m/s perpendicular to a 1 T field. What is the radius of its path?",
      // thermal processes and media
      "A gas expands freely into an evacuated chamber from 1 L to 3 L at 100 kPa. How much work does it do?",
      "A gas expands isothermally at 100 kPa from 1 L to 3 L. How much work does it do?",
      "A gas expands adiabatically and reversibly, doing 600 J of work at 300 K. What is its entropy change?",
      "A car engine works between 500 K and 300 K. What is its actual efficiency if it is irreversible?",
      "A 0.5 kg mass on a 200 N/m spring oscillates. What is the period of its kinetic energy?",
      "A uniform rod 1 m long swings about one end. What is its period?",
      "What is the speed of light in glass of refractive index 1.5, as a fraction of c?",
      "A 50 Hz wave of wavelength 2 m on a rope passes onto a heavier rope. What is its speed there?",
      "How much heat is needed to warm 1 kg of water from 20 °C to 100 °C and boil it all away? c = 4186 J/(kg K)",
      "A spring of k = 100 N/m oscillates with amplitude 0.2 m. What is its elastic potential energy at the equilibrium position?",
      "Gas escapes from a rigid 10 L cylinder at 200 kPa until its pressure is 100 kPa. What volume does the gas in the cylinder occupy?",
  });
}

// Plain wordings that reuse numbers from the declined scenes above, so within each pair only the
// setup differs.
TEST(AskSceneLimits, MoreFormulasWordedPlainlyStillAnswer) {
  // Traced values: ½·2·0.2² = 0.04 kg m² and 40·0.3 = 12 N m. Braking gives v²/2a = 400/10 = 40 m,
  // and the car takes 30/3 = 10 s. The collision gives 3·4/(3+2) = 2.4 m/s. The transformer gives
  // 230·25/500 = 11.5 V, and the plates 500·0.04 = 20 V. The gas does 1e5·2e-3 = 200 J, and the
  // rod expands by 2·12e-6·100 = 2.4e-3 m. The barge accelerates at (2000 − 500)/5000 = 0.3 m/s².
  // The electron reaches √(2eV/m) ≈ 5.93e6 m/s at 100 V. The two barge wordings must both give
  // 0.3.
  expect_answered({
      {"A solid disc of mass 2 kg and radius 0.2 m turns about its central axis. What is its moment of inertia?",
       "moment_of_inertia", 0.04},
      {"A 40 N force acts perpendicular to the end of a 0.3 m wrench. What torque does it produce?", "torque", 12.0},
      {"A car moving at 20 m/s brakes at 5 m/s^2. What is its braking distance?", "constant_acceleration_speed_distance",
       40.0},
      {"A car accelerates from rest at 3 m/s^2. How long does it take to reach 30 m/s?", "constant_acceleration_velocity",
       10.0},
      {"A 3 kg ball moving at 4 m/s hits a 2 kg ball at rest and they stick together. What is their speed?",
       "inelastic_collision_velocity", 2.4},
      {"A transformer has 500 primary turns and 25 secondary turns. The primary is connected to 230 V AC mains. What is the secondary voltage?",
       "transformer_turns_ratio", 11.5},
      {"A uniform field of 500 N/C exists between plates 4 cm apart. What is the potential difference between the plates?",
       "uniform_field_between_plates", 20.0},
      {"A sinusoidal alternating current has a peak value of 3 A. What is its rms value?", "rms_current",
       3 / std::sqrt(2.0)},
      {"A current of 4 A flows for 10 s. How much charge passes?", "charge_from_current", 40.0},
      {"A gas expands at a constant pressure of 100 kPa from 1 L to 3 L. How much work does it do?",
       "work_constant_pressure", 200.0},
      {"A wave has frequency 50 Hz and wavelength 2 m. What is its speed?", "wave_speed", 100.0},
      {"A steel rod 2 m long is heated by 100 K. Its coefficient of linear expansion is 12e-6 /K. By how much does it "
       "expand?",
       "linear_thermal_expansion", 2.4e-3},
      {"A tug pulls a barge of mass 5000 kg with a force of 2000 N against water resistance of 500 N. What is the "
       "acceleration of the barge?",
       "driving_and_resistive_forces", 0.3},
      {"A tug pulls a 5000 kg barge with a constant force of 2000 N; water resistance is 500 N. What is the barge's "
       "acceleration?",
       "driving_and_resistive_forces", 0.3},
      {"An electron is accelerated from rest through 100 V. What is its final speed?", "speed_after_potential_difference",
       std::sqrt(2 * 1.602176634e-19 * 100 / 9.1093837015e-31)},
  }, 1e-6);
}

// A trolley clamped to the bench, or a wheel held by a brake, does not accelerate, though F/m = 3
// m/s² and τ/I = 5 rad/s² are computable. 500 kPa gauge is about 600 kPa absolute. An object 10 cm
// beyond a 20 cm focal point is 30 cm from the lens. Charges differing by 2 µC, the larger being 6
// µC, are 6 and 4 µC. A rod going from 1.000 m to 1.0012 m changes by 1.2 mm, not by its final
// length. A metronome clicking at each end of its swing clicks twice per period.
TEST(AskSceneLimits, MomentsPartsAndReferencesOutsideTheFormulaAreDeclined) {
  // Values of another moment or stage, a part of a loop or a circuit, a total
  // or a difference of two values, distances from another point, pressures
  // measured from another zero, a body held fixed.
  expect_declined({
      "A 20 N force parallel to a 25 degree slope drags a sled 5 m up the slope. How much work does the force do?",
      "A block is held at rest on a 25 degree incline by a rope parallel to the slope; mu_k = 0.1. What is the block's acceleration?",
      "A 12 N force pushes on a 4 kg trolley that is clamped to the bench. What is its acceleration?",
      "A box is placed on a frictionless 20 degree slope and held there by hand. What is its acceleration?",
      "A ball is dropped from 10 m and 5% of its energy is lost to air resistance. What is its speed just before landing?",
      "A merry-go-round is at rest. A child sits 2 m from its centre. What is her speed?",
      "A torque of 10 N m acts on a wheel of moment of inertia 2 kg m^2 that is held fixed by a brake. What is its angular acceleration?",
      "A carousel is stationary. A horse on it is 4 m from the centre. What is its speed?",
      "A ball is dropped from a 20 m high balcony onto a lawn, and 30% of its energy is lost to air resistance on the way. What is its speed at the ground?",
      "A jogger runs once round a circular park of radius 200 m in 10 minutes. What is his average speed?",
      "A wire of cross-sectional area 2 mm^2 carried a tension of 100 N before it snapped. What is the stress in the broken wire now?",
      "A block is held at rest on a frictionless 30 degree incline by a string parallel to the slope. What is its acceleration?",
      "A ball is at rest on a frictionless surface 2 m long. What is its speed?",
      "A cyclist rides at 8 m/s around a circular velodrome 80 m in diameter. How long does one lap take?",
      "A series RLC circuit has R = 30 ohm, XL = 80 ohm and XC = 30 ohm; the inductor is removed and the circuit reconnected. What is the impedance?",
      "A 0.3 H inductor carries 4 A. What energy does it store two time constants after the current starts to decay?",
      "A transformer with 100 primary and 500 secondary turns had 230 V on its primary before the supply failed. What is the secondary voltage now?",
      "A pair of charges 0.2 m apart share 9 uC between them; one has 3 uC. What is the force between them?",
      "Two charges differ by 2 uC; the larger is 6 uC and they are 0.3 m apart. What is the force between them?",
      "A 300 cm^2 loop is one third inside a 0.5 T field perpendicular to it. What is the flux through it?",
      "Two charges differ by 2 uC; the smaller is 4 uC and they are 0.3 m apart. What is the force between them?",
      "A 100 uF capacitor is charged to 20 V. How much energy did it store before charging began, if it started empty?",
      "Two spheres together carry 10 uC, one of them 4 uC, and their centres are 0.3 m apart. What is the force between them?",
      "A transformer's primary has 500 turns and the secondary 300 turns fewer. With 100 V on the primary, what is the secondary voltage?",
      "A proton sits 1 nm above another, fixed, proton. What is the potential energy of the upper proton?",
      "A 6 ohm lamp is connected to a 12 V battery that is completely flat. What current flows?",
      "A solenoid with 1500 turns per metre will carry 0.4 A once switched on. What is the field inside before it is switched on?",
      "A series RLC circuit has R = 30 ohm, XL = 80 ohm and XC = 30 ohm; the resistor is removed and replaced by a wire. What is the impedance?",
      "A wave has frequency 5 Hz. Time between one crest and the third crest after it passing a point?",
      "Steam at 500 kPa gauge pushes a piston, sweeping 2 L at constant pressure. Work done by the steam?",
      "A wave of frequency 4 Hz. Time for a crest to be replaced by a trough at a given point?",
      "An object is 10 cm beyond the focal point of a lens of focal length 20 cm. Image distance?",
      "A wave has frequency 5 Hz. How long does a particle take to go from a crest position to the next trough position?",
      "A gas at 300 K in a 2 L flask at 100 kPa is connected to an evacuated 2 L flask and the whole system is then heated to 600 K. Final pressure?",
      "The absolute pressure at the bottom of a water tank is 150 kPa. How deep is the water?",
      "A gas at 150 kPa gauge pressure expands from 2 L to 4 L at constant pressure. Work done by the gas?",
      "A submarine's hull feels an absolute pressure of 5 MPa in sea water (1025 kg/m^3). Depth?",
      "The pressure 5 m below the surface of a liquid open to the air is 141 kPa (absolute). What is the liquid's density?",
      "The image formed by a converging lens (f = 20 cm) lies 40 cm beyond its focal point. Object distance from the lens?",
      "A metronome clicks 120 times per minute, clicking at each end of its swing. Its period?",
      "A rod's length increases from 1.000 m to 1.0012 m when heated by 100 K. What is its linear expansion coefficient?",
      "The length of a rod increases from 2 m to 2.0024 m when it is heated from 20 °C to 120 °C. Coefficient of linear expansion?",
      "A diver's depth gauge shows an absolute pressure of 250 kPa in sea water (density 1025 kg/m^3). How deep is she?",
      "Work done by a gas at 300 kPa above atmospheric pressure when it expands by 2 L at constant pressure?",
  });
}

// North at 6 m/s with 1 m/s² southwards for 4 s gives 6·4 − ½·1·16 = 16 m, not 32. A change from
// 20 m/s west to 10 m/s east in 5 s is 30/5 = 6 m/s², not 2. Over a full lap or orbit the average
// acceleration is zero. Two 4.7 kΩ resistors in series at 2 mA take 18.8 V, twice one. AC over
// whole cycles moves no net charge. A floating block's submerged volume is not its whole volume,
// so its density cannot be computed from it.
TEST(AskSceneLimits, DirectionsCopiesSettingsAndPassedSourcesAreDeclined) {
  // Opposite directions named by compass or up/down words, several copies of
  // what a formula gives for one, a lower setting, an observer that has
  // passed the source, a floating or hollow body's volume.
  expect_declined({
      "A boat moving north at 6 m/s accelerates at 1 m/s^2 towards the south for 4 s. What is its displacement?",
      "A car moves at 20 m/s round a circular track of radius 100 m. What is the size of its average acceleration over a quarter lap?",
      "A car's velocity changes from 20 m/s west to 10 m/s east in 5 s. What is its acceleration?",
      "A cart moving south at 4 m/s accelerates at 2 m/s^2 to the north for 5 s. What is its displacement?",
      "A 2 kg trolley's velocity changes from 3 m/s east to 3 m/s west in 0.5 s. What average force acts on it?",
      "A car drives once round a circular track of radius 50 m at a steady 20 m/s. What is its average acceleration for the lap?",
      "A particle moves at a constant 4 m/s round a circle of radius 2 m. What is the size of its average acceleration over half a revolution?",
      "A particle moves at constant speed 4 m/s round a circle of radius 2 m. What is its average acceleration over one full revolution?",
      "A satellite moves at 7.7 km/s in a circular orbit of radius 6.77e6 m. What is its average acceleration over one complete orbit?",
      "A 2 kg ball moving north at 3 m/s and a 1 kg ball moving south at 3 m/s collide and stick together. What is their speed afterwards?",
      "A 2 kW heater runs for 1 hour. How much energy is used by a pair of them?",
      "A resistor is 4.7 kohm and carries 2 mA. What is the voltage across two such resistors in series?",
      "A 2 kW kettle runs at 230 V. What current do two such kettles draw together from the same socket?",
      "A series RLC circuit has R = 30 ohm, XL = 80 ohm and XC = 40 ohm. What is the impedance of two such circuits in series?",
      "An AC of 5 A rms flows through a heater for 1 hour. What net charge passes through the heater?",
      "A 0.2 H inductor at 60 Hz. What is the reactance of two such inductors in parallel?",
      "A 2 kW kettle runs at 230 V. What current does it draw on its half-power setting?",
      "A 3 kW heater is used on its half-power setting for 2 hours. How much energy does it use?",
      "A metal sphere carries -6 nC. It is then earthed. How many excess electrons does it carry now?",
      "An alternating current of 2 A rms flows for 3 minutes. What is the net charge that passes a point?",
      "A 600 g block floats in water with 600 cm^3 submerged. What is the density of the block?",
      "A Carnot engine at 800 K sends 25% of its heat input to the cold reservoir. What is the temperature of the cold reservoir?",
      "A stationary siren of 700 Hz. You drive at 30 m/s towards it, then past it. Speed of sound 340 m/s. What frequency do you hear after you pass it?",
      "A hollow ball has mass 100 g and outer volume 500 cm^3. What is the density of the material it is made of?",
      "A Carnot engine with its hot reservoir at 600 K wastes 70% of the heat it takes in. What is the cold reservoir temperature?",
      "A body in SHM has amplitude 5 cm and period 2 s. What is its average speed over one full cycle?",
      "A jogger runs past a stationary 500 Hz speaker and keeps running at 5 m/s. Speed of sound 340 m/s. What frequency does the jogger hear after passing it?",
      "A 200 g block floats with 200 cm^3 of it below the waterline. What is the density of the block?",
      "A car drives at 20 m/s past a stationary 500 Hz siren and keeps going. Speed of sound 340 m/s. What frequency does the driver hear after passing the siren?",
      "A 200 g block floats in water, displacing 200 cm^3. What is the density of the block?",
  });
}

// Each question asks for the value on the other body, plate or charge. Taking the ball's direction
// as positive, the force the ball exerts on the wall is +0.2·10/0.02 = +100 N, while the impulse
// on the ball gives −100 N.
TEST(AskSceneLimits, TheOtherBodysForceOrChargeIsDeclined) {
  // The negative plate holds −60 µC, the opposite of 5e-6·12. The potential at the electron comes
  // from the proton's charge. No answered counterpart sits in this test.
  expect_declined({
      "A 0.2 kg ball moving at 10 m/s is stopped by a wall in 0.02 s. What average force does the ball exert on the wall, taking the ball's direction of motion as positive?",
      "A 5 uF capacitor is charged to 12 V. What is the charge on its negative plate?",
      "An electron is 1 nm from a proton. What is the electric potential at the electron's position?",
  });
}

// A horizontal throw does not rise at all. From the 45 m tower, the first second's drop is ½g0·1²
// ≈ 4.9 m, not the tower height. Neighbouring zero crossings of 60 Hz are 1/120 s apart, half the
// period. An LC circuit's stored energies oscillate at twice its frequency, and full-wave
// rectified 50 Hz has a 10 ms period. A body giving out 700 J at 350 K changes entropy by −2 J/K.
// A rod between rigid walls cannot lengthen. Water-to-glass light has no critical angle.
TEST(AskSceneLimits, RisesLayersBeamsAndHeatGivenAwayAreDeclined) {
  // How far a projectile rises or falls, a satellite's own mass, layers and
  // plates, a supply's period as a time constant, beams as point sources,
  // heat a body gives away, rods held between walls, wind in a Doppler shift.
  expect_declined({
      "A ball is kicked at 15 m/s at 50 degrees over level ground. What distance does it rise?",
      "A ball is thrown horizontally at 12 m/s from a 20 m cliff. How high does it rise?",
      "A ball rolls off a 1.5 m high table at 4 m/s. How far does it drop?",
      "A ball is kicked at 15 m/s at 50 degrees over level ground. How far above the ground does it get?",
      "A ball is thrown horizontally at 10 m/s from a 45 m tower. How far does it drop in the first second?",
      "A ball is thrown horizontally at 12 m/s from a 20 m cliff. How far does it fall?",
      "A ball is kicked at 15 m/s at 50 degrees over level ground. How far up does it go?",
      "A ball is thrown horizontally at 12 m/s from a 20 m cliff. How high above the release point does it rise?",
      "What is the time between two neighbouring zero crossings of a 60 Hz voltage?",
      "An LC circuit has L = 10 mH and C = 1 uF. At what frequency does the magnetic energy in the inductor oscillate?",
      "A 50 Hz AC supply: what is the time between successive zero crossings of the voltage?",
      "A 10 uF capacitor is on an AC supply with a cycle time of 20 ms. What is its reactance?",
      "An LC circuit has L = 10 mH and C = 1 uF. At what frequency does the energy stored in the capacitor oscillate?",
      "A 50 Hz AC current: how long from a positive peak to the next zero?",
      "A 50 Hz supply is full-wave rectified. What is the period of the rectified output?",
      "A 60 Hz voltage: what is the time between successive zero crossings?",
      "A radiator at 350 K delivers 700 J of heat to the room. Entropy change of the radiator?",
      "A steel rod (alpha 12e-6 /K) 1 m long is held between two rigid walls and heated by 50 K. By how much does it lengthen?",
      "The sun's surface at 5800 K radiates 5800 J. Entropy change of the sun's surface?",
      "What is the critical angle at a glass (n = 1.5)-water (n = 1.33) boundary for light going from the water into the glass?",
      "A 1 kg mass is hung from the middle of a spring of k = 100 N/m whose two ends are fixed above and below. Period?",
      "700 J of heat is drawn from a body at 350 K. What is the entropy change of the body?",
      "A gas is compressed isothermally at 300 K and 900 J of work is done on it. Entropy change of the gas?",
      "A Carnot engine absorbs 1500 J from a reservoir at 500 K. Entropy change of the reservoir?",
  });
}

// Cases where the named axis, a floating body or the direction of heat changes a factor or a sign.
// The declined and answered halves sit in one test so each pair stays side by side.
TEST(AskSceneLimits, AxesFloatingBodiesAndPhaseChangeHeatTurnedAround) {
  // A cylinder about a diameter has m r²/4 + m L²/12, and no length is given. A floating buoy
  // displaces less than its 0.5 m³, so ρ V g would overstate the upthrust, which equals its
  // weight. Freezing water gives out 2·334 = 668 kJ rather than absorbing it, and melting ice
  // takes heat in rather than releasing it.
  expect_declined({
      // a cylinder about a diameter also needs its length
      "A solid cylinder of mass 2 kg and radius 0.1 m rotates about a diameter. Find its moment of inertia.",
      // a floating body is partly under the surface: its volume is not what it displaces
      "A 0.5 m^3 buoy floats in sea water of density 1025 kg/m^3. What is the buoyant force?",
      "A wooden block of volume 2000 cm^3 floats on a pond. Find the upthrust on the block.",
      // heat a freezing body "absorbs" or a melting one "releases" is the change's heat turned around
      "A freezer turns 2 kg of water at 0 degC into ice. How much heat is absorbed by the water? (L = 334 kJ/kg)",
      "How much heat is released when 2 kg of ice melts? L = 334 kJ/kg",
  });
  // A hoop about a diameter has ½·2·0.25 = 0.25 kg m², half its central 2·0.25 = 0.5. A disc about
  // a diameter has ¼·2·0.04 = 0.02. A sphere's 2/5 m r² is the same about any diameter: 0.4·5·0.01
  // = 0.02, with 10 cm taken as 0.1 m. A balloon in air is fully immersed, giving 0.0144 g0 N.
  // Lead gives out 3·24.5e3 = 73500 J and melting ice absorbs 668000 J.
  expect_answered({
      // a hoop or ring about a diameter has half its central factor, a disc a quarter
      {"A hoop of mass 2 kg and radius 0.5 m rotates about a diameter. What is its moment of inertia?",
       "moment_of_inertia", 0.5 * 2 * 0.25},
      {"What is the moment of inertia of a solid disc of mass 2 kg and radius 0.2 m about a diameter?",
       "moment_of_inertia", 0.25 * 2 * 0.04},
      {"Find the moment of inertia of a solid sphere of mass 5 kg and radius 10 cm about a diameter.",
       "moment_of_inertia", 0.4 * 5 * 0.01},
      {"A hoop of mass 2 kg and radius 0.5 m spins about its central axis. What is its moment of inertia?",
       "moment_of_inertia", 2 * 0.25},
      // a balloon floating in air is wholly in it
      {"A helium balloon of volume 0.012 m^3 floats in air of density 1.2 kg/m^3. Find the buoyant force on it.",
       "buoyant_force", 1.2 * 0.012 * g0},
      {"How much energy is released when 3 kg of molten lead solidifies at its melting point? L = 24.5 kJ/kg",
       "latent_heat", 3 * 24.5e3},
      {"How much heat is absorbed when 2 kg of ice melts? L = 334 kJ/kg", "latent_heat", 2 * 334e3},
  });
}

// Rolling points, circumferences, centres of bodies, counted crests and setups changed after they
// are described, each beside answered cases in the plain form.
TEST(AskSceneLimits, RollingPointsCentresCountedCrestsAndReversedSetupsAreDeclined) {
  // Rolling at 10 rad/s with r = 0.35 m, the centre moves at 3.5 m/s, the top at 7 m/s and the
  // lowest point not at all. A 4.4e7 m circumference is a radius near 7.0e6 m. Stars at radius
  // 1e11 m about a common centre are 2e11 m apart, a quarter of the force with the radius as
  // separation. First to eleventh crest is ten waves, 2 Hz in 5 s. The battery drives 12/(4+2) = 2
  // A, not 3 A.
  expect_declined({
      // a rolling wheel's top moves at twice its rim speed about the axle, its lowest point not at all
      "A bicycle wheel of radius 0.35 m rolls without slipping at 10 rad/s. How fast does the top of the wheel move relative to the ground?",
      "A wheel of radius 0.3 m rolls without slipping at 8 rad/s. What is the speed of the lowest point of the rim relative to the ground?",
      "A stone on a 0.8 m string moves in a horizontal circle, making 2 revolutions per second. What is the speed of the midpoint of the string?",
      // a circumference is no radius
      "A satellite moves round a circular orbit of circumference 4.4e7 m in 90 minutes. What is its speed?",
      "What is the escape speed from a planet of mass 6e24 kg whose circumference is 4e7 m?",
      // at a body's own centre its pull cancels
      "What is the gravitational field strength at the centre of Mars (M = 6.42e23 kg, R = 3.39e6 m)?",
      "What is the gravitational force on a 10 kg mass at the centre of the Earth? M = 5.97e24 kg, R = 6.37e6 m.",
      // two stars about their common centre are twice the radius apart
      "Two stars, each of mass 2e30 kg, move in a circle of radius 1e11 m about their common centre. What is the gravitational force between them?",
      // the air's drag rules these falls
      "A skydiver falls from rest for 30 s before opening her parachute. How far does she fall?",
      "A feather falls from rest for 3 s in still air. How far does it fall?",
      // a pipe's end changed after it is described
      "A pipe 0.5 m long, open at both ends, has one end covered. Speed of sound 340 m/s. What is its fundamental frequency now?",
      "A 0.5 m pipe closed at one end has its cap removed. Speed of sound 340 m/s. What is its fundamental frequency now?",
      // other forces on a submerged body
      "A 5 kg stone of volume 2 L hangs from a rope, fully under water. What is the tension in the rope?",
      "A 5 kg stone of volume 2 L rests on the bottom of a lake. What force does the lake bed exert on it?",
      // from the first crest to the eleventh are ten waves
      "From the first crest to the eleventh crest passing a buoy takes 5 s. What is the frequency?",
      "The first and fifth crests of a wave are 2 m apart. The frequency is 10 Hz. What is the wave speed?",
      // no range over the ground
      "A projectile is launched at 30 m/s at 60 degrees above level ground. How far does it travel along its curved path?",
      "A plane flying horizontally at 100 m/s at a height of 500 m drops a package. How far behind the plane is the package when it lands?",
      // a cable's current goes out and back; a transformer fed at its secondary; several faces
      "A lamp 10 m away is fed by a twin copper cable with two cores, each 1 mm^2. Resistivity 1.7e-8 ohm m. What is the total resistance of the cable?",
      "A transformer has 1000 primary turns and 50 secondary turns. It is connected backwards: 12 V AC goes to the secondary. What is the output voltage?",
      "A cool box has six faces of 0.25 m^2 each, walls 2 cm thick with k = 0.03 W/(m K). The outside is 20 K warmer. What is the total rate of heat flow in?",
      // a normal force is no component along the slope
      "The slope pushes on a crate with a normal force of 400 N. The slope is at 25 degrees. What is the mass of the crate?",
      // a lamp fed through a resistor shares the supply's voltage
      "A 12 V battery lights a 4 ohm lamp through a 2 ohm resistor in series. What current flows through the lamp?",
      // the mean square speed is the rms speed squared
      "Mean square speed of nitrogen molecules (M = 0.028 kg/mol) at 300 K?",
      // a wheel that slows, with its angular acceleration written as a size
      "A wheel spinning at 12 rad/s slows down with an angular acceleration of 1.5 rad/s^2. What is its angular speed after 4 s?",
      "A wheel decelerates from 20 rad/s at 0.5 rad/s^2 for 10 s. What is its final angular speed?",
      "A disc's angular speed falls from 20 rad/s at a rate of 0.5 rad/s^2 for 10 s. Final angular speed?",
  });
  // A wheel on a fixed axle has its top at 5·0.4 = 2 m/s. The Moon's field at the Earth's centre
  // is G M/r² ≈ 3.3e-5 N/kg. Stars stated 1e11 m apart give G·(2e30)²/(1e11)² ≈ 2.67e28 N. The
  // buoy displaces 5000/(1025 g0) ≈ 0.50 m³. The primary has 40·120/6 = 800 turns. The rms speed
  // is √(3RT/M) ≈ 517 m/s. With the sign written, the wheel ends at 12 − 1.5·4 = 6 rad/s.
  expect_answered({
      {"A wheel of radius 0.4 m spins at 5 rad/s on a fixed axle. What is the speed of the top of the wheel?",
       "angular_linear_speed", 2.0},
      {"The Moon has mass 7.35e22 kg and is 3.84e8 m from the Earth. What is the Moon's gravitational field strength at the Earth's centre?",
       "gravitational_field_strength", 6.6743e-11 * 7.35e22 / (3.84e8 * 3.84e8)},
      {"Two stars, each of mass 2e30 kg, orbit their common centre 1e11 m apart. What is the gravitational force between them?",
       "newton_gravitation", 6.6743e-11 * 4e60 / 1e22},
      {"A buoy floating in seawater (density 1025 kg/m^3) feels an upthrust of 5,000 N. What volume of seawater does it displace?",
       "buoyant_force", 5000 / (1025 * g0)},
      {"A transformer reduces 120 V to 6 V. The secondary has 40 turns. How many turns are on the primary?",
       "transformer_turns_ratio", 800.0},
      {"Find the rms speed of nitrogen molecules (M = 0.028 kg/mol) at 300 K.", "rms_speed",
       std::sqrt(3 * 8.314462618 * 300 / 0.028)},
      {"A wheel at 12 rad/s has an angular acceleration of -1.5 rad/s^2. What is its angular speed after 4 s?",
       "angular_velocity_constant_acceleration", 6.0},
  });
}

}  // namespace
}  // namespace torven::reader
