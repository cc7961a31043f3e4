// Plain questions worded as people write them: a relative "which" after the
// noun it tells of, a possessive before "speed", a setting told after what
// is asked, a past auxiliary in "by how much did ...", a car waiting at the
// lights, a slope's height, and readings that answer alike. Each reads as the
// plain wording does; the traps beside them still decline.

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
