// Values written with fractions, as people type them: "½ kg", "2½ min",
// "1/2 kg", "1/250 s". Thirds and sixtieths, whose decimals are not exact,
// are not read.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

// Each expected value follows from the fraction's exact decimal: ½ kg at 4 m/s gives ½·0.5·16 = 4
// J, 2½ kg gives 20 J, and 1½ minutes is 90 s, so 100 m takes 100/90 m/s.
TEST(AskFractions, HalvesAndQuartersReadAsTheirValues) {
  ask_cases::expect_answered({
      {"A \u00BD kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 4.0},
      {"A ball of mass 1/2 kg moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 4.0},
      {"A 2\u00BD kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 20.0},
      {"A car travels 100 m in 1\u00BD minutes. What is its average speed?", "average_speed",
       100.0 / 90.0},
      {"A 3/4 kg ball moves at 4 m/s. What is its kinetic energy?", "kinetic_energy", 6.0},
  }, 1e-9);
  // Thirds and sixtieths have decimals that do not end, and these are declined; 50/50 is declined
  // too.
  ask_cases::expect_declined({
      "A 2/3 kg ball moves at 4 m/s. What is its kinetic energy?",
      "A car moves at 20 m/s for 1/60 s. How far does it go?",
      "A car moves at 20 m/s for 1/3 s. How far does it go?",
      "A car moves at 20 m/s for 50/50 s. How far does it go?",
  });
}

// A shutter time gives distance as speed times that fraction: 20 m/s for 1/250 s is 0.08 m, and
// for 1/1000 s it is 0.02 m.
TEST(AskFractions, ShutterTimesReadAsTheirValues) {
  // 3/4 h is 2700 s, and 2700 s at 2000 W gives 5.4e6 J, so the hours are turned into seconds.
  ask_cases::expect_answered({
      {"A car moves at 20 m/s for 1/250 s. How far does it go?", "uniform_motion", 0.08},
      {"A camera shutter opens for 1/1000 s while a car moves at 20 m/s. How far does the car "
       "move?",
       "uniform_motion", 0.02},
      {"A camera shutter opens for 1/2 s while a car moves at 20 m/s. How far does the car move?",
       "uniform_motion", 10.0},
      {"A heater runs for 3/4 h at 2 kW. How much energy does it use?", "average_power", 5.4e6},
  }, 1e-9);
}

}  // namespace
}  // namespace torven::reader
