// A story of two bodies of which the request asks about one: the asked
// body's own values are read and the other body's left out, when the wording
// ties every value to one body (its adjective "a 2000 kg lorry", an
// apposition "Ana (30 kg)", a possessive "Leo's at 12 m/s", a clause "lamp B
// a resistance of 920 ohm"), shares it ("both jogging at 3 m/s"), or gives
// it to none (a field, the speed of sound, the mass both orbit). A value the
// wording does not tie keeps the story declined.

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

constexpr double G = 6.6743e-11;

// Each story asked about one body, then the other.
TEST(AskTwoBodies, EachBodyIsReadWithItsOwnValues) {
  const std::vector<Case> cases = {
      // adjective, and a participle after "behind it"
      {"A 1200 kg van moves at 20 m/s and a 90 kg motorcyclist rides behind it at 30 m/s. What is "
       "the kinetic energy of the van?",
       "kinetic_energy", 0.5 * 1200 * 20 * 20},
      {"A 1200 kg van moves at 20 m/s and a 90 kg motorcyclist rides behind it at 30 m/s. What is "
       "the kinetic energy of the motorcyclist?",
       "kinetic_energy", 0.5 * 90 * 30 * 30},
      // one speed shared by both
      {"A 40 kg girl and a 65 kg man are both jogging at 3 m/s. What is the momentum of the man?",
       "momentum", 195.0},
      {"A 40 kg girl and a 65 kg man are both jogging at 3 m/s. What is the momentum of the girl?",
       "momentum", 120.0},
      // apposition
      {"A bus of mass 12000 kg moves at 10 m/s, and a scooter of mass 110 kg moves at 15 m/s. What "
       "is the momentum of the scooter?",
       "momentum", 1650.0},
      {"A bus of mass 12000 kg moves at 10 m/s, and a scooter of mass 110 kg moves at 15 m/s. What "
       "is the momentum of the bus?",
       "momentum", 120000.0},
      // bodies told by a letter, around a mass both orbit
      {"Two satellites circle a planet of mass 6.0e24 kg: satellite A at an orbital radius of "
       "7.0e6 m and satellite B at 4.2e7 m. What is the orbital speed of satellite B?",
       "orbital_speed", std::sqrt(G * 6.0e24 / 4.2e7)},
      {"Two satellites circle a planet of mass 6.0e24 kg: satellite A at an orbital radius of "
       "7.0e6 m and satellite B at 4.2e7 m. What is the orbital speed of satellite A?",
       "orbital_speed", std::sqrt(G * 6.0e24 / 7.0e6)},
      {"Two lamps are on a 230 V supply: lamp A has a resistance of 460 ohm and lamp B a "
       "resistance of 920 ohm. What current flows through lamp B?",
       "ohms_law", 0.25},
      {"Two lamps are on a 230 V supply: lamp A has a resistance of 460 ohm and lamp B a "
       "resistance of 920 ohm. What current flows through lamp A?",
       "ohms_law", 0.5},
      // possessives, the noun left out after the second
      {"Two friends throw pebbles horizontally from a 45 m high bridge; Raj's pebble leaves at "
       "5 m/s and Kim's at 9 m/s. How far from the foot of the bridge does Kim's pebble land?",
       "horizontal_launch_range", 9.0 * std::sqrt(2.0 * 45.0 / g0)},
      {"Two friends throw pebbles horizontally from a 45 m high bridge; Raj's pebble leaves at "
       "5 m/s and Kim's at 9 m/s. How far from the foot of the bridge does Raj's pebble land?",
       "horizontal_launch_range", 5.0 * std::sqrt(2.0 * 45.0 / g0)},
      {"Two girls roll balls along a 30 m corridor; Amy's ball rolls at 2 m/s and Zoe's at 5 m/s. "
       "How long does Zoe's ball take to reach the end?",
       "uniform_motion", 6.0},
      {"Two girls roll balls along a 30 m corridor; Amy's ball rolls at 2 m/s and Zoe's at 5 m/s. "
       "How long does Amy's ball take to reach the end?",
       "uniform_motion", 15.0},
      // the subject of its own sentence
      {"A 2000 kg truck pulls a 500 kg caravan. The caravan accelerates at 0.8 m/s². What is the "
       "net force on the caravan?",
       "newton_second_law", 400.0},
      {"Two boats cross a harbour: a ferry at 6 m/s and a fast launch at 14 m/s. How far does the "
       "launch travel in 20 s?",
       "uniform_motion", 280.0},
      {"Two boats cross a harbour: a ferry at 6 m/s and a fast launch at 14 m/s. How far does the "
       "ferry travel in 20 s?",
       "uniform_motion", 120.0},
  };
  expect_answered(cases);
}

