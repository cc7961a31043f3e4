// Genotype figures: bars of the plotted value for each genotype of each gene
// of one genotype input, and a grid over the first genes of two.

#include <cmath>

#include "engine/figures/kind_parts.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// Runs one evaluation through the budget and picks the plotted value from its results. It gives
// nothing when budgeted_evaluation gives no answer, and the caller then counts that bar or cell as
// missing.
std::optional<double> evaluated(FigureBudget& budget, const compute::InputList& inputs,
                                const ResultSelector& p) {
  auto answer = budgeted_evaluation(budget, inputs);
  if (!answer) return std::nullopt;
  return selector_value(answer_results(*budget.model, budget.key, *answer), p);
}

// The user's own genotype of one gene as a two-character string, so that the pair ('A', 'a')
// becomes "Aa" and can be compared with the strings from genotype_text.
std::string user_pair(const GenotypeInput& g, std::size_t gene) {
  return std::string{g.pairs[gene].first, g.pairs[gene].second};
}

// Builds one bar for each genotype string of each gene of g, in gene order. The bar equal to the
// user's own genotype reuses own instead of evaluating, and is the one highlighted.
std::optional<FigureDraft> genotype_bars(FigureBudget& budget, const FigureContext& ctx,
                                         const ResultSelector& p, const std::string& label,
                                         const std::string& value_name,
                                         std::optional<double> own, const GenotypeInput& g) {
  const std::size_t genes = g.pairs.size();
  // Asks for two remaining samples per gene before any work starts. For example, 3 genes need at
  // least 6 samples left, or the figure is skipped.
  if (remaining_samples(budget) < 2 * genes) return std::nullopt;
  std::vector<std::string> categories;
  BarSeries series{"", {}};
  std::vector<std::uint64_t> highlight;
  std::size_t present = 0;
  for (std::size_t gene = 0; gene < genes; ++gene) {
    const auto [a, b] = g.pairs[gene];
    for (const std::string& genotype : genotype_text(a, b)) {
      std::optional<double> v;
      if (genotype == user_pair(g, gene)) {
        v = own;
        // Records the index the bar is about to get, taken before the push below so that it points
        // at this genotype.
        highlight.push_back(categories.size());
      } else {
        // Changes only this one gene of g. Every other gene and every other input stays as
        // ctx.inputs holds it.
        v = evaluated(budget,
                      inputs_with_value(ctx.inputs, g.name, replace_gene(g.pairs, gene, genotype)), p);
      }
      categories.push_back(genotype);
      series.values.push_back(v);
      // A bar with no value still keeps its category and slot. Only bars that have a value count
      // towards present.
      if (v) ++present;
    }
  }
  // Fewer than two values leave nothing to compare, so no figure is made.
  if (present < 2) return std::nullopt;
  const std::string bare = strip_unit_suffix(label);
  FigureDraft f;
  f.body = draw_bars(categories, {series}, highlight, "Genotype of one gene of " + g.name, label,
                     ctx.note);
  f.title = shorten_phrase(capitalize_first(bare), 50) + " for each genotype of each gene of " + g.name;
  // When own is absent, the text after "=" is left empty.
  f.description = "Each bar: " + clean_label(bare) + " with one gene of " + g.name +
                  " changed to the genotype under it, every other gene and input as you entered "
                  "them. Highlighted: your " +
                  g.name + " = " + g.text + ", which gives " + value_name + " = " +
                  (own ? model::format_significant(*own, 4) : std::string()) + ".";
  return f;
}

