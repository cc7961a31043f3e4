// A body named in the request by a value the question states before it ("the
// 2 kg ball"): the value says which body is asked about, it is not a third
// mass. A formula that gives the first body's result answers for the second
// body only with the bodies' roles exchanged, and then shows them so.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tests/ask_cases.hpp"
#include "engine/base/json.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_declined;
using ask_cases::text;
using ask_cases::value_of;

std::string input(const base::Json& o, std::string_view symbol) {
  const base::Json* inputs = o.find("inputs");
  return inputs == nullptr ? std::string() : text(*inputs, symbol);
}

// v1 of a head-on elastic collision.
double elastic_first(double m1, double u1, double m2, double u2) {
  return ((m1 - m2) * u1 + 2.0 * m2 * u2) / (m1 + m2);
}

struct Case {
  std::string_view question;
  std::string_view capability;
  double value;             // SI
  std::string_view m1;      // the mass the page shows as the first body's
};

TEST(AskNamedBody, TheBodyAskedAboutIsTheOneItsValueNames) {
  const std::vector<Case> cases = {
      {"A 2 kg ball moving at 3 m/s makes an elastic collision with a 1 kg ball at rest. What is "
       "the velocity of the 2 kg ball after the collision?",
       "elastic_collision_first_velocity", elastic_first(2, 3, 1, 0), "2 kg"},
      {"A 3 kg trolley travelling at 4 m/s collides elastically with a stationary 1 kg trolley. "
       "Find the velocity of the 3 kg trolley after the collision.",
       "elastic_collision_first_velocity", elastic_first(3, 4, 1, 0), "3 kg"},
      // the second body: the roles trade places and the page shows the named body first
      {"A 2 kg ball moving at 6 m/s hits a stationary 4 kg ball head-on in an elastic collision. "
       "What is the velocity of the 4 kg ball afterwards?",
       "elastic_collision_first_velocity", elastic_first(4, 0, 2, 6), "4 kg"},
      {"A stationary 4 kg ball is hit elastically by a 2 kg ball moving at 6 m/s. What is the "
       "velocity of the 4 kg ball afterwards?",
       "elastic_collision_first_velocity", elastic_first(4, 0, 2, 6), "4 kg"},
      {"A 2 kg ball moving at 3 m/s makes an elastic collision with a 1 kg ball at rest. What is "
       "the velocity of the 1 kg ball after the collision?",
       "elastic_collision_first_velocity", elastic_first(1, 0, 2, 3), "1 kg"},
      // "the second ball" of a formula that gives the first body's velocity
      {"A 2 kg ball moving at 3 m/s makes an elastic collision with a stationary 1 kg ball. What "
       "is the velocity of the second ball after the collision?",
       "elastic_collision_first_velocity", elastic_first(1, 0, 2, 3), "1 kg"},
      {"A 300 g first ball moving at 14.4 km/h catches up with a 100 g second ball moving at "
       "7.2 km/h and hits it elastically. What is the final velocity of the second ball?",
       "elastic_collision_first_velocity", elastic_first(0.1, 2, 0.3, 4), "100 g"},
      // a velocity keeps its sign: the light ball bounces back
      {"A 1 kg ball at 4 m/s hits a stationary 3 kg ball elastically. What is the velocity of the "
       "1 kg ball after the collision?",
       "elastic_collision_first_velocity", elastic_first(1, 4, 3, 0), "1 kg"},
      // one body only: the value just says which body
      {"A 2 kg ball moves at 3 m/s. What is the kinetic energy of the 2 kg ball?", "kinetic_energy",
       9.0, ""},
  };
  for (const Case& c : cases) {
    const base::Json o = ask_model(c.question);
    EXPECT_EQ(text(o, "outcome"), "SOLVED") << c.question << "\n" << text(o, "message");
    EXPECT_EQ(text(o, "capability"), c.capability) << c.question;
    EXPECT_NEAR(value_of(o), c.value, 1e-9 * (1.0 + std::fabs(c.value))) << c.question;
    if (!c.m1.empty()) {
      EXPECT_EQ(input(o, "m1"), c.m1) << c.question;
    }
  }
}

TEST(AskNamedBody, ABodyTheValuesDoNotNameIsNotAnswered) {
  expect_declined({
      // no body of 5 kg is stated
      "A 2 kg ball moving at 3 m/s makes an elastic collision with a 1 kg ball at rest. What "
      "is the velocity of the 5 kg ball after the collision?",
      // two bodies of 2 kg: the value names neither
      "A 2 kg ball moving at 3 m/s makes an elastic collision with a 2 kg ball at rest. What "
      "is the velocity of the 2 kg ball after the collision?",
      // "first" and "second" in the order written: the stationary ball is
      // written first, but the words make the moving one the formula's first
      "A stationary 4 kg ball is hit elastically by a 2 kg ball moving at 6 m/s. What is the "
      "velocity of the first ball afterwards?",
      "A stationary 4 kg ball is hit elastically by a 2 kg ball moving at 6 m/s. What is the "
      "velocity of the second ball afterwards?",
      // a speed is a size: the bounced-back ball's velocity is negative
      "A 1 kg ball at 4 m/s hits a stationary 3 kg ball elastically. What is the speed of the "
      "1 kg ball after the collision?",
      // not said to be elastic: no formula gives one body's velocity
      "A 2 kg ball moving at 3 m/s hits a 1 kg ball at rest. What is the velocity of the 2 kg "
      "ball after the collision?",
  });
}

}  // namespace
}  // namespace torven::reader
