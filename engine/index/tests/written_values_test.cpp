/*
 * Checks how the index reads lists written as text, compares numbers and JSON values with a
 * tolerance, matches stated values against documented ones, and writes a stated value as JSON.
 * Most tests parse their inputs with the J helper and run a table of cases in a loop, labelling
 * each failure with its input. The last test ties the direct numeric check of a formula slot to
 * the JSON comparison: it wraps each number as {"si": x} and demands the same answer from both
 * paths.
 */
#include "engine/index/written_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace torven::index {
namespace {

using base::Json;

// A text that fails to parse is reported as a non-fatal failure naming it, and an empty Json is
// returned so that the rest of the test still runs.
Json J(std::string_view text) {
  auto j = base::parse_json(text);
  EXPECT_TRUE(j.has_value()) << text;
  return j ? *j : Json();
}

// Repeats item n times between brackets; with trailing_comma a comma also follows the last item,
// so list_of(2, "0", true) gives "[0,0,]", and n = 0 gives "[]" or "[,]".
std::string list_of(std::size_t n, std::string_view item, bool trailing_comma = false) {
  std::string s = "[";
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) s += ",";
    s += item;
  }
  if (trailing_comma) s += ",";
  return s + "]";
}

// At 1.0 a gap of 1e-10 is close and 1e-8 is not. Zero and negative zero are close, but 0 and
// 1e-300 are not, so the floor does not swallow tiny numbers. Infinities and NaN are never close,
// not even to themselves.
TEST(NumbersClose, RelativeWithFloor) {
  EXPECT_TRUE(numbers_close(1.0, 1.0 + 1e-10));
  EXPECT_FALSE(numbers_close(1.0, 1.0 + 1e-8));
  EXPECT_TRUE(numbers_close(0.0, 0.0));
  EXPECT_TRUE(numbers_close(0.0, -0.0));
  EXPECT_FALSE(numbers_close(0.0, 1e-300));
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(numbers_close(inf, inf));
  EXPECT_FALSE(numbers_close(nan, nan));
  EXPECT_FALSE(numbers_close(1e308, -1e308));
}

// The list inside another, as its only element.
std::string nest(const std::string& inner, bool trailing_comma) {
  // With trailing_comma the outer list ends in ",", which the cases below use to reach the lenient
  // reading of a nested list.
  std::string s;
  s.push_back('[');
  s.append(inner);
  if (trailing_comma) s.push_back(',');
  s.push_back(']');
  return s;
}

struct ListCase {
  std::string text;
  const char* json;  // written form of the result; nullptr when absent
};

