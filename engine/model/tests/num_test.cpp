/*
 * Checks the text printers against fixed expected strings. repr_float is checked against Python's
 * repr of a double. format_significant is checked against C's %g with a chosen count of
 * significant digits. repr_str is checked against Python's quoting of a string, and repr_json
 * against Python's printing of a parsed JSON value. Most tests loop over a table of cases and name
 * the failing case in the message. One test instead draws random 64-bit patterns and requires the
 * same text as snprintf.
 */
#include "engine/model/num.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace torven::model {
namespace {

// Positive infinity, used for the infinite rows of the tables below.
constexpr double inf = std::numeric_limits<double>::infinity();

// The shortest text that reads back as the same double, in Python's layout. Decimal exponents from
// -5 up to 15 print positionally with at least ".0", and all others use exponent form with a
// two-digit minimum exponent. So 1e15 is positional but 1e16 gives "1e+16", and 0.0001 is
// positional but 0.00009 gives "9e-05". A NaN prints "nan" whatever its sign bit.
TEST(ReprFloat, PythonTexts) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {1.0, "1.0"},
      {123.0, "123.0"},
      {0.1, "0.1"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e+16"},
      {0.0001, "0.0001"},
      {0.00009, "9e-05"},
      {-2.5e-7, "-2.5e-07"},
      {1.2345e100, "1.2345e+100"},
      {5e-324, "5e-324"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {inf, "inf"},
      {-inf, "-inf"},
      {std::nan(""), "nan"},
      {-std::nan(""), "nan"},
      {123456.789, "123456.789"},
      {1234567890123456.7, "1234567890123456.8"},
      {0.30000000000000004, "0.30000000000000004"},
      {1e-5, "1e-05"},
      {2.5e-5, "2.5e-05"},
      {9999999999999998.0, "9999999999999998.0"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  // Streaming the expected text names the failing row.
  for (const auto& c : cases) EXPECT_EQ(repr_float(c.x), c.text) << c.text;
}

// With n digits and decimal exponent X of the value after rounding, the text is positional when -4
// <= X < n, otherwise exponent form, with trailing zeros dropped. Rounding uses the exact binary
// value, with ties going to even. For example, 999999.5 at 6 digits rounds to 1000000, so X is 6
// and the result is "1e+06". A huge n such as 65536 still prints 1.0 as "1".
TEST(FormatSignificant, PercentGRule) {
  struct Case {
    double x;
    int n;
    const char* text;
  } cases[] = {
      {123456789, 6, "1.23457e+08"},
      {100000, 6, "100000"},
      {1000000, 6, "1e+06"},
      {2.0, 6, "2"},
      {0.5, 6, "0.5"},
      {0.0001, 6, "0.0001"},
      {0.00001, 6, "1e-05"},
      {9.80665, 6, "9.80665"},
      {-1234.5678, 6, "-1234.57"},
      {6.02214076e23, 6, "6.02214e+23"},
      {999999.5, 6, "1e+06"},
      {1e100, 6, "1e+100"},
      {0.0, 6, "0"},
      {-0.0, 6, "-0"},
      {0.15, 1, "0.1"},  // the double lies just below 0.15
      {2.5, 1, "2"},     // exact halfway goes to even
      {3.5, 1, "4"},
      {0.125, 2, "0.12"},
      {9.5, 1, "1e+01"},
      {0.000123456, 3, "0.000123"},
      {1.5e-300, 4, "1.5e-300"},
      {5e-324, 6, "4.94066e-324"},
      {0.1, 20, "0.10000000000000000555"},
      {inf, 6, "inf"},
      {-inf, 4, "-inf"},
      {std::nan(""), 6, "nan"},
      {-std::nan(""), 6, "nan"},
      {1.0, 65536, "1"},
      {123.25, 4, "123.2"},
  };
  // The message gives both the value and the digit count of the failing row.
  for (const auto& c : cases) EXPECT_EQ(format_significant(c.x, c.n), c.text) << c.x << " n=" << c.n;
}

// Asking for more digits than a double has must print its exact decimal expansion rather than pad
// or round.
TEST(FormatSignificant, ExactDigitsForLargeCounts) {
  // 2^-1074 has 751 significant digits; asking for more prints all of them.
  const std::string all = format_significant(5e-324, 65536);
  EXPECT_TRUE(all.starts_with("4.940656458412465441765687928682213723650598026143")) << all.substr(0, 50);
  EXPECT_TRUE(all.ends_with("5625e-324"));
  // "4." plus the remaining 750 digits plus "e-324" comes to 757 characters.
  EXPECT_EQ(all.size(), std::string("4.").size() + 750 + std::string("e-324").size());
  // 2^60 has 19 digits, and 18 < 400 keeps it positional, so the exact integer is printed with no
  // point.
  EXPECT_EQ(format_significant(0x1p60, 400), "1152921504606846976");
  // The double nearest 1e300 is an integer of 301 digits; its exponent 300 < 400 gives positional
  // form with no fractional part to print.
  EXPECT_EQ(format_significant(1e300, 400).size(), 301u);  // positional, exact digits
}

// The fixed seed 7 makes the 3000 drawn values the same on every run.
TEST(FormatSignificant, AgreesWithCPrintf) {
  // glibc's printf is exact; both must give the same text.
  std::mt19937_64 rng(7);
  // Far longer than any %.60g text, so snprintf never truncates.
  char buf[2000];
  for (int i = 0; i < 3000; ++i) {
    double x;
    // Raw bit patterns reach subnormals, extreme exponents and both signs, which a uniform real
    // draw would rarely hit.
    std::uint64_t bits = rng();
    std::memcpy(&x, &bits, sizeof x);
    // Non-finite patterns are skipped; their texts are covered by the table test above.
    if (!std::isfinite(x)) continue;
    for (int n : {1, 3, 6, 10, 17, 25, 60}) {
      std::snprintf(buf, sizeof buf, "%.*g", n, x);
      // ASSERT stops at the first mismatch instead of reporting thousands of them.
      ASSERT_EQ(format_significant(x, n), buf) << n;
    }
  }
}

// Single quotes are the default. Double quotes are used when the text has a single quote and no
// double quote. When it has both, single quotes are kept and the inner ' is escaped. \t, \n, \r
// and the backslash get short escapes, while other control bytes and 0x7f become \xNN. Bytes of
// multibyte UTF-8 pass through unchanged.
TEST(ReprStr, QuotesAndEscapes) {
  struct Case {
    std::string s;
    const char* text;
  } cases[] = {
      {"abc", "'abc'"},
      {"it's", "\"it's\""},
      {"say \"hi\"", "'say \"hi\"'"},
      {"it's \"x\"", "'it\\'s \"x\"'"},
      {std::string("a\tb\x01") + "c", "'a\\tb\\x01c'"},
      {"l\nr\r\\", "'l\\nr\\r\\\\'"},
      {"\x7f\x1f", "'\\x7f\\x1f'"},
      {"é ∑ 😀", "'é ∑ 😀'"},
      {"", "''"},
      {std::string("\0", 1), "'\\x00'"},
  };
  // The expected text doubles as the failure label.
  for (const auto& c : cases) EXPECT_EQ(repr_str(c.s), c.text) << c.text;
}

// Objects and arrays print as a Python dict and list; null, true and false print as None, True and
// False; strings go through repr_str. A number written without fraction or exponent stays an
// integer while it fits int64, so "-0" gives 0. One beyond that range becomes a float, so
// 12345678901234567890 gives 1.2345678901234567e+19. Any fraction or exponent makes a float ("1E2"
// gives 100.0), and a value out of double range prints nan.
TEST(ReprJson, PythonStyle) {
  struct Case {
    const char* json;
    const char* text;
  } cases[] = {
      {R"({"a": [1, 2.5, "x", null, true]})", "{'a': [1, 2.5, 'x', None, True]}"},
      {"1e400", "nan"},
      {"-1e400", "nan"},
      {"3.0", "3.0"},
      {"-0", "0"},
      {"-0.0", "-0.0"},
      {"12345678901234567890", "1.2345678901234567e+19"},
      {"9223372036854775807", "9223372036854775807"},
      {"2.50", "2.5"},
      {"1E2", "100.0"},
      {"false", "False"},
      {"[]", "[]"},
      {"{}", "{}"},
      {R"([[], {"k": {}}, "it's"])", "[[], {'k': {}}, \"it's\"]"},
  };
  for (const auto& c : cases) {
    // Every case is valid JSON; a parse failure is a broken case, so the loop stops there.
    auto v = base::parse_json(c.json);
    ASSERT_TRUE(v.has_value()) << c.json;
    EXPECT_EQ(repr_json(*v), c.text) << c.json;
  }
  // A number built from non-numeric text also prints as nan.
  EXPECT_EQ(repr_json(base::Json::number_from_text("abc")), "nan");
}

// One "key: value" text per member, in the order the object stores them rather than sorted; a
// non-object yields no items.
TEST(ReprJson, ItemsInStoredOrder) {
  auto v = base::parse_json(R"({"z": 1, "a": "b", "m": {"x": [true]}})");
  ASSERT_TRUE(v.has_value());
  const std::vector<std::string> want = {"'z': 1", "'a': 'b'", "'m': {'x': [True]}"};
  EXPECT_EQ(repr_json_items(*v), want);
  EXPECT_TRUE(repr_json_items(base::Json(1)).empty());
}

}  // namespace
}  // namespace torven::model
