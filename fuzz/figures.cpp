// Figure requests against the compiled-in model: at most four documents,
// none with a coordinate or a label that is not a finite number.
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/figures/figures.hpp"
#include "fuzz/harness.hpp"

namespace {

bool has_non_finite(const std::string& doc) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const char* word : {"nan", "inf"}) {
    for (std::size_t at = doc.find(word); at != std::string::npos; at = doc.find(word, at + 1)) {
      const bool before = at > 0 && letter(doc[at - 1]) && doc[at - 1] != 'M' && doc[at - 1] != 'L';
      const bool after = at + 3 < doc.size() && letter(doc[at + 3]);
      if (!before && !after) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  const auto figures = figures::figures_for_request(model::bundled_pack(), fuzz::text_of(data, size));
  fuzz::require(figures.size() <= 4);
  for (const figures::Figure& f : figures) fuzz::require(!has_non_finite(f.svg));
  return 0;
}
