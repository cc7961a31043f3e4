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
      // a relative clause's value is its noun's; the other lamp is another body
      {"A workshop has two lamps on the 230 V mains: a small 60 W desk lamp and a large floor lamp "
       "whose bulb has a resistance of 460 ohm. What current flows through the floor lamp?",
       "ohms_law", 0.5},
      {"A workshop has two lamps on the 230 V mains: a small 60 W desk lamp and a large floor lamp "
       "whose bulb has a resistance of 460 ohm. What current flows through the desk lamp?",
       "electrical_power", 60.0 / 230.0},
      // a word before the value names the body ("the big 470 uF capacitor")
      {"A radio holds two capacitors: the big 470 µF capacitor is charged to 12 V, and a small "
       "22 nF filter capacitor sits at 50 V. How much energy is stored in the big capacitor?",
       "capacitor_energy", 0.5 * 470e-6 * 12.0 * 12.0},
      {"A radio holds two capacitors: the big 470 µF capacitor is charged to 12 V, and a small "
       "22 nF filter capacitor sits at 50 V. How much energy is stored in the filter capacitor?",
       "capacitor_energy", 0.5 * 22e-9 * 50.0 * 50.0},
      // a pan and the water it holds, each with its own mass and c
      {"Dad puts a 400 g steel pan holding 1.5 kg of water on the hob, and both warm from 15 °C to "
       "35 °C. Taking c for steel as 450 J/(kg K), how much heat did the pan itself absorb?",
       "heat_temperature_change", 0.4 * 450.0 * 20.0},
      {"Dad puts a 400 g steel pan holding 1.5 kg of water on the hob, and both warm from 15 °C to "
       "35 °C. Taking c for water as 4200 J/(kg K), how much heat did the water absorb?",
       "heat_temperature_change", 1.5 * 4200.0 * 20.0},
      // "Ball A of mass 2 kg": the letter tells the body
      {"Ball A of mass 2 kg rolls at 3 m/s; ball B of mass 1 kg rolls at 4 m/s. What is the "
       "momentum of ball B?",
       "momentum", 4.0},
      {"Cart A (1.5 kg) moves at 2 m/s; cart B (0.5 kg) moves at 6 m/s. What is the kinetic "
       "energy of cart A?",
       "kinetic_energy", 0.5 * 1.5 * 4.0},
      // a name ending in s
      {"Two coaches pass: a school coach at 15 m/s and an express at 28 m/s. The express's "
       "steel axle is 2.0 m long, and the vertical component of the Earth's magnetic field there "
       "is 4.0e-5 T. What emf is induced between the ends of the express's axle?",
       "motional_emf", 4.0e-5 * 2.0 * 28.0},
  };
  expect_answered(cases);
}

// "the shorter pipe", "the heavier trolley": of the only two values of the
// kind compared, stated of both bodies together, the one the comparison picks.
TEST(AskTwoBodies, AComparisonPicksOneOfTwoValues) {
  const std::vector<Case> cases = {
      {"Two organ pipes, both open at each end, are 0.60 m and 1.20 m long. Taking the speed of "
       "sound as 336 m/s, what is the fundamental frequency of the shorter pipe?",
       "open_pipe_harmonics", 336.0 / (2.0 * 0.60)},
      {"Two organ pipes, both open at each end, are 0.60 m and 1.20 m long. Taking the speed of "
       "sound as 336 m/s, what is the fundamental frequency of the longer pipe?",
       "open_pipe_harmonics", 336.0 / (2.0 * 1.20)},
      {"Two pendulums are 0.50 m and 2.0 m long. What is the period of the longer pendulum?",
       "pendulum_period", 2.0 * M_PI * std::sqrt(2.0 / g0)},
      {"Two pendulums are 0.50 m and 2.0 m long. What is the period of the shorter pendulum?",
       "pendulum_period", 2.0 * M_PI * std::sqrt(0.50 / g0)},
      {"Two trolleys of 2 kg and 5 kg move; the heavier trolley moves at 3 m/s. What is the "
       "kinetic energy of the heavier trolley?",
       "kinetic_energy", 0.5 * 5.0 * 9.0},
  };
  expect_answered(cases);
  expect_declined({
      // the speed is the other trolley's, or either's
      "Two trolleys of 2 kg and 5 kg move; the lighter trolley moves at 3 m/s. What is the "
      "kinetic energy of the heavier trolley?",
      "Two trolleys of 2 kg and 5 kg move; a trolley moves at 3 m/s. What is the kinetic energy "
      "of the heavier trolley?",
      // no comparison: either pendulum
      "Two pendulums of 0.50 m and 2.0 m hang side by side. What is the period of the pendulum?",
  });
}

