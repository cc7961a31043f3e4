#pragma once
// The figure kinds the dispatcher tries, each returning a draft or nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/figures/budget.hpp"
#include "engine/figures/context.hpp"
#include "engine/figures/document.hpp"

namespace torven::figures {

// Every entry of a list result, or a list result against an increasing one.
std::optional<FigureDraft> entries_figure(const FigureContext& context);

// Bars of the numeric entries of an object result with at least `least`
// of them.
std::optional<FigureDraft> values_figure(const FigureContext& context, std::uint64_t least);

// The largest group of numeric results sharing one unit, when it has at
// least `least` members.
std::optional<FigureDraft> side_by_side_figure(const FigureContext& context, std::uint64_t least);

// A short text result over a grid of two candidates' values.
std::optional<FigureDraft> grid_figure(FigureBudget& budget, const FigureContext& context,
                                       const SweepVariable& a, const SweepVariable& b);

// Kinds for other subjects' capabilities (logic, choices, complex roots,
// matrices, letters, networks, prefixes, truth tables, genotypes, the
// plane). The compiled-in physics model reaches none of them; until they are
// built each gives nothing, so the dispatcher's order stays as it will be.
std::optional<FigureDraft> choice_bars_figure(FigureBudget& budget, const FigureContext& context);
std::optional<FigureDraft> truth_table_figure(FigureBudget& budget, const FigureContext& context);
std::vector<std::optional<FigureDraft>> genotype_figures(FigureBudget& budget,
                                                         const FigureContext& context);
std::optional<FigureDraft> network_figure(const FigureContext& context);
std::optional<FigureDraft> plane_figure(const FigureContext& context);
std::optional<FigureDraft> complex_roots_figure(FigureBudget& budget, const FigureContext& context,
                                                const std::vector<SweepVariable>& candidates);
std::optional<FigureDraft> matrix_heat_figure(const FigureContext& context);
std::optional<FigureDraft> letter_shift_figure(const FigureContext& context);
std::optional<FigureDraft> prefix_figure(FigureBudget& budget, const FigureContext& context);

}  // namespace torven::figures
