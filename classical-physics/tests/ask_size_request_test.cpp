// Requests that ask for a quantity's size without "what is": "How strong is
// the field ...?", and the request written last, "Its momentum is what?".

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskSizeRequest, HowStrongOrLargeAsksTheQuantityNamed) {
  const std::vector<Case> cases = {
      {"How strong is the magnetic field 2 cm from a long straight wire carrying 4 A?",
       "field_of_straight_wire", 4e-5},
      {"How strong was the electric field between plates 2 cm apart with 100 V across them?",
       "uniform_field_between_plates", 5000.0},
      {"How large is the current through a 6 ohm resistor with 18 V across it?", "ohms_law", 3.0},
      {"How big is the momentum of a 2 kg ball moving at 4 m/s?", "momentum", 8.0},
  };
  expect_answered(cases, 1e-6);
  expect_declined({
      // the distance from the wire missing
      "How strong is the magnetic field near a long straight wire carrying 10 A?",
      // no quantity named
      "How big is the ball?",
      "How strong is a magnet of 2 kg?",
  });
}

TEST(AskSizeRequest, RequestWrittenLastAsksWhatOpensTheSentence) {
  const std::vector<Case> cases = {
      {"A 3 kg ball moves at 4 m/s. Its kinetic energy is what?", "kinetic_energy", 24.0},
      {"A heater draws 5 A from a 230 V supply. Its resistance is what?", "ohms_law", 46.0},
      {"Water waves pass a post every 0.5 s. Their frequency is what?", "frequency_period", 2.0},
  };
  expect_answered(cases);
  expect_declined({
      // the speed missing
      "A 3 kg ball is thrown. Its kinetic energy is what?",
      // no quantity named
      "A 3 kg ball moves at 4 m/s. The answer is what?",
  });
}

}  // namespace
}  // namespace torven::reader