TEST(ParseValueText, WrittenLists) {
  // Valid JSON keeps its number text, and "(1, 2)" comes back as [1,2]. Text accepted only
  // leniently (a trailing comma, "+1", ".5") comes back with its numbers written as doubles, such
  // as 1.0. Both readings allow three levels of nesting, at most 2000 elements per list, and
  // numbers only. Scalars, objects, stray text after the list and unbalanced brackets give no
  // value.
  const ListCase cases[] = {
      {"(1, 2)", "[1,2]"},
      {"(1)", "[1]"},
      {"()", "[]"},
      {"[]", "[]"},
      {"  [1, 2]\n", "[1,2]"},
      {"[1, 2.5, -3e2]", "[1,2.5,-3e2]"},
      {"[1,2.5,-3e2,]", "[1.0,2.5,-300.0]"},
      {"[+1, .5]", "[1.0,0.5]"},
      {"[ 1 , [2,3,], ]", "[1.0,[2.0,3.0]]"},
      {"[[[1]]]", "[[[1]]]"},
      {"[[[1]],]", "[[[1.0]]]"},
      {"[[1, 2], [3]]", "[[1,2],[3]]"},
      {"[1e999]", "[1e999]"},  // valid JSON keeps its text
      {"[1e999,]", nullptr},   // the lenient reader wants finite numbers
      {"[1 2]", nullptr},
      {"[a]", nullptr},
      {"[[[[1]]]]", nullptr},
      {"[[[[1]]],]", nullptr},
      {"[1, \"a\"]", nullptr},
      {"[,]", nullptr},
      {"[1,,2]", nullptr},
      {"[1, 2", nullptr},
      {"[1]x", nullptr},
      {"(1, 2]", nullptr},
      {"5", nullptr},
      {"\"x\"", nullptr},
      {"{}", nullptr},
      {"null", nullptr},
      {"", nullptr},
      {"(", nullptr},
      {"[1, \xff]", nullptr},
      {"[1, -]", nullptr},
      {std::string(100000, '['), nullptr},
      {std::string(100000, '[') + std::string(100000, ']'), nullptr},
      {list_of(2000, "0"), "size 2000"},
      {list_of(2001, "0"), nullptr},
      {list_of(2000, "1", true), "size 2000"},
      {list_of(2001, "1", true), nullptr},
      {nest(list_of(2001, "1"), false), nullptr},
      {nest(list_of(2001, "1", true), true), nullptr},
  };
  for (const auto& c : cases) {
    const auto v = parse_value_text(c.text);
    // Cuts the label to 40 characters so that the 100000-character cases keep their failure
    // messages short.
    const std::string label = c.text.substr(0, 40);
    if (!c.json) {
      EXPECT_FALSE(v.has_value()) << label;
    } else if (std::string_view(c.json).starts_with("size ")) {
      ASSERT_TRUE(v.has_value()) << label;
      EXPECT_EQ(std::to_string(v->as_array().size()), std::string(c.json + 5)) << label;
    } else {
      ASSERT_TRUE(v.has_value()) << label;
      EXPECT_EQ(base::write_json(*v), c.json) << label;
    }
  }
}

// "[1, [2]]" is 8 characters, so position ends at 8 with " rest" unread, and the numbers come back
// as doubles. A third argument of 3 still accepts "[1]" while 4 rejects it, and a position past
// the end gives no value.
TEST(ParseValueItems, AdvancesPastTheList) {
  const std::u32string text = U"[1, [2]] rest";
  std::size_t position = 0;
  const auto v = parse_value_items(text, position, 0);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(position, 8u);
  EXPECT_EQ(base::write_json(*v), "[1.0,[2.0]]");

  position = 0;
  EXPECT_FALSE(parse_value_items(U"[1]", position, 4).has_value());
  position = 0;
  EXPECT_TRUE(parse_value_items(U"[1]", position, 3).has_value());
  position = 5;
  EXPECT_FALSE(parse_value_items(U"[1]", position, 0).has_value());
}

// Equal lengths are needed and numbers are compared as close numbers, so 2 and 2.0000000001 match
// and 3 matches 3.0. Strings, null and infinite numbers are never equal here, even to copies of
// themselves.
TEST(JsonEqual, ListsOfCloseNumbers) {
  EXPECT_TRUE(json_equal(J("[1, 2]"), J("[1.0, 2.0000000001]")));
  EXPECT_TRUE(json_equal(J("[[1], []]"), J("[[1.0], []]")));
  EXPECT_TRUE(json_equal(J("3"), J("3.0")));
  EXPECT_FALSE(json_equal(J("[1, 2]"), J("[1, 3]")));
  EXPECT_FALSE(json_equal(J("[1]"), J("[1, 1]")));
  EXPECT_FALSE(json_equal(J("[1]"), J("[[1]]")));
  EXPECT_FALSE(json_equal(J("\"a\""), J("\"a\"")));
  EXPECT_FALSE(json_equal(J("null"), J("null")));
  EXPECT_FALSE(json_equal(J("[1e999]"), J("[1e999]")));
}

struct AgreeCase {
  const char* a;
  const char* b;
  // Selects the comparison of formula values by their "si" members.
  bool si_mode;
  bool agree;
};

