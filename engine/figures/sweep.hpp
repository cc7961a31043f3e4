#pragma once
// The sweep figure: how the plotted results move as one input runs over a
// range around the user's value, every other input as entered.

#include <cstdint>
#include <optional>

#include "engine/figures/budget.hpp"
#include "engine/figures/context.hpp"
#include "engine/figures/document.hpp"

namespace torven::figures {

std::optional<FigureDraft> sweep_figure(FigureBudget& budget, const FigureContext& context,
                                        const SweepVariable& variable, std::uint64_t points);

}  // namespace torven::figures
