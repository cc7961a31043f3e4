/*
 * Forwards a question, with the compiled-in pack and its cached shared index, to the general
 * reader.
 */
#include "classical-physics/src/bundled_ask.hpp"

#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/reader/ask.hpp"

namespace torven::reader {

base::Json ask_model(std::string_view question) {
  const model::ModelPack& pack = model::bundled_pack();
  // Holding the shared pointer keeps the index alive for the whole read.
  const auto shared = index::shared_index();
  return ask_model(pack, *shared, question);
}

}  // namespace torven::reader
