// Values written with fractions, as people type them: "½ kg", "2½ min",
// "1/2 kg". Thirds, whose decimals are not exact, are not read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskFractions, HalvesAndQuartersReadAsTheirValues) {
  ask_cases::expect_answered({
      {"A \u00BD kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 4.0},
      {"A ball of mass 1/2 kg moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 4.0},
      {"A 2\u00BD kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 20.0},
      {"A car travels 100 m in 1\u00BD minutes. What is its average speed?", "average_speed",
       100.0 / 90.0},
      {"A 3/4 kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 6.0},
  }, 1e-9);
  ask_cases::expect_declined({
      "A 2/3 kg ball moves at 4 m/s. What is its kinetic energy?",
  });
}

}  // namespace
}  // namespace torven::reader
