// Figures of the first answer alone: a matrix result as a heat map, and how
// far each letter of a text input moved in a text result.

#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

namespace {

// Keeps only the letters A to Z and a to z, so "Hi, you!" gives "Hiyou". Spaces and punctuation
// then do not shift the letter positions compared below.
std::string ascii_letters(std::string_view text) {
  std::string out;
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += c;
  return out;
}

// Gives the alphabet position 0 to 25, the same for both cases: 'c' and 'C' both give 2.
int upper_index(char c) { return c >= 'a' ? c - 'a' : c - 'A'; }

// Row or column labels "1" to "n", counted from one.
std::vector<std::string> counting_labels(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 1; i <= n; ++i) out.push_back(std::to_string(i));
  return out;
}

}  // namespace

// Draws the first result that reads as a matrix with at least two entries, skipping results whose
// name contains "edge". A 1 by 1 matrix is skipped.
std::optional<FigureDraft> matrix_heat_figure(const FigureContext& ctx) {
  for (const ResultValue& r : ctx.results) {
    // Edge lists belong to the network figure.
    if (r.name.find("edge") != std::string::npos) continue;
    auto m = matrix_value(r.value);
    if (!m || m->size() * m->front().size() < 2) continue;
    const std::size_t rows = m->size(), cols = m->front().size();
    FigureDraft f;
    f.body = draw_heat_grid(*m, counting_labels(rows), counting_labels(cols), ctx.note);
    // Uses the result's meaning when it has one, and its name otherwise.
    const std::string& label = r.meaning.empty() ? r.name : r.meaning;
    f.title = computed_caption(shorten_phrase(label, 60)) + " (" + std::to_string(rows) + " x " +
              std::to_string(cols) + ")";
    f.description = "Each cell is one entry of " + r.name +
                    " for your inputs (row by row; shade by size and sign).";
    return f;
  }
  return std::nullopt;
}

// Uses the first text-declared input that has a string result with the same letter count, from 2
// to 400. It plots how far each letter moved between the two.
std::optional<FigureDraft> letter_shift_figure(const FigureContext& ctx) {
  for (const auto& [name, value] : ctx.inputs) {
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d || d->type != "text") continue;
    const auto text = value_as_text(value);
    // An input declared as text whose value does not read as text ends the search with no figure.
    if (!text) return std::nullopt;
    const std::string a = ascii_letters(*text);
    for (const ResultValue& r : ctx.results) {
      if (!r.value.is_string()) continue;
      const std::string b = ascii_letters(r.value.as_string());
      if (b.size() != a.size() || a.size() < 2 || a.size() > 400) continue;
      std::vector<std::string> labels;
      BarSeries series{"", {}};
      // Draws at most 40 bars. The description notes when letters were left out.
      for (std::size_t i = 0; i < a.size() && i < 40; ++i) {
        labels.push_back(std::string{a[i], b[i]});
        // Wraps negative shifts into 0 to 25. For 'y' (24) to 'b' (1): (1 - 24) % 26 is -23, plus
        // 26 is 3, and 3 % 26 is 3.
        series.values.emplace_back(((upper_index(b[i]) - upper_index(a[i])) % 26 + 26) % 26);
      }
      FigureDraft f;
      f.body = draw_bars(labels, {series}, {}, "Letter (in, out)", "Shift in the alphabet", ctx.note);
      f.title = "How far each letter of " + name + " moves";
      f.description = "For each letter of " + name + " and the same position of " + r.name +
                      ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                      (a.size() >= 41 ? " (first 40 letters)" : "") + ".";
      return f;
    }
  }
  return std::nullopt;
}

}  // namespace torven::figures
