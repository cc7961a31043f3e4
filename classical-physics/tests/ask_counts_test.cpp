// Counts that the model states are whole or odd: a question that states an
// even harmonic of a closed pipe, or a fractional one, is not answered with a
// number; an odd one is. Values a question implies without a unit read as
// the number alone.

#include <gtest/gtest.h>

#include <string>

#include "classical-physics/tests/ask_cases.hpp"

namespace torven::reader {
namespace {

using namespace ask_cases;

TEST(AskCounts, ClosedPipeHarmonicsAreOdd) {
  expect_declined({
      "A closed pipe 30 cm long sounds its 4th harmonic. What is the frequency?",
      "A pipe closed at one end is 30 cm long. Find the frequency of the n = 2 harmonic.",
      "A 50 cm guitar string under a tension of 72 N has a linear density of 1.8 g/m. What is "
      "the frequency of harmonic number 2.5?",
  });
  const base::Json even =
      ask_model("A closed pipe 30 cm long sounds its 4th harmonic. What is the frequency?");
  EXPECT_NE(text(even, "message").find("must be an odd whole number"), std::string::npos)
      << text(even, "message");
  expect_answered({
      {"A pipe closed at one end is 30 cm long. Find the frequency of the 3rd harmonic.",
       "closed_pipe_harmonics", 857.5},
  });
}

TEST(AskCounts, ImpliedValuesWithoutUnitHaveNoUnitText) {
  const base::Json o = ask_model(
      "Light goes from air into glass (n = 1.5) at 30 degrees. What is the refraction angle?");
  const base::Json* inputs = o.find("inputs");
  ASSERT_NE(inputs, nullptr);
  const base::Json* n1 = inputs->find("n1");
  ASSERT_NE(n1, nullptr);
  ASSERT_TRUE(n1->is_string());
  EXPECT_EQ(n1->as_string(), "1.0");
}

}  // namespace
}  // namespace torven::reader
