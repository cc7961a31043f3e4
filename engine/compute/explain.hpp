#pragma once
// Explanation templates: prose with placeholders such as "{in:r1}" or
// "{val:Ecap}" filled from the values of one computation. A template fills
// completely or not at all, so a half-filled sentence is never shown.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.hpp"

namespace torven::compute {

enum class PlaceholderKind {
  In,    // "in": an input the person gave
  Out,   // "out": a computed value
  Val,   // "val": a computed value, else an input
  Unit,  // "unit": the unit alone, outputs first, then inputs
};

struct Placeholder {
  PlaceholderKind kind;
  std::string_view name;  // views into the text given to parse_placeholder
  std::size_t length;     // kind, ":", name and "}" (the "{" is not counted)
};

// Reads a placeholder from the text that follows a "{". nullopt when the
// text does not start with a placeholder, in which case the "{" is ordinary
// text.
std::optional<Placeholder> parse_placeholder(std::string_view text);

// Display text of one JSON value: numbers at 6 significant digits unless
// written as whole numbers, booleans as "yes"/"no", {"re", "im"} objects as
// complex numbers. nullopt for null, or for a list or object holding one.
std::optional<std::string> format_value(const base::Json& value);

// Fills every placeholder of the template from an explanation record (see
// ExplainRecord). nullopt when any placeholder cannot be filled.
std::optional<std::string> fill_template(std::string_view template_text, const base::Json& record);

// The record explanations are filled from, as JSON:
//   {"inputs":  {symbol: {"value": JSON value, "unit": text}, ...},
//    "outputs": {name:   {"value": JSON value, "unit": text}, ...}}
// "inputs" holds the values the person gave, "outputs" the computed ones.
struct ExplainRecord {
  base::JsonObject inputs;
  base::JsonObject outputs;

  // Adds an entry; an entry under the same name is replaced where it stands.
  void set_input(std::string symbol, base::Json value, std::string unit);
  void set_output(std::string name, base::Json value, std::string unit);

  base::Json to_json() const;
};

// The JSON value recorded for a typed input text (already trimmed):
// "true"/"false" in any ASCII case in a boolean field become booleans; a
// signed whole number keeps its digits without leading zeros ("007" -> 7,
// "+5" -> 5); another finite decimal number becomes its shortest double text
// ("2e3" -> 2000.0, "1.50" -> 1.5); anything else stays a string.
base::Json explain_input_value(std::string_view value_text, bool boolean_field);

}  // namespace torven::compute
