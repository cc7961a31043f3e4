// Scenes that break a formula's own conditions in plain words: a body the air
// brakes hard, a ball that rolls rather than slides, a pipe in air of another
// temperature, a gas near condensing or squeezed far past ideal, a pendulum
// swung out to the horizontal, two stars circling each other, a charged wire,
// the mouth of a solenoid. Each is declined; the same formulas, worded
// plainly, still answer.

#include <cmath>

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

// Coulomb constant in N m^2/C^2, used only to build the expected coulomb_law and
// point_charge_potential values below.
constexpr double k_e = 8.9875517923e9;
// Vacuum permeability in T m/A; multiplied by turns per metre and current for the solenoid_field
// expectation.
constexpr double mu0 = 1.25663706212e-6;
// Gravitational constant in N m^2/kg^2, used for the single newton_gravitation case.
constexpr double G = 6.6743e-11;

// Each scene names a light or draggy body, a very fast one, or energy added or lost on the way
// down; the free-fall, throw and energy-conservation formulas all assume none of that, so every
// question must be declined rather than answered with a drag-free number.
TEST(AskFailingConditions, BodiesTheAirBrakesAreDeclined) {
  expect_declined({
      "A raindrop falls from a cloud 1500 m above the ground. How fast is it going when it hits the ground?",
      "A hailstone falls from 3000 m. How long does it take to reach the ground?",
      "A dry leaf falls from a tree 8 m tall. How long does it take to reach the ground?",
      "A soap bubble is released 2 m above the floor. How long does it take to land?",
      "A balloon full of air is dropped from 3 m. How long does it take to land?",
      "A badminton shuttlecock is hit straight up at 50 m/s. How high does it go?",
      "A ping-pong ball is dropped from a 50 m tower. With what speed does it hit the ground?",
      "A beach ball is thrown at 12 m/s at 45 degrees. What is its range?",
      "A paper aeroplane is launched at 5 m/s horizontally from 2 m up. How far does it fly?",
      "A bullet is fired straight up at 800 m/s. How high does it go?",
      "A man steps off a platform holding an open parachute and drops 10 m. How fast does he land?",
      // energy put in or taken out on the way down
      "A cyclist pedals hard down a hill 20 m high starting from rest. What is his speed at the bottom?",
      "A car coasts from rest down a hill 20 m high against air resistance and rolling friction. How fast is it at the bottom?",
  });
}

