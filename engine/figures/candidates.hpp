#pragma once
// The values of a request that sweeps and grids can vary: collected from the
// inputs, filtered, probed within the budget and ordered by how strongly the
// results respond.

#include <string>
#include <vector>

#include "engine/figures/budget.hpp"
#include "engine/figures/context.hpp"

namespace torven::figures {

// Every candidate of the inputs, merged and cut to at most 10 (no probing).
std::vector<SweepVariable> collect_candidates(const FigureContext& context);

// The node names of the request's "edges" inputs (first 200 edges each).
std::vector<std::string> network_nodes(const FigureContext& context);

// False for a candidate whose value names a node of the network.
bool candidate_filter(const std::vector<std::string>& nodes,
                      const std::vector<DeclaredInput>& declared, const SweepVariable& candidate);

// The ordered candidate list: collected, filtered, cut to what the budget
// affords and probed.
std::vector<SweepVariable> sweep_candidates(FigureBudget& budget, const FigureContext& context);

}  // namespace torven::figures
