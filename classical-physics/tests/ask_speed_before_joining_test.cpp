// Two bodies that stick: a speed said of them once joined ("they move off
// together at 3 m/s", "their common velocity is 3 m/s") is the speed they
// share afterwards, never one body's speed before they met. Asked for a
// body's speed then, the answer is that body's speed before, with that
// body's mass: a 10 g bullet that leaves a 2 kg block moving at 3 m/s was
// going at 603 m/s (not 2.985 m/s, the joined speed read as the block's).
// Where the asked body's mass or its speed can't be told, it is declined.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

constexpr std::string_view Inelastic = "inelastic_collision_velocity";

TEST(AskSpeedBeforeJoining, TheAskedBodysSpeedBeforeComesFromTheSpeedTheyShare) {
  const std::string_view bullet = "A 10 g bullet is fired into a 2 kg block at rest and they move off together at 3 m/s. ";
  const std::vector<std::string> asked = {"Find the bullet's speed.", "What was the speed of the bullet?",
                                          "How fast was the bullet moving?",
                                          "Find the bullet's speed before the impact."};
  std::vector<std::string> questions;
  for (const std::string& a : asked) questions.push_back(std::string(bullet) + a);
  std::vector<Case> cases;
  for (const std::string& q : questions) cases.push_back({q, Inelastic, 603.0});
  // The body asked about named with its mass in the request.
  const std::vector<Case> valued = {
      {"How fast was a 5 kg ball moving if it sticks to a 2 kg ball at rest and they move off "
       "together at 3 m/s?",
       Inelastic, 4.2},
      {"How fast was a 5 kg ball moving if it sticks to a 2 kg ball at rest and their common "
       "velocity is 3 m/s?",
       Inelastic, 4.2},
      {"How fast was a 5 kg ball moving if it hits a 2 kg ball at rest and they move off together "
       "at 3 m/s?",
       Inelastic, 4.2},
      {"At what speed was a 5 kg ball moving if it sticks to a 2 kg ball at rest and they move "
       "off together at 3 m/s?",
       Inelastic, 4.2},
      {"What was the speed of a 5 kg cart that sticks to a 2 kg cart at rest if they move off "
       "together at 3 m/s?",
       Inelastic, 4.2},
      {"How fast was a 5 kg cart moving before it hit and stuck to a 2 kg cart at rest, if they "
       "then move together at 3 m/s?",
       Inelastic, 4.2},
      {"How fast was a bullet of 0.01 kg moving if it embeds in a 2 kg block at rest and they "
       "move off together at 3 m/s?",
       Inelastic, 603.0},
      {"How fast was a 5 kg ball moving if it sticks to a 5 kg ball at rest and they move off "
       "together at 3 m/s?",
       Inelastic, 6.0},
      // named by its place
      {"How fast was the first cart moving if a 2 kg cart sticks to a 1 kg cart at rest and they "
       "move at 2 m/s?",
       Inelastic, 3.0},
  };
  cases.insert(cases.end(), valued.begin(), valued.end());
  expect_answered(cases);
}

TEST(AskSpeedBeforeJoining, TheSpeedBeforeStillGivesTheSpeedTheyShare) {
  expect_answered({
      {"A 2 kg trolley moving at 3 m/s collides with a stationary 1 kg trolley and they stick "
       "together. What is their common velocity?",
       Inelastic, 2.0},
      {"A 2 kg trolley moving at 3 m/s collides with a stationary 1 kg trolley and they stick "
       "together. How fast do they move?",
       Inelastic, 2.0},
  });
}

TEST(AskSpeedBeforeJoining, ABodyWhoseSpeedIsNotToldApartIsDeclined) {
  expect_declined({
      // the body asked about was the one at rest
      "A 10 g bullet is fired into a 2 kg block at rest and they move off together at 3 m/s. "
      "How fast was the block moving?",
      // the other body's speed and the shared one are not told apart here
      "How fast was a 5 kg ball moving if it sticks to a 2 kg ball moving at 1 m/s in the same "
      "direction and they move off together at 3 m/s?",
      // bodies that bounce apart share no speed
      "A 10 g bullet hits a 2 kg block at rest elastically and their common velocity is 3 m/s. "
      "Find the bullet's speed.",
  });
}

}  // namespace
}  // namespace torven::reader
