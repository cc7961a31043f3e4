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

// Kinds for other subjects' capabilities (choices, truth tables,
// genotypes, networks, the plane, complex roots, matrices, letters,
// prefixes). The compiled-in physics model reaches none of them. Those that
// evaluate draw from the call's budget; none changes the context.

// A bar per choice of the first choice or true/false input that makes a
// visible difference to the first plotted value.
std::optional<FigureDraft> choice_bars_figure(FigureBudget& budget, const FigureContext& context);
// The answer for every true/false assignment of an assignment list or of the
// variables of up to three logic formulas: a table up to 4 variables, a
// Karnaugh map for 5 or 6.
std::optional<FigureDraft> truth_table_figure(FigureBudget& budget, const FigureContext& context);
// Bars per genotype of each gene of the last genotype input, and a grid over
// the first genes of the first two: only the figures that were built.
std::vector<std::optional<FigureDraft>> genotype_figures(FigureBudget& budget,
                                                         const FigureContext& context);
// The edges of an input or of the answer as a graph (1 to 60 edges, at most
// 32 nodes).
std::optional<FigureDraft> network_figure(const FigureContext& context);
// Points of a two-column matrix input, or two-entry vectors from the origin.
std::optional<FigureDraft> plane_figure(const FigureContext& context);
// Up to four complex results in the plane, traced over the first candidate.
std::optional<FigureDraft> complex_roots_figure(FigureBudget& budget, const FigureContext& context,
                                                const std::vector<SweepVariable>& candidates);
// The first matrix result (not an edge list) as a heat map.
std::optional<FigureDraft> matrix_heat_figure(const FigureContext& context);
// How far each letter of a text input moved in a text result.
std::optional<FigureDraft> letter_shift_figure(const FigureContext& context);
// The first plotted value over growing prefixes of one or two word inputs.
std::optional<FigureDraft> prefix_figure(FigureBudget& budget, const FigureContext& context);

}  // namespace torven::figures
