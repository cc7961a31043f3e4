// A pipe's two parts named by their width: the narrow part is where the
// cross-section is the smaller of the two stated areas, the wide part where
// it is the larger ("narrows from 40 cm^2 to 10 cm^2 ... the speed in the
// wide part is 1.5 m/s; speed in the narrow part?"). A speed said of one part
// is that part's; one not said of any part leaves open which is asked, and a
// value said of the part it contradicts is not read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskFlowParts, TheNarrowPartHasTheSmallerCrossSection) {
  expect_answered({
      {"Pipe narrows from area 40 cm^2 to 10 cm^2. Water speed in wide part is 1.5 m/s; speed "
       "in narrow part?",
       "continuity_equation", 6.0},
      {"A pipe widens from 10 cm^2 to 40 cm^2. The speed in the narrow part is 6 m/s. What is "
       "the speed in the wide part?",
       "continuity_equation", 1.5},
      {"A pipe narrows from 40 cm^2 to 10 cm^2. The speed in the narrow section is 6 m/s. What "
       "is the speed in the wide section?",
       "continuity_equation", 1.5},
      {"A pipe has a wide section of area 40 cm^2 and a narrow section of area 10 cm^2. Water "
       "moves at 1.5 m/s in the wide section. Find the speed in the narrow section.",
       "continuity_equation", 6.0},
      {"The narrow section of a pipe has area 0.01 m^2 and its wide section 0.05 m^2. Oil flows "
       "at 2 m/s through the wide section. How fast does it flow in the narrow section?",
       "continuity_equation", 10.0},
      {"In a pipe the wide part has a cross-section of 50 cm^2 and the narrow part 20 cm^2. If "
       "water moves at 4 m/s in the narrow part, how fast does it move in the wide part?",
       "continuity_equation", 1.6},
      {"A hose narrows from 3 cm^2 to 0.5 cm^2 at the nozzle. Water in the wide part moves at "
       "2 m/s. What is its speed at the nozzle?",
       "continuity_equation", 12.0},
      {"Water enters a pipe at 2 m/s where the cross-section is 30 cm^2 and leaves where it is "
       "10 cm^2. What is its speed when it leaves?",
       "continuity_equation", 6.0},
  }, 1e-9);
  expect_declined({
      // the sections not told apart
      "A pipe has sections of 40 cm^2 and 10 cm^2. The speed in one is 1.5 m/s. Find the speed "
      "in the other.",
      // where the stated speed is, is not said
      "A pipe has a wide section of area 40 cm^2 and a narrow section of area 10 cm^2. Water "
      "moves at 1.5 m/s. Find the speed in the narrow section.",
      // the part named wide has the smaller area
      "A pipe has a wide section of area 10 cm^2 and a narrow section of area 40 cm^2. Water "
      "moves at 1.5 m/s in the wide section. Find the speed in the narrow section.",
      // the speed asked is the one stated
      "A pipe narrows from 40 cm^2 to 10 cm^2. The speed in the narrow section is 6 m/s. What is "
      "the speed in the narrow section?",
      "Water flows through a pipe of area 40 cm^2 that narrows to 10 cm^2. The speed in the "
      "narrow section is 6 m/s. What is the speed in the narrow section?",
      // a speed missing
      "Pipe narrows from area 40 cm^2 to 10 cm^2. Speed in narrow part?",
      // diameters: the areas first, two steps
      "A pipe narrows from a diameter of 4 cm to 2 cm. Water speed in wide part is 1.5 m/s; "
      "speed in narrow part?",
  });
}

