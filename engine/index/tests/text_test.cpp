/*
 * Tests the text layer. normalize_question splits a question into word, number, group and mark
 * tokens, each carrying folded text, a parsed number and a spacing flag. normalize_word folds
 * plurals and single Greek letters. text_words turns text into index words. Also covered are stop
 * words, the symbol-like test and the string helpers. describe and join flatten results into one
 * string, so each table row is a single comparison. One test rebuilds text_words from
 * normalize_question's word tokens, which ties both functions to the same word rules.
 */
#include "engine/index/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace torven::index {
namespace {

// Tokens as "kind:text" joined by single spaces, e.g. "w:A n:3 w:kg".
std::string describe(const std::vector<Token>& tokens) {
  // Each kind gets a one-letter prefix, so "(1)" and "(1, 2)" are told apart as "m:( n:1 m:)"
  // versus "g:(1, 2)".
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += ' ';
    switch (t.kind) {
      case TokenKind::word: out += "w:"; break;
      case TokenKind::number: out += "n:"; break;
      case TokenKind::group: out += "g:"; break;
      case TokenKind::mark: out += "m:"; break;
    }
    out += t.text;
  }
  return out;
}

// The '|' separator makes empty or repeated words visible, as in "force|force".
std::string join(const std::vector<std::string>& words) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += '|';
    out += w;
  }
  return out;
}

// Reserves the full size first, so large repeats used for limit tests don't reallocate while
// appending.
std::string repeat(std::string_view s, std::size_t n) {
  std::string out;
  out.reserve(s.size() * n);
  for (std::size_t i = 0; i < n; ++i) out += s;
  return out;
}

// One table row: the input text and the expected describe() output.
struct TokenCase {
  const char* text;
  const char* tokens;
};

