// Python-style patterns: compiled (or refused) and run on a text. The input
// is the flags byte, the pattern, a NUL and the text.
#include "engine/compute/pyre.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  if (size == 0) return 0;
  // IGNORECASE, MULTILINE, DOTALL, VERBOSE and ASCII in Python's values.
  const std::int64_t flags = data[0] & (2 | 8 | 16 | 64 | 256);
  auto [pattern, text] = fuzz::split_at_nul(fuzz::text_of(data + 1, size - 1));
  (void)compute::translate_pattern(pattern, flags);
  auto compiled = compute::pyre_compile(pattern, flags);
  if (!compiled) return 0;
  (void)compute::pyre_split(**compiled, text);
  (void)compute::pyre_fullmatch(**compiled, compute::Shared<std::string>::make(text));
  return 0;
}