// In si mode both sides must be objects with a finite numeric "si", and other members such as
// "unit" are ignored. Otherwise 30000 and 30000.00001 differ by 1e-5 yet agree, so the tolerance
// grows with the size of the numbers. Texts that read as lists, even a bare "1, 2", compare as
// lists, and other texts compare token by token with case kept. A text agrees with the list it
// reads as. Leftover kinds compare structurally, where 1 and 1.0 differ.
TEST(ValuesAgree, DocumentedValues) {
  const AgreeCase cases[] = {
      // Formula values by their "si" numbers.
      {R"({"si": 2e-06})", R"({"si": 2.0000001e-06})", true, true},
      {R"({"si": 2e-06, "unit": "C"})", R"({"si": 2e-06, "unit": "uC"})", true, true},
      {R"({"si": 2e-06})", R"({"si": 2.1e-06})", true, false},
      {R"({"si": 0})", R"({"si": 0.0})", true, true},
      {R"({"a": 1})", R"({"a": 1})", true, false},
      {R"({"si": "2"})", R"({"si": "2"})", true, false},
      {R"({"si": 1e999})", R"({"si": 1e999})", true, false},
      {"2", "2", true, false},
      // Numbers within 1e-6.
      {"30000", "30000.00001", false, true},
      {"30000", "30001", false, false},
      {"1e999", "1e999", false, false},
      // Texts: as lists, else token by token.
      {R"("6 ohm")", R"("6 ohm")", false, true},
      {R"("6 ohm")", R"("6.0 ohm")", false, true},
      {R"("6 ohm")", R"("6 Ohm")", false, false},
      {R"("6 ohm")", R"("6 ohm extra")", false, false},
      {R"("6.0000001 ohm")", R"("6 ohm")", false, false},
      {R"("72 km/h")", R"("72.0 km/h")", false, true},
      {R"("1, 2")", R"("[1, 2.0000001]")", false, true},
      {R"("[1, 2]")", "\"(1, 2)\"", false, true},
      {R"("[1, 2]")", R"("[1, 3]")", false, false},
      {R"("1, 2")", R"("1, 2 m")", false, false},
      // A text beside a list.
      {R"("1, 2")", "[1, 2]", false, true},
      {"[1, 2]", "\"(1, 2)\"", false, true},
      {R"("x")", "[1]", false, false},
      // Lists element by element.
      {R"([1, "6 ohm"])", R"([1.0000001, "6.0 ohm"])", false, true},
      {"[1]", "[1, 2]", false, false},
      // Everything else structurally.
      {"true", "true", false, true},
      {"true", "false", false, false},
      {"null", "null", false, true},
      {"1", R"("1")", false, false},
      {R"({"a": 1})", R"({"a": 1})", false, true},
      {R"({"si": 1})", R"({"si": 1.0})", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(values_agree(J(c.a), J(c.b), c.si_mode), c.agree)
        << c.a << " vs " << c.b << (c.si_mode ? " (si)" : "");
  }
}

// Integers stay integer literals down to the int64 minimum, NaN and infinity become JSON null,
// text becomes a JSON string, and a json value is written back as it was.
TEST(StatedValueJson, EachVariant) {
  EXPECT_EQ(base::write_json(stated_value_json(StatedValue::integer(-5))), "-5");
  EXPECT_EQ(base::write_json(stated_value_json(
                StatedValue::integer(std::numeric_limits<std::int64_t>::min()))),
            "-9223372036854775808");
  EXPECT_EQ(base::write_json(stated_value_json(StatedValue::number(0.5))), "0.5");
  EXPECT_TRUE(stated_value_json(StatedValue::number(std::nan(""))).is_null());
  EXPECT_TRUE(
      stated_value_json(StatedValue::number(std::numeric_limits<double>::infinity())).is_null());
  EXPECT_EQ(base::write_json(stated_value_json(StatedValue::text("6 ohm"))), "\"6 ohm\"");
  EXPECT_EQ(base::write_json(stated_value_json(StatedValue::json(J("[1, [2]]")))), "[1,[2]]");

  // A number reads back exactly and is never written as an integer literal.
  for (double x : {2.0, 0.1, -1e-7, 6.02214076e23, 1.0 / 3.0}) {
    const Json j = stated_value_json(StatedValue::number(x));
    ASSERT_TRUE(j.is_number());
    // EXPECT_EQ on doubles is exact, so any rounding in the written text fails here; the message
    // shows the number text that was written.
    EXPECT_EQ(j.to_double(), x);
    EXPECT_FALSE(j.to_int64().has_value()) << j.number_text();
  }
}

// Key order is ignored but key sets must match both ways. 1 and 1.0 differ, array order and letter
// case count, and [] is not {}.
TEST(StatedValuesEqual, Structural) {
  EXPECT_TRUE(stated_values_equal(J(R"({"a": 1, "b": 2})"), J(R"({"b": 2, "a": 1})")));
  EXPECT_FALSE(stated_values_equal(J(R"({"a": 1})"), J(R"({"a": 1, "b": 2})")));
  EXPECT_FALSE(stated_values_equal(J(R"({"a": 1, "b": 2})"), J(R"({"a": 1})")));
  EXPECT_FALSE(stated_values_equal(J(R"({"a": 1})"), J(R"({"a": 1.0})")));
  EXPECT_FALSE(stated_values_equal(J("1"), J("1.0")));
  EXPECT_TRUE(stated_values_equal(J("1.0"), J("1.0")));
  EXPECT_TRUE(stated_values_equal(J("[1, [\"x\", null]]"), J("[1, [\"x\", null]]")));
  EXPECT_FALSE(stated_values_equal(J("[1, 2]"), J("[2, 1]")));
  EXPECT_TRUE(stated_values_equal(J("null"), J("null")));
  EXPECT_FALSE(stated_values_equal(J("null"), J("false")));
  EXPECT_FALSE(stated_values_equal(J("true"), J("false")));
  EXPECT_FALSE(stated_values_equal(J("\"a\""), J("\"A\"")));
  EXPECT_FALSE(stated_values_equal(J("[]"), J("{}")));
}

// The check of a formula slot compares its number without writing it as
// JSON first; it must answer as the comparison of {"si": x} does.
TEST(SiValueAgrees, AsTheJsonComparison) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The numbers cover signed zero, gaps of 5e-7 and 2e-6 from 1, the largest and smallest doubles,
  // infinities and NaN. The documented side mixes valid "si" objects, a text "si", a missing "si",
  // bare scalars and an "si" too large for a double.
  const double xs[] = {0.0, -0.0, 1.0, 1.0 + 5e-7, 1.0 + 2e-6, -3.25, 0.1, 1e-300, 6.02214076e23,
                       1.7976931348623157e308, 5e-324, inf, -inf, nan};
  const Json documented[] = {
      J(R"({"si": 1})"),         J(R"({"si": 1.000001})"), J(R"({"si": 0})"),
      J(R"({"si": -3.25})"),     J(R"({"si": 0.1})"),      J(R"({"si": 6.02214076e23})"),
      J(R"({"si": 1e-300})"),    J(R"({"si": "1"})"),      J(R"({"value": 1})"),
      J("1"),                    J("null"),                J(R"({"si": 1e999})"),
  };
  for (const double x : xs) {
    // Each of the 14 numbers is wrapped as {"si": x} and set against each of the 12 documented
    // values, so 168 pairs must give the same answer on both paths.
    const Json written(base::JsonObject{{"si", Json(x)}});
    for (const Json& d : documented) {
      EXPECT_EQ(si_value_agrees(x, d), values_agree(written, d, true))
          << x << " against " << base::write_json(d);
    }
  }
}

}  // namespace
}  // namespace torven::index
