// Model pack documents: read into records or refused with a message; a
// document the one-pass reader takes gives the tree reader's pack.
#include "engine/model/pack.hpp"
#include "engine/model/tests/pack_dump.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  const std::string_view text = fuzz::text_of(data, size);
  auto pack = model::read_pack(text);
  if (!pack) torven::fuzz::require(!pack.error().empty());
  if (auto fast = model::read_pack_in_one_pass(text)) {
    auto reference = model::read_pack_reference(text);
    torven::fuzz::require(reference.has_value() && model::testing::PackDump::of(*fast) ==
                                                       model::testing::PackDump::of(*reference));
  }
  return 0;
}
