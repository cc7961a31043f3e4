/*
 * Tests the UTF-8 decoder, validator and encoder, and the ICU-backed property, case-mapping and
 * trim functions, against hand-picked cases. Many cases sit at the edges of the well-formed byte
 * ranges. Each table row states the expected result, so a change to next_char or its lead-byte
 * ranges shows up here first.
 */
#include "engine/base/unicode.hpp"

#include <gtest/gtest.h>

#include <string>

namespace torven::base {
namespace {

// Example E0 80 AF: E0 refuses 80 as its second byte, so E0, 80 and AF each become one U+FFFD.
TEST(Utf8Decode, InvalidSequencesBecomeOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string bytes;
    std::u32string chars;
  } cases[] = {
      {"aé€😀", U"aé€😀"},
      {"\xff", U"\uFFFD"},
      {"a\x80" "b", U"a\uFFFDb"},
      {"\xc0\xaf", U"\uFFFD\uFFFD"},              // overlong lead is invalid on its own
      {"\xe0\x80\xaf", U"\uFFFD\uFFFD\uFFFD"},    // E0 needs A0..BF next
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},    // surrogate
      {"\xe2\x82", U"\uFFFD"},                    // truncated at the end
      {"\xe2\x82" "a", U"\uFFFDa"},               // truncated before ASCII
      {"\xf0\x9f\x98", U"\uFFFD"},
      {"\xf0\x9f\x98\xe2\x82\xac", U"\uFFFD€"},
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xf5\x80", U"\uFFFD\uFFFD"},
      {"\xef\xbf\xbd", U"\uFFFD"},
      {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
  };
  // count_chars must agree with the decoded length in every case, so each invalid sequence counts
  // as exactly one character.
  for (const auto& c : cases) {
    EXPECT_EQ(decode_utf8(c.bytes), c.chars);
    EXPECT_EQ(count_chars(c.bytes), c.chars.size());
  }
  // Decoding the last byte alone never looks past the view.
  const std::string text = "x\xe2\x82\xac";
  // The view ends after E2 82, so next_char sees a truncated sequence and returns one U+FFFD
  // rather than reading the AC beyond the view.
  EXPECT_EQ(decode_utf8(std::string_view(text).substr(0, 3)), U"x\uFFFD");
}

TEST(Utf8, ValidationAndEncoding) {
  EXPECT_TRUE(is_valid_utf8(""));
  EXPECT_TRUE(is_valid_utf8("plain é ∑ 😀 \xef\xbf\xbd"));
  for (const char* bad : {"\xff", "\xc0\x80", "\xed\xa0\x80", "\xe2\x82", "\xf4\x90\x80\x80", "a\x80"})
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
  EXPECT_EQ(encode_utf8(U"aé€😀"), "aé€😀");
  // 0xD800 is a surrogate and 0x110000 lies past U+10FFFF, so append_utf8 writes U+FFFD for each.
  EXPECT_EQ(encode_utf8(std::u32string{0xD800, U'x', 0x110000}), "\uFFFDx\uFFFD");
  EXPECT_EQ(sanitize_utf8("a\xff" "b"), "a\uFFFD" "b");
}

TEST(Unicode, Properties) {
  // White_Space covers more than ASCII blanks; ZERO WIDTH SPACE is not one.
  for (char32_t c : {U' ', U'\t', U'\n', U'\v', U'\f', U'\r', char32_t{0x85}, char32_t{0xA0}, char32_t{0x1680},
                     char32_t{0x2003}, char32_t{0x2028}, char32_t{0x202F}, char32_t{0x3000}})
    EXPECT_TRUE(is_white_space(c)) << static_cast<unsigned>(c);
  // 0x1C is below 0x80, where only space and 09..0D count as white space.
  for (char32_t c : {U'a', char32_t{0x200B}, char32_t{0xFEFF}, char32_t{0x1C}, char32_t{0}})
    EXPECT_FALSE(is_white_space(c)) << static_cast<unsigned>(c);

  EXPECT_TRUE(is_alphabetic(U'Ω'));
  EXPECT_TRUE(is_alphabetic(U'ß'));
  EXPECT_TRUE(is_alphabetic(U'Ⅻ'));  // Nl letters are Alphabetic too
  EXPECT_FALSE(is_alphabetic(U'1'));
  EXPECT_FALSE(is_alphabetic(U'_'));

  EXPECT_TRUE(is_uppercase(U'Ω'));
  EXPECT_TRUE(is_uppercase(U'Ⅻ'));  // Other_Uppercase
  EXPECT_FALSE(is_uppercase(U'ω'));
  EXPECT_TRUE(is_lowercase(U'ß'));
  EXPECT_TRUE(is_lowercase(U'ª'));  // Other_Lowercase
  EXPECT_FALSE(is_lowercase(U'A'));

  for (char32_t c : {U'7', U'٣', U'²', U'½', U'Ⅻ', U'①'}) EXPECT_TRUE(is_numeric(c)) << static_cast<unsigned>(c);
  // 0x110000 is refused by the range check before ICU is asked.
  for (char32_t c : {U'a', U'.', U'-', char32_t{0x110000}}) EXPECT_FALSE(is_numeric(c)) << static_cast<unsigned>(c);
  EXPECT_TRUE(is_alphanumeric(U'x'));
  EXPECT_TRUE(is_alphanumeric(U'²'));
  EXPECT_FALSE(is_alphanumeric(U'+'));
}

TEST(Unicode, FullCaseMappings) {
  struct Case {
    const char* in;
    const char* lower;
    const char* upper;
  } cases[] = {
      {"Hello World", "hello world", "HELLO WORLD"},
      {"İstanbul", "i̇stanbul", "İSTANBUL"},  // dotted capital I lowers to i + U+0307
      {"ΟΔΟΣ ΟΔΟΣ", "οδος οδος", "ΟΔΟΣ ΟΔΟΣ"},     // final sigma
      {"Σ", "σ", "Σ"},
      {"straße", "straße", "STRASSE"},
      {"ﬁ", "ﬁ", "FI"},
      {"ǅ", "ǆ", "Ǆ"},
      {"KELVIN K", "kelvin k", "KELVIN K"},  // K is U+212A KELVIN SIGN
      {"µ", "µ", "Μ"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_lower(c.in), c.lower) << c.in;
    EXPECT_EQ(to_upper(c.in), c.upper) << c.in;
  }
  // The byte FF sends to_lower to ICU, and the conversion to UTF-16 turns it into U+FFFD before
  // lowering.
  EXPECT_EQ(to_lower("A\xff" "B"), "a\uFFFD" "b");
  // One character may lower to two: İ gives i followed by U+0307.
  EXPECT_EQ(lower_char(U'İ'), U"i\u0307");
  EXPECT_EQ(lower_char(U'Σ'), U"σ");
  EXPECT_EQ(lower_char(U'Q'), U"q");
  EXPECT_EQ(lower_char(U'1'), U"1");
}

TEST(Unicode, TrimWhiteSpace) {
  struct Case {
    const char* in;
    const char* both;
    const char* start;
    const char* end;
  } cases[] = {
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\u3000\u00a0x\u2028\n", "x", "x\u2028\n", "\u3000\u00a0x"},
      {"\u200bx\u200b", "\u200bx\u200b", "\u200bx\u200b", "\u200bx\u200b"},
      {" \t\r\n", "", "", ""},
      {"", "", "", ""},
      {"é ", "é", "é ", "é"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trim(c.in), c.both) << c.in;
    EXPECT_EQ(trim_start(c.in), c.start) << c.in;
    EXPECT_EQ(trim_end(c.in), c.end) << c.in;
  }
  // Broken bytes at either end are not white space and stop the trim.
  EXPECT_EQ(trim(" \x85 "), "\x85");
  EXPECT_EQ(trim(" \xc2\x85 "), "");  // U+0085 properly encoded
  // Stepping back over 80 lands on E3, which decodes the three bytes to one U+FFFD; that is not
  // white space, so nothing is removed.
  EXPECT_EQ(trim_end("a\xe3\x80"), "a\xe3\x80");
}

}  // namespace
}  // namespace torven::base
