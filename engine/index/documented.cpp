#include "engine/index/documented.hpp"

namespace torven::index {

// Placeholder until documented questions are read: every item is left out,
// so an index holds no documented questions yet and the question reader
// falls back to its general reading.
std::optional<DocumentedQuestion> read_documented_question(const base::Json& /*item*/,
                                                          const model::ModelPack& /*pack*/) {
  return std::nullopt;
}

}  // namespace torven::index