// Counterpart to the braked-body cases: the same formulas must still answer for dense bodies, or
// when the wording sets the air aside. The expected values are the textbook forms, for example v =
// sqrt(2 g0 h) for a 20 m drop and h = v^2/(2 g0) = 400/(2 g0) for a 20 m/s throw.
TEST(AskFailingConditions, FallsAndThrowsWithoutSuchBodiesStillAnswer) {
  expect_answered({
      {"A stone is dropped from a height of 20 m. How fast is it going when it hits the ground?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 20)},
      {"A ball is thrown straight up at 20 m/s. How high does it go?", "vertical_throw_height", 400 / (2 * g0)},
      // the air set aside in words
      {"A feather is dropped from a height of 1.5 m in a vacuum chamber. What speed does it reach at the floor?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 1.5)},
      {"Ignoring air resistance, a hailstone falls from rest through a height of 500 m. What speed does it reach at "
       "the ground?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 500)},
      // a ball that rolls off an edge flies like any body
      {"A ball rolls off the edge of a table 1.25 m high at 3 m/s. How far from the foot of the table does it land?",
       "horizontal_launch_range", 3 * std::sqrt(2 * 1.25 / g0)},
      {"A cart rolls from rest down a ramp 0.8 m high. What is its speed at the bottom?", "energy_conservation_speed",
       std::sqrt(2 * g0 * 0.8)},
      {"A block slides from rest down a frictionless slope 2 m high. Speed at the bottom?", "energy_conservation_speed",
       std::sqrt(2 * g0 * 2)},
  });
}

// Rolling bodies store part of their energy as rotation, so v = sqrt(2 g h) overstates their
// speed. These are declined, while a cart or a sliding block on a ramp is answered in the previous
// test.
TEST(AskFailingConditions, RoundBodiesRollingDownAreDeclined) {
  expect_declined({
      "A marble rolls from rest down a playground slide 0.5 m high. How fast is it going at the bottom?",
      "A barrel rolls from rest down a ramp 1 m high. Treat it as a solid cylinder. Speed at the bottom?",
      "A coin rolls on its edge from rest down a slope 0.2 m high. Speed at the bottom?",
      "A car tyre (a hoop) rolls down a hill 3 m high from rest. How fast is it going at the bottom?",
      "A snooker ball rolls off the top of a 0.3 m high ramp from rest. Speed at the bottom of the ramp?",
      "A ball rolling at 2 m/s starts down a hill 1 m high. What is its speed at the bottom?",
      "A roll of sticky tape rolls from rest down a slope 0.3 m high. Treat it as a hoop. Speed at the bottom?",
      "A 2 kg ball rolls from rest down a track from a height of 5 m. What is its speed at the bottom?",
  });
}

// A stated air temperature changes the speed of sound, and no speed is given, so the frequency
// cannot come from the pipe alone.
TEST(AskFailingConditions, PipesInAirOfAStatedTemperature) {
  expect_declined({
      "An organ pipe 0.5 m long, open at both ends, is played in air at 0 °C. What is its fundamental frequency?",
      "A pipe 0.3 m long, closed at one end, is played in air at 30 °C. What is its fundamental frequency?",
      "In a sauna at 80 °C, what is the fundamental frequency of an open pipe 0.5 m long?",
  });
  // The 68.6 cm case expects 2 v / (2 x 0.686) = 500 Hz, which holds only for v = 343 m/s when no
  // speed is stated. In the second case the stated 331 m/s lets it answer despite the 0 °C: 331 /
  // (2 x 0.5) = 331 Hz.
  expect_answered({
      {"An organ pipe 68.6 cm long is open at both ends. What is the frequency of harmonic number 2?",
       "open_pipe_harmonics", 500.0},
      {"A pipe 0.5 m long, open at both ends, is played in air at 0 °C where sound travels at 331 m/s. What is its "
       "fundamental frequency?",
       "open_pipe_harmonics", 331.0},
  });
}

// The scenes push the ideal-gas model outside its range, either to very high pressure or to near
// or below condensing. The comments inside mark which kind each case is.
TEST(AskFailingConditions, GasesFarFromIdealAreDeclined) {
  expect_declined({
      // tens of megapascals
      "1 mol of nitrogen at 300 K is squeezed into a 0.1 litre container. What is its pressure?",
      "A gas at 300 K and 1 atm is compressed isothermally from 10 L to 10 mL. Final pressure?",
      // cooled past condensing
      "Nitrogen at 1 atm and 300 K is cooled at constant volume to 50 K. What is its pressure now?",
      "What is the speed of sound in nitrogen at 10 K? (gamma 1.4, molar mass 28 g/mol)",
      // vapours near condensing
      "1 mol of water vapour at 25 °C is held in a 1 L flask. What is its pressure?",
      "3 mol of ammonia at 20 °C are held in a 1 L cylinder. What is the pressure?",
  });
  // The tolerance argument of 1e-6 applies to both cases. The expected values are 2 x 8.314462618
  // x 300 / 0.05, about 99.8 kPa, and Boyle's 100 kPa x 6 / 2 = 300 kPa.
  expect_answered({
      {"2 mol of an ideal gas at 300 K occupy 0.05 m^3. What is the pressure?", "ideal_gas_law",
       2 * 8.314462618 * 300 / 0.05},
      {"A gas at 100 kPa is compressed at constant temperature from 6 L to 2 L. What is the final pressure?",
       "boyles_law", 300e3},
  }, 1e-6);
}

// The small-angle period formula fails for swings out to the horizontal. Questions asking for a
// quarter or half swing rather than a whole period are also declined, including the spring case
// that asks for the time to the top.
TEST(AskFailingConditions, PendulumsAndSpringsOutsideSmallWholeSwings) {
  expect_declined({
      "A pendulum 2.0 m long is pulled aside until its string is horizontal and then released. What is its period?",
      "A 2 m pendulum is released from a horizontal position. What is its period?",
      "A playground swing with 2.5 m ropes is pushed until the ropes are almost horizontal. What is the period of the swing?",
      "The bob of a 1 m pendulum is pulled out sideways until it is level with the point of suspension, then let go. What is the period?",
      "A 1.8 m pendulum swings up to the horizontal on each side. What is its period?",
      "A 1.2 m pendulum is released from rest with its string horizontal. How long does it take to reach the lowest point?",
      "A mass of 0.5 kg on a spring of stiffness 20 N/m is pulled down and released. How long does it take to reach the top of its motion?",
  });
  // With the angle said to be small, or a whole period asked, the formulas answer. The spring case
  // is 2π sqrt(0.5/20), about 0.993 s.
  expect_answered({
      {"A pendulum 1.2 m long swings through a small angle. What is its period?", "pendulum_period",
       2 * M_PI * std::sqrt(1.2 / g0)},
      {"A mass of 0.5 kg hangs on a spring of stiffness 20 N/m. What is its period of oscillation?",
       "mass_spring_period", 2 * M_PI * std::sqrt(0.5 / 20)},
  });
}

// Single-body orbit formulas assume one mass fixed at the centre; two equal bodies circling a
// common centre break that, so orbital speed and period are declined.
TEST(AskFailingConditions, TwoBodiesCirclingEachOtherAreDeclined) {
  expect_declined({
      "Two equal stars, each of mass 2e30 kg, orbit their common centre of mass with a separation of 1e11 m. What is the orbital speed of each star?",
      "Two asteroids of 1e15 kg each orbit each other 2 km apart. How long does one orbit take?",
      "Two stars, each of mass 1e30 kg, orbit each other 1e11 m apart. How fast does each move?",
  });
  // The force between the same two stars still reads: masses 2e30 squared give 4e60, and 1e11 m
  // squared gives 1e22, so F = G x 4e38, about 2.67e28 N. This case is checked with a tolerance
  // argument of 1e-4, not 1e-6.
  expect_answered({
      {"Two stars of mass 2e30 kg each are 1e11 m apart. What is the gravitational force between them?",
       "newton_gravitation", G * 4e60 / 1e22},
  }, 1e-4);
}

// Point-charge formulas do not fit a charge spread along a wire seen from close by. The
// infinite-solenoid formula does not fit the field at a solenoid's end.
TEST(AskFailingConditions, ChargedWiresAndSolenoidEnds) {
  expect_declined({
      "A thin straight wire 10 m long carries 2 µC spread evenly along it. What is the electric field 1 cm from the middle of the wire?",
      "A 2 m long charged wire carries 2 nC. What is the electric potential at a point 1 cm from its middle?",
      "A thin straight wire 10 m long carries 2 µC spread evenly. What is the force on a 1 nC charge 1 cm from the middle of the wire?",
      "A charged thread 1 m long carries 1 nC uniformly. What is the electric potential 1 mm from its middle?",
      "A solenoid 0.5 m long has 500 turns and carries 2 A. What is the magnetic field at one of its ends (on the axis)?",
      "A solenoid 30 cm long with 600 turns carries 0.5 A. What is the magnetic field at the mouth of the solenoid, on its axis?",
  });
  // The coulomb_law case uses (3 nC)^2 = 9e-18 and (2 cm)^2 = 4e-4, giving about 2.02e-4 N. The
  // solenoid case uses 500 turns / 0.5 m = 1000 per metre, so B = mu0 x 1000 x 2, about 2.51 mT.
  expect_answered({
      {"Two 3 nC charges are 2 cm apart. What is the force between them?", "coulomb_law", k_e * 9e-18 / 4e-4},
      {"A point charge of 2 nC is 1 cm away. What is the electric potential?", "point_charge_potential",
       k_e * 2e-9 / 0.01},
      {"A solenoid 0.5 m long has 500 turns and carries 2 A. What is the magnetic field inside it?", "solenoid_field",
       mu0 * 1000 * 2},
  }, 1e-6);
}

// Each declined scene breaks one condition of its own formula. These are a free-falling jar with
// no effective gravity, a resistance quoted for other light, a string touched at its midpoint, and
// a horizontal holding force on an incline. The heat engine has its hot and cold reservoirs the
// wrong way round.
TEST(AskFailingConditions, SinglesOutsideTheFormulasCase) {
  expect_declined({
      "A stone of volume 1e-4 m^3 is held under water in a jar that is falling freely. What is the buoyant force on it?",
      "A light-dependent resistor has a resistance of 1 kΩ in daylight. What current flows through it at 5 V in the dark?",
      "A string 0.6 m long with mass per unit length 1 g/m is under 80 N tension and touched lightly at its midpoint. What is the lowest frequency that sounds?",
      "A 5 kg block on a frictionless 30 degree incline is held still by a horizontal force. What is the normal force from the incline?",
      "A heat engine takes heat from a reservoir at 300 K and rejects it to one at 400 K. What is its Carnot efficiency?",
  });
  // Plain counterparts of the declined scenes. Carnot with 400 K hot and 300 K cold gives 1 -
  // 300/400 = 0.25. The string gives sqrt(80 / 1e-3) / (2 x 0.6), about 236 Hz, with 1 g/m read as
  // 1e-3 kg/m.
  expect_answered({
      {"A stone of volume 1e-4 m^3 is fully submerged in water. What is the buoyant force on it?", "buoyant_force",
       1000 * 1e-4 * g0},
      {"A 5 kg block rests on a frictionless 30 degree incline. What is the normal force?", "incline_normal_force",
       5 * g0 * std::cos(M_PI / 6)},
      {"A heat engine takes heat from a reservoir at 400 K and rejects it to one at 300 K. What is its Carnot efficiency?",
       "carnot_efficiency", 0.25},
      {"A string 0.6 m long with mass per unit length 1 g/m is under 80 N tension. What is its fundamental frequency?",
       "string_harmonics", std::sqrt(80 / 1e-3) / 1.2},
  }, 1e-6);
}

}  // namespace
}  // namespace torven::reader