// A minus directly after a number or word is a mark: "5-3" gives "n:5 m:- n:3". After a space or
// an opening character it signs the number: "5 -3" gives "n:5 n:-3". A parenthesised tuple becomes
// a group only with at least two numbers and a matching close: "(1)" and "(a, 2)" stay marks.
TEST(NormalizeQuestion, TokenBoundariesAndKinds) {
  const TokenCase cases[] = {
      {"", ""},
      {" \t\n\u3000\u00A0 ", ""},
      {"A 3 kg mass", "w:A n:3 w:kg w:mass"},
      {"\u2264 5", "m:< m:= n:5"},
      {"x \u2265 2", "w:x m:> m:= n:2"},
      {"2.5E3", "n:2.5E3"},
      // Numeric tuples.
      {"(1, 2.5, -3)", "g:(1, 2.5, -3)"},
      {"(1,2)", "g:(1, 2)"},
      {"( 1 ,\t2 )", "g:(1, 2)"},
      {"(1e5, .5, 5., +2E-3)", "g:(1e5, .5, 5., +2E-3)"},
      {"(1)", "m:( n:1 m:)"},
      {"(a, 2)", "m:( w:a m:, n:2 m:)"},
      {"(1, 2", "m:( n:1 m:, n:2"},
      {"(1, (2, 3))", "m:( n:1 m:, g:(2, 3) m:)"},
      {"(1,,2)", "m:( n:1 m:, m:, n:2 m:)"},
      {"(1, 2e)", "m:( n:1 m:, n:2 w:e m:)"},
      {"(1, 1.2.3)", "m:( n:1 m:, n:1.2 n:.3 m:)"},
      {"(1, -)", "m:( n:1 m:, m:- m:)"},
      // Bracket groups.
      {"[1, [2, 3]]", "g:[1, [2, 3]]"},
      {"[1, 2", "m:[ n:1 m:, n:2"},
      {"[a ]]", "g:[a ] m:]"},
      {"x=[ 1,2 ]", "w:x m:= g:[ 1,2 ]"},
      // Numbers and signs.
      {"5-3", "n:5 m:- n:3"},
      {"5 -3", "n:5 n:-3"},
      {"x-1", "w:x m:- n:1"},
      {"x = -1", "w:x m:= n:-1"},
      {"(-1", "m:( n:-1"},
      {"{-1}", "m:{ n:-1 m:}"},
      {"a,-2;+3:-4<-5>+6", "w:a m:, n:-2 m:; n:+3 m:: n:-4 m:< n:-5 m:> n:+6"},
      {"3kg", "n:3 w:kg"},
      {"2e3m", "n:2 w:e3m"},
      {"2e3", "n:2e3"},
      {"2e3_", "n:2e3 w:_"},
      {"2e+3 m", "n:2e+3 w:m"},
      {"2E-", "n:2 w:E m:-"},
      {"1.5.2", "n:1.5 n:.2"},
      {"5.", "n:5 m:."},
      {"-.5", "n:-.5"},
      {"a-.5", "w:a m:- n:.5"},
      {"--3", "m:- m:- n:3"},
      // Quotes and emphasis that open a value, and marks of approximation.
      {"\"-2\" '-3' `-4`", "m:\" n:-2 m:\" m:' n:-3 m:' m:` n:-4 m:`"},
      {"**-5** *-6", "m:* m:* n:-5 m:* m:* m:* n:-6"},
      {"\u00AB-2\u00BB", "m:\u00AB n:-2 m:\u00BB"},
      {"~-2 q\u2248-3 (\u223C-4", "m:~ n:-2 w:q m:\u2248 n:-3 m:( m:\u223C n:-4"},
      {"x*-3 2*-3 a\"-3", "w:x m:* m:- n:3 n:2 m:* m:- n:3 w:a m:\" m:- n:3"},
      {"\u00B1-2", "m:\u00B1 m:- n:2"},
      // A superscript minus opening plain digits is the sign; a power's is kept.
      {"\u207B20 (\u207B3", "n:-20 m:( n:-3"},
      {"s\u207B2 10 \u207B19", "w:s m:\u207B n:2 n:10 m:\u207B n:19"},
      {"10\u207B\u2076", "n:10 m:\u207B m:\u2076"},
      {"x^2", "w:x m:^ n:2"},
      {"10%", "n:10 m:%"},
      // Words.
      {"m\u00B2", "w:m\u00B2"},
      {"\u00B2", "m:\u00B2"},
      {"\u00BD kg", "m:\u00BD w:kg"},
      {"v_0 _x", "w:v_0 w:_x"},
      {"Newton's", "w:Newton's"},
      {"Newton\u2019s", "w:Newton's"},
      {"time-dependent", "w:time-dependent"},
      {"a-", "w:a m:-"},
      {"a--b", "w:a m:- m:- w:b"},
      {"it's'", "w:it's m:'"},
      {"\u0394x \u00E9nergie", "w:\u0394x w:\u00E9nergie"},
      // Folded typography.
      {"3\u00D74\u00B75\u22C56", "n:3 m:* n:4 m:* n:5 m:* n:6"},
      {"x\u22121", "w:x m:- n:1"},
      {"\u20133 \u2014 y", "n:-3 m:- w:y"},
      {"\u201Chi\u201D", "m:\" w:hi m:\""},
      // Every hyphen, dash and minus sign folds to "-".
      {"3 \u2010 4", "n:3 m:- n:4"},
      {"x\u2011ray \u20125 \uFE635 \uFF0D5 \u2015 y", "w:x-ray n:-5 n:-5 n:-5 m:- w:y"},
      {"5 \u00B0C", "n:5 m:\u00B0 w:C"},
      {"?!.,;:", "m:? m:! m:. m:, m:; m::"},
  };
  // The input text is streamed on failure, since the expected string alone rarely shows which row
  // failed.
  for (const auto& c : cases) {
    EXPECT_EQ(describe(normalize_question(c.text)), c.tokens) << "text: " << c.text;
  }
}

