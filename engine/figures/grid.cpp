// A short text result mapped over a grid of two inputs' values around the
// user's own.

#include <algorithm>
#include <cmath>

#include "engine/figures/chart.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/sampling.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

namespace {

// The extent of cell j along one axis of samples.
std::pair<double, double> cell_extent(const std::vector<double>& s, std::size_t j) {
  // Each cell runs from the midpoint with the previous sample to the midpoint with the next. An
  // edge cell reaches half the neighbouring gap outward, and a lone sample gives zero width. For
  // example, s = {0, 2, 4} gives cell 0 the span -1..1 and cell 2 the span 3..5.
  double from, to;
  if (j == 0)
    from = s.size() > 1 ? s[0] - (s[1] - s[0]) / 2 : s[0];
  else
    from = (s[j - 1] + s[j]) / 2;
  if (j + 1 < s.size())
    to = (s[j] + s[j + 1]) / 2;
  else
    to = j > 0 ? s[j] + (s[j] - s[j - 1]) / 2 : s[j];
  return {from, to};
}

// x indexes xs (the column), y indexes ys (the row), and category indexes the categories list,
// which also picks the bar class and the legend entry.
struct Cell {
  std::size_t x;
  std::size_t y;
  std::size_t category;
};

}  // namespace

// Drawn only when `a` has a text result. Both inputs are varied together and the other inputs are
// kept as entered.
std::optional<FigureDraft> grid_figure(FigureBudget& budget, const FigureContext& ctx,
                                       const SweepVariable& a, const SweepVariable& b) {
  if (!a.text_result) return std::nullopt;
  const std::uint64_t r = remaining_samples(budget);
  // The grid gets at least min(r, 25) samples or 60% of what remains, and at most 121. For
  // example, r = 100 gives max(25, 60) = 60, so side = 7 and 49 evaluations; r = 24 gives side 4
  // and no figure.
  const std::uint64_t n = std::min<std::uint64_t>(
      std::max<std::uint64_t>(std::min<std::uint64_t>(r, 25), to_u64(0.6 * static_cast<double>(r))),
      121);
  const std::uint64_t side = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
  // A side under 5 would leave fewer than 25 cells, too few for a readable map.
  if (side < 5) return std::nullopt;
  const std::uint64_t m = std::min<std::uint64_t>(side, 11);
  const std::vector<double> xs = thin_evenly(sample_values(a, m - 1), m);
  const std::vector<double> ys = thin_evenly(sample_values(b, m - 1), m);

  std::vector<std::string> categories;
  std::vector<Cell> cells;
  // A cell is left out when its evaluation fails, the result is missing or the result has no text
  // form; these become the blank cells the description mentions.
  for (std::size_t i = 0; i < ys.size(); ++i) {
    for (std::size_t j = 0; j < xs.size(); ++j) {
      const auto inputs = sample_input_value(sample_input_value(ctx.inputs, a, xs[j]), b, ys[i]);
      auto answer = budgeted_evaluation(budget, inputs);
      if (!answer) continue;
      const auto results = answer_results(*budget.model, budget.key, *answer);
      const ResultValue* shown = find_result(results, *a.text_result);
      if (!shown) continue;
      auto text = value_text(shown->value);
      if (!text) continue;
      auto it = std::find(categories.begin(), categories.end(), *text);
      if (it == categories.end()) {
        // Returning here gives up the evaluations already drawn from the budget for this figure.
        if (categories.size() >= 4) return std::nullopt;  // too many values to tell apart
        categories.push_back(*text);
        it = categories.end() - 1;
      }
      cells.push_back({j, i, static_cast<std::size_t>(it - categories.begin())});
    }
  }
  // The map is drawn only with at least two distinct texts and eight filled cells.
  if (categories.size() < 2 || cells.size() < 8) return std::nullopt;

  double xlo = xs.front(), xhi = xs.back(), ylo = ys.front(), yhi = ys.back();
  pad_range(xlo, xhi);
  pad_range(ylo, yhi);
  // The y axis maps low values to pixel 278 and high values to pixel 44, so larger values are
  // drawn higher.
  const Axis xa{xlo, xhi, 96, 504, false}, ya{ylo, yhi, 278, 44, false};

  std::string body;
  for (const Cell& c : cells) {
    const auto [x_from, x_to] = cell_extent(xs, c.x);
    const auto [y_from, y_to] = cell_extent(ys, c.y);
    // Edge cells can extend past the padded range, so each rectangle is clamped to the plot area
    // 96..504 by 44..278, and one clamped to nothing is skipped.
    const double left = std::max(xa.map(x_from), 96.0);
    const double right = std::min(xa.map(x_to), 504.0);
    const double top = std::max(ya.map(y_to), 44.0);
    const double bottom = std::min(ya.map(y_from), 278.0);
    if (right > left && bottom > top)
      body += "<rect class=\"" + std::string(bar_class(c.category)) + "\" x=\"" + one_decimal(left) +
              "\" y=\"" + one_decimal(top) + "\" width=\"" + one_decimal(right - left) +
              "\" height=\"" + one_decimal(bottom - top) + "\"/>";
  }
  draw_axes(body, xa, ya, axis_title_with_unit(a), axis_title_with_unit(b), ctx.note);
  // The ring and the dot sit at the user's own values of both inputs.
  const std::string cx = one_decimal(xa.map(a.value)), cy = one_decimal(ya.map(b.value));
  body += "<circle class=\"vqp-k\" cx=\"" + cx + "\" cy=\"" + cy +
          "\" r=\"8\"/><circle class=\"vqp-m\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"4\"/>";
  std::vector<LegendEntry> legend;
  for (std::size_t k = 0; k < categories.size(); ++k) legend.push_back({categories[k], bar_class(k)});
  legend_row(body, legend);

  const std::string label = capitalize_first(display_label(ctx.results, *a.text_result));
  FigureDraft d;
  d.title = shorten_phrase(label, 50) + " over " + entry_name(a) + " and " + entry_name(b);
  d.body = std::move(body);
  // Counts the filled cells and then the full grid size, so blank cells show as the difference.
  d.description = label + " for " + std::to_string(cells.size()) + " " + std::to_string(xs.size()) +
                  " x " + std::to_string(ys.size()) + " combinations of " + entry_name(a) + " and " +
                  entry_name(b) +
                  " around your inputs (the other inputs as entered); the ring marks your inputs, "
                  "which give " +
                  value_text_by_name(ctx.results, a.text_result).value_or("") +
                  ". Blank cells admit no answer.";
  return d;
}

}  // namespace torven::figures