// A speed goes with the cross-section its own clause names, wherever the
// request stands; the asked speed is the other section's. "At first" puts a
// speed at the start of a change of area ("drops from A to B").
TEST(AskFlowParts, ASpeedGoesWithTheSectionOfItsOwnClause) {
  expect_answered({
      {"What is the speed of water in a section of area 1 cm^2 if it flows at 0.5 m/s in a "
       "section of area 4 cm^2?",
       "continuity_equation", 2.0},
      {"What is the speed of water in a section of area 4 cm^2 if it flows at 2 m/s in a section "
       "of area 1 cm^2?",
       "continuity_equation", 0.5},
      {"How fast does water leave a pipe of area 1 cm^2 if it flows at 0.5 m/s in the pipe of "
       "area 4 cm^2 that feeds it?",
       "continuity_equation", 2.0},
      {"What is the speed in a section of area 1 cm^2 when water flows at 0.5 m/s through a "
       "section of area 4 cm^2?",
       "continuity_equation", 2.0},
      {"What is the speed of water in a section of area 1 cm^2 if in a section of area 4 cm^2 it "
       "flows at 0.5 m/s?",
       "continuity_equation", 2.0},
      {"If water flows at 0.5 m/s in a section of area 4 cm^2, what is its speed in a section of "
       "area 1 cm^2?",
       "continuity_equation", 2.0},
      {"Water flows at 0.5 m/s in a section of area 4 cm^2. What is its speed in a section of "
       "area 1 cm^2?",
       "continuity_equation", 2.0},
      {"Find the speed of water in a pipe where the cross-sectional area drops from 0.02 m^2 to "
       "0.005 m^2, if the water moves at 1.5 m/s at first.",
       "continuity_equation", 6.0},
      {"Find the speed of air in a duct where the cross-sectional area drops from 0.5 m^2 to "
       "0.1 m^2, if the air moves at 2 m/s at first.",
       "continuity_equation", 10.0},
      {"Find the speed of water in a pipe where the cross-sectional area increases from 0.005 m^2 "
       "to 0.02 m^2, if the water moves at 6 m/s at first.",
       "continuity_equation", 1.5},
      {"At first, water moves at 1.5 m/s in a pipe whose area drops from 0.02 m^2 to 0.005 m^2. "
       "What is its speed after the drop?",
       "continuity_equation", 6.0},
      {"Find the speed of water in a pipe where the area drops from 0.02 m^2 to 0.005 m^2 if the "
       "water moves at 1.5 m/s in the narrow part.",
       "continuity_equation", 0.375},
      {"A pipe carries water at 2 m/s where its area is 10 cm^2. Further along, the area is "
       "4 cm^2. What is the speed of the water there?",
       "continuity_equation", 5.0},
      // both sections in the speed's clause: the order of the words tells
      {"Water flows at 0.5 m/s from a section of area 4 cm^2 into a section of area 1 cm^2. What "
       "is its speed there?",
       "continuity_equation", 2.0},
      {"A pipe of area 0.02 m^2 carries water at 3 m/s into a pipe of area 0.005 m^2. Speed there?",
       "continuity_equation", 12.0},
      // "at first" of a motion still reads as its start
      {"A car moves at 5 m/s at first and accelerates at 2 m/s^2 for 3 s. What is its final "
       "speed?",
       "uniform_acceleration_state", 11.0},
  }, 1e-9);
  expect_declined({
      // sections named by their place in the flow and the request naming both
      "Find the flow speed at the second section, of area 1 cm^2, if water flows at 0.5 m/s "
      "through the first section, of area 4 cm^2.",
      "Find the flow speed at the first section, of area 4 cm^2, if water flows at 2 m/s "
      "through the second section, of area 1 cm^2.",
      // the speed's clause names no section
      "What is the speed of water in a section of area 1 cm^2, given that it flows at 0.5 m/s, "
      "when the other section has an area of 4 cm^2?",
  });
}

// So too the pressure and the height of a point of a flow: they go with the
// speed of their own clause, whichever point the request names first.
TEST(AskFlowParts, APressureGoesWithThePointOfItsOwnClause) {
  expect_answered({
      {"What is the pressure where water of density 1000 kg/m^3 flows at 4 m/s in a horizontal "
       "pipe if the pressure is 180 kPa where it flows at 1.5 m/s?",
       "bernoulli_equation", 180e3 + 500.0 * (1.5 * 1.5 - 4.0 * 4.0)},
      {"What is the pressure in a horizontal pipe where water of density 1000 kg/m^3 moves at "
       "4 m/s, if it moves at 1.5 m/s where the pressure is 180 kPa?",
       "bernoulli_equation", 180e3 + 500.0 * (1.5 * 1.5 - 4.0 * 4.0)},
      {"In a horizontal pipe, water of density 1000 kg/m^3 has a pressure of 180 kPa where it "
       "flows at 1.5 m/s. What is the pressure where it flows at 4 m/s?",
       "bernoulli_equation", 180e3 + 500.0 * (1.5 * 1.5 - 4.0 * 4.0)},
      {"What is the pressure at a height of 5 m where water of density 1000 kg/m^3 flows at "
       "3 m/s if the pressure is 200 kPa at a height of 0 m where it flows at 2 m/s?",
       "bernoulli_equation", 200e3 + 500.0 * (2.0 * 2.0 - 3.0 * 3.0) - 1000.0 * 9.80665 * 5.0},
      {"Water of density 1000 kg/m^3 flows at 2 m/s at a height of 0 m where the pressure is "
       "200 kPa. What is the pressure at a height of 5 m where it flows at 3 m/s?",
       "bernoulli_equation", 200e3 + 500.0 * (2.0 * 2.0 - 3.0 * 3.0) - 1000.0 * 9.80665 * 5.0},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
