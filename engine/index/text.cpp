#include "engine/index/text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/decimal.hpp"
#include "engine/base/unicode.hpp"

namespace torven::index {
namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool is_letter(char32_t c) { return is_ascii_letter(c) || (c >= 0x80 && base::is_alphabetic(c)); }

bool is_numeric_char(char32_t c) { return is_ascii_digit(c) || (c >= 0x80 && base::is_numeric(c)); }

bool is_upper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0x80 && base::is_uppercase(c)); }

bool is_space(char32_t c) {
  if (c < 0x80) return c == U' ' || (c >= 0x09 && c <= 0x0D);
  return base::is_white_space(c);
}

// Decodes no more than the first `limit` characters. Each character takes at
// most four bytes and its decoding looks at no byte beyond those four, so
// cutting the bytes a little past 4 * limit cannot change the characters kept.
std::u32string decode_prefix(std::string_view text, std::size_t limit) {
  const std::size_t byte_cap = limit * 4 + 4;
  if (limit <= (std::numeric_limits<std::size_t>::max() - 4) / 4 && text.size() > byte_cap)
    text = text.substr(0, byte_cap);
  std::u32string chars = base::decode_utf8(text);
  if (chars.size() > limit) chars.resize(limit);
  return chars;
}

bool may_precede_signed_number(char32_t c) {
  switch (c) {
    case U'(':
    case U',':
    case U':':
    case U';':
    case U'<':
    case U'=':
    case U'>':
    case U'[':
    case U'{': return true;
    default: return is_space(c);
  }
}

// "~-2 µC", "q≈−3": a mark of approximation goes with the value after it,
// sign and all.
bool approximation_mark(char32_t c) {
  return c == U'~' || c == 0x223C || c == 0x2243 || c == 0x2245 || c == 0x2248;
}

// Quotes and emphasis that open a value ("\"-20 °C\"", "**-3 m/s²**",
// "`-2 µC`", "«−2 µC»").
bool opening_mark(char32_t c) {
  return c == U'"' || c == U'\'' || c == U'`' || c == U'*' || c == 0x00AB || c == 0x2039;
}

// Odd typographic characters become the plain ASCII a question means.
// Writes into `out` (emptied first), so that a caller can keep one buffer.
void fold_characters(std::string_view text, std::u32string& out) {
  // Each character read takes at least one byte and gives at most two
  // characters, so the buffer is sized once and written without checks.
  const std::size_t cap = 2 * std::min(text.size(), max_question_chars);
  out.resize_and_overwrite(cap, [&](char32_t* o, std::size_t) {
    std::size_t w = 0;
    std::size_t i = 0;
    for (std::size_t read = 0; read < max_question_chars && i < text.size(); ++read) {
      // ASCII, nearly every character, folds to itself.
      if (const auto byte = static_cast<unsigned char>(text[i]); byte < 0x80) {
        o[w++] = byte;
        ++i;
        continue;
      }
      const char32_t c = base::next_char(text, i);
      switch (c) {
        case 0x00A0: o[w++] = U' '; break;
        case 0x00B7:
        case 0x00D7:
        case 0x22C5: o[w++] = U'*'; break;
        // Hyphens, dashes and minus signs of every width: "‒5" is -5 as
        // "−5" is.
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:
        case 0xFE63:
        case 0xFF0D: o[w++] = U'-'; break;
        // "⁻20 °C": a superscript minus opening a number of plain digits
        // is its sign. After a number ("10 ⁻19") it is a power's, which
        // is not guessed.
        case 0x207B: {
          const char32_t before = w == 0 ? U' ' : o[w - 1];
          const bool after_number = w >= 2 && is_space(before) && is_ascii_digit(o[w - 2]);
          const bool digit_next = i < text.size() && text[i] >= '0' && text[i] <= '9';
          const bool opens = may_precede_signed_number(before) || approximation_mark(before) ||
                             opening_mark(before);
          o[w++] = digit_next && opens && !after_number ? U'-' : c;
          break;
        }
        case 0x2018:
        case 0x2019: o[w++] = U'\''; break;
        case 0x201C:
        case 0x201D: o[w++] = U'"'; break;
        case 0x2264:
          o[w++] = U'<';
          o[w++] = U'=';
          break;
        case 0x2265:
          o[w++] = U'>';
          o[w++] = U'=';
          break;
        default: o[w++] = c; break;
      }
    }
    return w;
  });
}

