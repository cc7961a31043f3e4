#include "engine/base/json.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/base/decimal.hpp"

namespace torven::base {
namespace {

// Parses text that must be valid.
Json parse_ok(std::string_view text, JsonParseOptions options = {}) {
  auto r = parse_json(text, options);
  EXPECT_TRUE(r.has_value()) << text << " -> " << (r ? "" : r.error());
  return r ? std::move(*r) : Json();
}

TEST(JsonRoundTrip, CompactTextReadsBackUnchanged) {
  // Key order, number texts (trailing zeros, negative zero, beyond the double
  // range, beyond 64 bits) and escapes all survive parse and write.
  const char* cases[] = {
      R"({"z":1,"a":2,"m":[true,false,null]})",
      R"([2.50,-0,1e400,-1E-400,12345678901234567890123,18446744073709551616,-9223372036854775809])",
      R"([0,-1,9223372036854775807,-9223372036854775808,1.0e+2,0.000])",
      R"({"s":"tab\there \"q\" back\\slash \n\r\b\f \u0001\u001f"})",
      R"(["naïve – ∑ 😀"])",
      R"({"":{},"x":[],"y":[[],{}]})",
      R"("just a string")",
      R"(7)",
      R"(null)",
  };
  for (const char* text : cases) {
    Json v = parse_ok(text);
    EXPECT_EQ(write_json(v), text);
  }
}

TEST(JsonRoundTrip, WhiteSpaceIsDropped) {
  EXPECT_EQ(write_json(parse_ok(" \t\r\n{ \"a\" : [ 1 , 2 ] }\n ")), R"({"a":[1,2]})");
}

TEST(JsonRoundTrip, NumberTextsAndConversions) {
  Json v = parse_ok("[2.50, -0, 1e400, -1e400, 1e-400, 12345678901234567890, 42, 3.0, 9223372036854775807]");
  const auto& a = v.as_array();
  EXPECT_EQ(a[0].number_text(), "2.50");
  EXPECT_EQ(a[0].to_double(), 2.5);
  EXPECT_EQ(a[0].to_int64(), std::nullopt);
  EXPECT_EQ(a[1].number_text(), "-0");
  EXPECT_EQ(a[1].to_int64(), 0);
  EXPECT_TRUE(std::signbit(*a[1].to_double()));
  EXPECT_EQ(a[2].number_text(), "1e400");
  EXPECT_EQ(a[2].to_double(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(a[3].to_double(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(a[4].to_double(), 0.0);
  EXPECT_EQ(a[5].number_text(), "12345678901234567890");
  EXPECT_EQ(a[5].to_int64(), std::nullopt);
  EXPECT_EQ(a[5].to_double(), 12345678901234567890.0);
  EXPECT_EQ(a[6].to_int64(), 42);
  EXPECT_EQ(a[7].to_int64(), std::nullopt);
  EXPECT_EQ(a[8].to_int64(), 9223372036854775807LL);
  EXPECT_EQ(Json("x").to_double(), std::nullopt);
}

// Short plain decimals are converted without the general reader; every text
// must give the same double, bit for bit, as the general reader.
TEST(JsonRoundTrip, NumberConversionAgreesWithTheDecimalReader) {
  std::vector<std::string> texts = {
      "0", "-0", "0.0", "-0.0", "1", "-1.0", "0.1", "0.2", "0.3", "2.50", "007", "-00.5", "1.",
      ".5", "+5", "-", "", "1e5", "1.5E-3", "123456789012345", "1234567890123456",
      "999999999999999", "9999999999999999", "0.000000000000001", "0.0000000000000001",
      "-123456789.012345", "9007199254740993", "1.7976931348623157", "12345678901234567890",
      "1..2", "1.2.3", "--1", "1-",
  };
  std::mt19937_64 rng(20);
  for (int i = 0; i < 20000; ++i) {
    std::string t = rng() % 4 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(rng() % 18);
    const int point = static_cast<int>(rng() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) t += '.';
      t += static_cast<char>('0' + rng() % 10);
    }
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    const std::optional<double> expected = parse_decimal(t);
    const std::optional<double> got = Json::number_from_text(t).to_double();
    ASSERT_EQ(got.has_value(), expected.has_value()) << t;
    if (got) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(*expected)) << t;
    }
  }
}

TEST(JsonRoundTrip, OverflowingNumbersInsideStringsAreLeftAlone) {
  // The retry for out-of-range numbers must not touch string contents.
  Json v = parse_ok(R"({"1e999":"1e999","n":[1e999,"-2e999",-2e999]})");
  EXPECT_EQ(write_json(v), R"({"1e999":"1e999","n":[1e999,"-2e999",-2e999]})");
}

TEST(JsonRoundTrip, OutOfRangeNumbersBesideOtherNumbers) {
  // The document is read a second time with positions; every number keeps
  // its own text either way.
  const char* text = R"([-1e400,-0,12,3.50,18446744073709551615,-9223372036854775808,{"a":1E+999}])";
  EXPECT_EQ(write_json(parse_ok(text)), text);
  // Errors after such a number are still placed right.
  JsonParseOptions strict;
  strict.reject_duplicate_keys = true;
  auto r = parse_json("[1e999,\n {\"k\":1,\"k\":2}]", strict);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), "duplicate key \"k\" at line 2 column 9");
  auto e = parse_json("[1e999, 2e999 x]");
  ASSERT_FALSE(e.has_value());
  EXPECT_TRUE(e.error().ends_with(" at line 1 column 15")) << e.error();
}

