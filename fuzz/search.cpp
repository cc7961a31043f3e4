// Search texts against the compiled-in model: a JSON array.
#include "classical-physics/src/bundled_index.hpp"
#include "engine/base/json.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  const std::string hits = index::search(fuzz::text_of(data, size), 60);
  auto parsed = base::parse_json(hits);
  fuzz::require(parsed && parsed->is_array());
  return 0;
}
