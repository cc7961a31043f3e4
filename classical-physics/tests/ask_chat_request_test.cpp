// Requests told inside a chat story: a worksheet, book or teacher that "asks
// for" or "wants" a quantity, and a closing question that asks for no
// quantity ("what do i get??", "any ideas?", "thanks"). The request told is
// read; a story with no request, or with two, is not answered.

#include <gtest/gtest.h>

#include <numbers>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

TEST(AskChatRequest, RequestToldInsideAStory) {
  ask_cases::expect_answered({
      {"hey so my sheet says a 0.20 H coil is hooked up to a 60 Hz supply and asks for its "
       "reactance. what do i get??",
       "inductive_reactance", 2 * std::numbers::pi * 60 * 0.20},
      {"My textbook has a 3 kg trolley pushed by a net force of 12 N and wants the acceleration. "
       "Any ideas?",
       "newton_second_law", 4.0},
      {"The homework gives a 12 V battery across a 4 ohm resistor and asks for the current. how "
       "do i do this?",
       "ohms_law", 3.0},
      {"my teacher asked for the kinetic energy of a 2 kg ball moving at 5 m/s. thanks",
       "kinetic_energy", 25.0},
      {"A 3 kg ball moves at 4 m/s. What is its kinetic energy? What do I get?", "kinetic_energy",
       24.0},
  });
  ask_cases::expect_declined({
      // a value missing
      "The question asks for the current through a 4 ohm resistor. what do i get?",
      // no quantity asked at all
      "A 0.15 H coil is on a 50 Hz supply. What do I get?",
      // two quantities asked
      "The sheet asks for the momentum and the kinetic energy of a 2 kg ball at 3 m/s. help",
  });
}

}  // namespace
}  // namespace torven::reader
