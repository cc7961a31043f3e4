#pragma once
// The figures of a solved capability: recomputed for changed inputs within
// an evaluation budget and drawn as at most four SVG documents.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/compute/request.hpp"
#include "engine/figures/document.hpp"
#include "engine/model/pack.hpp"

namespace torven::figures {

// The answer the caller already holds for exactly this request, with its cost.
struct CachedAnswer {
  compute::Answer answer;
  std::uint64_t cost = 0;
};

// At most four figures for the capability `key` solved from `inputs`. Keeps
// nothing between calls; never throws for any input.
std::vector<Figure> figures_for_answer(const model::ModelPack& model, std::string_view key,
                                       const compute::InputList& inputs,
                                       const std::optional<std::string>& target,
                                       std::optional<std::uint64_t> budget,
                                       std::optional<double> ms,
                                       std::optional<CachedAnswer> cached);

// A figure request read from its JSON object: the compute request's "key",
// "inputs" (at most 64) and "target", and the optional "budget" and "ms".
struct FigureRequest {
  std::string key;
  compute::InputList inputs;
  std::optional<std::string> target;
  std::optional<std::uint64_t> budget;
  std::optional<double> ms;
};
FigureRequest read_figure_request(const base::Json& request);

// The figures of a request text; a text that is not JSON gives none.
std::vector<Figure> figures_for_request(const model::ModelPack& model, std::string_view text,
                                        std::optional<CachedAnswer> cached = std::nullopt);

// The figure-cache key: the compact JSON text of [key, inputs, target] as
// they stand in the request (null when missing).
std::string request_fingerprint(const base::Json& request);

}  // namespace torven::figures
