// Compute requests against the compiled-in model: an answer with an outcome
// code, never the engine-defect one, and a solved answer has a finite value.
#include <cmath>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  const compute::Answer a = compute::compute_request_text(model::bundled_pack(), fuzz::text_of(data, size));
  fuzz::require(a.outcome != compute::kInternalError);
  if (a.outcome == compute::kSolved) fuzz::require(!a.value || std::isfinite(*a.value));
  (void)compute::write_answer(a);
  return 0;
}
