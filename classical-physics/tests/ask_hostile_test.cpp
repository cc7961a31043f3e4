// The compiled-in model against texts no one means as a question, and
// against damaged versions of its own documented questions: every one gives
// the outcome it should, never the engine-defect one; nothing crashes or hangs.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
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

// The outcome object of a text: an outcome code and a message, and never the
// engine-defect outcome, neither for the question nor for its answer.
std::string outcome_of(std::string_view text) {
  const base::Json o = ask_model(text);
  if (!o.is_object()) {
    ADD_FAILURE() << "not an object: " << text.substr(0, 80);
    return {};
  }
  const base::Json* outcome = o.find("outcome");
  const base::Json* message = o.find("message");
  if (outcome == nullptr || !outcome->is_string() || message == nullptr || !message->is_string()) {
    ADD_FAILURE() << "no outcome or message: " << text.substr(0, 80);
    return {};
  }
  EXPECT_NE(outcome->as_string(), "INTERNAL_ERROR") << text.substr(0, 80);
  EXPECT_FALSE(message->as_string().empty()) << text.substr(0, 80);
  if (const base::Json* answer = o.find("answer")) {
    const base::Json* code = answer->find("outcome");
    EXPECT_TRUE(code != nullptr && code->is_string() && code->as_string() == outcome->as_string())
        << text.substr(0, 80);
  }
  return outcome->as_string();
}

void expect_outcome(std::string_view text) {
  static const std::set<std::string> codes = {"SOLVED",       "NEEDS_INPUT", "INVALID_INPUT",
                                              "OUT_OF_SCOPE", "AMBIGUOUS",   "UNRECOGNIZED_FORMAT"};
  const std::string code = outcome_of(text);
  EXPECT_TRUE(codes.contains(code)) << code << ": " << text.substr(0, 80);
}

TEST(AskHostile, OddTexts) {
  const std::vector<std::pair<std::string, std::string>> texts = {
      {repeat("energy ", 285) + "?", "NEEDS_INPUT"},
      {repeat("3 kg, ", 66) + "What is its kinetic energy?", "OUT_OF_SCOPE"},
      {repeat("1, ", 199) + "?", "UNRECOGNIZED_FORMAT"},
      {repeat("[", 1999), "INVALID_INPUT"},
      {repeat("[", 900) + "1" + repeat("]", 900), "UNRECOGNIZED_FORMAT"},
      {repeat("(", 999) + repeat(")", 999), "INVALID_INPUT"},
      {repeat("?!.,;:%'", 250), "INVALID_INPUT"},
      {"\xff\xfe\xc3 kg \xe2\x82 m/s. What is its kinetic energy?\xc0\xaf", "NEEDS_INPUT"},
      {"1e999 kg at nan m/s. What is its kinetic energy?", "NEEDS_INPUT"},
      {"A 0 kg object moves at -4 m/s. What is its kinetic energy?", "INVALID_INPUT"},
      {"r1 = 6, r2 = 1e400 ohm. What are the series and parallel equivalents?", "NEEDS_INPUT"},
      {"u = 4 m/s, u = 5 m/s, a = 2 m/s^2, t = -5 s. What is the final velocity?", "NEEDS_INPUT"},
      {repeat("not ", 399), "UNRECOGNIZED_FORMAT"},
  };
  for (const auto& [text, code] : texts) EXPECT_EQ(outcome_of(text), code) << text.substr(0, 80);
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
