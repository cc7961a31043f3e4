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

}  // namespace
}  // namespace torven::reader
