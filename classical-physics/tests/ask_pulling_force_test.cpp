// The force a motor, a horse or a locomotive exerts to keep a load moving
// is named as it pulls or pushes: "the pulling force", "the tractive
// force". At a steady speed it is the driving force of P = F v.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskPullingForce, APullingOrTractiveForceIsTheDrivingForce) {
  const std::vector<Case> cases = {
      {"a motor puts out 800 W while pulling a cart along at a constant 4.0 m/s. pulling force?",
       "power_force_speed", 200.0},
      {"A horse does work at 750 W pulling a plough at a steady 1.5 m/s. What pulling force does "
       "it exert?",
       "power_force_speed", 500.0},
      {"A locomotive delivers 2.0 MW at a steady 25 m/s. What is the tractive force?",
       "power_force_speed", 80000.0},
      {"A car engine gives a pushing force of 3000 N at 20 m/s. What power does it develop?",
       "power_force_speed", 60000.0},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no power
      "A tractor pulls a trailer at a steady 5 m/s. What pulling force does it exert?",
      // the force that accelerates a body is the net force, not P = F v
      "What pulling force accelerates a 10 kg sled at 2 m/s² on frictionless ice?",
  });
}

}  // namespace
}  // namespace torven::reader
