// Mechanics questions worded as textbooks word them: a time in two units,
// a request verb after a modal, the final state named after the asked
// quantity, "how far" of a spring, the runway a take-off needs, and the
// kinetic energy a body gains. Each table has near questions that must not
// be answered: a missing value, two stages, or a change the other way.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

// Each expected speed divides metres by the time folded into seconds. 1 h 15 min is 3600 + 900 =
// 4500 s, so 30 km gives 30000 / 4500 ≈ 6.67 m/s. 3 min 40 s is 220 s, and 20 m/s for 2 min 30 s
// (150 s) covers 20 · 150 = 3000 m.
TEST(AskMechanicsWording, TimeWrittenInTwoUnitsIsOneTime) {
  expect_answered({
      {"A cyclist rides 30 km in 1 h 15 min. What is her average speed?", "average_speed",
       30000.0 / 4500.0},
      {"A walker covers 5 km in 1 hour and 15 minutes. What is his average speed?",
       "average_speed", 5000.0 / 4500.0},
      {"A runner finishes a 1500 m race in 3 min 40 s. What was his average speed?",
       "average_speed", 1500.0 / 220.0},
      {"A train travels at a constant 20 m/s for 2 min 30 s. How far does it go?",
       "uniform_motion", 3000.0},
  });
  // "1 h 90 min" is declined because ninety minutes cannot be the minutes part of a single
  // hours-and-minutes time, so the pair reads as two separate times.
  expect_declined({
      // two stages of a trip
      "A runner covers 400 m in 1 min 30 s, then 400 m in 2 min. What is her average speed?",
      // no distance
      "A runner trains for 1 h 15 min. What is her average speed?",
      // two times, not one written in two units
      "A cyclist rides 30 km in 1 h 90 min. What is her average speed?",
  });
}

// In each question the verb "give" follows "will" or "would" and names the known values after it.
// The cases expect the quantity asked first (spring constant, length, force) to be the unknown,
// not the period or acceleration that follows the verb.
TEST(AskMechanicsWording, VerbAfterAModalDoesNotOpenTheRequest) {
  // The literal 9.8696… is π², since k = 4π² m / T². So 0.25 kg at 0.50 s gives 4π² · 0.25 / 0.25
  // ≈ 39.5 N/m. A pendulum's length is g T² / (4π²), which is about 0.994 m for a period of 2.0 s.
  expect_answered({
      {"What spring constant will give a 0.25 kg mass a period of oscillation of 0.50 s?",
       "mass_spring_period", 4.0 * 9.869604401089358 * 0.25 / 0.25},
      {"What spring constant would give a 2.0 kg mass a period of 1.0 s?", "mass_spring_period",
       4.0 * 9.869604401089358 * 2.0},
      {"What length will give a simple pendulum a period of 2.0 s?", "pendulum_period",
       9.80665 * 4.0 / (4.0 * 9.869604401089358)},
      {"What force will give a 4 kg box an acceleration of 3 m/s^2?", "newton_second_law", 12.0},
  });
  // The declined question keeps the same "will give" wording but names no mass. With m unknown, k
  // = 4π² m / T² cannot be evaluated.
  expect_declined({
      // no mass
      "What spring constant will give a mass a period of 0.8 s?",
  });
}