TEST(NormalizeQuestion, FieldsOfTokens) {
  // The first token counts as spaced too, so every token here has spaced set.
  auto t = normalize_question("A 3 kg mass");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].folded, "a");
  // Tokens that are not numbers carry NaN as their number.
  EXPECT_TRUE(std::isnan(t[0].number));
  EXPECT_EQ(t[1].number, 3.0);
  for (const auto& tok : t) EXPECT_TRUE(tok.spaced) << tok.text;

  t = normalize_question("2.5E3");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].folded, "2.5e3");
  EXPECT_EQ(t[0].number, 2500.0);

  // The five tokens are 3, kg, ",", (1, 2) and [A, B]. "kg" touches "3", so it is not spaced. The
  // tuple's folded text is rewritten with ", " and its number is NaN. The bracket group keeps its
  // original text but is lower-cased in folded.
  t = normalize_question("3kg,(1,2)[A, B]");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_TRUE(t[0].spaced);
  EXPECT_FALSE(t[1].spaced);
  EXPECT_EQ(t[3].folded, "(1, 2)");
  EXPECT_TRUE(std::isnan(t[3].number));
  EXPECT_EQ(t[4].kind, TokenKind::group);
  EXPECT_EQ(t[4].folded, "[a, b]");
  EXPECT_EQ(t[4].text, "[A, B]");

  // Ideographic and no-break spaces separate tokens like a blank.
  t = normalize_question("a\u3000b\u00A0c");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_TRUE(t[1].spaced);
  EXPECT_TRUE(t[2].spaced);

  // Full lower case of the whole token.
  t = normalize_question("\u0394T KINETIC");
  // Lower-casing alone turns Δ into δ. Mapping to "delta" is left to normalize_word.
  EXPECT_EQ(t[0].folded, "\u03B4t");
  EXPECT_EQ(t[1].folded, "kinetic");

  t = normalize_question("-0.5e-2 .25 1e999");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].number, -0.005);
  EXPECT_EQ(t[1].number, 0.25);
  // 1e999 overflows to infinity instead of being rejected.
  EXPECT_TRUE(std::isinf(t[2].number));
}

TEST(NormalizeQuestion, ReadsOnlyTheFirst2000Characters) {
  // The 2000th character is the "a"; the "b" after it is dropped.
  auto t = normalize_question(std::string(1999, ' ') + "ab");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "a");

  // Characters, not bytes, are counted.
  t = normalize_question(repeat("\u00E9", 1999) + "xyz");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, repeat("\u00E9", 1999) + "x");

  // A group that closes only after the limit is not a group.
  std::string late_close = "[";
  late_close.append(1998, ' ');
  late_close.append("1]");
  t = normalize_question(late_close);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(describe(t), "m:[ n:1");
}

TEST(NormalizeQuestion, StopsAt400Tokens) {
  EXPECT_EQ(normalize_question(repeat("a ", 400)).size(), 400u);
  EXPECT_EQ(normalize_question(repeat("a ", 401)).size(), 400u);
  // Each comma is a separate mark token, so 5000 commas are cut at 400.
  EXPECT_EQ(normalize_question(std::string(5000, ',')).size(), 400u);
  // Folding "≤" doubles the characters but not the limits.
  EXPECT_EQ(normalize_question(repeat("\u2264", 2000)).size(), 400u);
}

TEST(NormalizeQuestion, HostileInputNeverFails) {
  // Invalid UTF-8 reads as replacement characters, which are marks.
  auto t = normalize_question("\xff\xfe 3 kg \xe2\x82");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].kind, TokenKind::mark);
  EXPECT_EQ(t[0].text, "\uFFFD");
  EXPECT_EQ(t[2].number, 3.0);
  EXPECT_EQ(t[3].text, "kg");
  EXPECT_EQ(t[4].text, "\uFFFD");

  // The explicit length keeps the embedded NUL, which splits the input into three tokens.
  EXPECT_EQ(normalize_question(std::string("a\0b", 3)).size(), 3u);

  // Deep or unbalanced brackets of every kind.
  t = normalize_question(std::string(1000, '[') + std::string(1000, ']'));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].kind, TokenKind::group);
  // Unbalanced openings and closings of each kind still end at the 400-token cap.
  EXPECT_EQ(normalize_question(std::string(100000, '[')).size(), 400u);
  EXPECT_EQ(normalize_question(std::string(100000, '(')).size(), 400u);
  EXPECT_EQ(normalize_question(repeat("(1,", 10000)).size(), 400u);
  EXPECT_EQ(normalize_question(std::string(100000, ']')).size(), 400u);

  // A very long text and a very long number.
  EXPECT_EQ(normalize_question(std::string(1000000, 'x')).size(), 1u);
  // The 2000-character read limit cuts the 3000 digits to 2000, and that value overflows to
  // infinity.
  t = normalize_question(std::string(3000, '9'));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text.size(), 2000u);
  EXPECT_TRUE(std::isinf(t[0].number));
}

