// The JSON reader has a fast path for documents that read; whatever the
// text, it must give exactly what the reference reader gives: the same value
// (number texts and key order included) or the same error text.
#include <expected>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/json.hpp"
#include "engine/base/tests/random_edits.hpp"

namespace {

using torven::base::JsonParseOptions;
using torven::base::parse_json;
using torven::base::parse_json_reference;

// The document's tokens, where it has them, make the reference reader's
// value, and the walk past the first value ends at the last token.
bool expect_same_tokens(std::string_view text, std::size_t max_depth,
                        const std::expected<torven::base::Json, std::string>& reference) {
  const auto tokens = torven::base::JsonTokens::read(text, max_depth);
  if (!tokens) return false;
  EXPECT_TRUE(reference.has_value()) << text;
  if (!reference) return true;
  std::size_t i = 0;
  EXPECT_EQ(tokens->value(i), *reference) << text;
  EXPECT_EQ(i, tokens->size()) << text;
  EXPECT_EQ(tokens->skip(0), tokens->size()) << text;
  return true;
}

// Returns whether the text had tokens.
bool expect_same(std::string_view text, JsonParseOptions options = {}) {
  const auto fast = parse_json(text, options);
  const auto reference = parse_json_reference(text, options);
  EXPECT_EQ(fast.has_value(), reference.has_value()) << text;
  if (fast && reference) {
    EXPECT_EQ(*fast, *reference) << text;
  } else if (!fast && !reference) {
    EXPECT_EQ(fast.error(), reference.error()) << text;
  }
  return !options.reject_duplicate_keys && expect_same_tokens(text, options.max_depth, reference);
}

TEST(JsonFastPath, AgreesWithTheReferenceReader) {
  const std::vector<std::string> cases = {
      "", " ", "null", " true ", "false", "0", "-0", "2.50", "1e400", "-1E-400", "12345678901234567890",
      "01", "1.", ".5", "-", "+1", "1e", "[1,2,]", "{\"a\":1,}", "[", "]", "{\"a\"}", "{\"a\":}",
      "[1 2]", "\"abc", "\"a\\u00e9b\"", "\"\\ud83d\\ude00\"", "\"\\ud800\"", "\"\\udc00\"",
      "\"\\ud800x\"", "\"a\\u0000b\"", "\"\\x\"", "\"tab\there\"", "\"line\nbreak\"",
      std::string("\"nul\0in\"", 8), std::string("1\0", 2), "\xEF\xBB\xBF{}", "\"\xC3\x28\"",
      "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xC0\xAF\"", "[\"é\", \"π\", \"☀\"]",
      "{\"b\":1,\"a\":2,\"b\":3}", "{\"k\":[1,[2,[3,{}]]],\"e\":{}}", "NaN", "Infinity", "[1]x",
      "{} {}", "// c\n1", "[1,\n 2,\n  3.0e+5]", "\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"",
  };
  for (const auto& c : cases) expect_same(c);
  JsonParseOptions strict;
  strict.reject_duplicate_keys = true;
  expect_same("{\"b\":1,\"a\":2,\"b\":3}", strict);
  expect_same("{\"x\":{\"y\":1,\"y\":2}}", strict);
  JsonParseOptions shallow;
  shallow.max_depth = 3;
  expect_same("[[[1]]]", shallow);
  expect_same("[[[[1]]]]", shallow);
  expect_same(std::string(100000, '['));
  expect_same(std::string(600, '[') + std::string(600, ']'));
  EXPECT_TRUE(expect_same(std::string(512, '[') + std::string(512, ']')));
  // Deeper than the token reader recurses: left to parse_json.
  JsonParseOptions deep;
  deep.max_depth = 100000;
  EXPECT_TRUE(expect_same(std::string(1024, '[') + std::string(1024, ']'), deep));
  EXPECT_FALSE(expect_same(std::string(1025, '[') + std::string(1025, ']'), deep));
  EXPECT_FALSE(expect_same(std::string(50000, '[') + std::string(50000, ']'), deep));
  // Object and array counts, nested and empty, and keys of every kind.
  EXPECT_TRUE(expect_same(R"({"a":[1,[],{},[2,{"b":null}]],"":{"c":"\u00e9\n","d":[true,false]},"e":-0.5e-3})"));
}

// Random byte edits of a valid document: most of them break it somewhere, in
// every kind of place.
TEST(JsonFastPath, AgreesOnRandomEditsOfADocument) {
  const std::string base =
      R"({"kinds":{"length":{"unit":"m","dim":[0,1,0,0,0,0,0,0]}},"relations":[{"key":"uniform_motion",)"
      R"("symbols":{"d":{"kind":"length","description":"distance é"}},"forms":[["*","v","t"]],)"
      R"("numbers":[1.5e-3,-0,2.50,1e400,12345678901234567890],"flags":[true,false,null],)"
      R"("text":"a\"b\\c\u00e9\ud83d\ude00"}]})";
  ASSERT_TRUE(parse_json(base));
  std::mt19937 rng(12345);
  const std::string alphabet = "{}[]\":,\\u0123456789eE+-. abtnfrl\xC3\xA9\xED\x00";
  for (int i = 0; i < 4000; ++i) {
    const std::string t = torven::base::testing::random_edits(base, rng, alphabet, 3);
    expect_same(t);
    JsonParseOptions strict;
    strict.reject_duplicate_keys = true;
    expect_same(t, strict);
  }
}

// Objects are built with room for as many members as the last object at
// their depth had; neighbours of very different sizes, empty ones and ones
// past the room given must all come out whole, keys and order included.
TEST(JsonFastPath, ObjectsOfChangingSizesAtOneDepth) {
  const auto object = [](int members, const std::string& inner) {
    std::string o = "{";
    for (int i = 0; i < members; ++i) {
      if (i > 0) o += ",";
      o += "\"key number " + std::to_string(i) + "\":" + (i % 3 == 0 ? inner : std::to_string(i));
    }
    return o + "}";
  };
  std::string doc = "[";
  for (int members : {1, 20, 3, 0, 40, 1, 1, 17, 2}) {
    if (doc.size() > 1) doc += ",";
    doc += object(members, object(members % 5, std::string("[").append(object(2, "{}")).append("]")));
  }
  doc += "]";
  EXPECT_TRUE(expect_same(doc));
  JsonParseOptions strict;
  strict.reject_duplicate_keys = true;
  expect_same(doc, strict);
  const auto parsed = parse_json(doc);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(torven::base::write_json(*parsed), doc);
}

}  // namespace