TEST(AskMechanicsWording, FinalStateNamedAfterTheAskedQuantity) {
  // Speeds at the bottom follow v = √(u² + 2 g h): 3.0 m/s with a 10 m drop gives √(9 + 196.133) ≈
  // 14.32 m/s. Speeds after net work follow v = √(u² + 2W/m): 2 kg at 3 m/s with 20 J gives √29 ≈
  // 5.39 m/s, and 10 kg at 5 m/s with 500 J gives √125 ≈ 11.18 m/s.
  expect_answered({
      {"A sled moving at 3.0 m/s goes down a 10 m drop on frictionless ice. What is its speed "
       "at the bottom?",
       "energy_conservation_speed", 14.322464871662278},
      {"A roller coaster crosses a crest at 4 m/s and plunges 30 m on a frictionless track. "
       "What is its speed at the bottom?",
       "energy_conservation_speed", 24.584527654604226},
      {"A 2 kg cart moving at 3 m/s has 20 J of net work done on it. What is its speed "
       "afterwards?",
       "net_work_kinetic_energy", 5.385164807134504},
      {"A net work of 500 J is done on a 10 kg crate moving at 5 m/s. How fast does it move "
       "afterwards?",
       "net_work_kinetic_energy", 11.180339887498949},
  });
  // The climb, "against it", friction and "loses" cases all remove energy, whereas both answered
  // relations add it. Each one expects a decline rather than an answer that treats the stated
  // height or energy as a gain.
  expect_declined({
      // no drop given
      "A sled moving at 3 m/s goes down a drop on frictionless ice. What is its speed at the "
      "bottom?",
      // going up, not down
      "A ball rolling at 3 m/s climbs 0.2 m up a hill. What is its speed at the top?",
      // no mass
      "A net work of 500 J is done on a crate moving at 5 m/s. What is its speed afterwards?",
      // work against the motion slows the body: its size is no work that speeds it up
      "A 2 kg cart moving at 5 m/s has 9 J of work done against it. What is its speed "
      "afterwards?",
      "A 2 kg cart moving at 5 m/s has 9 J of work done against it. What is its final speed?",
      "Friction does 9 J of work on a 2 kg cart moving at 5 m/s. What is its final speed?",
      "Friction does 9 J of negative work on a 2 kg cart moving at 5 m/s. What is its speed "
      "afterwards?",
      "A 2 kg cart moving at 5 m/s loses 9 J of energy. What is its final speed?",
      // a two-body collision is not a drop
      "A 5 g bullet moving at 400 m/s embeds itself in a wooden block. How fast does the block "
      "move just afterwards?",
  });
}

TEST(AskMechanicsWording, HowFarASpringIsStretchedIsItsExtension) {
  // Compression from stored energy is x = √(2E/k). 4 J on 800 N/m gives √0.01 = 0.1 m, and 9 J on
  // 2000 N/m gives √0.009 ≈ 0.0949 m. The hanging weight case gives 10 / 250 = 0.04 m by Hooke's
  // law.
  expect_answered({
      {"How far must a spring of stiffness 800 N/m be compressed to store 4 J?",
       "elastic_potential_energy", 0.1},
      {"A spring of stiffness 2000 N/m stores 9 J. How far is it compressed?",
       "elastic_potential_energy", 0.09486832980505137},
      {"How far does a 250 N/m spring stretch when a 10 N weight hangs from it?", "hookes_law",
       0.04},
  });
  // The second question gives lengths of 30 cm and 40 cm, not an extension. It expects a decline
  // rather than the 10 cm difference.
  expect_declined({
      // no spring constant
      "How far must a spring be compressed to store 5 J?",
      // a length after stretching is no extension
      "A 250 N/m spring 30 cm long is stretched to 40 cm. How far is it stretched?",
  });
}

TEST(AskMechanicsWording, RunwayATakeOffNeeds) {
  // Runway length from rest is v² / (2a): 80² / 8 = 800 m and 64² / 6.4 = 640 m. "Minimum" and
  // "shortest" both name that distance.
  expect_answered({
      {"A jet must reach 80 m/s to take off and accelerates from rest at 4 m/s^2. What is the "
       "minimum length of runway needed?",
       "constant_acceleration_speed_distance", 800.0},
      {"Starting from rest, a plane accelerates at 3.2 m/s^2 until it reaches its take-off "
       "speed of 64 m/s. What is the shortest length of runway it can use?",
       "constant_acceleration_speed_distance", 640.0},
  });
  // The pipe question shares the "minimum length" wording but describes no motion. The wording
  // alone must not pick the runway relation.
  expect_declined({
      // no take-off speed
      "A plane accelerates from rest at 3 m/s^2. What is the minimum length of runway?",
      // a pipe's shortest length is no runway
      "What is the minimum length of a pipe closed at one end that resonates at 256 Hz?",
  });
}