TEST(JsonRoundTrip, NumberTextsDoNotFollowTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  auto v = parse_json("[2.50,1e3,-0.5e-3]");
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(write_json(*v), "[2.50,1e3,-0.5e-3]");
}

TEST(JsonValue, DoubleTexts) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {12.0, "12.0"},         {1e-7, "1e-07"},     {5.97e24, "5.97e+24"},
      {0.1, "0.1"},           {1e16, "1e+16"},     {1e15, "1000000000000000.0"},
      {-2.5e-7, "-2.5e-07"},  {0.0, "0.0"},        {-0.0, "-0.0"},
      {0.0001, "0.0001"},     {5e-324, "5e-324"},  {123.456, "123.456"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(json_double_text(c.v), c.text);
    EXPECT_EQ(write_json(Json(c.v)), c.text);
  }
  EXPECT_EQ(json_double_text(std::nan("")), "null");
  EXPECT_TRUE(Json(std::numeric_limits<double>::infinity()).is_null());
  EXPECT_TRUE(Json(-std::numeric_limits<double>::infinity()).is_null());
  EXPECT_EQ(write_json(Json(std::int64_t{-9223372036854775807LL - 1})), "-9223372036854775808");
}

TEST(JsonValue, SetReplacesInPlaceAndFindTakesTheFirst) {
  Json o = Json::object();
  o.set("b", 1);
  o.set("a", 2);
  o.set("b", "x");
  EXPECT_EQ(write_json(o), R"({"b":"x","a":2})");
  ASSERT_NE(o.find("a"), nullptr);
  EXPECT_EQ(o.find("a")->to_int64(), 2);
  EXPECT_EQ(o.find("c"), nullptr);
  EXPECT_EQ(Json(1).find("a"), nullptr);
  Json d = parse_ok(R"({"k":1,"k":2})");
  EXPECT_EQ(d.find("k")->number_text(), "1");
  EXPECT_EQ(d.as_object().size(), 2u);
}

