// Questions of a setting no capability holds in one step, which share words
// or values with one that does: declined, and not shown as that capability.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tests/ask_cases.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::text;

// Checks two things for each question: the shared helper declines it, and the "capability" field
// of the model's own reading of it differs from every listed key, so a declined question that
// still names a listed capability fails.
void expect_not_read_as(const std::vector<std::string_view>& questions,
                        const std::vector<std::string_view>& capabilities) {
  expect_declined(questions);
  for (std::string_view q : questions) {
    const std::string capability = text(ask_model(q), "capability");
    // Streaming q into each failure names the question that was read as a listed capability.
    for (std::string_view key : capabilities) EXPECT_NE(capability, key) << q;
  }
}

TEST(AskOtherSetting, ARecoilOrPushOffIsNoMotionUnderConstantAcceleration) {
  // Each of these has two bodies exchanging momentum, which a single uniform-acceleration state
  // cannot describe.
  expect_not_read_as(
      {
          "A 3 kg rifle fires a 10 g bullet at 300 m/s. What is the recoil velocity of the rifle?",
          "A 2 kg cart moving at 3 m/s sticks to a 1 kg cart moving at 4 m/s in the opposite "
          "direction. What is their common velocity?",
          "Two skaters of 50 kg and 70 kg push off from each other. The 50 kg skater moves away "
          "at 2 m/s. What is the speed of the other skater?",
          "A 60 kg skater at rest throws a 2 kg ball at 10 m/s. How fast does the skater move "
          "backwards?",
      },
      {"uniform_acceleration_state"});
  // A fitting collision still answers: (2 kg × 3 m/s + 1 kg × 0) / 3 kg = 2.0 m/s.
  expect_answered({
      {"A 2 kg cart moving at 3 m/s collides with and sticks to a 1 kg cart at rest. What is "
       "their common velocity?",
       "inelastic_collision_velocity", 2.0},
  });
}

TEST(AskOtherSetting, AVibratingStringIsNoPipe) {
  // Both pipe keys are excluded, since each of these questions gives only a length and a wave
  // speed.
  expect_not_read_as(
      {
          "A string fixed at both ends is 0.8 m long and the wave speed is 240 m/s. What is the "
          "fundamental frequency of the string?",
          "A guitar string 0.65 m long carries waves at 420 m/s. What is its fundamental "
          "frequency?",
          "A 0.5 m wire fixed at both ends has waves travelling at 200 m/s on it. Find the "
          "frequency of its second harmonic.",
      },
      {"open_pipe_harmonics", "closed_pipe_harmonics"});
  // Pipes and strings both answer in their own capabilities: 340/(2×0.85) = 200 Hz for the open
  // pipe, 340/(4×0.4) = 212.5 Hz for the closed one, and √(80/0.005)/(2×0.6) ≈ 105.4 Hz for the
  // string, whose wave speed comes from its tension and mass per unit length.
  expect_answered({
      {"A pipe open at both ends is 0.85 m long. What is its fundamental frequency? The speed "
       "of sound is 340 m/s.",
       "open_pipe_harmonics", 340 / (2 * 0.85)},
      {"What is the fundamental frequency of a 40 cm pipe closed at one end? The speed of sound "
       "is 340 m/s.",
       "closed_pipe_harmonics", 340 / (4 * 0.4)},
      {"A 0.6 m string under a tension of 80 N has a mass per unit length of 0.005 kg/m. What "
       "is its fundamental frequency?",
       "string_harmonics", std::sqrt(80 / 0.005) / (2 * 0.6)},
  });
}

}  // namespace
}  // namespace torven::reader
