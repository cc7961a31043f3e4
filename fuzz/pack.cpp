// Model pack documents: read into records or refused with a message.
#include "engine/model/pack.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  auto pack = model::read_pack(fuzz::text_of(data, size));
  if (!pack) torven::fuzz::require(!pack.error().empty());
  return 0;
}