std::u32string_view trim_chars(std::u32string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && is_space(s[b])) ++b;
  while (e > b && is_space(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Optional sign, digits with at most one ".", at least one digit, then an
// optional exponent with optional sign and at least one digit.
bool is_decimal_literal(std::u32string_view s) {
  std::size_t i = 0, n = s.size();
  if (i < n && (s[i] == U'+' || s[i] == U'-')) ++i;
  std::size_t digits = 0;
  bool dot = false;
  for (; i < n; ++i) {
    if (is_ascii_digit(s[i])) {
      ++digits;
    } else if (s[i] == U'.' && !dot) {
      dot = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == U'e' || s[i] == U'E')) {
    ++i;
    if (i < n && (s[i] == U'+' || s[i] == U'-')) ++i;
    std::size_t exp_digits = 0;
    while (i < n && is_ascii_digit(s[i])) {
      ++i;
      ++exp_digits;
    }
    if (exp_digits == 0) return false;
  }
  return i == n;
}

bool is_tuple_piece(std::u32string_view piece) {
  if (piece.empty()) return false;
  bool has_digit = false;
  for (char32_t c : piece) {
    if (is_ascii_digit(c)) {
      has_digit = true;
    } else if (c != U'+' && c != U'-' && c != U'.' && c != U'e' && c != U'E') {
      return false;
    }
  }
  return has_digit && is_decimal_literal(piece);
}

// A parenthesised list of at least two numbers starting at s[i] == '(',
// rewritten as "(a, b, ...)". Returns the tuple text and sets `end` just past
// its ")".
std::optional<std::string> read_numeric_tuple(std::u32string_view s, std::size_t i,
                                              std::size_t& end) {
  std::size_t j = i + 1;
  while (j < s.size() && s[j] != U'(' && s[j] != U')') ++j;
  if (j >= s.size() || s[j] != U')') return std::nullopt;
  const std::u32string_view inner = s.substr(i + 1, j - i - 1);
  std::vector<std::u32string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = inner.find(U',', start);
    const std::size_t stop = comma == std::u32string_view::npos ? inner.size() : comma;
    pieces.push_back(trim_chars(inner.substr(start, stop - start)));
    if (comma == std::u32string_view::npos) break;
    start = comma + 1;
  }
  if (pieces.size() < 2) return std::nullopt;
  for (auto piece : pieces)
    if (!is_tuple_piece(piece)) return std::nullopt;
  std::string text = "(";
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (k > 0) text += ", ";
    for (char32_t c : pieces[k]) text.push_back(static_cast<char>(c));  // all ASCII
  }
  text += ")";
  end = j + 1;
  return text;
}

// Position just past the "]" that closes the "[" at s[i], or npos.
std::size_t find_group_end(std::u32string_view s, std::size_t i) {
  std::size_t depth = 0;
  for (std::size_t j = i; j < s.size(); ++j) {
    if (s[j] == U'[') {
      ++depth;
    } else if (s[j] == U']') {
      if (--depth == 0) return j + 1;
    }
  }
  return std::u32string_view::npos;
}

// Whether a sign at s[i] (i > 0) may start a number: after a space, a
// bracket or a mark that sets a value, an approximation mark, or quotes and
// emphasis that themselves open a word. "x*-3" and "\"a\"-3" stay a dash.
bool sign_may_start_at(std::u32string_view s, std::size_t i) {
  if (may_precede_signed_number(s[i - 1]) || approximation_mark(s[i - 1])) return true;
  std::size_t j = i;
  while (j > 0 && opening_mark(s[j - 1])) --j;
  return j < i && (j == 0 || may_precede_signed_number(s[j - 1]) || approximation_mark(s[j - 1]));
}

bool starts_number(std::u32string_view s, std::size_t i) {
  const std::size_t n = s.size();
  const char32_t c = s[i];
  if (is_ascii_digit(c)) return true;
  if (c == U'.') return i + 1 < n && is_ascii_digit(s[i + 1]);
  if (c != U'+' && c != U'-') return false;
  const bool digit_follows = (i + 1 < n && is_ascii_digit(s[i + 1])) ||
                             (i + 2 < n && s[i + 1] == U'.' && is_ascii_digit(s[i + 2]));
  return digit_follows && (i == 0 || sign_may_start_at(s, i));
}

// End of the number that starts at s[i] (starts_number holds).
std::size_t number_end(std::u32string_view s, std::size_t i) {
  const std::size_t n = s.size();
  std::size_t j = i;
  if (s[j] == U'+' || s[j] == U'-') ++j;
  while (j < n && is_ascii_digit(s[j])) ++j;
  if (j + 1 < n && s[j] == U'.' && is_ascii_digit(s[j + 1])) {
    ++j;
    while (j < n && is_ascii_digit(s[j])) ++j;
  }
  if (j < n && (s[j] == U'e' || s[j] == U'E')) {
    std::size_t k = j + 1;
    if (k < n && (s[k] == U'+' || s[k] == U'-')) ++k;
    if (k < n && is_ascii_digit(s[k])) {
      while (k < n && is_ascii_digit(s[k])) ++k;
      // "2e3m" is the number 2 and the word "e3m", not 2000 metres.
      if (k == n || !is_letter(s[k])) j = k;
    }
  }
  return j;
}

