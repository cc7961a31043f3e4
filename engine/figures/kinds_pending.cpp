// The figure kinds of other subjects, not built yet: each gives nothing.

#include "engine/figures/kinds.hpp"

namespace torven::figures {

// Gives no figure for any input, so a caller always sees this kind as absent.
std::optional<FigureDraft> choice_bars_figure(FigureBudget&, const FigureContext&) {
  return std::nullopt;
}

std::optional<FigureDraft> truth_table_figure(FigureBudget&, const FigureContext&) {
  return std::nullopt;
}

// Returns an empty list, so no genotype figure is ever made here.
std::vector<std::optional<FigureDraft>> genotype_figures(FigureBudget&, const FigureContext&) {
  return {};
}

std::optional<FigureDraft> network_figure(const FigureContext&) { return std::nullopt; }

std::optional<FigureDraft> plane_figure(const FigureContext&) { return std::nullopt; }

// Ignores the sweep variables and gives no figure.
std::optional<FigureDraft> complex_roots_figure(FigureBudget&, const FigureContext&,
                                                const std::vector<SweepVariable>&) {
  return std::nullopt;
}

std::optional<FigureDraft> matrix_heat_figure(const FigureContext&) { return std::nullopt; }

std::optional<FigureDraft> letter_shift_figure(const FigureContext&) { return std::nullopt; }

// Gives no figure and spends nothing from the budget.
std::optional<FigureDraft> prefix_figure(FigureBudget&, const FigureContext&) {
  return std::nullopt;
}

}  // namespace torven::figures
