// "What torque does a 50 N force give ...?": the verb after the subject of
// a question ("give", "find") is that question's verb, not a new request,
// also when the subject holds its value.

#include <gtest/gtest.h>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using ask_cases::expect_answered;
using ask_cases::expect_declined;

TEST(AskRequestSubject, ValueInsideTheSubject) {
  expect_answered({
      {"What torque does a 40 N force give when applied at right angles to the end of a 0.25 m "
       "spanner?",
       "torque", 10.0},
      {"What impulse does a 20 N force give over 0.5 s?", "impulse", 10.0},
      {"What acceleration does a 6 N force give a 2 kg trolley?", "newton_second_law", 3.0},
  }, 1e-9);
  expect_declined({
      // A value missing.
      "What acceleration does a 6 N force give a trolley?",
      // "Give" as the request itself, asking for nothing named.
      "A 6 N force acts on a 2 kg trolley. Give the answer.",
  });
}

}  // namespace
}  // namespace torven::reader
