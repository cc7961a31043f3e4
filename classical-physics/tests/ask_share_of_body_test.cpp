// A request about a share of a body ("each wheel of a 1200 kg car", "one of
// the four legs", "a single bulb", "its top half") asks about a part whose
// value the question does not give: the whole body's value is not the
// share's. Such questions are declined. A share with a value of its own, and
// the whole body asked about, still read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskShareOfBody, AShareOfTheBodyWithNoValueOfItsOwnIsDeclined) {
  expect_declined({
      "A 1200 kg car accelerates at 2 m/s². What force does each wheel give?",
      "A 1200 kg car accelerates at 2 m/s². What force does one wheel give?",
      "A 1200 kg car accelerates at 2 m/s² with two driven wheels. What force does each driven wheel give?",
      "What is the weight carried by one leg of a 40 kg four-legged table?",
      "What weight does one of the four legs of a 40 kg table carry?",
      "What weight does one wheel of a 1200 kg car carry?",
      "A 1200 kg car moves at 20 m/s. What is the momentum of each wheel?",
      "A 4 Ω heater carries 6 A. What power does each of its three elements give?",
      "A 60 W string of lights has 10 bulbs and is on for 10 s. How much energy does a single bulb use?",
      "A 2000 W heater with two equal elements runs for 10 s. How much energy does one element give?",
      "A 10 kg crate is lifted 2 m by two people equally. How much work does each person do?",
      "A 1000 kg lift rises 10 m using two cables. How much work does each cable do?",
      "Two identical springs side by side hold a 2 kg mass still. What force does each spring exert?",
      "A 3 m rope of mass 2 kg hangs. What is the weight of the bottom metre?",
      // other wordings of the same
      "A 900 kg boat is pushed at 1.5 m/s² by two engines. What thrust does each engine give?",
      "A 30 kg bench has four feet. What force does one of its feet press down with?",
      "A 120 W chandelier holds six lamps and runs for 60 s. How much energy does each lamp use?",
  });
}

TEST(AskShareOfBody, AShareAskedPerPartOrALoadCarriedIsDeclined) {
  expect_declined({
      "A 1200 kg car travels at 20 m/s. Find the momentum per tyre.",
      "A 1200 kg car moves at 20 m/s. Find the kinetic energy per wheel.",
      "A 60 000 kg train carries 300 passengers at 30 m/s. What is the kinetic energy per passenger?",
      "A rocket of 5000 kg moves at 300 m/s. What's the momentum of its payload?",
      "A 5000 kg rocket moves at 300 m/s. Find the momentum of the astronaut.",
      "A 900 kg boat moves at 5 m/s. Find the momentum of its hull.",
      "A 1200 kg car moves at 20 m/s. Find the kinetic energy of its trailer.",
      "A 1200 kg car moves at 20 m/s. Find the momentum of its fuel.",
      "A 1500 kg car moves at 20 m/s. Find the momentum of each occupant.",
      "A 900 kg boat moves at 5 m/s. Find the momentum for each occupant.",
      "A 1200 kg car moves at 20 m/s. What is each passenger's kinetic energy?",
      // a value said of them all together is no share's
      "Two identical bulbs in parallel draw 2 A total from 12 V. Find the power of each bulb.",
      "Two identical heaters draw 10 A together from 230 V. Find the power of one heater.",
      "Three identical lamps take 1.5 A altogether from a 12 V supply. What power does each lamp use?",
  });
}

TEST(AskShareOfBody, TheWholeBodyOrAShareWithItsOwnValueStillReads) {
  expect_answered({
      {"A 1200 kg car accelerates at 2 m/s². What net force acts on it?", "newton_second_law", 2400.0},
      {"What is the weight of a 40 kg table?", "weight", 40 * g0},
      {"Each spring on a garden trampoline has a constant of 3.5 kN/m. Find the energy stored in one spring "
       "stretched by 12 cm.",
       "elastic_potential_energy", 0.5 * 3500 * 0.12 * 0.12},
      {"A car has four 15 kg wheels. What is the weight of one wheel?", "weight", 15 * g0},
      {"Ten 0.2 kg apples are in a bag. What is the weight of each apple?", "weight", 0.2 * g0},
      {"The 4 apples each have a mass of 0.2 kg. What is the weight of one apple?", "weight", 0.2 * g0},
  });
}

TEST(AskShareOfBody, OneOfACountedSetIsNoShareOfTheSetsValue) {
  // Any noun the question counts ("10 apples") names a set; a value not said
  // of each is the set's.
  expect_declined({
      "A bag of 10 apples has a mass of 2 kg. What is the weight of each apple?",
      "A crate holds 12 bottles and has a mass of 15 kg. What is the weight of each bottle?",
      "Five identical marbles have a mass of 100 g. What is the weight of one marble?",
      // sets counted as a dozen or a pair, or one asked of them without a noun
      "A dozen eggs weigh 7.2 N. What is the mass of one egg?",
      "A pair of shoes weighs 9.81 N. What is the mass of one shoe?",
      "Four identical aluminium blocks have a total mass of 2 kg. How much heat raises the temperature of one block by 10 K? c = 900 J/(kg K)",
      "Three identical steel balls together have a volume of 300 cm^3. What buoyant force does water exert on one of them when fully submerged?",
      "A box of 24 eggs has a mass of 1.5 kg. Each egg has a volume of 55 cm^3. What is the density of an egg?",
  });
}

TEST(AskShareOfBody, APartOrPassengerWithNoValueOfItsOwnIsDeclined) {
  expect_declined({
      "A 1200 kg car moves at 20 m/s. What is the driver's momentum?",
      "A 1200 kg car moves at 20 m/s. What is the momentum of the car's engine?",
      "What is the weight of the driver of a 1200 kg car?",
      "A 2 kg ball moves at 3 m/s. What is the kinetic energy of its core?",
      "A 5 kg box is lifted 2 m. What is the gain in potential energy of its lid?",
      "A 1000 kg train moves at 20 m/s. What is the momentum of the locomotive?",
      "A 4 Ω heater carries 2 A. What power does its fan use?",
      "A 1200 kg car moves at 20 m/s. What is the momentum of the dog inside it?",
      // other wordings of the same
      "A 15000 kg bus travels at 12 m/s. Find the kinetic energy of one passenger.",
      "What is the weight of the luggage in a 2000 kg van?",
      "A 900 kg boat moves at 5 m/s. Calculate the momentum of its pilot.",
  });
}

TEST(AskShareOfBody, TheBodyItselfOrAPartWithItsOwnValueStillReads) {
  expect_answered({
      {"A 1200 kg car moves at 20 m/s. What is the car's momentum?", "momentum", 24000.0},
      {"A 1200 kg car moves at 20 m/s. What is its kinetic energy?", "kinetic_energy", 0.5 * 1200 * 400},
      {"A 1200 kg car accelerates at 2 m/s². What force does the engine give?", "newton_second_law", 2400.0},
      {"Determine the power of a motor that does 36 kJ of work in 1 min.", "average_power", 600.0},
  });
}

}  // namespace
}  // namespace torven::reader
