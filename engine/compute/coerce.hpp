#pragma once
// Reading procedure inputs by their declared type, leniently in the manner of
// Python: JSON lists and booleans as well as texts such as "1, 2, 3",
// "[[1, 2], [3, 4]]", "A-B 4; B-C 2" or "yes". Messages name the input's
// symbol and carry no final period (the procedure path adds one).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/compute/input_value.hpp"
#include "engine/model/coerced_value.hpp"
#include "engine/model/procedure_input.hpp"

namespace torven::compute {

// The coerced value and its edge record live with the model pack, which
// hands them to native procedures.
using model::CoercedValue;
using model::Edge;

CoercedValue coerce_input(const model::ProcedureInput& input, const InputValue& value);

// A number for a vector or matrix entry, an edge weight or an integer given
// otherwise than as a whole-number text; the error is the message.
std::expected<double, std::string> read_number_input(std::string_view symbol, const InputValue& value);

// The number grammar of texts: sign, "inf"/"infinity"/"nan", underscores
// between digits, decimal digits with point and exponent.
std::optional<double> parse_number_text(std::string_view text);

// The items of a JSON list (converted as request values are) or the keys of a
// JSON object; nullopt for anything else.
std::optional<std::vector<InputValue>> json_list_items(const InputValue& value);

// A vector text into its item texts; a matrix text (outer brackets removed)
// into its row texts.
std::vector<std::string> parse_vector_text(std::string_view text);
std::vector<std::string> parse_matrix_text(std::string_view text);

// Whether "integer" reads the text as an integer text: after trimming, an
// optional "+", "-" or "−", an ASCII digit, then only digits, "," and "_".
bool looks_like_integer(std::string_view text);

// "[{}]" around the items' repr_input_value texts joined by ", ".
std::string repr_input_list(const std::vector<InputValue>& items);

}  // namespace torven::compute
