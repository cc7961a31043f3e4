#include "desktop/src/wrap.hpp"

#include <vector>

#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A word that reads as a number: "251.646", "-3", "1.2e-05", "(0.5".
bool number_word(std::string_view w) {
  while (!w.empty() && (w.front() == '(' || w.front() == '-' || w.front() == '+')) w.remove_prefix(1);
  if (w.starts_with("\xE2\x88\x92")) w.remove_prefix(3);  // U+2212 minus
  return !w.empty() && ascii_digit(w.front()) && ascii_digit(w.back());
}

// A word that may be the unit of the number before it: "Hz", "F,", "m/s^2",
// "µF", "°C", "%".
bool unit_word(std::string_view w) {
  if (w.empty()) return false;
  const char c = w.front();
  return ascii_letter(c) || c == '%' || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::size_t wrap_cut(std::string_view text, float width, bool line_start, const MeasureText& measure) {
  std::size_t seg = text.find('\n');
  if (seg == std::string_view::npos) seg = text.size();
  const std::string_view line = text.substr(0, seg);
  if (measure(line) <= width) return seg;

  // The ends of the words, each a possible break, with what a break there
  // would part: 2 a number from its unit, 1 a "=" from either side of it,
  // 0 nothing.
  struct Break {
    std::size_t end;
    int cost;
  };
  std::vector<Break> fits;
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  std::size_t word_start = i;
  while (i < line.size()) {
    if (line[i] != ' ') {
      ++i;
      continue;
    }
    const std::size_t end = i;
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    if (measure(line.substr(0, end)) > width) break;
    std::size_t next_end = line.find(' ', i);
    if (next_end == std::string_view::npos) next_end = line.size();
    const std::string_view before = line.substr(word_start, end - word_start);
    const std::string_view after = line.substr(i, next_end - i);
    const int cost = number_word(before) && unit_word(after) ? 2
                     : before == "=" || after == "="        ? 1
                                                            : 0;
    if (end > 0) fits.push_back({end, cost});
    word_start = i;
  }
  if (!fits.empty()) {
    // Keep a number with its unit, and "V = 20 V" whole, by breaking up to
    // three words earlier: the latest of the cheapest breaks there.
    const std::size_t last = fits.size() - 1;
    std::size_t best = last;
    for (std::size_t back = 1; back <= 3 && back <= last; ++back)
      if (fits[last - back].cost < fits[best].cost) best = last - back;
    if (fits[best].cost > 0 && !line_start) return 0;
    return fits[best].end;
  }
  if (!line_start) return 0;
  // One word wider than the line: as many characters as fit, at least one.
  // Widths are summed character by character, so a very long number costs
  // one measure per character.
  std::size_t j = 0;
  base::next_char(line, j);
  float used = measure(line.substr(0, j));
  while (j < line.size()) {
    std::size_t k = j;
    base::next_char(line, k);
    used += measure(line.substr(j, k - j));
    if (used > width) break;
    j = k;
  }
  return j;
}

std::string wrap_text(std::string_view text, float width, const MeasureText& measure) {
  std::string out;
  out.reserve(text.size() + 8);
  while (!text.empty()) {
    const std::size_t cut = wrap_cut(text, width, true, measure);
    std::string_view piece = text.substr(0, cut);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    out += piece;
    text.remove_prefix(cut);
    if (text.empty()) break;
    if (text.front() == '\n') {
      out += '\n';
      text.remove_prefix(1);
      continue;
    }
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (!text.empty()) out += '\n';
  }
  return out;
}

std::string ellipsize(std::string_view text, float width, const MeasureText& measure) {
  if (measure(text) <= width) return std::string(text);
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  const float room = width - measure(kEllipsis);
  std::size_t keep = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i;
    base::next_char(text, next);
    if (measure(text.substr(0, next)) > room) break;
    keep = i = next;
  }
  std::string_view start = text.substr(0, keep);
  while (!start.empty() && start.back() == ' ') start.remove_suffix(1);
  return std::string(start) + std::string(kEllipsis);
}

}  // namespace torven::desktop