// A body taken along by another ("carries", "tows", "pulls") shares its way:
// its speed, height or acceleration, never the force that takes it.
TEST(AskTwoBodies, ABodyTakenAlongSharesItsWay) {
  expect_answered({
      {"A 75 kg porter carries a 12 kg suitcase up a 30 m high tower. How much gravitational "
       "potential energy does the suitcase gain?",
       "gravitational_potential_energy", 12.0 * g0 * 30.0},
      {"A 75 kg porter carries a 12 kg suitcase up a 30 m high tower. How much gravitational "
       "potential energy does the porter gain?",
       "gravitational_potential_energy", 75.0 * g0 * 30.0},
      {"A 900 kg tractor pulls a 400 kg trailer with an acceleration of 0.5 m/s². What is the net "
       "force on the trailer?",
       "newton_second_law", 200.0},
      {"A 900 kg tractor tows a 400 kg trailer at 6 m/s. What is the kinetic energy of the "
       "tractor?",
       "kinetic_energy", 0.5 * 900.0 * 36.0},
  });
  expect_declined({
      // the push is on the box, not the man
      "A 70 kg man pushes a 20 kg box with a net force of 100 N. What is the acceleration of the "
      "man?",
      // the battery is lamp A's
      "Lamp A draws 2 A from a 12 V battery; lamp B draws 0.5 A. What is the resistance of lamp B?",
  });
}

// "A car and a lorry have masses of ... and move at ... respectively": each
// pair of values goes to the two bodies listed before it, in order.
TEST(AskTwoBodies, RespectivelyPairsValuesWithTheBodiesListed) {
  expect_answered({
      {"A car and a lorry have masses of 1000 kg and 2000 kg and move at 20 m/s and 15 m/s "
       "respectively. What is the momentum of the lorry?",
       "momentum", 30000.0},
      {"A car and a lorry have masses of 1000 kg and 2000 kg and move at 20 m/s and 15 m/s "
       "respectively. What is the momentum of the car?",
       "momentum", 20000.0},
      {"A cyclist and a jogger move at 8 m/s and 3 m/s respectively. How far does the jogger go in "
       "60 s?",
       "uniform_motion", 180.0},
  });
  expect_declined({
      // a value outside the pairs, of both or either
      "A car and a lorry have masses of 1000 kg and 2000 kg respectively and move at 20 m/s. What "
      "is the momentum of the lorry?",
      "A car and a lorry have masses of 1000 kg and 2000 kg respectively. They move at 20 m/s. What "
      "is the momentum of the lorry?",
      // without "respectively" the order does not tie them
      "A car and a lorry have masses of 1000 kg and 2000 kg and move at 20 m/s and 15 m/s. What is "
      "the momentum of the car?",
  });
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
      "A workshop has two lamps on the 230 V mains: a small 60 W desk lamp and a large floor lamp "
      "whose bulb has a resistance of 460 ohm. What current flows through the lamp?",
      "A radio holds two capacitors: the big 470 µF capacitor is charged to 12 V, and a small "
      "22 nF filter capacitor sits at 50 V. How much energy is stored in the capacitor?",
      // c of neither in particular
      "Dad puts a 400 g steel pan holding 1.5 kg of water on the hob, and both warm from 15 °C to "
      "35 °C. Taking c as 450 J/(kg K), how much heat did the water absorb?",
      // a body named as the place of a field is not its source
      "Charge A of 2 uC and charge B of 5 uC sit 3 cm apart. What is the electric field at charge "
      "B?",
      "Charge A of 2 uC and charge B of 5 uC sit 3 cm apart. What is the electric field at charge "
      "B due to charge A?",
      // a value stated against the other body's
      "Car A (1000 kg) moves at 20 m/s; car B (1500 kg) moves 5 m/s faster. What is the momentum "
      "of car B?",
      "A 1000 kg car moves at 20 m/s; a 1500 kg van goes 5 m/s slower than the car. What is the "
      "momentum of the van?",
      // values tied by their order only
      "The masses of a car and a lorry are 1000 kg and 2000 kg, and the car moves at 20 m/s while "
      "the lorry moves at 15 m/s. What is the momentum of the lorry?",
      // an orbiting moon's own mass is not the mass it orbits
      "Two moons orbit a planet: moon A of mass 1e20 kg at 4.0e8 m and moon B of mass 2e20 kg at "
      "6.0e8 m. What is the orbital speed of moon B?",
      "A 2e20 kg moon orbits a planet at 6.0e8 m. What is its orbital speed?",
      // whose speed "follows a bus at 20 m/s" is, the wording does not say
      "A 1500 kg car follows a 3000 kg bus at 20 m/s. What is the kinetic energy of the bus?",
      // a relative clause's speed is its subject's, wherever that noun stands
      "A 5 kg dog sits beside a 60 kg owner who walks at 1.5 m/s. What is the dog's kinetic "
      "energy?",
      "A 5 kg dog sits near an owner who walks at 1.5 m/s. What is the dog's kinetic energy?",
      "A 0.4 kg cat lies next to a boy who cycles at 4 m/s. What is the momentum of the cat?",
  });
  expect_answered({
      {"A 5 kg dog sits beside a 60 kg owner who walks at 1.5 m/s. What is the owner's kinetic "
       "energy?",
       "kinetic_energy", 0.5 * 60.0 * 1.5 * 1.5},
      {"A 70 kg man who walks at 1.5 m/s carries a 5 kg bag. What is the man's kinetic energy?",
       "kinetic_energy", 0.5 * 70.0 * 1.5 * 1.5},
  });
}

