/*
 * Turns labels and numbers into the short texts that figure titles, descriptions and axis labels
 * use, counting characters as Unicode scalar values. shorten_text cuts by character count, and
 * shorten_phrase builds on it so that no bracket is left open. computed_caption chains
 * shorten_phrase, capitalize_first and clean_label, which in turn uses lowercase_first, to make a
 * title that reads as a sentence. The other helpers are independent: number formatting at 4
 * significant digits, evenly spread positions, prefix labels, joining, and a saturating
 * double-to-u64 conversion.
 */
#include "engine/figures/text.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/unicode.hpp"
#include "engine/figures/chart.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

std::string shorten_text(std::string_view text, std::size_t n) {
  if (base::count_chars(text) <= n) return std::string(text);
  const std::u32string chars = base::decode_utf8(text);
  // For n below 3 nothing is kept and the result is "...", which can be longer than n. Example: n
  // = 10 on a 12-character text keeps 7 characters, trims them, then adds "...", for at most 10.
  const std::size_t keep = n >= 3 ? n - 3 : 0;
  std::string head = base::encode_utf8(std::u32string_view(chars).substr(0, keep));
  std::string out(base::trim_end(head));
  out += "...";
  return out;
}

std::string shorten_phrase(std::string_view text, std::size_t n) {
  if (base::count_chars(text) <= n) return std::string(text);
  std::string cut = shorten_text(text, n);
  // Brackets are ASCII, so a byte scan finds them in UTF-8.
  std::vector<std::size_t> open;
  // Stray ')' with nothing open are ignored, so open ends up holding the positions of '(' that are
  // never closed. The appended "..." adds no brackets.
  for (std::size_t i = 0; i < cut.size(); ++i) {
    if (cut[i] == '(') open.push_back(i);
    else if (cut[i] == ')' && !open.empty()) open.pop_back();
  }
  if (open.empty()) return cut;
  // Cuts before the earliest unclosed '(' and trims, so "energy (its increase..." becomes
  // "energy".
  std::string head(base::trim_end(std::string_view(cut).substr(0, open.front())));
  // Drops separators left before the bracket: "mass, (in kg..." ends as "mass".
  while (!head.empty() && (head.back() == ',' || head.back() == ';' || head.back() == ':'))
    head = std::string(base::trim_end(std::string_view(head).substr(0, head.size() - 1)));
  if (!head.empty()) return head;
  // Reached only when the text begins with the bracket: "(its increase..." becomes "(its
  // increase...)", with one ')' per open bracket.
  return cut + std::string(open.size(), ')');
}

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return {};
  std::size_t i = 0;
  const char32_t c = base::next_char(text, i);
  std::string first;
  base::append_utf8(first, c);
  return base::to_upper(first) + std::string(text.substr(i));
}

std::string lowercase_first(char32_t first, std::string_view rest) {
  std::string out;
  // Below U+00C0 only A-Z change, and other code points pass through as they are. At or above it,
  // the full mapping may give more than one character, so the result is encoded as a string.
  if (first < 0xC0) {
    base::append_utf8(out, first >= U'A' && first <= U'Z' ? first - U'A' + U'a' : first);
  } else {
    out = base::encode_utf8(base::lower_char(first));
  }
  out += rest;
  return out;
}

std::string clean_label(std::string_view text) {
  // The first word: leading white space skipped, up to the next white space.
  const std::u32string chars = base::decode_utf8(text);
  std::size_t i = 0;
  while (i < chars.size() && base::is_white_space(chars[i])) ++i;
  // Empty or all-white-space text has no first word and is returned unchanged.
  if (i == chars.size()) return std::string(text);
  std::size_t j = i;
  while (j < chars.size() && !base::is_white_space(chars[j])) ++j;
  // "X" fails the length test, "pH" fails the capital test and "DC" fails the lower-case loop, so
  // each of them stays as written.
  if (j - i < 2 || !base::is_uppercase(chars[i])) return std::string(text);
  for (std::size_t k = i + 1; k < j; ++k)
    if (!base::is_lowercase(chars[k])) return std::string(text);
  // The text's own first character; white space lower-cases to itself.
  std::size_t b = 0;
  const char32_t first = base::next_char(text, b);
  return lowercase_first(first, text.substr(b));
}

