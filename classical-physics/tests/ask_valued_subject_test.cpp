// "What torque does a 50 N force give ...?": a request verb ("give") after
// an auxiliary and a subject that states a value is the question's own
// verb, not a second request. Read as one, it left the asked quantity
// unnamed.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::Case;
using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskValuedSubject, GiveAfterASubjectWithAValueIsTheQuestionsVerb) {
  const std::vector<Case> cases = {
      {"What torque does a 50 N force give when it's applied at right angles to the end of a "
       "0.30 m spanner?",
       "torque", 15.0},
      {"What acceleration does a 20 N force give a 4 kg box?", "newton_second_law", 5.0},
      {"How much torque does a 12 N push give at right angles to a door, 0.80 m from the hinge?",
       "torque", 12.0 * 0.80},
  };
  expect_answered(cases, 1e-9);
  expect_declined({
      // no lever arm
      "What torque does a 50 N force give?",
      // no mass
      "What acceleration does a 20 N force give the box?",
  });
}

}  // namespace
}  // namespace torven::reader
