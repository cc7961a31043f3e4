// Figure requests against the compiled-in model: at most four documents,
// none with a coordinate or a label that is not a finite number.
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/figures/figures.hpp"
#include "engine/figures/tests/svg_check.hpp"
#include "fuzz/harness.hpp"

namespace {

// A "nan" or "inf" written as a number anywhere in a document, not inside a
// word.
bool has_non_finite(const std::string& doc) {
  return torven::figures::testing::non_finite_attribute(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  const auto figures = figures::figures_for_request(model::bundled_pack(), fuzz::text_of(data, size));
  fuzz::require(figures.size() <= 4);
  for (const figures::Figure& f : figures) fuzz::require(!has_non_finite(f.svg));
  return 0;
}
