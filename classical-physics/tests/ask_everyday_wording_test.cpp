// Plain questions worded as people write them: a relative "which" after the
// noun it tells of, a possessive before "speed", a setting told after what
// is asked, a past auxiliary in "by how much did ...", a car waiting at the
// lights, a slope's height, a start told after the end, and readings that
// answer alike. Each reads as the plain wording does; the traps beside them
// (numbers inside expressions, values of each part, flows, torques, radii of
// a turn) still decline.

#include <cmath>

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

constexpr double G = 6.6743e-11;

TEST(AskEverydayWording, PlainQuestionsRead) {
  expect_answered({
      {"Calculate the kinetic energy of a ball which has a mass of 2 kg and a speed of 3 m/s.", "kinetic_energy",
       9.0},
      {"Calculate the period of a simple pendulum which has a length of 0.8 m.", "pendulum_period",
       2 * M_PI * std::sqrt(0.8 / g0)},
      {"Calculate the gravitational field strength at the surface of Mars, which has a mass of 6.42e23 kg and a "
       "radius of 3.39e6 m.",
       "gravitational_field_strength", G * 6.42e23 / (3.39e6 * 3.39e6)},
      {"A car travels 100 m in 5 s. What is the car's speed?", "uniform_motion", 20.0},
      {"A ball of mass 2 kg has 9 J of kinetic energy. What is the ball's speed?", "kinetic_energy", 3.0},
      {"A stone is dropped from a bridge and hits the water 2 s later. How high is the bridge, ignoring air "
       "resistance?",
       "free_fall_distance", 0.5 * g0 * 4},
      {"A stone is dropped from a bridge and hits the water 2 s later. How high is the bridge (ignore air "
       "resistance)?",
       "free_fall_distance", 0.5 * g0 * 4},
      {"A 2 kg block of copper (c = 385 J/kg K) absorbs 7700 J. By how much did its temperature rise?",
       "heat_temperature_change", 10.0},
      {"A car waiting at the traffic lights accelerates at 2 m/s^2 for 5 s. What is its speed?",
       "constant_acceleration_velocity", 10.0},
      {"A motor draws 12 W and delivers 9 W of mechanical power. How efficient is it?", "efficiency", 0.75},
      {"Sound travels at 347 m/s in a gas at 300 K with molar mass 0.029 kg/mol. What is the adiabatic index of "
       "the gas?",
       "speed_of_sound_gas", 347.0 * 347.0 * 0.029 / (8.314462618 * 300)},
      // read as an average speed and as a steady one, it answers alike
      {"A car moves at 20 m/s for 30 s. What distance does it cover?", "uniform_motion", 600.0},
      // a relative clause on the lens: its focal length, no object distance
      {"An object is placed 30 cm from a lens, which has a focal length of 10 cm. Where is the image?",
       "thin_lens_equation", 0.15},
      {"A magnifying glass, which has a focal length of 5 cm, is held 3 cm from a stamp. Where is the image?",
       "thin_lens_equation", -0.075},
      // the length a wire was is its original length; its increase is the extension
      {"By how much has the wire's length increased if its strain is 0.002 and it was 3 m long?", "tensile_strain",
       0.006},
      // a relative clause tells of the noun before it
      {"A car, which has a mass of 1000 kg, moves at 15 m/s. What is its momentum?", "momentum", 15000.0},
      {"A truck collides with a car that has a mass of 1000 kg and a speed of 15 m/s. What is the momentum of the "
       "car?",
       "momentum", 15000.0},
      // electrons lost by a negative body would be a contradiction; gained, they are its charge
      {"A sphere has a charge of -4 nC. How many electrons has it gained?", "charge_quantization",
       4e-9 / 1.602176634e-19},
      // a slope's or a hill's height, told as a height, is the drop
      {"A sled slides from rest down a frictionless slope 20 m high. What is its speed at the bottom?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 20)},
      {"A roller coaster starts at 3 m/s at the top of a 40 m hill. What is its speed at the bottom, ignoring "
       "friction?",
       "energy_conservation_speed", std::sqrt(9 + 2 * g0 * 40)},
      {"A pendulum of length 2 m is released from rest with the string horizontal. What is the speed of the bob "
       "at the lowest point?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 2)},
      // the state told after "after starting at" is the first one
      {"A car reaches 8 m/s after starting at 2 m/s. It takes 3 s. What is its acceleration?",
       "constant_acceleration_velocity", 2.0},
      {"A 3 kg ball ends up at 2 m/s after starting at 8 m/s. How much work was done on it?",
       "net_work_kinetic_energy", -90.0},
      {"After starting at 7 m/s, a 5 kg box finishes at 3 m/s. How much net work was done on it?",
       "net_work_kinetic_energy", -100.0},
      // a value of one lap, cycle or trip; a flow of water in each second
      {"A cyclist rides round a circular velodrome track. The track has a radius of 40 m. She takes 25 s per lap. "
       "What is her speed?",
       "circular_speed_period", 2 * M_PI * 40 / 25},
      {"A river with a cross-sectional area of 30 m^2 carries 45 m^3 of water per second. What is the average "
       "speed of the water?",
       "volume_flow_rate", 1.5},
      {"A pump lifts 600 kg of water per minute through 12 m. What is its power?", "lifting_power",
       600 * g0 * 12 / 60},
      {"A 2 kg ball moves at 3 metres per second. What is its kinetic energy?", "kinetic_energy", 9.0},
      // a body's mass, told beside a formula it does not enter
      {"A 1100 kg car goes round a roundabout of radius 20 m at a steady 10 m/s. What is its centripetal "
       "acceleration?",
       "centripetal_acceleration", 5.0},
      {"A 1200 kg car accelerates from rest at 3 m/s^2 for 5 s. What is its final speed?",
       "constant_acceleration_velocity", 15.0},
      {"A pendulum with a 2 kg bob is 1.5 m long. What is its period?", "pendulum_period",
       2 * M_PI * std::sqrt(1.5 / g0)},
      {"A 0.3 kg mass on a spring of constant 120 N/m oscillates with amplitude 5 cm. Find the total mechanical "
       "energy.",
       "shm_energy", 0.15},
      {"A 2 kg stone is dropped from rest and falls for 3 s. How far does it fall?", "free_fall_distance",
       0.5 * g0 * 9},
      {"A 0.5 kg ball is dropped from a height of 20 m. What is its speed just before it hits the ground?",
       "energy_conservation_speed", std::sqrt(2 * g0 * 20)},
      // typed in a hurry: short names, a power of ten glued to its unit
      {"car goes 20m/s for 30s, what dist?", "uniform_motion", 600.0},
      {"Find V pls: I = 2 A, R = 10 ohm", "ohms_law", 20.0},
      // pi alone before radians is the number
      {"A wheel of radius 0.5 m turns at \xCF\x80 rad per second. What is the speed of its rim?",
       "angular_linear_speed", M_PI * 0.5},
      {"A car travels at 20 m/s for 30 s. distance pls", "uniform_motion", 600.0},
      {"spring stretched 0.1m by 20N, spring const?", "hookes_law", 200.0},
      {"glass n=1.5 to air, crit angle?", "critical_angle", std::asin(1 / 1.5)},
      {"wheel radius 0.5m rim speed 10m/s, angular vel?", "angular_linear_speed", 20.0},
      {"The Earth has a mass of 5.97e24kg and a radius of 6.37e6m. What is g at its surface?",
       "gravitational_field_strength", G * 5.97e24 / (6.37e6 * 6.37e6)},
      // a listener told to be standing; a pipe's ends told without "at"
      {"A police car at 25 m/s sounds a 600 Hz siren as it drives towards a standing pedestrian. What frequency "
       "does she hear? Take the speed of sound as 340 m/s.",
       "doppler_effect", 600.0 * 340 / 315},
      {"What is the fundamental frequency of a 0.85 m pipe open both ends? Speed of sound 340 m/s.",
       "open_pipe_harmonics", 200.0},
      {"A 0.5 m pipe closed one end, speed of sound 340 m/s. Fundamental frequency?", "closed_pipe_harmonics",
       170.0},
      // a count of bodies typed in digits
      {"2 resistors of 100 ohm and 47 ohm are in series. What is the total resistance?",
       "two_resistors_series_parallel", 147.0},
      {"2 charges of 3 uC and 5 uC are 0.2 m apart. What is the force between them?", "coulomb_law",
       8.9875517923e9 * 3e-6 * 5e-6 / 0.04},
      // a motion told unbroken
      {"A rower rowed for 10 minutes without stopping, doing 90 kJ of work. What was her average power?",
       "average_power", 150.0},
      // a temperature held, told with "no change"
      {"A gas occupies 2 L at 100 kPa. It is compressed to 1 L with no change of temperature. What is its new "
       "pressure?",
       "boyles_law", 200000.0},
      // the angular deceleration of a wheel that slows, as a size
      {"A fan slows from 120 rad/s to rest in 8.0 s. What is its angular deceleration?",
       "angular_velocity_constant_acceleration", 15.0},
      // slowing from one forward speed to another never turns back: the distance is the displacement
      {"A car slows from 20 m/s to 10 m/s with a deceleration of 0.5 m/s^2. How far does it travel while "
       "slowing?",
       "constant_acceleration_speed_distance", 300.0},
  });
}

TEST(AskEverydayWording, TrapsBesideThemStillDecline) {
  expect_declined({
      // readings that agree only with a value the wording implies: "at rest" beside a kinetic energy
      "A 2 kg ball is at rest and has 100 J of kinetic energy. What is its speed?",
      // the air's drag is not set aside
      "A feather falls from rest for 3 s in still air. How far does it fall?",
      // a positive body lost electrons, a negative one gained them
      "A sphere has a charge of +4 nC. How many electrons does it gain?",
      "A sphere has a charge of -4 nC. How many electrons did it give up?",
      "A sphere has a charge of -6 nC. How many electrons has it given away?",
      // a change asked of a formula that gives a value in one state
      "By how much did the pressure of the gas change when it was compressed at constant temperature from 2 L "
      "to 1 L, starting at 100 kPa?",
      "By how much did the angular speed of a wheel increase if its angular acceleration was 2 rad/s^2 for 5 s, "
      "starting at 3 rad/s?",
      // a run along the ground drops no height
      "A car waiting at the traffic lights pulls away. What is its speed after 100 m?",
      "A sprinter starts from rest and runs 100 m. What is his final speed?",
      "A lift starts from rest and goes down 30 m. What is its speed?",
      // a length along a slope, a ramp or a hill is no height fallen
      "A box slides 8 m down a frictionless slope from rest. What is its speed at the bottom?",
      "A sled slides down a frictionless hill of length 50 m from rest. How fast does it go at the bottom?",
      "A skier slides 200 m down the piste from rest, ignoring friction. How fast is she going?",
      "A box slides from rest from the top of a 5 m frictionless ramp. What is its speed at the bottom?",
      // a number inside an expression is no value of its own
      "A 20 N force acts 0.5 m from the axis at an angle of \xCF\x80/2 rad. What is the torque?",
      "A wheel turns at pi/4 rad/s. What is the speed of a point 0.6 m from the axis?",
      "A 2 kg ball moves at \xE2\x88\x9A" "2 m/s. What is its kinetic energy?",
      "A 2 kg ball moves at sqrt 2 m/s. What is its kinetic energy?",
      "A wheel turns at 2\xCF\x80 rad/s. What is the speed of a point 0.5 m from the axis?",
      // the start told after the end
      "A train arrives at 5 m/s after leaving at 15 m/s, 10 s earlier. What is its acceleration?",
      // a radius is no distance along a turn
      "A horse on a carousel is 4 m from the centre and goes round once every 12 s. What is its velocity?",
      "The minute hand of a wall clock is 12 cm long and goes round once every hour. Find the speed of the tip "
      "of the hand.",
      // a torque is no work
      "A force of 40 N at 30 degrees to a spanner produces a torque of 10 N m. How far from the bolt is the force "
      "applied?",
      // a value of each of several parts is no total
      "A heater has three elements and uses 1 kW per element from a 230 V supply. What current does it draw?",
      "A torch has four cells giving 1.5 V per cell and draws 0.5 A. What is the bulb's resistance?",
      "A radiator has two sides of 2 m^2 on a side at 330 K with emissivity 0.9. What power does it radiate?",
      "Three aluminium blocks of 2 kg per block (c = 900 J/kg K) warm by 10 K. How much heat do they take in?",
      // an amount of water flowing each second is no one body's mass
      "A river carries 3000 kg of water per second at 2 m/s. What is the kinetic energy of the water?",
      "A hose delivers 4 kg of water every second at 12 m/s. What is the momentum of the water?",
      "A pump lifts 10 kg of water per second through 5 m. How much work does it do?",
      // a wheel that speeds up has no angular deceleration
      "A fan speeds up from 20 rad/s to 120 rad/s in 8.0 s. What is its angular deceleration?",
      // a speed told backwards: the distance travelled is not the displacement
      "A ball thrown up at 20 m/s has velocity -10 m/s later, acceleration -9.8 m/s^2. How far has it travelled?",
      // two masses beside a formula that takes none: which body is asked about is not told
      "A 2 kg ball and a 5 kg ball are dropped from rest and fall for 3 s. How far does it fall?",
      // the values of the body a relative clause tells of are no values of the one asked about
      "A truck collides with a car, which has a mass of 1000 kg and a speed of 15 m/s. What is the momentum of the "
      "truck?",
      "A cyclist overtakes a lorry, which has a mass of 8000 kg and moves at 12 m/s. What is the kinetic energy of "
      "the cyclist?",
      // one body's mass, another's radius
      "The Earth's mass is 5.97e24 kg and the Moon's radius is 1.74e6 m. What is the gravitational field strength "
      "at the Moon's surface?",
      "Venus's mass is 4.87e24 kg and Mercury's radius is 2.44e6 m. What is the escape speed from Venus?",
      // a planet's own radius is no radius of an orbit around it; no sound without air
      "A satellite orbits Mars, which has a mass of 6.42e23 kg and a radius of 3.39e6 m. What is the "
      "satellite's orbital speed?",
      "Speed of sound at 20 \xC2\xB0" "C on the surface of the Moon, which has no atmosphere?",
      // axes through a point of the rim
      "A 3 kg disc of radius 0.4 m rolls along the floor. What is its moment of inertia about its point of contact?",
      "A 0.4 kg hoop of radius 0.25 m hangs on a nail and swings about its rim. What is its moment of inertia "
      "about the nail?",
  });
}

}  // namespace
}  // namespace torven::reader
