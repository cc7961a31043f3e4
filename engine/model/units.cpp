/*
 * Reads unit texts such as "kg*m^2/s^2" or "km/h" into a UnitSpec: eight exact rational exponents,
 * a factor to SI and an additive offset. parse_unit first checks a per-thread memory.
 * parse_unit_text then folds special characters and "**" into ASCII operators, trims the text and
 * caps it at 60 characters. tokenize splits the folded text, and Parser walks the tokens by
 * recursive descent through term, factor and symbol. symbol resolves words against kBaseUnits, a
 * few angle and Celsius words, and one-letter SI prefixes. Exponent arithmetic uses 128-bit
 * intermediates through reduce and refuses results that do not fit 64 bits.
 */
#include "engine/model/units.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/unicode.hpp"

namespace torven::model {

namespace {

using i128 = __int128;

i128 abs128(i128 v) {
  return v < 0 ? -v : v;
}

// Euclid's algorithm on magnitudes. reduce only calls it with a nonzero numerator, so the result
// is at least 1.
i128 gcd128(i128 a, i128 b) {
  a = abs128(a);
  b = abs128(b);
  while (b != 0) {
    i128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

bool fits64(i128 v) {
  return v >= std::numeric_limits<std::int64_t>::min() &&
         v <= std::numeric_limits<std::int64_t>::max();
}

// Operands are at most 64-bit, so products of two of them fit 128 bits.
std::optional<Rational> reduce(i128 num, i128 den) {
  // Moves the sign onto the numerator, maps any zero to 0/1, then divides by the gcd. Only then is
  // the 64-bit fit tested, so large intermediates still pass when the reduced result fits. For
  // example (4, -8) becomes (-4, 8), and gcd 4 gives -1/2.
  if (den == 0) return std::nullopt;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (num == 0) return Rational{0, 1};
  i128 g = gcd128(num, den);
  num /= g;
  den /= g;
  if (!fits64(num) || !fits64(den)) return std::nullopt;
  return Rational{static_cast<std::int64_t>(num), static_cast<std::int64_t>(den)};
}

}  // namespace

// A zero denominator gives nullopt. Otherwise the result is reduced, with a positive denominator.
std::optional<Rational> make_rational(std::int64_t num, std::int64_t den) {
  return reduce(num, den);
}

// Computes a/b + c/d as (ad + cb)/bd in 128 bits before reducing.
std::optional<Rational> rational_add(Rational a, Rational b) {
  return reduce(i128(a.num) * b.den + i128(b.num) * a.den, i128(a.den) * b.den);
}

std::optional<Rational> rational_sub(Rational a, Rational b) {
  return reduce(i128(a.num) * b.den - i128(b.num) * a.den, i128(a.den) * b.den);
}

// Multiplies numerators and denominators in 128 bits. {max,3}*{3,max} reduces to 1/1 even though
// neither product fits 64 bits.
std::optional<Rational> rational_mul(Rational a, Rational b) {
  return reduce(i128(a.num) * b.num, i128(a.den) * b.den);
}

namespace {

// Orders the eight exponent arguments into the slot layout shared by every table row and by
// dimension_of.
constexpr std::array<int, 8> dim(int m, int l, int t, int i, int th, int n, int j, int a) {
  return {m, l, t, i, th, n, j, a};
}

// Each row holds a symbol, its factor to SI, its integer exponents, and whether a one-letter
// prefix may precede it. base_unit searches the rows linearly. "g" accepts prefixes, so "mg" is
// 1e-3 * 0.001, while "kg", "t" and "min" do not, so "mkg", "kt" and "kmin" are unknown.
const BaseUnit kBaseUnits[] = {
    {"%", 0.01, dim(0, 0, 0, 0, 0, 0, 0, 0), false},
    {"A", 1, dim(0, 0, 0, 1, 0, 0, 0, 0), true},
    {"C", 1, dim(0, 0, 1, 1, 0, 0, 0, 0), true},
    {"F", 1, dim(-1, -2, 4, 2, 0, 0, 0, 0), true},
    {"H", 1, dim(1, 2, -2, -2, 0, 0, 0, 0), true},
    {"J", 1, dim(1, 2, -2, 0, 0, 0, 0, 0), true},
    {"K", 1, dim(0, 0, 0, 0, 1, 0, 0, 0), true},
    {"L", 0.001, dim(0, 3, 0, 0, 0, 0, 0, 0), true},
    {"N", 1, dim(1, 1, -2, 0, 0, 0, 0, 0), true},
    {"S", 1, dim(-1, -2, 3, 2, 0, 0, 0, 0), true},
    {"T", 1, dim(1, 0, -2, -1, 0, 0, 0, 0), true},
    {"V", 1, dim(1, 2, -3, -1, 0, 0, 0, 0), true},
    {"W", 1, dim(1, 2, -3, 0, 0, 0, 0, 0), true},
    {"g", 0.001, dim(1, 0, 0, 0, 0, 0, 0, 0), true},
    {"h", 3600, dim(0, 0, 1, 0, 0, 0, 0, 0), false},
    {"m", 1, dim(0, 1, 0, 0, 0, 0, 0, 0), true},
    {"s", 1, dim(0, 0, 1, 0, 0, 0, 0, 0), true},
    {"t", 1000, dim(1, 0, 0, 0, 0, 0, 0, 0), false},
    {"kg", 1, dim(1, 0, 0, 0, 0, 0, 0, 0), false},
    {"cd", 1, dim(0, 0, 0, 0, 0, 0, 1, 0), false},
    {"hr", 3600, dim(0, 0, 1, 0, 0, 0, 0, 0), false},
    {"Pa", 1, dim(1, -1, -2, 0, 0, 0, 0, 0), true},
    {"Hz", 1, dim(0, 0, -1, 0, 0, 0, 0, 0), true},
    {"\xCE\xA9", 1, dim(1, 2, -3, -2, 0, 0, 0, 0), true},  // U+03A9, ohm
    {"Wb", 1, dim(1, 2, -2, -1, 0, 0, 0, 0), true},
    {"eV", 1.602176634e-19, dim(1, 2, -2, 0, 0, 0, 0, 0), true},
    {"Wh", 3600, dim(1, 2, -2, 0, 0, 0, 0, 0), true},
    {"Nm", 1, dim(1, 2, -2, 0, 0, 0, 0, 0), false},
    {"ft", 0.3048, dim(0, 1, 0, 0, 0, 0, 0, 0), false},
    {"mi", 1609.344, dim(0, 1, 0, 0, 0, 0, 0, 0), false},
    {"yd", 0.9144, dim(0, 1, 0, 0, 0, 0, 0, 0), false},
    {"hp", 745.6998715822702, dim(1, 2, -3, 0, 0, 0, 0, 0), false},
    {"yr", 31557600, dim(0, 0, 1, 0, 0, 0, 0, 0), false},
    {"VA", 1, dim(1, 2, -3, 0, 0, 0, 0, 0), true},
    {"mol", 1, dim(0, 0, 0, 0, 0, 1, 0, 0), true},
    {"rad", 1, dim(0, 0, 0, 0, 0, 0, 0, 1), true},
    {"min", 60, dim(0, 0, 1, 0, 0, 0, 0, 0), false},
    {"day", 86400, dim(0, 0, 1, 0, 0, 0, 0, 0), false},
    {"atm", 101325, dim(1, -1, -2, 0, 0, 0, 0, 0), false},
    {"bar", 100000, dim(1, -1, -2, 0, 0, 0, 0, 0), true},
    {"ohm", 1, dim(1, 2, -3, -2, 0, 0, 0, 0), true},
    {"mph", 0.44704, dim(0, 1, -1, 0, 0, 0, 0, 0), false},
    {"cal", 4.184, dim(1, 2, -2, 0, 0, 0, 0, 0), true},
    {"Cal", 4184, dim(1, 2, -2, 0, 0, 0, 0, 0), false},
    {"rpm", 0.10471975511965977, dim(0, 0, -1, 0, 0, 0, 0, 1), false},
    {"var", 1, dim(1, 2, -3, 0, 0, 0, 0, 0), true},
    {"VAr", 1, dim(1, 2, -3, 0, 0, 0, 0, 0), true},
    {"mho", 1, dim(-1, -2, 3, 2, 0, 0, 0, 0), false},
    {"mmHg", 133.322387415, dim(1, -1, -2, 0, 0, 0, 0, 0), false},
};

// Turns table integers into rationals over 1.
Dimension dimension_of(const std::array<int, kDimensionCount>& exponents) {
  Dimension d{};
  for (std::size_t i = 0; i < kDimensionCount; ++i) d[i] = Rational{exponents[i], 1};
  return d;
}

// Folding, as scalar values: the tokenizer works on characters.
void fold_into(char32_t c, std::u32string& out) {
  // A superscript turns one typed character into two ("^2"), which counts against the 60-character
  // limit. Both middle-dot forms become '*' and the minus sign becomes '-'.
  switch (c) {
    case U'\u00B2':
      out += U"^2";
      break;
    case U'\u00B3':
      out += U"^3";
      break;
    case U'\u00B7':
    case U'\u22C5':
      out += U'*';
      break;
    case U'\u2212':
      out += U'-';
      break;
    default:
      out += c;
      break;
  }
}

bool is_ascii_digit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool is_ascii_letter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Besides ASCII letters, the degree sign, both micro signs and omega belong to words, so "°C",
// "µs" and "kΩ" each read as one word. Digits never do.
bool is_word_char(char32_t c) {
  return is_ascii_letter(c) || c == U'\u00B0' || c == U'\u00B5' || c == U'\u03A9' || c == U'\u03BC';
}

enum class TokenKind { LParen, RParen, Star, Slash, Percent, One, Word, Exponent };

struct Token {
  TokenKind kind;
  // Word: its characters, within the folded text.
  std::u32string_view word{};
  // Exponent: the exponent as a rational text ("-3/2", "0.5").
  std::string exponent{};
};

// Reads an exponent that starts at s[i] == '^'; returns the index after it,
// or 0 when the text there is not an exponent.
std::size_t read_exponent(std::u32string_view s, std::size_t i, std::string& out) {
  std::size_t n = s.size();
  std::size_t j = i + 1;
  auto digits = [&](std::size_t& k) {
    std::size_t start = k;
    while (k < n && is_ascii_digit(s[k])) out += static_cast<char>(s[k++]);
    return k > start;
  };
  auto skip_space = [&](std::size_t& k) {
    while (k < n && base::is_white_space(s[k])) ++k;
  };
  if (j < n && s[j] == U'(') {
    ++j;
    skip_space(j);
    if (j < n && s[j] == U'-') {
      out += '-';
      ++j;
    }
    if (!digits(j)) return 0;
    // The lookahead uses k so that, when no '/' follows, j still points just after the numerator's
    // digits.
    std::size_t k = j;
    skip_space(k);
    if (k < n && s[k] == U'/') {
      ++k;
      skip_space(k);
      out += '/';
      if (!digits(k)) return 0;
      j = k;
    }
    skip_space(j);
    if (j < n && s[j] == U')') return j + 1;
    return 0;
  }
  if (j < n && s[j] == U'-') {
    out += '-';
    ++j;
  }
  if (!digits(j)) return 0;
  // The dot is taken only when a digit follows, so in "m^2." the dot is left for tokenize to
  // reject.
  if (j + 1 < n && s[j] == U'.' && is_ascii_digit(s[j + 1])) {
    out += '.';
    ++j;
    digits(j);
  }
  return j;
}

// Returns false at the first character that starts no token. Whitespace between tokens is dropped,
// so "m / s" and "m/s" tokenize alike.
bool tokenize(std::u32string_view s, std::vector<Token>& tokens) {
  std::size_t n = s.size();
  std::size_t i = 0;
  while (i < n) {
    char32_t c = s[i];
    if (base::is_white_space(c)) {
      ++i;
      continue;
    }
    switch (c) {
      case U'(':
        tokens.push_back({TokenKind::LParen, {}});
        ++i;
        continue;
      case U')':
        tokens.push_back({TokenKind::RParen, {}});
        ++i;
        continue;
      case U'*':
        tokens.push_back({TokenKind::Star, {}});
        ++i;
        continue;
      case U'/':
        tokens.push_back({TokenKind::Slash, {}});
        ++i;
        continue;
      case U'%':
        tokens.push_back({TokenKind::Percent, {}});
        ++i;
        continue;
      default:
        break;
    }
    // A '1' counts only on its own, so "10", "1m", "1.5" and "1_" are rejected here. Other digits
    // fall through to the final return false.
    if (c == U'1') {
      if (i + 1 < n) {
        char32_t next = s[i + 1];
        if (base::is_alphanumeric(next) || next == U'.' || next == U'_') return false;
      }
      tokens.push_back({TokenKind::One, {}});
      ++i;
      continue;
    }
    // Takes the longest run of word characters, so "Nm", "kWh" and "mkg" are each one word for
    // symbol to resolve.
    if (is_word_char(c)) {
      std::size_t j = i;
      while (j < n && is_word_char(s[j])) ++j;
      // The word is a view into the folded text, which must outlive the tokens.
      tokens.push_back({TokenKind::Word, s.substr(i, j - i), {}});
      i = j;
      continue;
    }
    if (c == U'^') {
      Token t{TokenKind::Exponent, {}};
      std::size_t j = read_exponent(s, i, t.exponent);
      if (j == 0) return false;
      tokens.push_back(std::move(t));
      i = j;
      continue;
    }
    return false;
  }
  return true;
}

// Grammar: term is factor (('*' | '/') factor)*, grouped left to right. factor is '1', '(' term
// ')', a word or '%', with at most one exponent after it. pos is the cursor that term and factor
// share. original is the raw input, so "not a unit" messages quote it untrimmed and unfolded.
struct Parser {
  const std::vector<Token>& tokens;
  std::string_view original;
  std::size_t pos = 0;

  std::unexpected<std::string> not_a_unit() const {
    return std::unexpected("not a unit: " + std::string(original));
  }

  // Combines left to right by adding exponents for '*' and subtracting them for '/', and by
  // multiplying or dividing factors. For "km/h" that gives 1000 / 3600 with length 1 and time -1.
  std::expected<UnitSpec, std::string> term() {
    auto left = factor();
    if (!left) return left;
    while (pos < tokens.size() &&
           (tokens[pos].kind == TokenKind::Star || tokens[pos].kind == TokenKind::Slash)) {
      bool divide = tokens[pos].kind == TokenKind::Slash;
      ++pos;
      auto right = factor();
      if (!right) return right;
      // Any offset unit on either side is refused, even next to "1": "degC*1".
      if (left->offset != 0.0 || right->offset != 0.0)
        return std::unexpected(std::string("an offset unit cannot be combined with another unit"));
      UnitSpec out;
      for (std::size_t i = 0; i < kDimensionCount; ++i) {
        auto e = divide ? rational_sub(left->dims[i], right->dims[i])
                        : rational_add(left->dims[i], right->dims[i]);
        if (!e) return not_a_unit();
        out.dims[i] = *e;
      }
      out.factor = divide ? left->factor / right->factor : left->factor * right->factor;
      out.offset = 0.0;
      left = out;
    }
    return left;
  }

  std::expected<UnitSpec, std::string> factor() {
    // Running out of tokens where a factor is due, as in "m/" or "()", is a syntax error.
    if (pos >= tokens.size()) return not_a_unit();
    const Token& t = tokens[pos];
    std::expected<UnitSpec, std::string> unit;
    switch (t.kind) {
      case TokenKind::One:
        ++pos;
        unit = UnitSpec{};
        break;
      case TokenKind::LParen:
        ++pos;
        unit = term();
        if (!unit) return unit;
        // Also covers a term followed by something other than ')', as in "(m s)".
        if (pos >= tokens.size() || tokens[pos].kind != TokenKind::RParen)
          return std::unexpected(std::string("unbalanced parenthesis"));
        ++pos;
        break;
      case TokenKind::Word:
        ++pos;
        unit = symbol(t.word);
        if (!unit) return unit;
        break;
      case TokenKind::Percent:
        ++pos;
        unit = symbol(U"%");
        // "%" is always a table row, so this lookup cannot fail.
        break;
      default:
        return not_a_unit();
    }
    // Only one exponent is taken. In "m^2^2" the second is left over and rejected by
    // parse_unit_text.
    if (pos < tokens.size() && tokens[pos].kind == TokenKind::Exponent) {
      auto r = parse_rational(tokens[pos].exponent);
      ++pos;
      // Exponent texts such as "1/0", or with more than 18 decimals, fail here.
      if (!r) return not_a_unit();
      if (unit->offset != 0.0)
        return std::unexpected(std::string("an offset unit cannot be raised to a power"));
      for (auto& e : unit->dims) {
        auto p = rational_mul(e, *r);
        if (!p) return not_a_unit();
        e = *p;
      }
      // The factor is raised in doubles while the exponents stay exact, so "cm^3" gives pow(0.01,
      // 3).
      unit->factor =
          std::pow(unit->factor, static_cast<double>(r->num) / static_cast<double>(r->den));
    }
    return unit;
  }

  // Lookup order is the table, then the degree, turn and Celsius words, then a one-letter prefix
  // on a table symbol that accepts prefixes. Because the table comes first, "mol", "mmHg", "cd"
  // and "min" are never split into prefix plus symbol. "kWh" resolves as k on "Wh", giving 1e3 *
  // 3600.
  std::expected<UnitSpec, std::string> symbol(std::u32string_view word) {
    std::string text = base::encode_utf8(word);
    if (const BaseUnit* b = base_unit(text))
      return UnitSpec{dimension_of(b->exponents), b->factor, 0.0};
    if (word == U"\u00B0" || word == U"deg") {
      UnitSpec u;
      u.dims[kDimAngle] = Rational{1, 1};
      u.factor = 0.017453292519943295;
      return u;
    }
    if (word == U"rev") {
      UnitSpec u;
      u.dims[kDimAngle] = Rational{1, 1};
      u.factor = 6.283185307179586;
      return u;
    }
    if (word == U"\u00B0C" || word == U"degC") {
      UnitSpec u;
      u.dims[kDimTemperature] = Rational{1, 1};
      u.factor = 1.0;
      u.offset = 273.15;
      return u;
    }
    // The size counts characters, so a lone "µ" (size 1) never tries a prefix.
    if (word.size() >= 2) {
      double prefix = 0.0;
      switch (word[0]) {
        case U'G':
          prefix = 1e9;
          break;
        case U'M':
          prefix = 1e6;
          break;
        case U'k':
          prefix = 1e3;
          break;
        case U'c':
          prefix = 1e-2;
          break;
        case U'm':
          prefix = 1e-3;
          break;
        case U'u':
        case U'\u00B5':
        case U'\u03BC':
          prefix = 1e-6;
          break;
        case U'n':
          prefix = 1e-9;
          break;
        case U'p':
          prefix = 1e-12;
          break;
        case U'f':
          prefix = 1e-15;
          break;
        default:
          break;
      }
      if (prefix != 0.0) {
        const BaseUnit* b = base_unit(base::encode_utf8(word.substr(1)));
        if (b && b->takes_prefix)
          return UnitSpec{dimension_of(b->exponents), prefix * b->factor, 0.0};
      }
    }
    // The message names only this word, re-encoded as UTF-8.
    return std::unexpected("unknown unit: " + text);
  }
};

// Signed 64-bit decimal: optional sign, one or more ASCII digits, no overflow.
std::optional<std::int64_t> parse_int64(std::string_view s) {
  // Accumulates in 128 bits and stops once the value passes 2^63, so the loop cannot overflow.
  // 2^63 itself is let through so that "-9223372036854775808" is accepted, and fits64 rejects it
  // when unsigned. A bare sign or an empty text is refused.
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i] == '-';
    ++i;
  }
  if (i >= s.size()) return std::nullopt;
  i128 v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > i128(std::numeric_limits<std::int64_t>::max()) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (!fits64(v)) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

}  // namespace

// Folds one character and returns it as UTF-8.
std::string fold_unit_text(char32_t c) {
  std::u32string out;
  fold_into(c, out);
  return base::encode_utf8(out);
}

// Exact, case-sensitive, byte-wise match over the rows. Returns nullptr when no row matches.
const BaseUnit* base_unit(std::string_view symbol) {
  for (const BaseUnit& b : kBaseUnits)
    if (b.symbol == symbol) return &b;
  return nullptr;
}

std::optional<Rational> parse_rational(std::string_view text) {
  // A slash selects the fraction form, whose two sides are each trimmed and must be plain
  // integers: "6 / 3" works, while "1.5/2" and "1/2/3" fail.
  std::string_view t = base::trim(text);
  if (auto slash = t.find('/'); slash != std::string_view::npos) {
    auto num = parse_int64(base::trim(t.substr(0, slash)));
    auto den = parse_int64(base::trim(t.substr(slash + 1)));
    if (!num || !den || *den == 0) return std::nullopt;
    return reduce(*num, *den);
  }
  if (auto dot = t.find('.'); dot != std::string_view::npos) {
    std::string_view whole = t.substr(0, dot);
    std::string_view fraction = t.substr(dot + 1);
    // At most 18 fraction digits, so the scale 10^18 still fits 64 bits.
    if (fraction.size() > 18) return std::nullopt;
    // The sign comes from the first character. The integer and fraction digits are joined and
    // parsed as one integer: "-0.5" joins to "05", giving 5 over scale 10, which is -1/2.
    bool negative = !t.empty() && t[0] == '-';
    while (!whole.empty() && (whole[0] == '+' || whole[0] == '-')) whole.remove_prefix(1);
    std::string joined;
    joined.reserve(whole.size() + fraction.size());
    joined.append(whole).append(fraction);
    // "." alone joins to nothing and is refused. A space or a second dot left in the joined digits
    // makes parse_int64 fail, as in "1. 5" or "1.2.3".
    if (joined.empty()) return std::nullopt;
    auto n = parse_int64(joined);
    if (!n) return std::nullopt;
    i128 scale = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
    i128 num = *n;
    if (negative) num = -num;
    return reduce(num, scale);
  }
  auto n = parse_int64(t);
  if (!n) return std::nullopt;
  return Rational{*n, 1};
}

namespace {

std::expected<UnitSpec, std::string> parse_unit_text(std::string_view text) {
  // Fold each character, then read "**" (the power operator of some
  // notations) as "^", pairing stars left to right as a text replacement does.
  std::u32string folded;
  std::u32string s;
  s.reserve(text.size() + 4);
  // True only right after a '*' that was kept. Once a pair becomes '^' it resets, so "***" reads
  // as "^*".
  bool star_can_pair = false;
  for (char32_t c : base::decode_utf8(text)) {
    folded.clear();
    fold_into(c, folded);
    for (char32_t f : folded) {
      if (f == U'*' && star_can_pair) {
        s.back() = U'^';
        star_can_pair = false;
      } else {
        s += f;
        star_can_pair = f == U'*';
      }
    }
  }
  // Trimming happens after folding, so Unicode spaces at the ends do not count toward the limit.
  std::u32string_view t = s;
  while (!t.empty() && base::is_white_space(t.front())) t.remove_prefix(1);
  while (!t.empty() && base::is_white_space(t.back())) t.remove_suffix(1);
  // The limit counts folded characters, not input bytes.
  if (t.empty() || t.size() > 60) return std::unexpected(std::string("empty or oversized unit"));

  std::vector<Token> tokens;
  tokens.reserve(t.size());
  // The message quotes the input as given, not the folded text.
  if (!tokenize(t, tokens)) return std::unexpected("not a unit: " + std::string(text));

  Parser parser{tokens, text};
  auto unit = parser.term();
  if (!unit) return unit;
  // A complete term followed by further tokens, as in "N m" or "m^2^2", is not a unit.
  if (parser.pos != tokens.size()) return parser.not_a_unit();
  return unit;
}

// A computation parses the same few unit texts again and again (every input,
// every default, every kind's SI unit): each thread keeps the readings of the
// texts it has seen lately. Parsing is a pure function of the text.
constexpr std::size_t max_remembered_units = 128;
// Texts longer than this many bytes bypass the memory. The limit counts bytes, unlike the
// 60-character parse limit.
constexpr std::size_t max_remembered_unit_bytes = 64;

}  // namespace

std::expected<UnitSpec, std::string> parse_unit(std::string_view text) {
  // Texts over the byte limit are parsed on every call and never stored.
  if (text.size() > max_remembered_unit_bytes) return parse_unit_text(text);
  // Each thread has its own map, so no locking is involved, and a new thread starts empty.
  // Failures are stored as well as successes.
  thread_local std::unordered_map<std::string, std::expected<UnitSpec, std::string>> seen;
  // The key buffer is assigned into instead of being built anew on each call.
  thread_local std::string key;
  key.assign(text);
  if (auto it = seen.find(key); it != seen.end()) return it->second;
  auto unit = parse_unit_text(text);
  // When the map is full it is emptied completely instead of evicting one entry, so the 129th
  // distinct text starts a fresh map.
  if (seen.size() >= max_remembered_units) seen.clear();
  seen.emplace(key, unit);
  return unit;
}

const Dimension& mass_dimension() {
  // Parsed once, on first use. "kg" is a table row, so the dereference finds a value.
  static const Dimension d = parse_unit("kg")->dims;
  return d;
}

const Dimension& time_dimension() {
  static const Dimension d = parse_unit("s")->dims;
  return d;
}

}  // namespace torven::model