TEST(AskMechanicsWording, KineticEnergyGainedIsTheNetWork) {
  // The gain is m (v² − u²) / 2. For 2 kg going from 3 to 5 m/s this is 1 · (25 − 9) = 16 J. For
  // 1500 kg from 10 to 20 m/s it is 750 · 300 = 225000 J, and for 60 kg from 2 to 6 m/s it is 30 ·
  // 32 = 960 J.
  expect_answered({
      {"A 2 kg ball speeds up from 3 m/s to 5 m/s. By how much does its kinetic energy "
       "increase?",
       "net_work_kinetic_energy", 16.0},
      {"What is the gain in kinetic energy of a 1500 kg car that accelerates from 10 m/s to "
       "20 m/s?",
       "net_work_kinetic_energy", 225000.0},
      {"A 60 kg runner goes from 2 m/s to 6 m/s. How much does her kinetic energy increase by?",
       "net_work_kinetic_energy", 960.0},
  });
  // The slowing car has a negative change. It is declined rather than answered with the size of
  // the loss.
  expect_declined({
      // slowing down: no increase
      "A 900 kg car slows from 30 m/s to 15 m/s. By how much does its kinetic energy increase?",
      // no mass
      "A car speeds up from 15 m/s to 30 m/s. By how much does its kinetic energy increase?",
  });
}

TEST(AskMechanicsWording, NetForceWithItsAccelerationIsNoWeight) {
  // Mass is F / a: 90 / 1.5 = 60 kg, 60 / 1.5 = 40 kg and 24 / 3 = 8 kg. A force stated together
  // with the acceleration it produces is the net force of the second law, not a weight to divide
  // by g.
  expect_answered({
      {"A net force of 90 N gives a loaded cart an acceleration of 1.5 m/s^2. What is the mass "
       "of the cart and its load?",
       "newton_second_law", 60.0},
      {"A resultant force of 60 N accelerates a trolley at 1.5 m/s^2. What is the trolley's "
       "mass?",
       "newton_second_law", 40.0},
      {"An unbalanced force of 24 N gives a box an acceleration of 3 m/s^2. Find the mass of "
       "the box.",
       "newton_second_law", 8.0},
  });
  expect_declined({
      // no force
      "A net force gives a box an acceleration of 3 m/s^2. What is its mass?",
  });
}

TEST(AskMechanicsWording, HowStronglyBodiesAttractAsksTheForce) {
  // Attraction is G m₁ m₂ / r², here 6.6743e-11 · 25 / 0.01. The repulsion of 2 µC and 3 µC at 0.3
  // m is k · 6e-12 / 0.09 ≈ 0.599 N. In both cases "how strongly" asks for the force.
  expect_answered({
      {"Two 5 kg lead spheres are 0.10 m apart, centre to centre. How strongly do they attract "
       "each other?",
       "newton_gravitation", 6.6743e-11 * 25.0 / 0.01},
      {"Two charges of 2 uC and 3 uC are 0.3 m apart. How strongly do they repel each other?",
       "coulomb_law", 0.5991701194866665},
  });
  expect_declined({
      // no masses
      "Two lead spheres are 0.10 m apart. How strongly do they attract each other?",
  });
}

TEST(AskMechanicsWording, ParticleNamedInsideAnotherNameImpliesNothing) {
  // Escape speed √(2GM/R) with 2.0e30 kg and 10 km gives about 1.63e8 m/s. Field strength G M / R²
  // uses R² = (15e3)² = 2.25e8 m². "Neutron" inside "neutron star" supplies no particle mass,
  // while the bare neutron gives 1.67492749804e-27 kg times v²/2.
  expect_answered({
      {"What is the escape speed from the surface of a neutron star of mass 2.0e30 kg and "
       "radius 10 km?",
       "escape_speed", 163392778.2981855},
      {"A neutron star of mass 3.0e30 kg has a radius of 15 km. What is the gravitational "
       "field strength at its surface?",
       "gravitational_field_strength", 6.6743e-11 * 3.0e30 / 2.25e8},
      // the particle itself still gives its mass
      {"A neutron moves at 2000 m/s. What is its kinetic energy?", "kinetic_energy",
       0.5 * 1.67492749804e-27 * 4.0e6},
  });
  expect_declined({
      // no mass
      "A neutron star has a radius of 12 km. What escape speed is needed at its surface?",
  });
}