TEST(JsonWriter, EscapesAndRepairs) {
  EXPECT_EQ(write_json(Json(std::string("a\x01\x7f\"\\/é", 8))), "\"a\\u0001\x7f\\\"\\\\/é\"");
  // Broken UTF-8 in a value built by hand is written as U+FFFD so the output
  // always reads back; a real U+FFFD stays.
  EXPECT_EQ(write_json(Json(std::string("a\xff" "b\xe2\x82" "\xef\xbf\xbd"))),
            "\"a\xef\xbf\xbd" "b\xef\xbf\xbd\xef\xbf\xbd\"");
  // Number texts that JSON cannot spell.
  EXPECT_EQ(write_json(Json::number_from_text("+5")), "5.0");
  EXPECT_EQ(write_json(Json::number_from_text(".5")), "0.5");
  EXPECT_EQ(write_json(Json::number_from_text("inf")), "null");
  EXPECT_EQ(write_json(Json::number_from_text("")), "null");
}

TEST(JsonParse, ErrorsNameLineAndColumn) {
  struct Case {
    const char* text;
    const char* where;
  } cases[] = {
      {"[1,]", " at line 1 column 4"},
      {"{\"a\" 1}", " at line 1 column 6"},
      {"[1,\n  2,\n  x]", " at line 3 column 3"},
      {"", " at line 1 column 1"},
      {"[1,2", " at line 1 column 5"},
      {"\"é\" x", " at line 1 column 5"},  // columns count characters
      {"tru", " at line 1 column 4"},
      {"[1] 2", " at line 1 column 5"},
      {"{} {}", " at line 1 column 4"},
      {"01", " at line 1 column 2"},
      {"[\"a\nb\"]", " at line 1 column 4"},
  };
  for (const auto& c : cases) {
    auto r = parse_json(c.text);
    ASSERT_FALSE(r.has_value()) << c.text;
    EXPECT_TRUE(r.error().ends_with(c.where)) << c.text << " -> " << r.error();
    EXPECT_GT(r.error().size(), std::string_view(c.where).size() + 5) << r.error();
  }
}

TEST(JsonParse, RejectsInvalidUtf8AndLoneSurrogates) {
  const std::string cases[] = {
      "\"\xff\"",
      "\"\xc0\xaf\"",          // overlong "/"
      "\"\xed\xa0\x80\"",      // surrogate encoded in UTF-8
      "\"\xe2\x82\"",          // truncated
      "\"\xf4\x90\x80\x80\"",  // beyond U+10FFFF
      R"("\ud800")",
      R"("\udc00")",
      R"("\ud800x")",
      R"("\ud800\u0041")",
      "[\xff]",
  };
  for (const auto& text : cases) {
    auto r = parse_json(text);
    ASSERT_FALSE(r.has_value()) << text;
    // The message itself stays valid UTF-8 even when it quotes the bytes.
    EXPECT_EQ(r.error().find('\xff'), std::string::npos);
  }
  // A proper pair decodes.
  EXPECT_EQ(parse_ok(R"("\ud83d\ude00")").as_string(), "😀");
}

TEST(JsonParse, DuplicateKeysOnRequest) {
  JsonParseOptions strict;
  strict.reject_duplicate_keys = true;
  auto r = parse_json("{\"a\":1,\n \"b\":{\"a\":2}, \"a\":3}", strict);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), "duplicate key \"a\" at line 2 column 15");
  // Same key in different objects is fine.
  parse_ok(R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})", strict);
  // Escaped spelling of the same key is the same key.
  EXPECT_FALSE(parse_json(R"({"ab":1,"a\u0062":2})", strict).has_value());
  // Large objects switch to a set; duplicates are still found.
  std::string big = "{";
  for (int i = 0; i < 100; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  const std::string whole = big.substr(0, big.size() - 1) + "}";
  parse_ok(whole, strict);
  // Sibling large objects with the same keys are each fine.
  parse_ok("[" + whole + "," + whole + ",{\"x\":" + whole + "}]", strict);
  auto dup = parse_json("[" + whole + "," + big + "\"k57\":0}]", strict);
  ASSERT_FALSE(dup.has_value());
  EXPECT_TRUE(dup.error().starts_with("duplicate key \"k57\"")) << dup.error();
  EXPECT_FALSE(parse_json(big + "\"k99\":0}", strict).has_value());
}