std::string strip_unit_suffix(std::string_view text) {
  // Only texts ending in ')' are cut, and the cut is made at the last " (" in the text.
  if (text.empty() || text.back() != ')') return std::string(text);
  const std::size_t at = text.rfind(" (");
  if (at == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, at));
}

std::string computed_caption(std::string_view label) {
  const std::string cut = shorten_phrase(label, 70);
  const std::string lower = base::to_lower(cut);
  // The "the " test ignores case. "the kinetic energy" gives "The kinetic energy, as computed",
  // while "Kinetic energy" gives "The computed kinetic energy".
  if (lower.starts_with("the ")) return capitalize_first(cut) + ", as computed";
  return "The computed " + clean_label(cut);
}

std::vector<std::string> number_texts(const std::vector<double>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(model::format_significant(v, 4));
  return out;
}

std::vector<std::string> label_pairs(const std::vector<std::string>& labels,
                                     const std::vector<std::optional<double>>& values) {
  std::vector<std::string> out;
  // Pairs are made by position up to the shorter list, and any extra labels or values are dropped.
  const std::size_t n = std::min(labels.size(), values.size());
  for (std::size_t i = 0; i < n; ++i)
    out.push_back(labels[i] + ": " +
                  (values[i] ? model::format_significant(*values[i], 4) : std::string("no answer")));
  return out;
}

std::vector<std::uint64_t> even_positions(std::uint64_t a, std::uint64_t count) {
  std::vector<std::uint64_t> out;
  // When a count covers every position, the result is all of 1..a, which is empty for a = 0.
  if (count >= a) {
    for (std::uint64_t k = 1; k <= a; ++k) out.push_back(k);
    return out;
  }
  // A count of 0 or 1 gives only the last position.
  if (count <= 1) return {a};
  for (std::uint64_t k = 0; k < count; ++k) {
    // Example: a = 10, count = 4 gives 9*k/3 + 1 for k = 0..3, that is 1, 4, 7, 10. Repeated
    // values are skipped.
    const std::uint64_t v = (a - 1) * k / (count - 1) + 1;
    if (out.empty() || out.back() != v) out.push_back(v);
  }
  return out;
}

namespace {
std::vector<std::string> prefix_labels(const std::vector<std::uint64_t>& lengths,
                                       const std::u32string& text) {
  std::vector<std::string> out;
  out.reserve(lengths.size());
  for (std::uint64_t k : lengths) {
    // A length past the text is clamped to the whole text, and 0 gives an empty prefix. Each
    // prefix is passed through tail_label with 6.
    const std::size_t len = static_cast<std::size_t>(std::min<std::uint64_t>(k, text.size()));
    out.push_back(tail_label(base::encode_utf8(std::u32string_view(text).substr(0, len)), 6));
  }
  return out;
}
}  // namespace

std::vector<std::string> heat_row_labels(const std::vector<std::uint64_t>& lengths,
                                         const std::u32string& text) {
  return prefix_labels(lengths, text);
}

std::vector<std::string> heat_column_labels(const std::vector<std::uint64_t>& lengths,
                                            const std::u32string& text) {
  return prefix_labels(lengths, text);
}

std::string join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

std::uint64_t to_u64(double v) {
  // The negated test sends NaN, zero and negatives to 0.
  if (!(v > 0)) return 0;
  // 2^64 is exact as a double, and a cast at or above it would be undefined, so such values
  // saturate instead. Values below it are truncated toward zero.
  if (v >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(v);
}

}  // namespace torven::figures
