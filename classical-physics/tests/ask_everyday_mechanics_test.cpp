// Mechanics questions as exam papers and everyday talk word them: a name
// that runs past "of" with "acting" inside it, a slope with no friction, the
// least coefficient that holds a body on a slope and the angle of repose (the
// limit where it only just stays put), the minimum of a quantity the formula
// gives at its limit. Near questions stay unanswered: a missing value, a
// body pushed or moving up the slope, a stated coefficient against "no
// friction".

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

double deg(double d) { return d * std::numbers::pi / 180.0; }

TEST(AskEverydayMechanics, SlopesWithoutFrictionAndAtTheLimitOfSliding) {
  expect_answered({
      {"A sledge of mass 12 kg rests on a snowy hill inclined at 20° to the horizontal. "
       "Calculate the component of its weight acting down the slope.",
       "incline_parallel_force", 12.0 * g0 * std::sin(deg(20))},
      {"A crate of 30 kg sits on a ramp at 25° to the horizontal. Find the component of its "
       "weight acting down the ramp.",
       "incline_parallel_force", 30.0 * g0 * std::sin(deg(25))},
      {"A 4 kg box rests on an incline of 40 degrees. What is the component of the weight "
       "acting along the incline?",
       "incline_parallel_force", 4.0 * g0 * std::sin(deg(40))},
      {"A 3 kg block slides down a 25° incline without friction. What is its acceleration?",
       "incline_acceleration", g0 * std::sin(deg(25))},
      {"A puck slides down a ramp tilted at 15° with negligible friction. Find its acceleration.",
       "incline_acceleration", g0 * std::sin(deg(15))},
      {"Ignoring friction, what is the acceleration of a sled on a 35 degree slope?",
       "incline_acceleration", g0 * std::sin(deg(35))},
      {"a skier on a 32 degree slope with no friction. what's the acceleration down the slope",
       "incline_acceleration", g0 * std::sin(deg(32))},
      // no friction to stop it: a drop, not a skid
      {"What speed does a roller coaster car reach after dropping 45 m from rest, ignoring "
       "friction?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 45.0)},
      {"What minimum coefficient of static friction keeps a crate at rest on a ramp at 28°?",
       "incline_acceleration", std::tan(deg(28))},
      {"Find the least coefficient of friction needed for a block to stay on a 15° incline.",
       "incline_acceleration", std::tan(deg(15))},
      {"What's the smallest coefficient of static friction that stops a parcel sliding down a "
       "chute tilted at 22°? It is a sloping plane.",
       "incline_acceleration", std::tan(deg(22))},
      // an angle written before the thing it tilts
      {"A 20 kg child slides down a 35° slide with coefficient of kinetic friction 0.3. What is "
       "her acceleration?",
       "incline_acceleration", g0 * (std::sin(deg(35)) - 0.3 * std::cos(deg(35)))},
      {"A sledge slides down a 25 degree hill with no friction. What is its acceleration?",
       "incline_acceleration", g0 * std::sin(deg(25))},
      // a slide given by its height is still a drop in height
      {"A child slides down a frictionless slide of height 3 m from rest. What is her speed at "
       "the bottom?",
       "energy_conservation_speed", std::sqrt(2.0 * g0 * 3.0)},
      {"Dry sand has a coefficient of static friction of 0.6. What is its angle of repose?",
       "incline_acceleration", std::atan(0.6)},
      {"What is the angle of repose of a pile of gravel whose coefficient of static friction "
       "is 0.8?",
       "incline_acceleration", std::atan(0.8)},
      {"A van moving at 20 m/s skids with a coefficient of friction of 0.5. What is the "
       "minimum stopping distance?",
       "friction_stopping_distance", 400.0 / (2.0 * 0.5 * g0)},
  });
  expect_declined({
      // no angle, no coefficient
      "A 12 kg sledge rests on a slope. Calculate the component of its weight acting down the "
      "slope.",
      "What is the angle of repose of a heap of gravel?",
      // moving up the slope, or pushed: not sliding down under gravity
      "A sled slides up a 20° slope with no friction. What is its acceleration?",
      "A block is pushed up a 30° ramp with no friction. What is its acceleration?",
      // the wording and the stated coefficient disagree
      "A 2 kg block on a 30° incline with no friction has a coefficient of kinetic friction of "
      "0.2. What is its acceleration?",
      // two quantities could be meant
      "A 5 kg block slides down a 30° slope with no friction. What minimum force is needed to "
      "stop it?",
      // a bend's radius is no stopping distance (the friction needed is m v^2/r over m g)
      "A car rounds a bend of radius 50 m at 15 m/s. What coefficient of friction is needed?",
      "A car rounds a bend of radius 50 m at 15 m/s. What is the minimum coefficient of "
      "friction needed?",
      // a push may press the body into the slope
      "A 5 kg box is pushed up a 30° ramp. What is the normal force on it?",
      // "minimum" is not passed over where the formula gives no limit
      "A string 0.5 m long carries waves at 200 m/s. What is the minimum frequency it can "
      "vibrate at?",
  });
}

// The force that pushes a body up a slope with nothing said of friction is
// the weight's component along it, not the normal force.
TEST(AskEverydayMechanics, ForceToPushUpASlope) {
  expect_answered({
      {"What is the force needed to push a 10 kg box up a 30° ramp?", "incline_parallel_force",
       10.0 * g0 * 0.5},
      {"How much force must you push with to move a 25 kg trolley up a frictionless ramp at "
       "12°?",
       "incline_parallel_force", 25.0 * g0 * std::sin(deg(12))},
  });
}

// Bodies that stick told in everyday words ("the Velcro makes them stick"),
// and a block hanging on a string, which waits at rest for what hits it.
TEST(AskEverydayMechanics, BodiesThatStickAndABlockHangingAtRest) {
  expect_answered({
      {"A bullet of mass 12 g moving at 350 m/s gets embedded in a wooden block of mass 1.5 kg "
       "suspended by a string. Find the velocity acquired by the block.",
       "inelastic_collision_velocity", 0.012 * 350.0 / 1.512},
      {"Lab practical: trolley A (2 kg) rolls at 1.8 m/s into trolley B (1 kg, at rest) and "
       "the Velcro makes them stick. Speed afterwards?",
       "inelastic_collision_velocity", 2.0 * 1.8 / 3.0},
      {"A 20 g dart flying at 15 m/s hits a 180 g block hanging from a thread and they stick. "
       "How fast does the block move just after?",
       "inelastic_collision_velocity", 0.02 * 15.0 / 0.2},
      {"A 1.2 kg cart rolling at 3 m/s runs into a 0.8 kg cart at rest and they stick. What is "
       "their common speed?",
       "inelastic_collision_velocity", 1.2 * 3.0 / 2.0},
  });
  expect_declined({
      // the second body's speed is not told
      "A 3 kg trolley at 2 m/s hits a 1 kg trolley and they stick. What is their speed "
      "afterwards?",
      // the bullet passes through: its speed afterwards is missing
      "A 10 g bullet at 400 m/s hits a 2 kg block hanging from a string and passes through "
      "it. What is the block's speed?",
      // two steps: the swing after the collision, the energy lost
      "A 10 g bullet at 400 m/s embeds in a 2 kg block suspended by a string. How high does "
      "the block swing?",
      "A 10 g bullet moving at 400 m/s embeds in a 2 kg block suspended from a beam. What is "
      "the kinetic energy lost?",
  });
}

// The work of lifting a body, asked with no force stated, is the work
// against its weight; a speed turned wholly into height rises as a throw
// straight up. The work of gravity itself, the net work, a body that speeds
// up as it rises and a body's own acceleration (no value of g) are other
// quantities.
TEST(AskEverydayMechanics, LiftingWorkAndKineticEnergyTurnedIntoHeight) {
  expect_answered({
      {"Calculate the work done by a removal man in lifting a 22 kg chair onto a lorry 1.3 m "
       "above the road.",
       "gravitational_potential_energy", 22.0 * g0 * 1.3},
      {"How much work is done lifting a 25 kg box onto a shelf 1.8 m high?",
       "gravitational_potential_energy", 25.0 * g0 * 1.8},
      {"A crane hoists a 200 kg pallet 5 m. How much work does it do?",
       "gravitational_potential_energy", 200.0 * g0 * 5.0},
      {"A crane lifts a 500 kg load 10 m. Take g = 9.8 m/s^2. Find the work done.",
       "gravitational_potential_energy", 500.0 * 9.8 * 10.0},
      {"On the Moon, where the acceleration of free fall is 1.6 m/s^2, a 2 kg rock is raised "
       "3 m. How much potential energy does it gain?",
       "gravitational_potential_energy", 2.0 * 1.6 * 3.0},
      {"A 60 kg pole vaulter runs at 8.5 m/s. Assuming all her kinetic energy is transferred "
       "to gravitational potential energy, calculate the height she could rise.",
       "vertical_throw_height", 8.5 * 8.5 / (2.0 * g0)},
      {"If a skateboarder's kinetic energy at 6 m/s were all converted into potential energy, "
       "how high could he rise?",
       "vertical_throw_height", 36.0 / (2.0 * g0)},
  });
  expect_declined({
      // the body's own acceleration is no g
      "A 2 kg book is lifted 3 m with an acceleration of 1 m/s^2. How much potential energy "
      "does it gain?",
      "A crane lifts a 500 kg load 10 m with an acceleration of 1 m/s^2. How much work does the "
      "crane do?",
      // the work of gravity (negative) and the net work (zero) are other quantities
      "A 3 kg box is lifted 2 m. What is the work done by gravity?",
      "A 2 kg box is lifted 3 m at constant speed. What is the net work done on it?",
      // a further move, a missing height
      "A 3 kg box is lifted 2 m and then moved 4 m sideways. Find the work done.",
      "A 4 kg box is lifted onto a shelf. How much work is done?",
      // the potential energy turned into speed: the other way round
      "A 2 kg ball's potential energy is converted into kinetic energy as it falls. How high "
      "does it rise?",
  });
}

// The asked quantity named in everyday words: how fast a body accelerates
// (its acceleration), what a body weighs, the sideways friction that turns
// a car on a flat bend (the centripetal force), the steady or top speed a
// power holds against a resistance.
TEST(AskEverydayMechanics, QuantitiesAskedInEverydayWords) {
  expect_answered({
      {"A rocket motor gives 3 kN of thrust to a 150 kg test sled on frictionless ice. How fast "
       "does the sled accelerate?",
       "newton_second_law", 20.0},
      {"A 900 kg car on a level road is driven by a 2.7 kN force. How fast does it accelerate?",
       "newton_second_law", 3.0},
      {"A 1000 kg car is driven by a force of 3 kN against a drag of 1 kN. How fast does it "
       "speed up?",
       "driving_and_resistive_forces", 2.0},
      {"What does a 2.5 kg bag of flour weigh on Jupiter, where the gravitational field "
       "strength is 24.8 N/kg?",
       "weight", 62.0},
      {"What does a 70 kg man weigh?", "weight", 70.0 * g0},
      {"How much does a 65 kg astronaut weigh on the Moon, where g = 1.62 m/s^2?", "weight",
       65.0 * 1.62},
      {"Driving a 1350 kg estate car round a flat roundabout of radius 18 m at 32 km/h. How much "
       "sideways friction force do the tyres have to supply?",
       "centripetal_force", 1350.0 * std::pow(32.0 / 3.6, 2) / 18.0},
      {"A 1200 kg car goes round a bend of radius 50 m at 15 m/s. What sideways force acts on "
       "it?",
       "centripetal_force", 1200.0 * 225.0 / 50.0},
      {"Riding my road bike at 250 W against a total resistive force of 25 N, what steady speed "
       "do I hold?",
       "power_force_speed", 10.0},
      {"A car's engine delivers 30 kW against a drag of 1.5 kN. What is its top speed?",
       "power_force_speed", 20.0},
      {"A boat's motor gives 12 kW while the water resists with 800 N. At what constant speed "
       "does it move?",
       "power_force_speed", 15.0},
  });
  expect_declined({
      // a rocket lifting off, or standing on a world: its weight acts too
      "A 2000 kg rocket has a thrust of 30 kN at lift-off. How fast does it accelerate?",
      "A 2000 kg rocket on the Moon has a thrust of 30 kN. What is its acceleration?",
      "A 2000 kg rocket on the launch pad fires its engines with a thrust of 30 kN. What is its "
      "acceleration?",
      "A 500 kg rocket takes off with a thrust of 8 kN. How fast does it accelerate?",
      // a value missing: the force, g on Mars, the radius, the resistance
      "A car moves at 20 m/s. How fast does it accelerate?",
      "What does a 70 kg man weigh on Mars?",
      "A 1200 kg car goes round a bend at 15 m/s. What sideways force acts on it?",
      "Riding my bike at 250 W, what steady speed do I hold?",
  });
}

// Settings told in passing: a year naming an event is no value; the height
// of what a body was let go from is the distance it fell; the contact time
// of an impact; a launch whose release height is ignored lands on level
// ground. A body thrown from the height, a missing time or speed, and a
// release height that is stated stay unanswered.
TEST(AskEverydayMechanics, SettingsToldInPassing) {
  expect_answered({
      {"In the 2009 world championships a sprinter ran 100 m in 9.58 s. Calculate his average "
       "speed.",
       "average_speed", 100.0 / 9.58},
      {"At the 2012 Olympics a swimmer covered 200 m in 1 min 43 s. What was her average "
       "speed?",
       "average_speed", 200.0 / 103.0},
      // a count of turns after "the" stays a value
      {"The secondary of a transformer has the 2000 turns. The primary has 500 turns and 230 "
       "V. What is the secondary voltage?",
       "transformer_turns_ratio", 920.0},
      {"A stone is dropped from rest from a cliff and hits the water 3 s later. How high is the "
       "cliff?",
       "free_fall_distance", 0.5 * g0 * 9.0},
      {"A coin falls off a balcony and reaches the ground 1.5 s later. How high is the "
       "balcony?",
       "free_fall_distance", 0.5 * g0 * 2.25},
      {"A golf club exerts an average force of 4.5 kN on a 46 g ball, which leaves the tee at "
       "70 m/s. Calculate the contact time.",
       "average_force_momentum_change", 0.046 * 70.0 / 4500.0},
      {"A 0.2 kg ball at rest is kicked with an average force of 400 N and leaves the foot at "
       "25 m/s. What is the time of contact?",
       "average_force_momentum_change", 0.2 * 25.0 / 400.0},
      {"A shot put leaves the hand at 14 m/s at 45°. What's the range on level ground (ignore "
       "the release height)?",
       "projectile_range", 196.0 / g0},
      {"A javelin is released at 25 m/s at 40 degrees. Ignoring the height of release, how far "
       "does it travel?",
       "projectile_range", 625.0 * std::sin(deg(80)) / g0},
  });
  expect_declined({
      "In the 2009 world championships a sprinter ran 100 m. What was his average speed?",
      // thrown up from the cliff: not a fall from rest
      "A ball is thrown up from a cliff and falls to the sea 3 s later. How high is the cliff?",
      "A ball is dropped from a tower. How high is the tower?",
      // let go from something moving down: the body starts with its speed
      "A stone is dropped from a descending balloon and hits the ground 3 s later. How high is "
      "the balloon?",
      "A stone is dropped from a balloon that is moving downwards and lands 3 s later. How high "
      "is the balloon?",
      "A golf club exerts an average force of 4.5 kN on a 46 g ball. Calculate the contact time.",
      // the release height stated: not level ground
      "A shot put leaves the hand 2 m above the ground at 14 m/s at 45°. What is its range?",
  });
}

// A standing start is a start from rest, a standstill the rest reached;
// "how'd you get ..." asks as "how would you get ..." does. A missing value,
// and a speed that is an average, stay as they are.
TEST(AskEverydayMechanics, StandingStartsAndStandstills) {
  expect_answered({
      {"A sprinter goes from a standing start to 10 m/s in 2.5 s. What is her average "
       "acceleration?",
       "constant_acceleration_velocity", 4.0},
      {"Starting from standing still, a cyclist reaches 8 m/s in 4 s. What is his "
       "acceleration?",
       "constant_acceleration_velocity", 2.0},
      {"how'd you get a sprinter's average acceleration if she's at 9 m/s two and a half "
       "seconds after the gun, starting from standing still?",
       "constant_acceleration_velocity", 3.6},
      {"From a standing start a car covers 100 m in 8 s. What is its acceleration?",
       "constant_acceleration_displacement", 2.0 * 100.0 / 64.0},
      {"A car at 20 m/s brakes to a standstill in 4 s. What is its acceleration?",
       "constant_acceleration_velocity", -5.0},
      {"A train at 30 m/s slows to a standstill over 900 m. What is its acceleration?",
       "constant_acceleration_speed_distance", -0.5},
      // an average speed from a standing start is still an average speed
      {"From a standing start a runner covers 100 m at an average of 8 m/s. How long does it "
       "take?",
       "average_speed", 12.5},
  });
  expect_declined({
      "From a standing start a car reaches 30 m/s. What is its acceleration?",
      "A car brakes to a standstill in 4 s. What is its acceleration?",
  });
}

// A friction force stated beside the force that drives a body is the
// resistance it works against; friction that acts with no value stated
// leaves the net force unknown, so the pushing force alone is no net force.
TEST(AskEverydayMechanics, FrictionBesideADrivingForce) {
  expect_answered({
      {"A 2 kg box is pushed with a force of 10 N against a friction force of 4 N. What is its "
       "acceleration?",
       "driving_and_resistive_forces", 3.0},
      {"A 5 kg sledge is pulled with 30 N; the friction force is 10 N. Find the acceleration.",
       "driving_and_resistive_forces", 4.0},
      // friction said to be absent: the push is the net force
      {"A 2 kg box on a frictionless floor is pushed with a force of 10 N. What is its "
       "acceleration?",
       "newton_second_law", 5.0},
      {"Ignoring friction, a 4 kg box is pushed with a force of 10 N. What is its acceleration?",
       "newton_second_law", 2.5},
      {"A 5 kg block on a horizontal table with no friction is pulled by a 20 N force. What is "
       "its acceleration?",
       "newton_second_law", 4.0},
      {"A net force of 10 N acts on a 2 kg box against friction. What is its acceleration?",
       "newton_second_law", 5.0},
  });
  expect_declined({
      // friction acts, its size unknown
      "A 2 kg box is pushed with a force of 10 N against friction. What is its acceleration?",
      "A 3 kg trolley is pulled by a 12 N force against air resistance. What is its "
      "acceleration?",
      "A 2 kg box is pushed with a force of 10 N. Friction acts on it. What is its "
      "acceleration?",
      // a coefficient instead of a force: two steps
      "A 2 kg box is pushed with 10 N across a floor with a coefficient of friction of 0.2. What "
      "is its acceleration?",
  });
}

// A body's width across it ("a disc 80 cm across", "mass 2 kg and diameter
// 20 cm") is twice its radius: never read as the radius of I = k m r^2. A
// diameter named as the axis ("about a diameter") is no length.
TEST(AskEverydayMechanics, ADiameterIsNoRadius) {
  expect_answered({
      {"A solid sphere of mass 2 kg and radius 10 cm. What is its moment of inertia about a "
       "diameter?",
       "moment_of_inertia", 0.4 * 2.0 * 0.01},
      {"What is the moment of inertia of a solid disc of mass 3 kg and radius 40 cm?",
       "moment_of_inertia", 0.5 * 3.0 * 0.16},
  });
  expect_declined({
      "A flywheel in the form of a solid disc 80 cm across has a mass of 50 kg. What is its "
      "moment of inertia?",
      "A solid sphere of mass 2 kg and diameter 20 cm. What is its moment of inertia about a "
      "diameter?",
      "What is the moment of inertia of a thin hoop of mass 2 kg and diameter 1 m about its "
      "central axis?",
      "A uniform disc has a mass of 4 kg, with a diameter of 60 cm. Find its moment of inertia.",
  });
}

// A vehicle that rolls carries the kinetic energy of its motion (its wheels'
// turning is left out); a rolling ball or wheel keeps its share of rotation,
// which the formula lacks.
TEST(AskEverydayMechanics, ARollingVehicleHasTheKineticEnergyOfItsMotion) {
  expect_answered({
      {"A 2 kg toy car rolls at 3 m/s. How much kinetic energy does it have?", "kinetic_energy",
       9.0},
      {"A 1.5 kg trolley rolling at 4 m/s has how much kinetic energy?", "kinetic_energy", 12.0},
  });
  expect_declined({
      "A 2 kg ball rolls at 3 m/s. How much kinetic energy does it have?",
      "A solid cylinder of 4 kg rolls at 2 m/s. What is its kinetic energy?",
      "A 2 kg toy car's wheel rolls at 3 m/s. What is its kinetic energy?",
  });
}

// The thinking distance: the distance covered at a steady speed during the
// driver's reaction, before the brakes act. Not the distance to the stop,
// nor a braking motion.
TEST(AskEverydayMechanics, ThinkingDistanceBeforeBraking) {
  expect_answered({
      {"Just learned about thinking distance in physics! If I'm driving at 72 km/h and my "
       "reaction time is 0.70 s, how far do I travel before I even touch the brake?",
       "uniform_motion", 14.0},
      {"A driver at 25 m/s has a reaction time of 0.6 s. How far does the car go before the "
       "driver brakes?",
       "uniform_motion", 15.0},
  });
  expect_declined({
      // to the stop: the braking distance as well
      "A driver at 25 m/s has a reaction time of 0.6 s. How far does the car go before it "
      "stops?",
      // the braking itself
      "A car at 25 m/s brakes for 3 s. How far does it go before braking ends?",
  });
}

}  // namespace
}  // namespace torven::reader
