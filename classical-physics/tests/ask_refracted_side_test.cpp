// "At what angle does it travel inside the block?": of the angles at the two
// sides of a boundary, the request names the medium the ray goes into by a
// word written with that medium's stated index. Only the refracted angle is
// chosen so; an angle asked in the medium the ray comes from is the stated
// one, and such a question is declined.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

const double deg = std::numbers::pi / 180.0;

TEST(AskRefractedSide, AngleInTheMediumEntered) {
  expect_answered({
      {"A laser beam in air hits a perspex block (n = 1.49) at 35° to the normal. At what angle "
       "to the normal does it travel inside the block?",
       "snell_law", std::asin(std::sin(35.0 * deg) / 1.49)},
      {"A torch beam in air strikes a pond (n = 1.33) at 50° to the normal. At what angle to the "
       "normal does the beam travel in the pond?",
       "snell_law", std::asin(std::sin(50.0 * deg) / 1.33)},
      {"A ray in glass (n = 1.5) hits the boundary with water (n = 1.33) at 30° to the normal. At "
       "what angle does it travel in the water?",
       "snell_law", std::asin(1.5 * std::sin(30.0 * deg) / 1.33)},
  }, 1e-6);
  expect_declined({
      // The side the ray comes from: its angle is the stated one.
      "A ray in glass (n = 1.5) hits the boundary with water (n = 1.33) at 30° to the normal. "
      "What is the angle in the glass?",
      "A ray in water (n = 1.33) meets the surface at 30° to the normal and passes into air. "
      "What is the angle in the water?",
      // The stated angle is the one inside.
      "Light enters a glass block (n = 1.5); inside the block it travels at 20° to the normal. "
      "What angle does the light make with the normal in the block?",
      // No index of the block.
      "A beam in air hits a block at 40° to the normal. What is the angle inside the block?",
  });
}

}  // namespace
}  // namespace torven::reader