TEST(AskMechanicsWording, TotalEnergyOfAnOscillatorIsItsMechanicalEnergy) {
  // Total energy is k A² / 2 with A in metres: 400 · 0.05² / 2 = 0.5 J and 100 · 0.2² / 2 = 2 J.
  // The compressed spring, which is not oscillating, stays with the stored-energy relation: 300 ·
  // 0.1² / 2 = 1.5 J.
  expect_answered({
      {"A 400 N/m spring oscillator has an amplitude of 5 cm. What is the total energy of the "
       "oscillation?",
       "shm_energy", 0.5},
      {"A block on a spring of stiffness 100 N/m oscillates with an amplitude of 0.2 m. What is "
       "its total mechanical energy?",
       "shm_energy", 2.0},
      // the energy a spring stores is still read as such
      {"A spring of spring constant 300 N/m is compressed by 10 cm. How much elastic potential "
       "energy does it store?",
       "elastic_potential_energy", 1.5},
  });
  expect_declined({
      // no spring constant
      "A block on a spring oscillates with an amplitude of 0.2 m. What is the total energy of "
      "the oscillation?",
  });
}

// An undamped oscillator keeps its energy: its greatest energy is its whole
// mechanical energy, k A^2 / 2.
TEST(AskMechanicsWording, MaximumEnergyOfAnOscillatorIsItsMechanicalEnergy) {
  // With A in metres: 200 · 0.05² / 2 = 0.25 J, 50 · 0.04² / 2 = 0.04 J, 120 · 0.2² / 2 = 2.4 J
  // and 250 · 0.08² / 2 = 0.8 J. "Maximum", "max" and "energy of oscillation" all pick the same
  // relation.
  expect_answered({
      {"A mass on a spring (k = 200 N/m) oscillates with amplitude 5 cm. What is its maximum "
       "energy?",
       "shm_energy", 0.25},
      {"A spring of stiffness 50 N/m vibrates with an amplitude of 4 cm. What is the max energy "
       "of the oscillator?",
       "shm_energy", 0.04},
      {"A spring (k = 120 N/m) is set oscillating with an amplitude of 0.2 m. Calculate the "
       "maximum mechanical energy.",
       "shm_energy", 2.4},
      {"A 250 N/m spring oscillates with an amplitude of 8 cm. Find the energy of oscillation.",
       "shm_energy", 0.8},
  }, 1e-9);
  // The first declined case has the numbers of an answered one, but says "stretched by" instead of
  // naming an amplitude.
  expect_declined({
      // no amplitude named: a stretch is no amplitude
      "A spring with k = 400 N/m is stretched by 5 cm. What is the maximum energy stored?",
      // no spring constant
      "A mass on a spring oscillates with amplitude 5 cm. What is its maximum energy?",
      // a capacitor's energy is no oscillator's
      "A 20 uF capacitor is charged to 12 V. What is the maximum energy stored in it?",
  });
}

TEST(AskMechanicsWording, TimeOfAFallAfterAHorizontalLaunch) {
  // Fall time is √(2h / g), whatever the horizontal speed. 500 m gives √(1000 / 9.80665) ≈ 10.10
  // s, 20 m gives ≈ 2.02 s and 80 m gives ≈ 4.04 s. The 50 m/s and 8 m/s sideways speeds play no
  // part.
  expect_answered({
      {"A plane flying level at 50 m/s releases a package from a height of 500 m. How long does "
       "it take to land?",
       "free_fall_distance", 10.098099885512763},
      {"A ball is thrown horizontally at 8 m/s from a height of 20 m. How long does it take to "
       "hit the ground?",
       "free_fall_distance", 2.0196199771025523},
      {"A helicopter hovering at a height of 80 m releases a box. How long does the box take to "
       "reach the ground?",
       "free_fall_distance", 4.0392399542051045},
  });
  expect_declined({
      // how far it goes depends on the sideways speed: the fall alone is no answer
      "A plane flying level at 50 m/s drops a package which lands 4 s later. How far does the "
      "package travel?",
      "A plane flying level at 50 m/s releases a package which lands 4 s later. How far does it "
      "move horizontally?",
      // no height
      "A plane flying level at 50 m/s releases a package. How long does it take to land?",
  });
}

