// Prefix figures: the plotted value over growing prefixes of one word input
// (a line), or over pairs of prefixes of two (a heat grid).

#include <algorithm>
#include <cmath>

#include "engine/base/unicode.hpp"
#include "engine/figures/kind_parts.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// Cuts by code points rather than bytes, so a prefix never splits a UTF-8 sequence; a length past
// the end keeps the whole text, because substr clamps its count.
std::string prefix(const std::u32string& chars, std::uint64_t length) {
  return base::encode_utf8(std::u32string_view(chars).substr(0, static_cast<std::size_t>(length)));
}

// Runs one budgeted evaluation of the altered inputs and reads the plotted value from its results.
// When budgeted_evaluation returns nothing, this returns nothing too, and the callers record a
// gap.
std::optional<double> evaluated(FigureBudget& budget, const compute::InputList& inputs,
                                const ResultSelector& p) {
  auto answer = budgeted_evaluation(budget, inputs);
  if (!answer) return std::nullopt;
  return selector_value(answer_results(*budget.model, budget.key, *answer), p);
}

std::optional<FigureDraft> prefix_line(FigureBudget& budget, const FigureContext& ctx,
                                       const ResultSelector& p, const std::string& label,
                                       const NamedText& word) {
  const std::u32string chars = base::decode_utf8(word.text);
  const std::uint64_t k = chars.size();
  // Asks for at most 40 sample lengths, and fewer when remaining_samples reports less room in the
  // budget.
  const auto lengths =
      even_positions(k, std::min<std::uint64_t>(remaining_samples(budget), 40));
  LineSeries series{"", {}};
  std::size_t valid = 0;
  std::optional<double> lo, hi;
  for (std::uint64_t l : lengths) {
    // At the full length the value already computed for the user's inputs is reused, so that point
    // costs no evaluation.
    const std::optional<double> y =
        l == k ? selector_value(ctx.results, p)
               : evaluated(budget, inputs_with_value(ctx.inputs, word.name, prefix(chars, l)), p);
    // A failed point still gets a slot, marked absent with y set to 0, so the remaining points
    // keep their x positions.
    series.values.push_back({y.has_value(), static_cast<double>(l), y.value_or(0)});
    if (!y) continue;
    ++valid;
    if (!lo || *y < *lo) lo = *y;
    if (!hi || *y > *hi) hi = *y;
  }
  // Fewer than three real values cannot show a trend, so no figure is made.
  if (valid < 3) return std::nullopt;
  // The flatness test is relative to the larger magnitude: with lo 5 and hi 5 + 4e-12 the spread
  // is under 5e-12, and the figure is dropped.
  if (*hi - *lo <= std::max(std::fabs(*lo), std::fabs(*hi)) * 1e-12) return std::nullopt;
  const auto own = selector_value(ctx.results, p);
  // The marker and the description both need the full-input value, so without it there is no
  // figure.
  if (!own) return std::nullopt;

  LineChart chart;
  chart.series.push_back(std::move(series));
  chart.x_lo = 1;
  chart.x_hi = static_cast<double>(k);
  chart.x_title = "Length of the prefix of " + word.name;
  chart.y_title = label;
  chart.marker = Marker{static_cast<double>(k), *own};
  chart.marker_label = "your full input";
  chart.note = ctx.note;
  chart.discrete_x = true;
  chart.allow_log_x = false;
  FigureDraft f;
  f.body = draw_lines(chart);
  f.title = shorten_phrase(strip_unit_suffix(label), 50) + " for growing prefixes of " + word.name;
  f.description = capitalize_first(strip_unit_suffix(label)) + " for the first 1, 2, ... letters of " +
                  word.name + "; the last point is your full input (" + p.name + " = " +
                  model::format_significant(*own, 4) + ").";
  return f;
}

std::optional<FigureDraft> prefix_grid(FigureBudget& budget, const FigureContext& ctx,
                                       const ResultSelector& p, const std::string& label,
                                       const NamedText& first, const NamedText& second) {
  const std::uint64_t s =
      static_cast<std::uint64_t>(std::sqrt(static_cast<double>(remaining_samples(budget))));
  if (s < 3) return std::nullopt;
  const std::uint64_t side = std::min<std::uint64_t>(s, 10);
  const std::u32string a = base::decode_utf8(first.text), b = base::decode_utf8(second.text);
  const auto rows = even_positions(a.size(), side);
  const auto cols = even_positions(b.size(), side);
  // Every cell starts as NaN, so a failed evaluation stays blank in the heat grid.
  std::vector<std::vector<double>> grid(rows.size(), std::vector<double>(cols.size(), NAN));
  std::size_t finite = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < cols.size(); ++j) {
      std::optional<double> v;
      // Only the corner cell, where both prefixes are the full texts, reuses the known result;
      // every other cell costs an evaluation.
      if (rows[i] == a.size() && cols[j] == b.size()) {
        v = selector_value(ctx.results, p);
      } else {
        // Both word inputs are replaced in one copy of the input list, the first name and then the
        // second.
        const auto inputs = inputs_with_value(
            inputs_with_value(ctx.inputs, first.name, prefix(a, rows[i])), second.name,
            prefix(b, cols[j]));
        v = evaluated(budget, inputs, p);
      }
      if (v) {
        grid[i][j] = *v;
        ++finite;
      }
    }
  // Fewer than four finite cells give no useful grid.
  if (finite < 4) return std::nullopt;
  FigureDraft f;
  f.body = draw_heat_grid(grid, heat_row_labels(rows, a), heat_column_labels(cols, b), ctx.note);
  f.title = shorten_phrase(strip_unit_suffix(label), 50) + " for the prefixes of " + first.name +
            " and " + second.name;
  f.description = "Each cell: " + clean_label(strip_unit_suffix(label)) + " for the first letters of " +
                  first.name + " (row, its last letters shown) and of " + second.name +
                  " (column); the bottom-right cell is your full input.";
  return f;
}

}  // namespace

// Only the first plotted selector is used, and one that points at an entry inside a list is
// rejected. prefix_text_inputs yields up to two word inputs: one gives a line over prefix lengths,
// and two give a grid over pairs of prefix lengths.
std::optional<FigureDraft> prefix_figure(FigureBudget& budget, const FigureContext& ctx) {
  if (ctx.plotted.empty()) return std::nullopt;
  const ResultSelector& p = ctx.plotted.front();
  if (p.entry) return std::nullopt;
  const std::string label = result_label(ctx.results, p);
  const auto words = prefix_text_inputs(ctx.inputs, ctx.declared, 2);
  if (words.empty()) return std::nullopt;
  if (words.size() == 1) return prefix_line(budget, ctx, p, label, words[0]);
  return prefix_grid(budget, ctx, p, label, words[0], words[1]);
}

}  // namespace torven::figures
