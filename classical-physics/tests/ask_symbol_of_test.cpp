// A quantity asked as its symbol followed by what it is of ("p of a 0.060 kg
// ball served at 50 m/s?"), with the values written in words: read by the
// one formula that writes that symbol and takes those values, and declined
// when no formula, or more than one, does.

#include <gtest/gtest.h>

#include <cmath>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSymbolOf, SymbolAskedOfAStory) {
  expect_answered({
      {"p of a 0.060 kg tennis ball served at 50 m/s?", "momentum", 3.0},
      {"What is p of a 1500 kg car moving at 20 m/s?", "momentum", 30000.0},
      {"v of a 4 kg ball with 50 J of kinetic energy?", "kinetic_energy", 5.0},
  }, 1e-6);
  expect_declined({
      // A value missing.
      "p of a tennis ball served at 50 m/s?",
      // Values no formula of that symbol takes.
      "p of a 0.060 kg tennis ball served in 2 s?",
  });
}

}  // namespace
}  // namespace torven::reader
