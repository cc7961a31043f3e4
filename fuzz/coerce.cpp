// Coercion of typed procedure inputs: the first byte chooses the declared
// type and its limits, the rest is the value (JSON when it reads as JSON).
#include "engine/base/json.hpp"
#include "engine/compute/coerce.hpp"
#include "engine/compute/input_value.hpp"
#include "fuzz/harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace torven;
  if (size == 0) return 0;
  static const char* const types[] = {"integer", "boolean", "text", "vector",
                                      "matrix",  "edges",   "choice", "number"};
  model::ProcedureInput input;
  input.symbol = "x";
  input.kind = "number";
  input.meaning = "an input";
  input.type = types[data[0] & 7];
  input.choices = {"a", "B", "long choice", "\xc3\xa9t\xc3\xa9"};
  if (data[0] & 8) input.min_length = 2;
  if (data[0] & 16) input.max_length = 3;
  const std::string_view text = fuzz::text_of(data + 1, size - 1);
  auto json = base::parse_json(text);
  const compute::InputValue value = json ? compute::input_value_from_json(*json)
                                         : compute::InputValue::str(std::string(text));
  (void)compute::coerce_input(input, value);
  return 0;
}
