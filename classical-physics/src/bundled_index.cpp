/*
 * Both the question index and the search of the compiled-in pack come from passing that pack to
 * the general overloads that take a pack.
 */
#include "classical-physics/src/bundled_index.hpp"

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/index/index_cache.hpp"
#include "engine/index/search.hpp"

namespace torven::index {

std::shared_ptr<const QuestionIndex> shared_index() { return shared_index(model::bundled_pack()); }

std::string search(std::string_view query, std::size_t limit) {
  return search(model::bundled_pack(), query, limit);
}

}  // namespace torven::index