TEST(AskMechanicsWording, PeopleWatchingAreNoValue) {
  // Lifting power is m g h / t = 500 · 9.80665 · 12 / 30 ≈ 1961 W, and the sprinter's energy is 80
  // · 10² / 2 = 4000 J. The counts of 200 spectators and 5000 onlookers are left out of both.
  expect_answered({
      {"Watched by 200 spectators, a crane lifts a 500 kg load through 12 m in 30 s. What is "
       "its power output?",
       "lifting_power", 500.0 * 9.80665 * 12.0 / 30.0},
      {"Cheered on by 5000 onlookers, a sprinter of mass 80 kg runs at 10 m/s. What is her "
       "kinetic energy?",
       "kinetic_energy", 4000.0},
  });
  expect_declined({
      // no mass
      "In front of 200 spectators, a crane lifts a load through 12 m in 30 s. What is its power "
      "output?",
      // machines counted are no onlookers: three fans draw three times the power
      "3 fans each run at 50 W for 2 h. How much energy do they use?",
  });
}

TEST(AskMechanicsWording, AverageAngularAcceleration) {
  // Average angular acceleration is (ω − ω₀) / t: 120 / 8 = 15 and (30 − 10) / 4 = 5 rad/s². 600
  // rpm converts to 600 · 2π / 60 ≈ 62.8 rad/s, which over 5 s gives ≈ 12.6 rad/s².
  expect_answered({
      {"A fan speeds up from rest to 120 rad/s in 8 s. What is its average angular "
       "acceleration?",
       "angular_velocity_constant_acceleration", 15.0},
      {"A wheel goes from 10 rad/s to 30 rad/s in 4 s. What is the mean angular acceleration?",
       "angular_velocity_constant_acceleration", 5.0},
      {"A grinder starts from rest and reaches 600 rpm in 5 s. What is its average angular "
       "acceleration?",
       "angular_velocity_constant_acceleration", 600.0 * 2.0 * 3.141592653589793 / 60.0 / 5.0},
  });
  expect_declined({
      // no time
      "A wheel reaches 30 rad/s. What is its average angular acceleration?",
  });
}

TEST(AskMechanicsWording, KineticEnergyTurnedIntoHeight) {
  // The rise is h = v² / (2g), so the mass cancels. 6 m/s gives 36 / 19.613 ≈ 1.84 m, and the
  // cyclist, whose mass is not given, rises ≈ 7.34 m. The 3 kg box instead uses ΔE / (m g) = 60 /
  // 29.42 ≈ 2.04 m.
  expect_answered({
      {"A 60 kg skater glides at 6 m/s. If all her kinetic energy is converted into "
       "gravitational potential energy, how high can she rise?",
       "vertical_throw_height", 36.0 / (2.0 * 9.80665)},
      {"A cyclist moving at 12 m/s stops pedalling. If his kinetic energy were converted into "
       "potential energy, by how much could he rise?",
       "vertical_throw_height", 144.0 / (2.0 * 9.80665)},
      // the height of a stated gain of potential energy is still read as such
      {"A 3 kg box is lifted so that its potential energy rises by 60 J. By how much does it "
       "rise?",
       "gravitational_potential_energy", 60.0 / (3.0 * 9.80665)},
  });
  expect_declined({
      // no speed
      "If all of its kinetic energy became gravitational potential energy, how high could a "
      "ball rise?",
      // two steps
      "A 2 kg ball moving at 5 m/s rises 1 m. What is its kinetic energy at the top?",
  });
}

TEST(AskMechanicsWording, LightFromTheSkyTravelsAtC) {
  // c is the speed of light in vacuum in m/s, exact by the SI definition of the metre.
  constexpr double c = 299792458.0;
  // Each case is uniform motion at c: 1.496e11 / c ≈ 499 s, 500 · c ≈ 1.50e11 m and 1.28 · c ≈
  // 3.84e8 m.
  expect_answered({
      {"How long does light from the Sun take to reach the Earth, 1.496e11 m away?",
       "uniform_motion", 1.496e11 / c},
      {"Sunlight takes 500 s to reach the Earth. How far away is the Sun?", "uniform_motion",
       500.0 * c},
      {"Light from the Moon reaches the Earth in 1.28 s. How far is the Moon?", "uniform_motion",
       1.28 * c},
  });
  expect_declined({
      // no distance
      "How long does light from the Sun take to reach the Earth?",
  });
}

