// "Power" of a lens is its optical power, the reciprocal of its focal length;
// the same bare word of a machine, a lamp or a circuit is still a rate of
// doing work. A lens's focal length must never be read as a height lifted.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tests/ask_cases.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::text;
using ask_cases::value_of;

using ask_cases::g0;

TEST(AskLensPower, PowerOfALensIsItsOpticalPower) {
  const std::vector<Case> cases = {
      {"A lens has a focal length of 25 cm. What is its power?", "lens_power", 4.0},
      {"What is the power of a converging lens with a focal length of 50 cm?", "lens_power", 2.0},
      {"A magnifying glass has a focal length of 10 cm. Find its power.", "lens_power", 10.0},
      {"The lenses of a pair of spectacles have a focal length of 0.4 m. What power do they have?",
       "lens_power", 2.5},
      {"f = 20 cm for a thin lens. What is the power?", "lens_power", 5.0},
  };
  expect_answered(cases);
}

// Without a lens or a focal length, "power" keeps its mechanical and
// electrical readings; a lens question short of its focal length is not
// answered from a power formula.
TEST(AskLensPower, OtherPowerIsReadAsBefore) {
  const std::vector<Case> cases = {
      {"A motor lifts a 50 kg load through 25 cm in 2 s. What is its power?", "lifting_power",
       50.0 * g0 * 0.25 / 2.0},
      {"A motor does 18 kJ of work in 1.5 min. What is its power?", "average_power", 200.0},
  };
  expect_answered(cases);
  expect_declined({
      "What is the power of a lens?",
      "A lens is 25 cm from a lamp. What is its power?",
      // a distance to an object is not the focal length
      "An object is 25 cm from a lens. What is the power of the lens?",
      "An object is placed 25 cm in front of a lens. What is its optical power?",
      "A lens of mass 50 g is lifted 25 cm in 2 s. What is the power?",
  });
}

}  // namespace
}  // namespace torven::reader