// Builds a grid over the first gene of r, as rows, and the first gene of c, as columns. It reads
// three genotype strings from each and varies both genes together in every cell.
std::optional<FigureDraft> genotype_grid(FigureBudget& budget, const FigureContext& ctx,
                                         const ResultSelector& p, const std::string& label,
                                         const std::string& value_name,
                                         std::optional<double> own, const GenotypeInput& r,
                                         const GenotypeInput& c) {
  // Needs 8 samples, one fewer than the nine cells, because the cell matching both of the user's
  // genotypes reuses own instead of evaluating.
  if (remaining_samples(budget) < 8) return std::nullopt;
  const auto rows = genotype_text(r.pairs[0].first, r.pairs[0].second);
  const auto cols = genotype_text(c.pairs[0].first, c.pairs[0].second);
  // NaN marks a cell with no value and stays in the grid handed to draw_heat_grid.
  std::vector<std::vector<double>> grid(3, std::vector<double>(3, NAN));
  std::size_t finite = 0;
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      std::optional<double> v;
      // Skips evaluation only where both the row genotype and the column genotype equal the user's
      // own.
      if (rows[i] == user_pair(r, 0) && cols[j] == user_pair(c, 0)) {
        v = own;
      } else {
        auto inputs = inputs_with_value(ctx.inputs, r.name, replace_gene(r.pairs, 0, rows[i]));
        // Applies the column change on top of the inputs that already carry the row change, so
        // both genes differ in the same evaluation.
        inputs = inputs_with_value(inputs, c.name, replace_gene(c.pairs, 0, cols[j]));
        v = evaluated(budget, inputs, p);
      }
      if (v) {
        grid[i][j] = *v;
        ++finite;
      }
    }
  // Requires at least four of the nine cells to have a value.
  if (finite < 4) return std::nullopt;
  std::vector<std::string> row_labels, column_labels;
  for (const std::string& t : rows) row_labels.push_back(r.name + " " + t);
  for (const std::string& t : cols) column_labels.push_back(c.name + " " + t);
  const std::string bare = strip_unit_suffix(label);
  FigureDraft f;
  f.body = draw_heat_grid(grid, row_labels, column_labels, ctx.note);
  f.title = shorten_phrase(capitalize_first(bare), 40) + " for every genotype of the first gene of " +
            r.name + " and " + c.name;
  f.description = "Each cell: " + clean_label(bare) + " with the first gene of " + r.name +
                  " (row) and of " + c.name +
                  " (column) as labelled, every other gene and input as you entered them (your " +
                  r.name + " = " + r.text + ", " + c.name + " = " + c.text + "; " + value_name +
                  " = " + (own ? model::format_significant(*own, 4) : std::string()) + ").";
  return f;
}

}  // namespace

// Works only from the first plotted result. Needs at least two genotype inputs, all with the same
// gene_letters as the first, and otherwise returns an empty list.
std::vector<std::optional<FigureDraft>> genotype_figures(FigureBudget& budget,
                                                         const FigureContext& ctx) {
  std::vector<std::optional<FigureDraft>> out;
  if (ctx.plotted.empty()) return out;
  const ResultSelector& p = ctx.plotted.front();
  const std::vector<GenotypeInput> inputs = genotype_inputs(ctx.inputs, ctx.declared);
  if (inputs.size() < 2) return out;
  const std::string key = gene_letters(inputs.front().pairs);
  // Any input whose gene letters differ from the first input's cancels both figures.
  for (const GenotypeInput& g : inputs)
    if (gene_letters(g.pairs) != key) return out;
  const std::optional<double> own = selector_value(ctx.results, p);
  const std::string label = result_label(ctx.results, p);
  // An entry index is shown one-based: entry 0 of "p" becomes "p[1]".
  const std::string value_name = p.entry ? p.name + "[" + std::to_string(*p.entry + 1) + "]" : p.name;

  // The bars are built first and spend their evaluations from the shared budget. The grid can
  // therefore find fewer than 8 samples left and give nothing.
  auto bars = genotype_bars(budget, ctx, p, label, value_name, own, inputs.back());
  auto grid = genotype_grid(budget, ctx, p, label, value_name, own, inputs[0], inputs[1]);
  // The dispatcher stops at the first absent figure: keep the built ones first.
  if (bars) out.push_back(std::move(bars));
  if (grid) out.push_back(std::move(grid));
  return out;
}

}  // namespace torven::figures
