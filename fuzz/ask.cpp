// Questions in words against the compiled-in model: an outcome object.
#include "classical-physics/src/bundled_ask.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  const base::Json out = reader::ask_model(fuzz::text_of(data, size));
  const base::Json* outcome = out.find("outcome");
  fuzz::require(outcome != nullptr && outcome->is_string());
  fuzz::require(outcome->as_string() != "INTERNAL_ERROR");
  return 0;
}
