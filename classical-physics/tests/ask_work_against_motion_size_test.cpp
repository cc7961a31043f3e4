// The work of friction or drag is negative: the force points against the
// motion. Asked for its size ("the magnitude of the work done by friction"),
// it is the force times the distance; asked as it is, a positive F d would
// be a wrong sign, so that stays unread.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskWorkAgainstMotionSize, TheSizeOfTheWorkOfAResistanceIsForceTimesDistance) {
  expect_answered({
      {"Friction force of 30 N acts on a sledge while it slides 8 m. How big is the work done by "
       "friction (magnitude)?",
       "work_done", 240.0},
      {"A 30 N friction force acts on a sledge as it slides 8 m. What is the magnitude of the "
       "work done by friction?",
       "work_done", 240.0},
      {"A crate is dragged 12 m across a floor; the kinetic friction on it is 45 N. Find the "
       "size of the work done by friction.",
       "work_done", 540.0},
      {"Air resistance of 15 N acts on a cyclist over 0.4 km. Work done by air resistance: give "
       "its magnitude.",
       "work_done", 6000.0},
      {"A drag force of 2.5 kN opposes a car over 120 m. Calculate the magnitude of the work "
       "done by the drag.",
       "work_done", 3.0e5},
  });
  expect_declined({
      // the signed work asked: negative, not F d
      "Friction force of 30 N acts on a sledge while it slides 8 m. How much work is done by "
      "friction?",
      "A 30 N friction force acts on a sledge as it slides 8 m. What work does friction do?",
      // a value missing
      "A friction force of 20 N acts on a box. What is the magnitude of the work done by "
      "friction?",
      "A sledge slides 8 m across snow. What is the magnitude of the work done by friction?",
      // two forces: the net work is a sum
      "A 5 kg box slides 8 m; friction is 30 N. What is the magnitude of the net work done on "
      "the box?",
  });
}

}  // namespace
}  // namespace torven::reader
