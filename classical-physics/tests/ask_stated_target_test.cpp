// A question that states the value of the very quantity it asks ("The
// primary coil has 5000 turns. How many turns has the primary?") answers or
// contradicts itself. Its value must never be placed on the other symbol of
// that kind (the secondary's turns, the final pressure), which would answer
// with a wrong number; nor may the other symbol be answered in the asked
// one's stead. Questions that state one symbol and ask its partner still read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskStatedTarget, ValueOfTheAskedQuantityIsNeverPlacedOnItsPartner) {
  expect_declined({
      // Turns of a named coil.
      "The primary coil has 5000 turns. The primary voltage is 230 V and the secondary voltage "
      "is 12 V. How many turns has the primary?",
      "A transformer has 5000 turns on its primary coil. It steps 230 V down to 12 V. How many "
      "turns are on the primary coil?",
      "The secondary coil has 250 turns. The primary voltage is 230 V and the secondary voltage "
      "is 12 V. How many turns are on the secondary?",
      "Its primary coil has 800 turns and the transformer steps 240 V up to 960 V. Find the "
      "number of turns on the primary.",
      "A transformer with 5000 primary turns steps 230 V down to 12 V. How many primary turns "
      "does it have?",
      // The count written after the asked symbol itself.
      "Np = 5000, Vp = 230 V, Vs = 12 V. How many turns on the primary?",
      // Pressures of two states.
      "The initial pressure of a gas is 100 kPa and its volume 2.0 L. At constant temperature it "
      "is compressed to 0.5 L. What is the initial pressure?",
      "The final pressure of a gas is 400 kPa. It was compressed at constant temperature from "
      "2.0 L to 0.5 L. What is the final pressure?",
      "Air at an initial pressure of 100 kPa fills a 2.0 L syringe. At constant temperature the "
      "plunger pushes it to 0.5 L. Find the initial pressure.",
      "The new pressure of a gas is 400 kPa after it is compressed at constant temperature from "
      "2.0 L to 0.5 L. What is the new pressure?",
      // Volumes, a state named by its verb.
      "A gas is heated at constant pressure from 300 K to 450 K; its volume starts at 2.0 L. "
      "What is its initial volume?",
      // Temperatures.
      "The final temperature of a gas is 450 K. It expands at constant pressure from 2.0 L to "
      "3.0 L. What is the final temperature?",
      // Image and object distances.
      "The image distance is 15 cm for a lens of focal length 10 cm. What is the image distance?",
      "An object 20 cm from a lens forms an image 20 cm from the lens on the other side. What is "
      "the object distance?",
      // Two charges of a symmetric law.
      "Two charges are 0.2 m apart and repel with a force of 2.7 N. The first charge is 3 µC. "
      "What is the first charge?",
      // Initial and final speeds.
      "A car's initial speed is 5 m/s. It accelerates at 2 m/s^2 for 4 s. What is its initial "
      "speed?",
      "A car's final velocity is 13 m/s after it accelerates at 2 m/s^2 for 4 s. What is the "
      "final velocity of the car?",
  });
}

TEST(AskStatedTarget, PartnerOfAStatedValueStillReads) {
  expect_answered({
      {"The primary has 5000 turns and the secondary 250. The primary voltage is 230 V. What is "
       "the secondary voltage?",
       "transformer_turns_ratio", 230.0 * 250.0 / 5000.0},
      {"The primary coil has 5000 turns. The primary voltage is 230 V and the secondary voltage "
       "is 12 V. How many turns has the secondary?",
       "transformer_turns_ratio", 5000.0 * 12.0 / 230.0},
      {"A transformer has 1200 turns on its primary coil. It steps 230 V down to 11.5 V. How "
       "many turns are on its secondary coil?",
       "transformer_turns_ratio", 60.0},
      {"Two charges are 0.2 m apart and repel with a force of 2.7 N. The first charge is 3 µC. "
       "What is the second charge?",
       "coulomb_law", 2.7 * 0.04 / (8.9875517923e9 * 3e-6)},
      {"A gas has an initial pressure of 100 kPa and volume 2.0 L. It is compressed at constant "
       "temperature to 0.5 L. What is the new pressure?",
       "boyles_law", 400e3},
      {"A gas starts at a pressure of 120 kPa in a volume of 3.0 L. It is squeezed slowly at "
       "constant temperature to 1.0 L. What is the new pressure?",
       "boyles_law", 360e3},
      {"A gas at 300 K is heated at constant pressure from 2.0 L to 3.0 L. What is its final "
       "temperature?",
       "combined_gas_law", 450.0},
      {"A gas is heated at constant pressure from 300 K to 450 K; its volume starts at 2.0 L. "
       "What is its new volume?",
       "combined_gas_law", 3.0e-3},
      {"An object 30 cm from a converging lens of focal length 10 cm. What is the image distance?",
       "thin_lens_equation", 0.15},
      {"A cyclist has an initial speed of 3 m/s and accelerates at 0.5 m/s^2 for 6 s. What is the "
       "cyclist's final speed?",
       "constant_acceleration_velocity", 6.0},
      // A lone angle of a ray meeting a surface is its angle of incidence.
      {"Light at 30 degrees to the normal enters glass of refractive index 1.5 from air. What is "
       "the angle of refraction?",
       "snell_law", std::asin(std::sin(30.0 * std::numbers::pi / 180.0) / 1.5)},
      {"A ray in air enters water (n = 1.33) and travels at 25 degrees to the normal in the "
       "water. What is the angle of incidence?",
       "snell_law", std::asin(1.33 * std::sin(25.0 * std::numbers::pi / 180.0))},
      {"Light passes from air into glass at 50 degrees to the normal. The refracted ray is at 30 "
       "degrees to the normal. Find the refractive index of the glass.",
       "snell_law", std::sin(50.0 * std::numbers::pi / 180.0) / std::sin(30.0 * std::numbers::pi / 180.0)},
  }, 1e-6);
}

// An angle of a ray told without a word of refraction is the incidence
// angle: asked for the incidence, it is never taken as the refracted ray's.
// The form keeps the refractive indices, which the question names (the
// glass's "refractive index" is the second medium's).
TEST(AskStatedTarget, LoneAngleOfARayIsNotTheRefractedOne) {
  ask_cases::expect_needs({
      {"Light at 30 degrees to the normal enters glass of refractive index 1.5 from air. What is "
       "the angle of incidence?",
       "snell_law", "n1=1.0; n2=1.5"},
  });
}

}  // namespace
}  // namespace torven::reader
