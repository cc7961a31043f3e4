// The unit a question asks its answer in: any unit of the asked quantity's
// kind is only how the answer is shown; a unit of another kind means the
// person asks for another quantity, and no number is given.

#include "ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

TEST(AskAnswerUnit, AUnitOfTheAskedKindIsOnlyHowTheAnswerIsShown) {
  expect_answered({
      {"A car travels 100 km in 2 hours. What is its average speed in metres per second?", "average_speed",
       100000.0 / 7200},
      {"A car travels 100 km in 2 hours. What is its average speed in km/h?", "average_speed", 100000.0 / 7200},
      {"A 3 kg object moves at 4 m/s. What is its kinetic energy in kilojoules?", "kinetic_energy", 24.0},
      {"A 3 kg object moves at 4 m/s. What is its kinetic energy in kJ?", "kinetic_energy", 24.0},
  });
}

TEST(AskAnswerUnit, AUnitOfAnotherKindIsDeclined) {
  expect_declined({
      "How much does a 5 kg object weigh in kilograms?",
      "A 3 kg object moves at 4 m/s. What is its kinetic energy in metres?",
      "A 2 kg block is pushed with a net force of 6 N. What is its acceleration in newtons?",
  });
}

}  // namespace
}  // namespace torven::reader