// Bodies of one name told apart by a word ("the front wheel", "the rear
// wheel"), a part's value given to its body ("a clock with a 0.80 m
// pendulum"), a machine's load given to the machine ("hoist A raises a
// 1200 kg container").
TEST(AskTwoBodies, BodiesOfOneNameAreToldApartByTheirWords) {
  const std::vector<Case> cases = {
      {"On the wall hangs an old clock with a 0.80 m pendulum; on the desk, a travel clock whose "
       "pendulum is 0.10 m long. What is the period of the travel clock's pendulum?",
       "pendulum_period", 2.0 * M_PI * std::sqrt(0.10 / g0)},
      {"On the wall hangs an old clock with a 0.80 m pendulum; on the desk, a travel clock whose "
       "pendulum is 0.10 m long. What is the period of the old clock's pendulum?",
       "pendulum_period", 2.0 * M_PI * std::sqrt(0.80 / g0)},
      {"At the dock, hoist A raises a 1200 kg container through 15 m in 30 s, while hoist B raises "
       "900 kg through 10 m in 12 s. What is the useful power of hoist B?",
       "lifting_power", 900.0 * g0 * 10.0 / 12.0},
      {"At the dock, hoist A raises a 1200 kg container through 15 m in 30 s, while hoist B raises "
       "900 kg through 10 m in 12 s. What is the useful power of hoist A?",
       "lifting_power", 1200.0 * g0 * 15.0 / 30.0},
      {"Both discs of a machine turn at 40 rad/s. The upper disc has a moment of inertia of "
       "0.50 kg m² and the lower disc 0.20 kg m². What is the angular momentum of the lower disc?",
       "angular_momentum", 8.0},
      {"Both discs of a machine turn at 40 rad/s. The upper disc has a moment of inertia of "
       "0.50 kg m² and the lower disc 0.20 kg m². What is the angular momentum of the upper disc?",
       "angular_momentum", 20.0},
      // a name ending in s
      {"Two coaches pass: a school coach at 15 m/s and an express at 28 m/s. The express's "
       "steel axle is 2.0 m long, and the vertical component of the Earth's magnetic field there "
       "is 4.0e-5 T. What emf is induced between the ends of the express's axle?",
       "motional_emf", 4.0e-5 * 2.0 * 28.0},
  };
  expect_answered(cases);
}

TEST(AskTwoBodies, AValueNotTiedToTheAskedBodyKeepsTheStoryDeclined) {
  expect_declined({
      // "they", "one of them": either body
      "A 900 kg car and a 70 kg cyclist travel along a road. They move at 12 m/s. What is the "
      "kinetic energy of the cyclist?",
      "A 900 kg car and a 70 kg cyclist are on a road. One of them moves at 12 m/s. What is the "
      "kinetic energy of the cyclist?",
      // a value between both
      "A 2000 kg lorry and a 1000 kg car move apart at 5 m/s. What is the momentum of the car?",
      // the only speed is the other body's
      "A 2000 kg lorry travels at 15 m/s beside a 1000 kg car. What is the momentum of the car?",
      // the acceleration is the caravan's, not the truck's
      "A 2000 kg truck pulls a 500 kg caravan. The caravan accelerates at 0.8 m/s². What is the "
      "net force on the truck?",
      // a current of neither lamp in particular
      "Two lamps are in a circuit: lamp A has a resistance of 460 ohm and lamp B a resistance of "
      "920 ohm; the current is 0.5 A. What is the voltage across lamp B?",
      // two bodies of one name: "the ball" is either
      "A small 2 kg ball rolls at 3 m/s and a large 5 kg ball rolls at 1 m/s. What is the kinetic "
      "energy of the large ball?",
      // the request asks about both
      "A 2000 kg lorry travels at 15 m/s with a 1000 kg car behind it doing 25 m/s. What is the "
      "total momentum of the lorry and the car?",
      "A 1200 kg van moves at 20 m/s and a 90 kg motorcyclist rides behind it at 30 m/s. What is "
      "the kinetic energy of the van and the motorcyclist together?",
      // bodies that meet share what follows
      "A 2000 kg lorry at 15 m/s hits a 1000 kg car at rest. What is the momentum of the car just "
      "after?",
      "A 20 g dart flying at 15 m/s hits a 180 g block hanging from a thread and they stick. What "
      "is the kinetic energy of the block just after?",
      // "the disc", "the clock" of two: either
      "The upper disc has a moment of inertia of 0.50 kg m² and the lower disc 0.20 kg m²; the "
      "disc turns at 40 rad/s. What is the angular momentum of the lower disc?",
      "On the wall hangs an old clock with a 0.80 m pendulum; on the desk, a travel clock whose "
      "pendulum is 0.10 m long. What is the period of the clock's pendulum?",
      "At the dock, hoist A raises a 1200 kg container through 15 m, while hoist B raises 900 kg "
      "through 10 m. One of them takes 30 s. What is the useful power of hoist B?",
      // values tied by their order only
      "A car and a lorry have masses of 1000 kg and 2000 kg and move at 20 m/s and 15 m/s "
      "respectively. What is the momentum of the lorry?",
      "The masses of a car and a lorry are 1000 kg and 2000 kg, and the car moves at 20 m/s while "
      "the lorry moves at 15 m/s. What is the momentum of the lorry?",
      // whose speed "follows a bus at 20 m/s" is, the wording does not say
      "A 1500 kg car follows a 3000 kg bus at 20 m/s. What is the kinetic energy of the bus?",
  });
}

}  // namespace
}  // namespace torven::reader