// Plural "ies" becomes "y" for longer stems ("energies", "series") but "ie" for short ones
// ("ties", "lies"). "mass", "radius", "axis", "gas", "times" and "bus" stay unchanged. "éés" has
// three characters but five bytes and stays unchanged. Single Greek letters, upper or lower case,
// map to names. "Σ" and "σσ" are unchanged.
TEST(NormalizeWord, FoldsGreekAndPlurals) {
  const std::pair<const char*, const char*> cases[] = {
      {"energies", "energy"},   {"series", "sery"},       {"forces", "force"},
      {"ties", "tie"},          {"lies", "lie"},          {"mass", "mass"},
      {"radius", "radius"},     {"axis", "axis"},         {"gas", "gas"},
      {"times", "times"},       {"us", "us"},             {"bus", "bus"},
      {"ies", "ies"},           {"volts", "volt"},        {"", ""},
      {"\u00E9\u00E9s", "\u00E9\u00E9s"},  // three characters, five bytes
      {"\u00E9nergies", "\u00E9nergy"},
      {"\u03C3", "sigma"},      {"\u03BC", "mu"},         {"\u00B5", "mu"},
      {"\u03BB", "lambda"},     {"\u03B1", "alpha"},      {"\u03B2", "beta"},
      {"\u03C1", "rho"},        {"\u03B8", "theta"},      {"\u03C9", "omega"},
      {"\u03B4", "delta"},      {"\u0394", "delta"},      {"\u03C0", "pi"},
      {"\u03B3", "gamma"},      {"\u03B5", "epsilon"},    {"\u03B7", "eta"},
      {"\u03C4", "tau"},        {"\u03C6", "phi"},        {"\u03A6", "phi"},
      {"\u03A3", "\u03A3"},     {"\u03C3\u03C3", "\u03C3\u03C3"},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(normalize_word(word), expected) << word;
}

TEST(TextWords, IndexWordsOfTexts) {
  // Apostrophes are removed and stop words dropped after folding. A hyphenated word yields the
  // whole word, then each piece that is not a stop word. "values" is dropped because its singular,
  // "value", is a stop word.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"   ", ""},
      {"Kinetic-energy's change", "kinetic-energy|kinetic|energy|change"},
      {"Energies", "energy"},
      {"the The", ""},
      {"What's", ""},
      {"What\u2019s", ""},
      {"values", ""},  // singular is the stop word "value"
      {"The mass of the ball, 3 kg (1, 2) [4]", "mass|ball|kg"},
      {"speed-of-light", "speed-of-light|speed|light"},
      {"out-of-plane", "out-of-plane|plane"},
      {"the-end", "the-end|end"},
      {"multi-forces", "multi-force|multi|force"},
      // Pieces are tested before their plural is folded.
      {"whole-values", "whole-value|whole|value"},
      {"\u0394 and \u03C3 \u0394x", "delta|sigma|\u03B4x"},
      {"force force", "force|force"},
  };
  // The 400-token cap from normalize_question applies here too.
  for (const auto& [text, expected] : cases) EXPECT_EQ(join(text_words(text)), expected) << text;

  // Only the first 400 tokens count.
  EXPECT_EQ(text_words(repeat("mass ", 500)).size(), 400u);
}

// text_words reads words straight from the characters, not from tokens: it
// must see the same word tokens normalize_question makes, whatever numbers,
// groups, tuples, folded characters or the token limit do around them.
TEST(TextWords, SameWordsAsTheWordTokens) {
  // Mirrors text_words from tokens. It strips apostrophes from the folded word, keeps the
  // normalized word unless the raw or normalized form is a stop word, and then adds each
  // non-empty, non-stop piece between dashes.
  const auto from_tokens = [](std::string_view text) {
    std::vector<std::string> words;
    for (const Token& t : normalize_question(text)) {
      if (t.kind != TokenKind::word) continue;
      std::string w;
      for (char ch : t.folded)
        if (ch != '\'') w.push_back(ch);
      const std::string normal = normalize_word(w);
      if (!is_stop_word(w) && !is_stop_word(normal)) words.push_back(normal);
      std::size_t start = 0;
      // start <= w.size() lets the piece after the last dash be taken. For "speed-of-light" the
      // pieces are "speed" (dash at 5), then "of" (start 6, dash at 8), then "light" (start 9, end
      // at 14). start then becomes 15 and the loop ends.
      while (w.find('-') != std::string::npos && start <= w.size()) {
        std::size_t dash = w.find('-', start);
        if (dash == std::string::npos) dash = w.size();
        const std::string piece = w.substr(start, dash - start);
        if (!piece.empty() && !is_stop_word(piece)) words.push_back(normalize_word(piece));
        start = dash + 1;
      }
    }
    return words;
  };
  // The texts mix numbers glued to words, groups and tuples, unclosed brackets, upper-case and
  // Greek letters, folded typography, invalid bytes, underscores and apostrophes, and repeats long
  // enough to hit the token cap.
  const std::string texts[] = {
      "2e3m of 3.5e2 Forces",
      "[mass speed] energy (1, 2) tension (a, b) pressure",
      "[unclosed mass ( speed",
      "\u00C9NERGIE Cin\u00C9tique \u0394x-\u03A3 \u03BB",
      "x\u2014y a\u2019s \u201Cquoted\u201D 3\u00D74 \u2264 5",
      "bad \xFF byte \xC3 cut",
      "_under_score's it's-time",
      repeat("1 mass ", 300),
      repeat("Energies [x] ", 250),
  };
  for (const std::string& text : texts) EXPECT_EQ(join(text_words(text)), join(from_tokens(text))) << text;
}

