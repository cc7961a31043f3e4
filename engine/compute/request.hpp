#pragma once
// The engine's boundary: the request that asks for one capability, the answer
// that comes back, and the outcome codes that classify every answer.

#include <cstddef>
#include <expected>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/compute/input_value.hpp"
#include "engine/model/known_values.hpp"

namespace torven::compute {

// Outcome codes.
inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";
inline constexpr std::string_view kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";

// One given input: the name as the caller wrote it and its value.
using NamedInput = std::pair<std::string, InputValue>;
using InputList = std::vector<NamedInput>;

// Symbol name to SI value during one computation.
using model::KnownValues;

// Inserts or replaces one value.
void insert_known_value(KnownValues& known, const std::string& name, double value);
// A copy of the whole map, so that a candidate can be tried while the map
// itself stays unchanged.
KnownValues clone_known_values(const KnownValues& known);

// One known quantity of an answer; kept on the record, never written to JSON.
struct AnswerInput {
  std::string name;   // the symbol
  std::string unit;   // SI unit text of its kind; empty when the kind is unknown
  double si = 0.0;    // value in SI units
  std::string given;  // how it was given: "3 km/h", "default: ...", or a text value
};

// One output of a procedure: symbol, value as JSON, unit text.
struct AnswerValue {
  std::string name;
  base::Json value;
  std::string unit;
};

// The result of computing one capability. Field order is the order of the
// JSON keys.
struct Answer {
  std::string outcome;
  std::string message;
  std::optional<double> value;
  std::optional<std::string> unit;
  std::optional<std::string> solved_for;
  std::vector<std::pair<std::string, double>> si;
  std::vector<AnswerValue> values;
  std::optional<std::string> target;
  std::string phrase;
  std::vector<std::string> assumptions;
  std::string name;
  std::string equation;
  std::vector<AnswerInput> inputs;
};

// An answer with only an outcome and a message.
Answer error_answer(std::string_view code, std::string message);

// The "assumptions" member: a list of the texts in order.
base::JsonMember json_assumptions_entry(const std::vector<std::string>& assumptions);

// The answer as a JSON object with its keys in field order: "outcome",
// "message", "value" (null when absent or not finite) and "unit" (null when
// absent) always; the others only when present or not empty. "inputs" is
// never written.
base::Json answer_json(const Answer& answer);
// The same, as compact JSON text.
std::string write_answer(const Answer& answer);

// A compute request read into the engine's arguments.
struct ComputeRequest {
  std::string key;
  InputList inputs;
  std::optional<std::string> target;
};

// Reads a parsed request: "key" (a string, else the empty key), "inputs" (an
// object in member order, or a list of [name, value] pairs; anything else
// gives no inputs), "target" (a string, else none). At most max_inputs
// entries are taken. A value that is not an object reads as the empty key
// with no inputs and no target.
ComputeRequest read_compute_request(
    const base::Json& request, std::size_t max_inputs = std::numeric_limits<std::size_t>::max());

// Parses request text; a text that is not JSON gives "not a JSON request: {}"
// with the parser's error.
std::expected<ComputeRequest, std::string> parse_compute_request(std::string_view text);

}  // namespace torven::compute
