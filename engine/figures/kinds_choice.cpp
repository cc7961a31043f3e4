// Choice bars: the plotted value for every choice of a choice or true/false
// input, the user's own choice highlighted.

#include <cmath>

#include "engine/base/unicode.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

// Inputs are tried in stated order. The first boolean or choice input with 2 to 12 choices that
// fits the budget and shows a difference wins, and a rejected input still keeps the evaluations it
// spent. The user's own choice reuses ctx.results; every other choice costs one evaluation.
std::optional<FigureDraft> choice_bars_figure(FigureBudget& budget, const FigureContext& ctx) {
  if (ctx.plotted.empty()) return std::nullopt;
  const ResultSelector& p = ctx.plotted.front();
  for (const auto& [name, value] : ctx.inputs) {
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d || (d->type != "boolean" && d->type != "choice")) continue;
    const std::size_t n = d->choices.size();
    if (n < 2 || n > 12) continue;
    // The check assumes one choice is the user's. If the user's value matches no choice, all n
    // choices are evaluated.
    if (remaining_samples(budget) < n - 1) continue;
    const std::string own = base::to_lower(base::trim(value_as_text(value).value_or("")));

    std::vector<std::optional<double>> values;
    std::optional<std::uint64_t> highlight;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string& choice = d->choices[i];
      // The comparison is case-insensitive against the trimmed, lower-cased input value.
      if (base::to_lower(choice) == own) {
        values.push_back(selector_value(ctx.results, p));
        highlight = i;
        continue;
      }
      auto answer = budgeted_evaluation(budget, inputs_with_value(ctx.inputs, name, choice));
      values.push_back(answer ? selector_value(answer_results(*budget.model, budget.key, *answer), p)
                              : std::nullopt);
    }
    std::optional<double> lo, hi;
    std::size_t present = 0;
    for (const auto& v : values) {
      if (!v) continue;
      ++present;
      if (!lo || *v < *lo) lo = *v;
      if (!hi || *v > *hi) hi = *v;
    }
    if (present < 2) continue;
    // The spread must exceed 1e-12 of the largest magnitude. Values 1.0 and 1.0 + 1e-13 count as
    // equal, so the input is skipped.
    if (!(*hi - *lo > std::max(std::fabs(*lo), std::fabs(*hi)) * 1e-12)) continue;

    const std::string label = result_label(ctx.results, p);
    BarSeries series{"", values};
    FigureDraft f;
    f.body = bar_chart_one(d->choices, series, highlight, capitalize_first(shorten_phrase(d->meaning, 50)),
                           label, ctx.note);
    f.title = shorten_phrase(strip_unit_suffix(label), 60) + " for each choice of " +
              clean_label(shorten_phrase(d->meaning, 50));
    f.description = capitalize_first(strip_unit_suffix(label)) + " for every choice of " + name +
                    ", every other input as you entered it (highlighted: your choice). " +
                    join(label_pairs(d->choices, values), "; ") + ".";
    return f;
  }
  return std::nullopt;
}

}  // namespace torven::figures
