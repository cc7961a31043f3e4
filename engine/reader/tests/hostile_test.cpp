// Texts no one means as a question never crash or hang the reader: every one
// gives an outcome object with an outcome code and a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reader/ask.hpp"
#include "reader_fixture.hpp"

namespace torven::reader {
namespace {

std::string repeat(std::string_view piece, std::size_t n) {
  std::string out;
  out.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += piece;
  return out;
}

std::vector<std::string> hostile_texts() {
  std::vector<std::string> texts = {
      repeat("a", 2000),
      repeat("a", 5000),
      repeat("\xf0\x9f\x98\x80", 2001),
      repeat("x ", 1000),
      repeat("1, ", 199) + "?",
      repeat("1 m ", 133),
      repeat("?!.,;:%'", 250),
      repeat("[", 1999),
      repeat("(", 1999),
      repeat("[", 900) + "1" + repeat("]", 900),
      repeat("(", 600) + "1, 2" + repeat(")", 600),
      repeat("[1, ", 400) + repeat("]", 400),
      "\xff\xfe\xc3 kg \xe2\x82 m/s. What is its kinetic energy?\xc0\xaf",
      std::string("3 kg\0 4 m/s. What is its kinetic energy?",
                  sizeof("3 kg\0 4 m/s. What is its kinetic energy?") - 1),
      "1e999 kg at nan m/s. What is its kinetic energy?",
      "A -0 kg object moves at 1e-320 m/s. What is its kinetic energy?",
      "u = 1e999 m/s, a = -inf m/s^2, t = 99999999999999999999999 s. What is v?",
      "r1 =",
      "r1 = ",
      "= = = = =",
      repeat("a = ", 300),
      repeat("u = 4 m/s, ", 60) + "What is v?",
      "x = [1, 2], y = (3, 4), z = [[1, 2], [3]], w = [1, [2, [3, [4]]]]",
      "What is the kinetic energy of 3 kg moving at 4 m/s not anticlockwise twice?",
      repeat("what ", 399),
      repeat("how ", 500),
      "^ 2 ^ ^ 3 % % kg^ m/s^",
      "\t\n\r\v\f",
      "\xe2\x80\x8b\xe2\x80\x8b",  // zero-width spaces
      "\xd0\x9a\xd0\xb8\xd0\xbd\xd0\xb5\xd1\x82\xd0\xb8\xd1\x87\xd0\xb5\xd1\x81\xd0\xba\xd0\xb0\xd1"
      "\x8f energy 3 kg 4 m/s?",
  };
  // Every prefix of a working question, and of one written as textbooks
  // print values (the byte prefixes cut its characters in two as well).
  for (const std::string q :
       {"u = 4 m/s, a = 2 m/s^2, t = 5 s. What is the final velocity?",
        "A 3 \u00d7 10\u207b\u2076 C charge, 4.2 \u00d7 10^3 J kg\u207b\u00b9 \u00b0C\u207b\u00b9, "
        "2 min 30 s, 12e-6 /\u00b0C, 2 kilohm, 5 ms-1: what is v?"})
    for (std::size_t n = 0; n <= q.size(); ++n) texts.push_back(q.substr(0, n));
  return texts;
}

TEST(HostileQuestions, AlwaysAnOutcome) {
  for (const std::string& text : hostile_texts()) {
    const base::Json o = ask_model(testing::fixture_pack(), testing::fixture_index(), text);
    ASSERT_TRUE(o.is_object()) << text.substr(0, 80);
    ASSERT_NE(o.find("outcome"), nullptr) << text.substr(0, 80);
    EXPECT_TRUE(o.find("outcome")->is_string()) << text.substr(0, 80);
    EXPECT_TRUE(o.find("message")->is_string()) << text.substr(0, 80);
    // The outcome writes as JSON text.
    EXPECT_FALSE(base::write_json(o).empty());
  }
}

}  // namespace
}  // namespace torven::reader
