#pragma once
// One declared input of a procedure capability, as the model pack reader
// makes it from an element of a procedure's "inputs" list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torven::model {

// A numeric limit of an input: its value and the text shown in messages
// ("5" for a whole-number limit, otherwise the Python-style text of the
// double, so 1e3 shows as "1000.0").
struct InputBound {
  double value = 0.0;
  std::string text;
};

struct ProcedureInput {
  std::string symbol;
  std::string kind;     // a kind name, or "number" for a plain number
  std::string meaning;
  bool required = true;
  std::string type;     // "number" (or empty), or a coercion type: "integer", "boolean", ...
  std::vector<std::string> choices;
  std::optional<InputBound> min;
  std::optional<InputBound> max;
  std::optional<std::uint64_t> min_length;
  std::optional<std::uint64_t> max_length;
};

}  // namespace torven::model