// A body given its mass in a sentence of its own, then its speed through a
// pronoun or its name: the mass written after the speed is the other body's.
TEST(AskTwoBodies, AMassToldInItsOwnSentenceGoesWithTheBodysSpeed) {
  expect_answered({
      {"A truck has a mass of 3000 kg. It moves at 10 m/s and collides with a 1000 kg car at "
       "rest; they stick together. What is their common velocity?",
       "inelastic_collision_velocity", 7.5},
      {"A railway wagon has a mass of 20000 kg. It rolls at 3 m/s into a 10000 kg wagon at rest "
       "and they couple together. What is their speed after coupling?",
       "inelastic_collision_velocity", 2.0},
      {"A boy has a mass of 50 kg. He runs at 4 m/s and jumps onto a 10 kg skateboard at rest, "
       "and they move off together. What is their speed?",
       "inelastic_collision_velocity", 50.0 * 4.0 / 60.0},
      {"You have a mass of 50 kg. You run at 4 m/s and jump onto a 10 kg skateboard at rest, and "
       "you move off together. What is your common velocity?",
       "inelastic_collision_velocity", 50.0 * 4.0 / 60.0},
      {"Ali has a mass of 60 kg. He runs at 5 m/s and jumps into a 40 kg boat at rest; they move "
       "off together. What is their speed?",
       "inelastic_collision_velocity", 3.0},
      {"A bullet has a mass of 0.01 kg. It travels at 400 m/s and embeds itself in a 2 kg block "
       "at rest. What is the common velocity of the bullet and block?",
       "inelastic_collision_velocity", 0.01 * 400.0 / 2.01},
      // named again rather than by a pronoun
      {"A truck has a mass of 3000 kg. The truck moves at 10 m/s and collides with a 1000 kg car "
       "at rest; they stick together. What is their common velocity?",
       "inelastic_collision_velocity", 7.5},
      // the pronoun's body is hit: the speed is the other's, told with it
      {"A 1000 kg car is at rest. It is hit by a 3000 kg truck moving at 10 m/s and they stick "
       "together. What is their common velocity?",
       "inelastic_collision_velocity", 7.5},
      {"A ball has a mass of 3 kg. It moves at 4 m/s and collides elastically with a stationary "
       "1 kg ball. What is the final velocity of the first ball?",
       "elastic_collision_first_velocity", 2.0},
      // the mass written with the speed still goes with it
      {"A 3000 kg truck moving at 10 m/s collides with a 1000 kg car at rest; they stick "
       "together. What is their common velocity?",
       "inelastic_collision_velocity", 7.5},
  });
  expect_declined({
      // "It" may be either cart
      "A 3 kg cart and a 1 kg cart are on a track. It moves at 4 m/s and they stick together. "
      "What is their common velocity?",
      // both masses told before "He": whose is not read
      "A boy has a mass of 50 kg. A skateboard has a mass of 10 kg. He runs at 4 m/s and jumps "
      "onto the skateboard at rest, and they move off together. What is their speed?",
  });
}

