/*
 * Exercises the unit-text reader end to end: parse_unit on accepted and rejected texts, the
 * 60-character limit after folding, parse_rational, the overflow-refusing rational arithmetic, the
 * base-unit table, character folding, and the per-thread memory of readings. The table-driven
 * tests loop over their cases under SCOPED_TRACE, so a failure names the text that caused it.
 * Dimensions are compared through dim_text strings, so a mismatch prints readable exponent lists
 * instead of opaque structs.
 */
#include "engine/model/units.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace torven::model {
namespace {

using Ints = std::array<int, 8>;

// Builds a Dimension from eight integer exponents, each stored as e/1, in the slot order of the
// units.cpp table rows (for example metre is {0,1,0,...} and second is {0,0,1,...}).
Dimension dims(Ints e) {
  Dimension d{};
  for (std::size_t i = 0; i < 8; ++i) d[i] = Rational{e[i], 1};
  return d;
}

// Renders each exponent as "num" or "num/den" followed by a space, so {1,2,-2,0,0,0,0,0} becomes
// "1 2 -2 0 0 0 0 0 ". Two dimensions match exactly when their texts match.
std::string dim_text(const Dimension& d) {
  std::string s;
  for (const Rational& r : d) {
    s += std::to_string(r.num);
    if (r.den != 1) {
      s += '/';
      s += std::to_string(r.den);
    }
    s += " ";
  }
  return s;
}

// One accepted text with its expected exponents, its factor to SI and its additive offset (nonzero
// only for Celsius).
struct UnitCase {
  const char* text;
  Ints exponents;
  double factor;
  double offset;
};

TEST(ParseUnit, ValidTexts) {
  // Factors are compared with exact equality, so each expected value is written as the same double
  // arithmetic the parser does. "mg" is prefix 1e-3 times the table factor 0.001 of "g", and
  // "km/h" is 1000.0 / 3600.0. "J/mol*K" groups left to right, so K multiplies and gets +1 while
  // mol stays at -1.
  const UnitCase cases[] = {
      {"m/s\u00B2", {0, 1, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"m**2", {0, 2, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"N\u00B7m", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"N\u22C5m", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"m^\u22121", {0, -1, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"m\u00B3", {0, 3, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"km/h", {0, 1, -1, 0, 0, 0, 0, 0}, 1000.0 / 3600.0, 0},
      {"kWh", {1, 2, -2, 0, 0, 0, 0, 0}, 3.6e6, 0},
      {"mg", {1, 0, 0, 0, 0, 0, 0, 0}, 1e-3 * 0.001, 0},
      {"\u00B5s", {0, 0, 1, 0, 0, 0, 0, 0}, 1e-6, 0},
      {"\u03BCs", {0, 0, 1, 0, 0, 0, 0, 0}, 1e-6, 0},
      {"us", {0, 0, 1, 0, 0, 0, 0, 0}, 1e-6, 0},
      {"k\u03A9", {1, 2, -3, -2, 0, 0, 0, 0}, 1000, 0},
      {"kohm", {1, 2, -3, -2, 0, 0, 0, 0}, 1000, 0},
      {"J/(mol*K)", {1, 2, -2, 0, -1, -1, 0, 0}, 1, 0},
      {"J/mol*K", {1, 2, -2, 0, 1, -1, 0, 0}, 1, 0},
      {"(m/s)^2", {0, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, 0},
      {"Hz", {0, 0, -1, 0, 0, 0, 0, 0}, 1, 0},
      {"rad/s", {0, 0, -1, 0, 0, 0, 0, 1}, 1, 0},
      {"\u00B0", {0, 0, 0, 0, 0, 0, 0, 1}, 0.017453292519943295, 0},
      {"deg", {0, 0, 0, 0, 0, 0, 0, 1}, 0.017453292519943295, 0},
      {"rev", {0, 0, 0, 0, 0, 0, 0, 1}, 6.283185307179586, 0},
      {"\u00B0C", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 273.15},
      {"degC", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 273.15},
      {"(degC)", {0, 0, 0, 0, 1, 0, 0, 0}, 1, 273.15},
      {"1/s", {0, 0, -1, 0, 0, 0, 0, 0}, 1, 0},
      {"1", {0, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"%", {0, 0, 0, 0, 0, 0, 0, 0}, 0.01, 0},
      {"Nm", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"min", {0, 0, 1, 0, 0, 0, 0, 0}, 60, 0},
      {"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1, 0},
      {"mmol", {0, 0, 0, 0, 0, 1, 0, 0}, 1e-3, 0},
      {"mmHg", {1, -1, -2, 0, 0, 0, 0, 0}, 133.322387415, 0},
      {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1, 0},
      {"mph", {0, 1, -1, 0, 0, 0, 0, 0}, 0.44704, 0},
      {"keV", {1, 2, -2, 0, 0, 0, 0, 0}, 1e3 * 1.602176634e-19, 0},
      {"GPa", {1, -1, -2, 0, 0, 0, 0, 0}, 1e9, 0},
      {"fF", {-1, -2, 4, 2, 0, 0, 0, 0}, 1e-15, 0},
      {"  m / s  ", {0, 1, -1, 0, 0, 0, 0, 0}, 1, 0},
      {"m\u00A0*\u2003s", {0, 1, 1, 0, 0, 0, 0, 0}, 1, 0},
      {"m^( -2 )", {0, -2, 0, 0, 0, 0, 0, 0}, 1, 0},
      {"kg*m^2/s^2", {1, 2, -2, 0, 0, 0, 0, 0}, 1, 0},
      {"((m))", {0, 1, 0, 0, 0, 0, 0, 0}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto u = parse_unit(c.text);
    // Streams the parser's error text so a rejected case shows why.
    ASSERT_TRUE(u.has_value()) << u.error();
    EXPECT_EQ(dim_text(u->dims), dim_text(dims(c.exponents)));
    EXPECT_EQ(u->factor, c.factor);
    EXPECT_EQ(u->offset, c.offset);
  }
}

// Exponents may be written as a parenthesised fraction or as a bare decimal, and they scale every
// dimension slot exactly: "Hz^0.5" turns time -1 into -1/2.
TEST(ParseUnit, FractionalExponents) {
  auto root = parse_unit("m^(1/2)");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->dims[kDimLength], (Rational{1, 2}));
  EXPECT_EQ(root->factor, 1.0);

  auto half = parse_unit("Hz^0.5");
  ASSERT_TRUE(half);
  EXPECT_EQ(half->dims[kDimTime], (Rational{-1, 2}));

  auto neg = parse_unit("(m/s)^(-3/2)");
  ASSERT_TRUE(neg);
  EXPECT_EQ(neg->dims[kDimLength], (Rational{-3, 2}));
  EXPECT_EQ(neg->dims[kDimTime], (Rational{3, 2}));

  auto cm3 = parse_unit("cm^3");
  ASSERT_TRUE(cm3);
  // The factor is computed as pow(0.01, 3) in doubles, which need not equal 1e-6 exactly, hence
  // the tolerance.
  EXPECT_NEAR(cm3->factor, 1e-6, 1e-21);
  EXPECT_EQ(cm3->dims[kDimLength], (Rational{3, 1}));
}

// Each pair must give identical dimensions and a bit-identical factor. "kWh" and "kW*h" both work
// out to 1e3 * 3600.
TEST(ParseUnit, SameUnitInOtherSpellings) {
  const std::pair<const char*, const char*> pairs[] = {
      {"m**2", "m^2"}, {"N\u00B7m", "N*m"}, {"m^\u22121", "m^-1"},
      {"kWh", "kW*h"}, {"s\u00B2", "s^2"},
  };
  for (auto [a, b] : pairs) {
    SCOPED_TRACE(a);
    auto ua = parse_unit(a);
    auto ub = parse_unit(b);
    ASSERT_TRUE(ua && ub);
    EXPECT_EQ(ua->dims, ub->dims);
    EXPECT_EQ(ua->factor, ub->factor);
  }
}

struct ErrorCase {
  std::string text;
  std::string error;
};

TEST(ParseUnit, Errors) {
  // Empty texts, including those made only of Unicode spaces, fail before tokenizing. A digit
  // other than a lone "1" is never a token, so "10", "1m" and "m 2" fail. "N m" tokenizes but
  // leaves an unread word. "(xyz" reports the unknown word because the symbol lookup fails before
  // the closing parenthesis is checked. "mkg", "kt" and "kmin" fail because those table entries
  // refuse prefixes. "m/M" names only the word that failed. Messages quote the untrimmed input, as
  // " xyz 2" shows.
  const ErrorCase cases[] = {
      {"", "empty or oversized unit"},
      {"   ", "empty or oversized unit"},
      {"\u2003\t", "empty or oversized unit"},
      {"2/s", "not a unit: 2/s"},
      {"10", "not a unit: 10"},
      {"1m", "not a unit: 1m"},
      {"1.5", "not a unit: 1.5"},
      {"1_", "not a unit: 1_"},
      {"m 2", "not a unit: m 2"},
      {"N m", "not a unit: N m"},
      {"m/", "not a unit: m/"},
      {"(", "not a unit: ("},
      {"m)", "not a unit: m)"},
      {"()", "not a unit: ()"},
      {"*m", "not a unit: *m"},
      {"/s", "not a unit: /s"},
      {"^2", "not a unit: ^2"},
      {"m^", "not a unit: m^"},
      {"m^ 2", "not a unit: m^ 2"},
      {"m^+2", "not a unit: m^+2"},
      {"m^2.", "not a unit: m^2."},
      {"m^(1/0)", "not a unit: m^(1/0)"},
      {"m^(1/2", "not a unit: m^(1/2"},
      {"m^2^2", "not a unit: m^2^2"},
      {"m^0.1234567890123456789", "not a unit: m^0.1234567890123456789"},
      {"m=3", "not a unit: m=3"},
      // "**" pairs left to right, after folding: "***" is "^*", "·*" is "^".
      {"m***2", "not a unit: m***2"},
      {"m\u00B7*s", "not a unit: m\u00B7*s"},
      {"m-1", "not a unit: m-1"},
      {"m+s", "not a unit: m+s"},
      {"m_s", "not a unit: m_s"},
      {"\xff", "not a unit: \xff"},
      {" xyz 2", "not a unit:  xyz 2"},
      {"(m", "unbalanced parenthesis"},
      {"(m s)", "unbalanced parenthesis"},
      {"((m)", "unbalanced parenthesis"},
      {"(xyz", "unknown unit: xyz"},
      {"dm", "unknown unit: dm"},
      {"Tm", "unknown unit: Tm"},
      {"\u00B0F", "unknown unit: \u00B0F"},
      {"xyz", "unknown unit: xyz"},
      {"mkg", "unknown unit: mkg"},
      {"kt", "unknown unit: kt"},
      {"kmin", "unknown unit: kmin"},
      {"\u00B5", "unknown unit: \u00B5"},
      {"m/M", "unknown unit: M"},
      {"\u00B0C/s", "an offset unit cannot be combined with another unit"},
      {"s/degC", "an offset unit cannot be combined with another unit"},
      {"degC*1", "an offset unit cannot be combined with another unit"},
      {"degC^2", "an offset unit cannot be raised to a power"},
      {"(degC)^2", "an offset unit cannot be raised to a power"},
      {"\u00B0C\u00B2", "an offset unit cannot be raised to a power"},
      // Exponents whose product no longer fits 64 bits.
      {"(m^(999999999999/7))^(999999999999/11)",
       "not a unit: (m^(999999999999/7))^(999999999999/11)"},
      {"m^99999999999999999999", "not a unit: m^99999999999999999999"},
  };
  // Every case must fail, and the message must match exactly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto u = parse_unit(c.text);
    ASSERT_FALSE(u.has_value());
    EXPECT_EQ(u.error(), c.error);
  }
}

// The limit is 60 characters counted after folding and trimming, not bytes: "kg" plus 29 "*m" is 2
// + 58 = 60 characters, and 61 is refused.
TEST(ParseUnit, LengthLimitCountsCharactersAfterFolding) {
  std::string sixty = "kg";
  for (int i = 0; i < 29; ++i) sixty += "*m";
  ASSERT_EQ(sixty.size(), 60u);
  auto ok = parse_unit(sixty);
  ASSERT_TRUE(ok) << ok.error();
  // 29 metres multiplied left to right add up to exponent 29 in the length slot.
  EXPECT_EQ(ok->dims[kDimLength], (Rational{29, 1}));

  // Surrounding white space is trimmed before counting.
  EXPECT_TRUE(parse_unit("  " + sixty + "  "));

  std::string sixty_one = "kg";
  for (int i = 0; i < 28; ++i) sixty_one += "*m";
  sixty_one += "*kg";
  ASSERT_EQ(sixty_one.size(), 61u);
  EXPECT_EQ(parse_unit(sixty_one).error(), "empty or oversized unit");

  // 59 non-ASCII and "*" characters are within the limit.
  std::string omegas = "\u03A9";
  // Each omega is two UTF-8 bytes, so this text is 89 bytes but only 59 characters, and it still
  // passes.
  for (int i = 0; i < 29; ++i) omegas += "*\u03A9";
  EXPECT_TRUE(parse_unit(omegas));

  // "²" folds into two characters: 59 typed characters become 79.
  std::string squares = "m\u00B2";
  for (int i = 0; i < 19; ++i) squares += "*m\u00B2";
  EXPECT_EQ(parse_unit(squares).error(), "empty or oversized unit");

  // "**" folds into one character: 74 typed characters become 59.
  std::string powers = "m**2";
  for (int i = 0; i < 14; ++i) powers += "*m**2";
  ASSERT_EQ(powers.size(), 74u);
  auto folded = parse_unit(powers);
  ASSERT_TRUE(folded) << folded.error();
  // 15 factors of m^2 give 30.
  EXPECT_EQ(folded->dims[kDimLength], (Rational{30, 1}));
}

// A nullopt value means the text must be rejected.
struct RationalCase {
  const char* text;
  std::optional<Rational> value;
};

TEST(ParseRational, Texts) {
  // Results are reduced with the sign on the numerator: "-4/-6" gives 2/3. A decimal becomes
  // digits over a power of ten: 18 fraction digits give 123456789012345678/10^18, which reduces by
  // 2. A 19th digit or 2^63 is refused. "1/-9223372036854775808" fails because moving the sign to
  // the numerator would need a 2^63 denominator.
  const RationalCase cases[] = {
      {"3", Rational{3, 1}},
      {"  -2  ", Rational{-2, 1}},
      {"+7", Rational{7, 1}},
      {"0", Rational{0, 1}},
      {"-0", Rational{0, 1}},
      {"2/4", Rational{1, 2}},
      {"1/-2", Rational{-1, 2}},
      {"-4/-6", Rational{2, 3}},
      {"6 / 3", Rational{2, 1}},
      {"0/5", Rational{0, 1}},
      {"0.25", Rational{1, 4}},
      {"1.5", Rational{3, 2}},
      {"-0.5", Rational{-1, 2}},
      {".5", Rational{1, 2}},
      {"-.5", Rational{-1, 2}},
      {"2.", Rational{2, 1}},
      {"0.123456789012345678", Rational{61728394506172839, 500000000000000000}},
      {"9223372036854775807", Rational{std::numeric_limits<std::int64_t>::max(), 1}},
      {"-9223372036854775808", Rational{std::numeric_limits<std::int64_t>::min(), 1}},
      {"1/0", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1e3", std::nullopt},
      {".", std::nullopt},
      {"1/", std::nullopt},
      {"/2", std::nullopt},
      {"1/2/3", std::nullopt},
      {"1.5/2", std::nullopt},
      {"1. 5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"0.1234567890123456789", std::nullopt},
      {"9223372036854775808", std::nullopt},
      {"1/-9223372036854775808", std::nullopt},
      {"abc", std::nullopt},
      {"\u0663", std::nullopt},  // a non-ASCII digit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = parse_rational(c.text);
    // Presence must agree. Values are compared only when both sides hold one.
    ASSERT_EQ(r.has_value(), c.value.has_value());
    if (r) {
      EXPECT_EQ(*r, *c.value);
    }
  }
}

// Results are exact and reduced, and nullopt means the reduced result does not fit 64 bits.
TEST(RationalArithmetic, ExactAndReducedWithOverflowRefused) {
  EXPECT_EQ(rational_add({1, 2}, {1, 3}), (Rational{5, 6}));
  EXPECT_EQ(rational_sub({1, 2}, {1, 2}), (Rational{0, 1}));
  EXPECT_EQ(rational_mul({2, 3}, {-3, 4}), (Rational{-1, 2}));
  EXPECT_EQ(make_rational(4, -8), (Rational{-1, 2}));
  EXPECT_EQ(make_rational(0, -8), (Rational{0, 1}));
  EXPECT_EQ(make_rational(1, 0), std::nullopt);

  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(rational_add({max, 1}, {1, 1}), std::nullopt);
  EXPECT_EQ(rational_sub({min, 1}, {1, 1}), std::nullopt);
  EXPECT_EQ(rational_mul({max, 1}, {2, 1}), std::nullopt);
  // Negating the sign into the numerator would give 2^63.
  EXPECT_EQ(make_rational(min, -1), std::nullopt);
  // Intermediate products beyond 64 bits are fine when the result fits.
  EXPECT_EQ(rational_mul({max, 3}, {3, max}), (Rational{1, 1}));
  EXPECT_EQ(rational_add({1, max}, {-1, max}), (Rational{0, 1}));
}

// base_unit matches symbols exactly and case-sensitively. Prefixed forms such as "km" and special
// words such as "degC" are handled by the parser, not stored in the table.
TEST(Units, BaseUnitTableAndFolding) {
  const BaseUnit* ohm = base_unit("\u03A9");
  ASSERT_NE(ohm, nullptr);
  EXPECT_TRUE(ohm->takes_prefix);
  EXPECT_EQ(ohm->exponents, (Ints{1, 2, -3, -2, 0, 0, 0, 0}));
  ASSERT_NE(base_unit("kg"), nullptr);
  EXPECT_FALSE(base_unit("kg")->takes_prefix);
  EXPECT_EQ(base_unit("hp")->factor, 745.6998715822702);
  EXPECT_EQ(base_unit("km"), nullptr);
  EXPECT_EQ(base_unit("KG"), nullptr);
  EXPECT_EQ(base_unit("degC"), nullptr);

  const char* symbols[] = {"%",   "A",   "C",   "F",      "H",   "J",   "K",   "L",   "N",   "S",
                           "T",   "V",   "W",   "g",      "h",   "m",   "s",   "t",   "kg",  "cd",
                           "hr",  "Pa",  "Hz",  "\u03A9", "Wb",  "eV",  "Wh",  "Nm",  "ft",  "mi",
                           "yd",  "hp",  "yr",  "VA",     "mol", "rad", "min", "day", "atm", "bar",
                           "ohm", "mph", "cal", "Cal",    "rpm", "var", "VAr", "mho", "mmHg"};
  // Guards the list itself: the 49 symbols, each looked up below, are the 49 rows of the table.
  EXPECT_EQ(std::size(symbols), 49u);
  for (const char* s : symbols) EXPECT_NE(base_unit(s), nullptr) << s;

  EXPECT_EQ(fold_unit_text(U'\u00B2'), "^2");
  EXPECT_EQ(fold_unit_text(U'\u00B3'), "^3");
  EXPECT_EQ(fold_unit_text(U'\u00B7'), "*");
  EXPECT_EQ(fold_unit_text(U'\u22C5'), "*");
  EXPECT_EQ(fold_unit_text(U'\u2212'), "-");
  // Characters with no folding rule come back unchanged.
  EXPECT_EQ(fold_unit_text(U'\u03A9'), "\u03A9");
}


// Readings are remembered per thread: asking again, after many other texts
// have pushed the first out, or on another thread gives the same reading.
TEST(ParseUnit, RememberedReadingsAreTheReadings) {
  // Two readings agree when both fail with the same message, or both succeed with equal
  // dimensions, factor and offset.
  const auto same = [](const std::expected<UnitSpec, std::string>& a,
                       const std::expected<UnitSpec, std::string>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return a.error() == b.error();
    return a->dims == b->dims && a->factor == b->factor && a->offset == b->offset;
  };
  // Failing texts are included because errors are remembered along with successes.
  const char* texts[] = {"km/h", "J/(mol*K)", "degC", "N m", "", "m/", "kWh", "\u00b5m"};
  std::vector<std::expected<UnitSpec, std::string>> first;
  for (const char* t : texts) first.push_back(parse_unit(t));
  EXPECT_EQ(first[3].error(), "not a unit: N m");
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_TRUE(same(parse_unit(texts[i]), first[i])) << texts[i];
  // 300 distinct texts overflow the 128-entry memory, so it is cleared at least once before the
  // second check.
  for (int k = 0; k < 300; ++k) (void)parse_unit("m^" + std::to_string(k % 7) + "/s^" + std::to_string(k));
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_TRUE(same(parse_unit(texts[i]), first[i])) << texts[i];
  // A new thread starts with its own empty memory, so this re-parses every text and must still
  // agree with the readings from the main thread.
  std::thread other([&] {
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_TRUE(same(parse_unit(texts[i]), first[i])) << texts[i];
  });
  other.join();
}

}  // namespace
}  // namespace torven::model
