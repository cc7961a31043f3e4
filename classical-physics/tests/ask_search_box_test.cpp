// Questions typed as into a search box, with no request word: the setting and
// its values first, the asked quantity after the last comma ("frictionless
// ramp at 20 deg, accel of a cart sliding down it?"). A last part that holds a
// value, or names no quantity, asks nothing that can be read.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

double sin_deg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

TEST(AskSearchBox, QuantityAfterTheLastComma) {
  expect_answered({
      {"frictionless ramp at 20 deg, accel of a cart sliding down it?", "incline_acceleration",
       g0 * sin_deg(20.0)},
      {"smooth 30 degree incline, acceleration of a block sliding down?", "incline_acceleration",
       g0 * sin_deg(30.0)},
      {"2 kg ball at 3 m/s, kinetic energy?", "kinetic_energy", 9.0},
      {"car 1200 kg at 20 m/s, momentum?", "momentum", 24000.0},
  });
  expect_declined({
      // the friction is not told
      "ramp at 20 deg, accel of a cart sliding down it?",
      // the last part holds a value: which part asks is not clear
      "wire carrying 5 A, field 10 cm away?",
      // the last part names no quantity
      "2 kg ball at 3 m/s, on a table?",
  });
}

}  // namespace
}  // namespace torven::reader
