// Explanation templates: a template, a NUL, and the record as JSON.
#include "engine/base/json.hpp"
#include "engine/compute/explain.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  auto [templ, record_text] = fuzz::split_at_nul(fuzz::text_of(data, size));
  auto record = base::parse_json(record_text);
  (void)compute::fill_template(templ, record ? *record : base::Json::object());
  return 0;
}
