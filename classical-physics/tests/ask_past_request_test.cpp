// A request told in the past, as a story or a lab report asks it: "How
// much potential energy did she gain?", "What speed did it reach?". The
// auxiliary "did" ends the asked quantity's name as "does" does; read as a
// word of the name, "gain" made another quantity of the potential energy.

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

TEST(AskPastRequest, DidEndsTheAskedName) {
  const std::vector<Case> cases = {
      {"A 70 kg climber was winched 12 m up a cliff. How much gravitational potential energy did "
       "he gain?",
       "gravitational_potential_energy", 70.0 * g0 * 12.0},
      {"on sunday a 55 kg runner climbed 300 m up a hill. how much GPE did she gain? g=9.8",
       "gravitational_potential_energy", 55.0 * 9.8 * 300.0},
      {"A 2 kg book was lifted 1.5 m onto a shelf. How much PE did it gain?",
       "gravitational_potential_energy", 2.0 * g0 * 1.5},
      {"A car sped up from rest to 20 m/s; its mass is 1000 kg. How much kinetic energy did it "
       "gain?",
       "net_work_kinetic_energy", 0.5 * 1000.0 * 400.0},
      {"A 60 W bulb was left on for 2 hours. How much energy did it use?", "average_power",
       60.0 * 7200.0},
      {"A car accelerated from rest at 3 m/s^2 for 5 s. What speed did it reach?",
       "constant_acceleration_velocity", 15.0},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no time
      "A car accelerated from rest at 3 m/s^2. What speed did it reach?",
      // two quantities asked
      "A stone fell from rest for 2 s. How far did it fall and what speed did it reach?",
      // no speed: what it lost is not stated
      "How much kinetic energy did the 2 kg ball lose when it stopped?",
  });
}

}  // namespace
}  // namespace torven::reader