// Matching is by exact bytes: upper case and the curly apostrophe miss, as do the empty string and
// near spellings.
TEST(StopWords, ExactByteMatch) {
  EXPECT_TRUE(is_stop_word("the"));
  EXPECT_TRUE(is_stop_word("what's"));
  EXPECT_TRUE(is_stop_word("answer"));
  EXPECT_TRUE(is_stop_word("a"));
  EXPECT_FALSE(is_stop_word("The"));
  EXPECT_FALSE(is_stop_word("what\u2019s"));
  EXPECT_FALSE(is_stop_word(""));
  EXPECT_FALSE(is_stop_word("thee"));
  EXPECT_FALSE(is_stop_word("th"));
  // Every listed stop word must be recognised.
  for (auto w : StopWords) EXPECT_TRUE(is_stop_word(w)) << w;
}

// A single letter other than "a" counts as symbol-like, as does any later capital ("kWh", "ABC",
// "xΔy"). An initial capital alone does not ("The", "Abc", "Force").
TEST(IsSymbolLike, ShortOrInnerCapital) {
  const std::pair<const char*, bool> cases[] = {
      {"a", false},     {"The", false}, {"m", true},    {"Fg", true},   {"v", true},
      {"KE", true},     {"kWh", true},  {"dU", true},   {"Force", false}, {"mass", false},
      {"an", false},    {"Abc", false}, {"ABC", true},  {"\u0394T", true},
      {"x\u0394y", true}, {"\u00E9t\u00E9", false},
  };
  // Each text must come out as a single token, so the check is on exactly the token built from it.
  for (const auto& [text, expected] : cases) {
    const auto t = normalize_question(text);
    ASSERT_EQ(t.size(), 1u) << text;
    EXPECT_EQ(is_symbol_like(t[0]), expected) << text;
  }
  // Number, mark and group tokens are never symbol-like.
  EXPECT_FALSE(is_symbol_like(normalize_question("3")[0]));
  EXPECT_FALSE(is_symbol_like(normalize_question("=")[0]));
  EXPECT_FALSE(is_symbol_like(normalize_question("[a]")[0]));
}

TEST(TextHelpers, StripTakeInsert) {
  // All whitespace is removed, including U+3000 and U+00A0.
  EXPECT_EQ(strip_whitespace("[1, 2]"), "[1,2]");
  EXPECT_EQ(strip_whitespace("a\u3000b\u00A0c\td\n e"), "abcde");
  EXPECT_EQ(strip_whitespace(""), "");
  EXPECT_EQ(strip_whitespace("\u00E9 \u03C3"), "\u00E9\u03C3");

  // take_chars counts characters: two µ are four bytes. A count larger than the string returns it
  // unchanged.
  EXPECT_EQ(take_chars("0123456789", 200), "0123456789");
  EXPECT_EQ(take_chars("0123456789", 3), "012");
  EXPECT_EQ(take_chars("\u00B5\u00B5\u00B5", 2), "\u00B5\u00B5");
  EXPECT_EQ(take_chars("abc", 0), "");
  EXPECT_EQ(take_chars(std::string(100000, 'x'), 160), std::string(160, 'x'));

  // insert_word returns whether the word was already present: false on the first insert, true on
  // the repeat. It is case-sensitive, so "Force" is added as a second word.
  WordSet set;
  EXPECT_FALSE(insert_word(set, "force"));
  EXPECT_TRUE(insert_word(set, "force"));
  EXPECT_FALSE(insert_word(set, "Force"));
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace torven::index