TEST(AskMechanicsWording, ElectricalInputPowerOfADevice) {
  // Input power is useful output divided by efficiency: 2.0 / 0.25 = 8 W, 400 / 0.8 = 500 W and
  // 1800 / 0.9 = 2000 W. "90 %" with a space reads the same as "90%".
  expect_answered({
      {"An LED torch is 25% efficient. What electrical input power does it need to give out "
       "2.0 W of light?",
       "efficiency", 8.0},
      {"A motor is 80% efficient and delivers 400 W of mechanical power. What electric input "
       "power does it draw?",
       "efficiency", 500.0},
      {"A heater is 90 % efficient. What electrical input power gives 1800 W of useful heat?",
       "efficiency", 2000.0},
  });
  expect_declined({
      // no efficiency
      "A lamp gives out 6 W of light. What electrical input power does it need?",
      // the power a lift gives its load is not the electrical power drawn
      "A motor lifts a 50 kg load through 10 m in 5 s. What electrical power does it draw?",
  });
}

TEST(AskMechanicsWording, BallStruckOffATeeStartsAtRest) {
  // The penalty spot and the tee give a starting speed of zero, so F = m v / t = 0.45 · 25 / 0.008
  // = 1406.25 N. In reverse, v = F t / m = 5000 · 0.6e-3 / 0.046 ≈ 65.2 m/s.
  expect_answered({
      {"A 0.45 kg football is kicked from the penalty spot at 25 m/s; the boot touches it for "
       "8 ms. What average force acts on the ball?",
       "average_force_momentum_change", 0.45 * 25.0 / 0.008},
      {"A 46 g ball on a tee is struck by a club with an average force of 5000 N for 0.6 ms. "
       "How fast does it leave the tee?",
       "average_force_momentum_change", 5000.0 * 0.6e-3 / 0.046},
  });
  expect_declined({
      // no mass
      "A golf ball is driven off the tee at 60 m/s after 0.4 ms of contact. What average force "
      "acts on it?",
  });
}

TEST(AskMechanicsWording, WeightSharedAmongSupportsIsNotTheWholeWeight) {
  // Weight is m g = 20 · 9.80665 ≈ 196.1 N. For a mass hanging at rest, the rope tension equals
  // that weight, so the same relation answers it.
  expect_answered({
      {"What is the weight of a 20 kg table?", "weight", 20.0 * 9.80665},
      {"A 5 kg mass hangs at rest from a rope. What is the tension in the rope?", "weight",
       5.0 * 9.80665},
  });
  // each support carries a share, which the weight formula does not give
  expect_declined({
      "What is the weight on each leg of a 20 kg table with four legs?",
      "A 1200 kg car rests on four wheels. What force does each wheel support?",
      "A 20 kg sign hangs from two ropes that share its weight equally. What is the tension in "
      "each rope?",
      "A 900 kg trailer stands on two wheels. What load does each of the wheels carry?",
  });
}

TEST(AskMechanicsWording, WeightWhereTwoWorldsAreNamed) {
  // Weight uses the g stated for the world asked about: 70 · 3.7 = 259 N and 70 · 1.62 = 113.4 N.
  // Units of N/kg and m/s^2 are both taken as g.
  expect_answered({
      {"An astronaut of mass 70 kg is on Mars where g = 3.7 N/kg. What is their weight there?",
       "weight", 70.0 * 3.7},
      {"What is the weight of a 70 kg astronaut on the Moon, where g = 1.62 m/s^2?", "weight",
       70.0 * 1.62},
  });
  // the stated g may belong to the other world than the one asked about
  expect_declined({
      "An astronaut of mass 70 kg is on Mars where g = 3.7 N/kg. What is their weight on Earth?",
      "On the Moon g = 1.62 m/s^2. What does a 10 kg rock brought back to Earth weigh?",
  });
}

}  // namespace
}  // namespace torven::reader