std::size_t word_end(std::u32string_view s, std::size_t i) {
  const std::size_t n = s.size();
  std::size_t j = i + 1;
  while (j < n) {
    const char32_t c = s[j];
    if (is_letter(c) || is_numeric_char(c) || c == U'_') {
      ++j;
    } else if ((c == U'-' || c == U'\'') && j + 1 < n && is_letter(s[j + 1])) {
      j += 2;
    } else {
      break;
    }
  }
  return j;
}

// Appends the token in place: moving finished tokens into the list was a
// tenth of tokenising.
void add_token(std::vector<Token>& tokens, std::u32string_view chars, bool spaced, TokenKind kind) {
  Token& t = tokens.emplace_back();
  // An ASCII token, nearly every one, is written and lowered in one pass
  // with no zero fill first; any other character sends it the long way.
  const std::size_t len = chars.size();
  bool ascii = true;
  t.text.resize_and_overwrite(len, [&](char* out, std::size_t) {
    for (std::size_t k = 0; k < len; ++k) {
      if (chars[k] >= 0x80) {
        ascii = false;
        return std::size_t{0};
      }
      out[k] = static_cast<char>(chars[k]);
    }
    return len;
  });
  if (ascii) {
    t.folded.resize_and_overwrite(len, [&](char* out, std::size_t) {
      const char* in = t.text.data();
      for (std::size_t k = 0; k < len; ++k) {
        const char c = in[k];
        out[k] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      }
      return len;
    });
  } else {
    t.text = base::encode_utf8(chars);
    t.folded = base::to_lower(t.text);
  }
  t.number = nan_value;
  if (kind == TokenKind::number) t.number = base::parse_decimal(t.text).value_or(nan_value);
  t.spaced = spaced;
  t.kind = kind;
}

// Cuts the folded characters into tokens and hands each to `emit` as
// (kind, start, end, spaced, tuple): `tuple` is the rewritten text of a
// numeric tuple, nullptr for every other token. Stops after
// max_question_tokens tokens.
template <class Emit>
void scan_tokens(std::u32string_view s, Emit&& emit) {
  const std::size_t n = s.size();
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < n && count < max_question_tokens) {
    const char32_t c = s[i];
    if (is_space(c)) {
      ++i;
      continue;
    }
    const bool spaced = i == 0 || is_space(s[i - 1]);
    if (c == U'(') {
      std::size_t end = 0;
      if (auto tuple = read_numeric_tuple(s, i, end)) {
        emit(TokenKind::group, i, end, spaced, &*tuple);
        ++count;
        i = end;
        continue;
      }
    } else if (c == U'[') {
      const std::size_t end = find_group_end(s, i);
      if (end != std::u32string_view::npos) {
        emit(TokenKind::group, i, end, spaced, static_cast<const std::string*>(nullptr));
        ++count;
        i = end;
        continue;
      }
    }
    std::size_t end = i + 1;
    TokenKind kind = TokenKind::mark;
    if (starts_number(s, i)) {
      end = number_end(s, i);
      kind = TokenKind::number;
    } else if (is_letter(c) || c == U'_') {
      end = word_end(s, i);
      kind = TokenKind::word;
    }
    emit(kind, i, end, spaced, static_cast<const std::string*>(nullptr));
    ++count;
    i = end;
  }
}

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

struct GreekName {
  std::string_view letter;
  std::string_view name;
};

constexpr GreekName greek_names[] = {
    {"\u03C3", "sigma"}, {"\u03BC", "mu"},     {"\u00B5", "mu"},    {"\u03BB", "lambda"},
    {"\u03B1", "alpha"}, {"\u03B2", "beta"},   {"\u03C1", "rho"},   {"\u03B8", "theta"},
    {"\u03C9", "omega"}, {"\u03B4", "delta"},  {"\u0394", "delta"}, {"\u03C0", "pi"},
    {"\u03B3", "gamma"}, {"\u03B5", "epsilon"}, {"\u03B7", "eta"},  {"\u03C4", "tau"},
    {"\u03C6", "phi"},   {"\u03A6", "phi"},
};

}  // namespace

