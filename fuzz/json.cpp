// JSON documents: the reader never fails badly, and what it reads writes
// back to a text that reads to the same value.
#include "engine/base/json.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  auto value = base::parse_json(fuzz::text_of(data, size));
  if (!value) return 0;
  const std::string written = base::write_json(*value);
  auto again = base::parse_json(written);
  fuzz::require(again.has_value());
  fuzz::require(base::write_json(*again) == written);
  return 0;
}
