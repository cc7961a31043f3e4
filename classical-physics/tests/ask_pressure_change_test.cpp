// The change of a fluid's pressure over a height is rho g h: "By how much
// does the pressure increase 10 m deeper?", "the increase in pressure 4 m
// below the surface". A change of pressure that another law gives (a gas
// squeezed, a pipe that speeds the flow) is not read as one.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskPressureChange, APressureIncreaseWithDepthIsRhoGH) {
  const std::vector<Case> cases = {
      {"By how much does the pressure increase when a diver goes 10 m deeper in sea water of "
       "density 1025 kg/m3?",
       "hydrostatic_pressure", 1025.0 * g0 * 10.0},
      {"What is the increase in pressure 4.0 m below the surface of a pool of water?",
       "hydrostatic_pressure", 1000.0 * g0 * 4.0},
      {"Find the rise in pressure over a depth of 2.5 m of oil of density 800 kg/m^3.",
       "hydrostatic_pressure", 800.0 * g0 * 2.5},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no depth
      "By how much does the pressure increase when a diver goes deeper in sea water?",
      // Boyle's law gives the new pressure, not its rise
      "A gas is squeezed from 2.0 L to 1.0 L at constant temperature, starting at 100 kPa. By how "
      "much does the pressure increase?",
      // Bernoulli's drop needs the density and two steps
      "Water speeds up in a pipe from 2 m/s to 5 m/s. By how much does the pressure drop?",
  });
}

}  // namespace
}  // namespace torven::reader
