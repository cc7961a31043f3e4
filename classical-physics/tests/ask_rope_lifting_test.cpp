// A rope, cable or crane raising a load with an acceleration pulls on it as a
// lift's floor pushes on a passenger: T = m (g + a), the acceleration taken
// upwards. With no acceleration stated, the load lowered, no mass, or the
// net force asked (m a), it is not read so.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;
using ask_cases::g0;

TEST(AskRopeLifting, ARopeRaisingALoadWithAnAccelerationPullsWithMTimesGPlusA) {
  expect_answered({
      {"Determine the tension in a rope that lifts a 40 kg crate upward with an acceleration of "
       "1.5 m/s². Take g = 9.8 m/s².",
       "apparent_weight_lift", 40 * (9.8 + 1.5)},
      {"A crane lifts a 500 kg steel beam with an acceleration of 2 m/s^2. What is the tension "
       "in the cable?",
       "apparent_weight_lift", 500 * (g0 + 2)},
      {"A 12 kg bucket is raised from a well with an upward acceleration of 0.5 m/s^2. Find the "
       "tension in the rope. (g = 9.81 m/s^2)",
       "apparent_weight_lift", 12 * (9.81 + 0.5)},
      {"A winch hoists a 250 kg pallet with an acceleration of 1.2 m/s² upwards. How large is "
       "the tension in the cable?",
       "apparent_weight_lift", 250 * (g0 + 1.2)},
      {"What force does a cable exert on a 800 kg load that it lifts with an acceleration of "
       "0.6 m/s^2?",
       "apparent_weight_lift", 800 * (g0 + 0.6)},
      // rising but slowing: the acceleration points down
      {"A crane lifts a 500 kg steel beam with an acceleration of 2 m/s^2 downwards. What is the "
       "tension in the cable?",
       "apparent_weight_lift", 500 * (g0 - 2)},
      // the net force is m a, in a lift or on a rope
      {"A crane lifts a 500 kg steel beam with an acceleration of 2 m/s^2. What is the net force "
       "on the beam?",
       "newton_second_law", 1000.0},
      {"A 70 kg man stands in a lift accelerating upwards at 2 m/s^2. What is the net force on "
       "him?",
       "newton_second_law", 140.0},
  }, 1e-9);
  expect_declined({
      // no acceleration stated: at a steady speed or not said
      "A crane lifts a 500 kg steel beam. What is the tension in the cable?",
      // lowered, not lifted
      "A rope lowers a 40 kg crate with an acceleration of 1.5 m/s^2. What is the tension in the "
      "rope?",
      // no mass
      "A crane lifts a steel beam with an acceleration of 2 m/s^2. What is the tension in the "
      "cable?",
      // another world, no g stated
      "A crane lifts a 500 kg beam with an acceleration of 2 m/s^2 on the Moon. What is the "
      "tension in the cable?",
      // two steps: the work over a time
      "A crane lifts a 500 kg steel beam with an acceleration of 2 m/s^2. How much work does it "
      "do in 3 s?",
  });
}

}  // namespace
}  // namespace torven::reader
