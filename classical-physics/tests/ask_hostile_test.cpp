// The compiled-in model against texts no one means as a question, and
// against damaged versions of its own documented questions: every one gives
// an outcome object, nothing crashes or hangs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_pack.hpp"

namespace torven::reader {
namespace {

std::string repeat(std::string_view piece, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

void expect_outcome(std::string_view text) {
  const base::Json o = ask_model(text);
  ASSERT_TRUE(o.is_object()) << text.substr(0, 80);
  const base::Json* outcome = o.find("outcome");
  ASSERT_TRUE(outcome != nullptr && outcome->is_string()) << text.substr(0, 80);
  const base::Json* message = o.find("message");
  ASSERT_TRUE(message != nullptr && message->is_string()) << text.substr(0, 80);
}

TEST(AskHostile, OddTexts) {
  const std::vector<std::string> texts = {
      repeat("energy ", 285) + "?",
      repeat("3 kg, ", 66) + "What is its kinetic energy?",
      repeat("1, ", 199) + "?",
      repeat("[", 1999),
      repeat("[", 900) + "1" + repeat("]", 900),
      repeat("(", 999) + repeat(")", 999),
      repeat("?!.,;:%'", 250),
      "\xff\xfe\xc3 kg \xe2\x82 m/s. What is its kinetic energy?\xc0\xaf",
      "1e999 kg at nan m/s. What is its kinetic energy?",
      "A 0 kg object moves at -4 m/s. What is its kinetic energy?",
      "r1 = 6, r2 = 1e400 ohm. What are the series and parallel equivalents?",
      "u = 4 m/s, u = 5 m/s, a = 2 m/s^2, t = -5 s. What is the final velocity?",
      repeat("not ", 399),
  };
  for (const std::string& text : texts) expect_outcome(text);
}

TEST(AskHostile, DamagedDocumentedQuestions) {
  for (const base::Json& item : model::bundled_pack().forms) {
    const base::Json* q = item.find("q");
    if (q == nullptr || !q->is_string()) continue;
    const std::string& text = q->as_string();
    // Cut short, doubled, and with every number replaced by a word.
    expect_outcome(text.substr(0, text.size() / 2));
    expect_outcome(text + " " + text);
    std::string words = text;
    for (char& c : words)
      if (c >= '0' && c <= '9') c = 'x';
    expect_outcome(words);
  }
}

}  // namespace
}  // namespace torven::reader