// After an elastic collision, the body the request names by a word of its
// own ("B's velocity", "the red ball") is the one answered for; the struck
// body asked for by what happened to it is declined.
TEST(AskTwoBodies, TheStruckBodyOfAnElasticCollisionNamedByItsWord) {
  expect_answered({
      {"Trolley A (3 kg) moves at 2 m/s and hits trolley B (1 kg) at rest. The collision is "
       "elastic. Find B's velocity afterwards.",
       "elastic_collision_first_velocity", 3.0},
      {"Ball A (2 kg) at 5 m/s hits ball B (3 kg) at rest elastically. What is the velocity of B "
       "afterwards?",
       "elastic_collision_first_velocity", 4.0},
      {"Puck P (0.2 kg) slides at 3 m/s into puck Q (0.1 kg) at rest; the collision is elastic. "
       "Find P's velocity.",
       "elastic_collision_first_velocity", 1.0},
      {"Ball A of mass 2 kg moving at 3 m/s collides elastically head-on with ball B of mass 1 kg "
       "at rest. What is B's velocity after the collision?",
       "elastic_collision_first_velocity", 4.0},
      {"Sphere P of mass 1 kg moving at 6 m/s collides elastically head-on with sphere Q of mass "
       "2 kg at rest. What is the velocity of P afterwards?",
       "elastic_collision_first_velocity", -2.0},
      {"A 0.17 kg cue ball at 2 m/s hits a 0.16 kg red ball at rest elastically head-on. What is "
       "the velocity of the red ball?",
       "elastic_collision_first_velocity", 2 * 0.17 * 2 / 0.33},
      {"A 0.17 kg cue ball at 2 m/s hits a 0.16 kg red ball at rest elastically head-on. What is "
       "the velocity of the cue ball?",
       "elastic_collision_first_velocity", 0.01 * 2 / 0.33},
  });
  expect_declined({
      "A 2 kg ball at 5 m/s collides elastically with a 3 kg ball at rest. What is the velocity of "
      "the struck ball?",
      "A 2 kg ball at 5 m/s collides elastically with a 3 kg ball at rest. What is the velocity of "
      "the ball that was at rest?",
      "A 2 kg ball at 5 m/s hits a stationary 3 kg ball; the collision is elastic. What is the "
      "final velocity of the target?",
      // named by words the reader does not tie to one body
      "A red ball of mass 0.3 kg moving at 4 m/s strikes a blue ball of mass 0.1 kg at rest in a "
      "head-on elastic collision. What is the velocity of the blue ball afterwards?",
      "A red ball of mass 0.2 kg moving at 5 m/s strikes a blue ball of mass 0.2 kg at rest in a "
      "head-on elastic collision. What is the velocity of the blue ball afterwards?",
      "A 1 kg glider moving at 4 m/s collides elastically head-on with a 3 kg glider at rest. What "
      "is the velocity of the heavier glider afterwards?",
      "A 2 kg ball moving at 3 m/s collides elastically head-on with a 1 kg ball at rest. What is "
      "the velocity of ball two afterwards?",
  });
  expect_answered({
      {"A 0.2 kg toy ball moving at 3 m/s hits a parked 0.25 kg toy car head-on in an elastic "
       "collision. What is the ball's velocity afterwards?",
       "elastic_collision_first_velocity", -0.05 * 3 / 0.45},
      {"A 2 kg ball at 5 m/s collides elastically with a 3 kg ball at rest. What is its velocity "
       "afterwards?",
       "elastic_collision_first_velocity", -1.0},
      // the moving body named by the words its speed or its mass is told with
      {"A 0.2 kg toy ball moving at 3 m/s hits a parked 0.2 kg toy car head-on in an elastic "
       "collision. What is the ball's velocity afterwards?",
       "elastic_collision_first_velocity", 0.0},
      {"Gary's 7 kg ball was moving at 5 m/s when it struck a 1.5 kg pin at rest, head-on. Treat "
       "the collision as perfectly elastic. What is the velocity of the ball just after the "
       "collision?",
       "elastic_collision_first_velocity", 5.5 * 5 / 8.5},
  });
}

}  // namespace
}  // namespace torven::reader
