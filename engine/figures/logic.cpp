/*
 * Recognises two kinds of logic text, a list of named truth values and a formula, using a
 * byte-wise scan over ASCII with code-point decoding only for bytes from 0x80 up. Both recognisers
 * return positions into the text rather than values. reads_as_logic accepts a text if either
 * recogniser does. Length and variable-count limits from the header bound both scans.
 */
#include "engine/figures/logic.hpp"

#include <algorithm>
#include <array>

#include "engine/base/unicode.hpp"

namespace torven::figures {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_word_char(char c) { return is_letter(c) || is_digit(c) || c == '_'; }
bool is_ascii_space(char c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// Lowers only ASCII letters; other bytes, including UTF-8 sequences, pass unchanged.
std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Single-character operators above ASCII: not sign, arrows, logical and/or,
// circled plus.
bool is_operator_symbol(char32_t c) {
  static constexpr std::array<char32_t, 8> k = {0x00AC, 0x2192, 0x2194, 0x21D2,
                                                0x21D4, 0x2227, 0x2228, 0x2295};
  return std::find(k.begin(), k.end(), c) != k.end();
}

}  // namespace

std::optional<std::vector<BooleanAssignment>> parse_boolean_assignments(std::string_view text) {
  // Empty text and text longer than kLogicTextLimit bytes are rejected before scanning.
  if (text.empty() || text.size() > kLogicTextLimit) return std::nullopt;
  std::vector<BooleanAssignment> out;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (true) {
    while (i < n && (is_ascii_space(text[i]) || text[i] == ',' || text[i] == ';')) ++i;
    if (i == n) {
      // Text made only of separators yields no assignments and is rejected.
      if (out.empty()) return std::nullopt;
      return out;
    }
    if (!is_letter(text[i]) && text[i] != '_') return std::nullopt;
    const std::size_t name_start = i;
    while (i < n && is_word_char(text[i])) ++i;
    const std::string_view name = text.substr(name_start, i - name_start);
    while (i < n && is_ascii_space(text[i])) ++i;
    if (i == n || (text[i] != '=' && text[i] != ':')) return std::nullopt;
    ++i;
    while (i < n && is_ascii_space(text[i])) ++i;
    const std::size_t value_start = i;
    while (i < n && (is_letter(text[i]) || is_digit(text[i]))) ++i;
    if (i == value_start) return std::nullopt;
    const std::string value = ascii_lower(text.substr(value_start, i - value_start));
    if (value != "true" && value != "false" && value != "1" && value != "0" && value != "t" &&
        value != "f")
      return std::nullopt;
    // Duplicate names are compared as written, so "a" and "A" count as two names.
    for (const BooleanAssignment& a : out)
      if (a.name == name) return std::nullopt;
    // A seventh assignment makes the whole text fail rather than being dropped.
    if (out.size() >= kLogicVariableLimit) return std::nullopt;
    // The stored span is the value's byte range in the text, for example 4 to 5 for "a = 1".
    out.push_back({std::string(name), value_start, i});
    if (i == n) return out;
  }
}

std::optional<LogicFormula> parse_logic_formula(std::string_view text) {
  if (text.size() > kLogicTextLimit) return std::nullopt;
  static constexpr std::array<std::string_view, 9> kWordOperators = {
      "or", "and", "not", "xor", "iff", "nor", "nand", "xnor", "implies"};
  LogicFormula f;
  std::size_t operators = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const char b = text[i];
    // Non-ASCII characters are decoded. White space is skipped, the listed operator symbols count
    // as operators, and any other character rejects the text.
    if (static_cast<unsigned char>(b) >= 0x80) {
      std::size_t next = i;
      const char32_t c = base::next_char(text, next);
      if (base::is_white_space(c)) {
      } else if (is_operator_symbol(c)) {
        ++operators;
      } else {
        return std::nullopt;
      }
      i = next;
      continue;
    }
    if (is_ascii_space(b) || b == '\v' || b == '(' || b == ')') {
      // Vertical tab is White_Space as well.
      ++i;
      continue;
    }
    switch (b) {
      case '!': case '&': case '^': case '|': case '~':
        ++operators;
        ++i;
        continue;
      // "-" and "=" are accepted only as part of "->" or "=>"; a lone one rejects the text.
      case '-': case '=':
        if (i + 1 >= n || text[i + 1] != '>') return std::nullopt;
        ++operators;
        i += 2;
        continue;
      case '<':
        // Only the three-byte forms "<->" and "<=>" are accepted after "<".
        if (i + 2 >= n || (text[i + 1] != '-' && text[i + 1] != '=') || text[i + 2] != '>')
          return std::nullopt;
        ++operators;
        i += 3;
        continue;
      case '0': case '1':
        // The constants 0 and 1 must stand alone; "10", "1.5" and "1a" are rejected.
        if (i + 1 < n && (text[i + 1] == '.' || is_letter(text[i + 1]) || is_digit(text[i + 1])))
          return std::nullopt;
        ++i;
        continue;
      default: break;
    }
    if (is_letter(b) || b == '_') {
      const std::size_t start = i;
      while (i < n && is_word_char(text[i])) ++i;
      const std::string_view word = text.substr(start, i - start);
      // Words are compared to the operator list in lower case, so "AND" counts as an operator.
      // "true" and "false" in any case are constants, and every other word is a variable
      // occurrence kept as written.
      const std::string lower = ascii_lower(word);
      if (std::find(kWordOperators.begin(), kWordOperators.end(), lower) != kWordOperators.end()) {
        ++operators;
      } else if (lower != "true" && lower != "false") {
        f.occurrences.push_back({start, i, std::string(word)});
      }
      continue;
    }
    return std::nullopt;
  }
  for (const VariableOccurrence& o : f.occurrences) f.variables.push_back(o.name);
  // Sorting then unique gives distinct names in byte order. "a and not A" yields the variables "A"
  // and "a", with uppercase first.
  std::stable_sort(f.variables.begin(), f.variables.end());
  f.variables.erase(std::unique(f.variables.begin(), f.variables.end()), f.variables.end());
  // Needs at least one operator and 1 to kLogicVariableLimit variables. Empty text fails here,
  // because no operator is counted.
  if (operators == 0 || f.variables.empty() || f.variables.size() > kLogicVariableLimit)
    return std::nullopt;
  return f;
}

bool reads_as_logic(std::string_view text) {
  return parse_boolean_assignments(text).has_value() || parse_logic_formula(text).has_value();
}

}  // namespace torven::figures