TEST(JsonParse, DepthLimit) {
  JsonParseOptions opts;
  opts.max_depth = 4;
  parse_ok("[[[[1]]]]", opts);
  parse_ok(R"({"a":{"b":[{"c":1}]}})", opts);
  auto r = parse_json("[[[[[1]]]]]", opts);
  ASSERT_FALSE(r.has_value());
  EXPECT_TRUE(r.error().ends_with(" at line 1 column 5")) << r.error();

  // A million openings is an error, not a stack overflow.
  EXPECT_FALSE(parse_json(std::string(1'000'000, '[')).has_value());
  const std::string deep = std::string(512, '[') + std::string(512, ']');
  parse_ok(deep);
  EXPECT_FALSE(parse_json("[" + deep + "]").has_value());
}

TEST(JsonParse, VeryDeepValuesAreDestroyedAndWrittenWithoutRecursion) {
  JsonParseOptions opts;
  opts.max_depth = 2'000'000;
  const std::size_t depth = 300'000;  // far beyond what recursion survives
  std::string text = std::string(depth, '[') + "1" + std::string(depth, ']');
  {
    Json v = parse_ok(text, opts);
    EXPECT_EQ(write_json(v), text);
  }
  std::string objects;
  for (std::size_t i = 0; i < depth; ++i) objects += "{\"k\":";
  objects += "null" + std::string(depth, '}');
  Json v = parse_ok(objects, opts);
  EXPECT_EQ(write_json(v), objects);
}

TEST(JsonParse, TrailingContentAndOddInputs) {
  const char* bad[] = {"1 2", "{}x", "[1]]", "nul", "[1,2,]", "{\"a\":1,}", "'a'", "[01]",
                       "[.5]", "[1.]", "[+1]", "[NaN]", "[Infinity]", "{1:2}", "\"a\tb\""};
  for (const char* t : bad) EXPECT_FALSE(parse_json(t).has_value()) << t;
  // nlohmann takes a NUL byte for the end of the input; it is not.
  EXPECT_FALSE(parse_json(std::string_view("[1]\0", 4)).has_value());
  EXPECT_FALSE(parse_json(std::string_view("[1] \0[2]", 8)).has_value());
  EXPECT_FALSE(parse_json(std::string_view("\0", 1)).has_value());
  EXPECT_FALSE(parse_json(std::string_view("\"a\0b\"", 5)).has_value());
  EXPECT_EQ(parse_ok(R"("a\u0000b")").as_string(), std::string("a\0b", 3));
}

}  // namespace
}  // namespace torven::base

namespace torven::base {
namespace {

TEST(JsonParse, MutatedDocumentsFailCleanlyOrRoundTrip) {
  // Random byte edits of a small document: every outcome is either an error
  // with a position or a value whose text reads back to the same value.
  const std::string seed =
      R"({"key":"a_b","n":[1,-0,2.50,1e400,{"x":null,"y":[true,false]}],"s":"\u00e9\"\\\n","t":"Σ😀"})";
  std::mt19937 rng(12345);
  const char alphabet[] = "{}[]\",:0123456789-+.eE \\tnulfrsa\x80\xc3\xa9\xff\0";
  for (int i = 0; i < 4000; ++i) {
    std::string text = seed;
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = rng() % (text.size() + 1);
      const char c = alphabet[rng() % (sizeof alphabet - 1)];
      switch (rng() % 3) {
        case 0: if (at < text.size()) text[at] = c; break;
        case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
        default: if (at < text.size()) text.erase(at, 1);
      }
    }
    auto r = parse_json(text);
    if (!r) {
      EXPECT_NE(r.error().find(" at line "), std::string::npos) << r.error();
      continue;
    }
    const std::string written = write_json(*r);
    auto again = parse_json(written);
    ASSERT_TRUE(again.has_value()) << written;
    EXPECT_EQ(*again, *r) << text;
  }
}

}  // namespace
}  // namespace torven::base
