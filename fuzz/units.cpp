// Unit texts: a unit with a finite factor, or a message.
#include <cmath>

#include "engine/model/units.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  auto unit = model::parse_unit(fuzz::text_of(data, size));
  if (unit) fuzz::require(!std::isnan(unit->factor) && !std::isnan(unit->offset));
  return 0;
}