bool is_stop_word(std::string_view word) {
  // Every text the index reads asks about each of its words: a scan of the
  // list was a sixth of the index build.
  // Never destroyed: detached compute threads may still read words while
  // the process ends.
  static const auto& set =
      *new const std::unordered_set<std::string_view>(StopWords.begin(), StopWords.end());
  // The (length, first byte, last byte) triples of the stop words: most
  // other words differ there and need no lookup.
  constexpr std::size_t longest = 16;
  static_assert(std::all_of(StopWords.begin(), StopWords.end(),
                            [](std::string_view w) { return !w.empty() && w.size() < longest; }));
  static const auto& shapes = *[] {
    auto* bits = new std::vector<bool>(longest * 256 * 256, false);
    for (std::string_view w : StopWords)
      (*bits)[(w.size() * 256 + static_cast<unsigned char>(w.front())) * 256 +
              static_cast<unsigned char>(w.back())] = true;
    return bits;
  }();
  if (word.empty() || word.size() >= longest) return false;
  return shapes[(word.size() * 256 + static_cast<unsigned char>(word.front())) * 256 +
                static_cast<unsigned char>(word.back())] &&
         set.contains(word);
}

std::vector<Token> normalize_question(std::string_view text) {
  // Each thread folds into one buffer: the text is only read while tokenising.
  thread_local std::u32string folded;
  fold_characters(text, folded);
  const std::u32string_view s = folded;
  std::vector<Token> tokens;
  // Questions run at about one token for every four characters, rarely more
  // than one for three.
  tokens.reserve(std::min(s.size() / 3 + 1, max_question_tokens));
  scan_tokens(s, [&](TokenKind kind, std::size_t start, std::size_t end, bool spaced,
                     const std::string* tuple) {
    if (tuple != nullptr) {
      tokens.push_back(Token{*tuple, *tuple, nan_value, spaced, kind});
    } else {
      add_token(tokens, s.substr(start, end - start), spaced, kind);
    }
  });
  return tokens;
}

std::string normalize_word(std::string_view word) {
  std::string w;
  // Every Greek letter named is two bytes; most words need no look.
  if (word.size() == 2 && static_cast<unsigned char>(word[0]) >= 0x80) {
    for (const auto& g : greek_names) {
      if (word == g.letter) {
        w = g.name;
        break;
      }
    }
  }
  if (w.empty()) w = word;
  if (w == "times") return w;
  const bool ascii = std::all_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const std::size_t n = ascii ? w.size() : base::count_chars(w);
  if (n <= 3) return w;
  if (n >= 5 && ends_with(w, "ies")) {
    w.resize(w.size() - 3);
    w += "y";
  } else if (ends_with(w, "s") && !ends_with(w, "ss") && !ends_with(w, "us") &&
             !ends_with(w, "is")) {
    w.pop_back();
  }
  return w;
}

std::vector<std::string> text_words(std::string_view text) {
  // Only word tokens give index words, and only their folded text counts:
  // the words are read straight from the folded characters, with no token
  // made (making tokens was most of reading a capability's fields).
  thread_local std::u32string folded;
  fold_characters(text, folded);
  const std::u32string_view s = folded;
  std::vector<std::string> words;
  std::string w;
  scan_tokens(s, [&](TokenKind kind, std::size_t start, std::size_t end, bool,
                     const std::string*) {
    if (kind != TokenKind::word) return;
    const std::u32string_view chars = s.substr(start, end - start);
    w.clear();
    if (std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c < 0x80; })) {
      for (char32_t c32 : chars) {
        const char c = static_cast<char>(c32);
        if (c != '\'') w.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
      }
    } else {
      for (char ch : base::to_lower(base::encode_utf8(chars)))
        if (ch != '\'') w.push_back(ch);
    }
    std::string normal = normalize_word(w);
    if (!is_stop_word(w) && !is_stop_word(normal)) words.push_back(std::move(normal));
    if (w.find('-') == std::string::npos) return;
    std::size_t from = 0;
    while (from <= w.size()) {
      std::size_t dash = w.find('-', from);
      if (dash == std::string::npos) dash = w.size();
      const std::string_view piece = std::string_view(w).substr(from, dash - from);
      if (!piece.empty() && !is_stop_word(piece)) words.push_back(normalize_word(piece));
      from = dash + 1;
    }
  });
  return words;
}

bool is_symbol_like(const Token& token) {
  if (token.kind != TokenKind::word) return false;
  if (is_stop_word(token.folded)) return false;
  std::size_t chars = 0;
  bool capital_inside = false;
  for (std::size_t i = 0; i < token.text.size(); ++chars) {
    const char32_t c = base::next_char(token.text, i);
    if (chars > 0 && is_upper(c)) capital_inside = true;
  }
  return chars < 3 || capital_inside;
}

std::string strip_whitespace(std::string_view text) {
  std::u32string chars = base::decode_utf8(text);
  std::erase_if(chars, is_space);
  return base::encode_utf8(chars);
}

std::string take_chars(std::string_view text, std::size_t n) {
  return base::encode_utf8(decode_prefix(text, n));
}

bool insert_word(WordSet& set, std::string word) { return !set.insert(std::move(word)).second; }

}  // namespace torven::index
