/*
 * Checks the two decimal readers. parse_decimal takes only a signed decimal with an optional point
 * and exponent. parse_float_text also takes inf, infinity and nan in any letter case. Accepted
 * texts must give correctly rounded doubles, including overflow to infinity and underflow to
 * signed zero. Rejected texts must give nullopt.
 */
#include "engine/base/decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace torven::base {
namespace {

TEST(ParseDecimal, AcceptedTexts) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},
      {"-0.5", -0.5},
      {"+5", 5},
      {".5", 0.5},
      {"5.", 5},
      {"-.5", -0.5},
      {"1E3", 1000},
      {"1e+3", 1000},
      {"0.1", 0.1},
      {"1e400", inf},
      {"-1e400", -inf},
      {"1e99999999999999999999999", inf},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1.7976931348623159e308", inf},
      {"4.9e-324", 5e-324},
      {"2.4703282292062328e-324", 5e-324},  // just above half the smallest subnormal
      {"2.4703282292062327e-324", 0},
      {"0e99999999999", 0},
      {"00012", 12},
      {"9007199254740993", 9007199254740992},  // tie to even
  };
  // EXPECT_EQ compares doubles exactly, so each case checks rounding, not closeness:
  // 9007199254740993 is 2^53 + 1, halfway between the doubles 2^53 and 2^53 + 2, and must land on
  // 2^53.
  for (const auto& c : cases) {
    const auto v = parse_decimal(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
  // Underflow keeps the sign.
  EXPECT_TRUE(std::signbit(*parse_decimal("-1e-400")));
  EXPECT_FALSE(std::signbit(*parse_decimal("1e-400")));
  // Negative zero equals 0 under ==, so only signbit can tell the sign was kept.
  EXPECT_TRUE(std::signbit(*parse_decimal("-0")));
}

TEST(ParseDecimal, RejectedTexts) {
  // inf and nan are rejected here, but parse_float_text accepts them.
  for (const char* text : {"", "+", "-", ".", "e5", "1e", "1e+", " 1", "1 ", "inf", "-inf", "nan", "infinity",
                           "0x10", "0x1p3", "+-5", "--5", "1..2", "1e5.5", "1,5", "١"})
    EXPECT_FALSE(parse_decimal(text).has_value()) << text;
}

TEST(ParseFloatText, Grammar) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12},          {"+12", 12},      {"-0.5", -0.5},   {".5", 0.5},     {"1e400", inf},
      {"inf", inf},        {"-INF", -inf},   {"+Infinity", inf}, {"iNfInItY", inf},
      {"", {}},            {"+", {}},        {"-", {}},        {"+-1", {}},     {"--1", {}},
      {"-+inf", {}},       {" 1", {}},       {"1 ", {}},       {"1_0", {}},     {"infinit", {}},
      {"infinityy", {}},   {"in", {}},       {"0x10", {}},     {"e3", {}},      {"nan1", {}},
  };
  // NaN cannot sit in this table, since NaN never compares equal to itself, so the loop below
  // checks it with isnan.
  for (const auto& c : cases) EXPECT_EQ(parse_float_text(c.text), c.value) << '"' << c.text << '"';
  for (const char* text : {"nan", "NaN", "+nan", "-NAN"}) {
    const auto v = parse_float_text(text);
    ASSERT_TRUE(v.has_value()) << text;
    EXPECT_TRUE(std::isnan(*v)) << text;
    // The sign of a NaN follows a leading '-', as it does for numbers.
    EXPECT_EQ(std::signbit(*v), text[0] == '-') << text;
  }
}

}  // namespace
}  // namespace torven::base
