/*
 * Converts the engine's answer records to JSON and reads compute requests from JSON. answer_json
 * writes "outcome", "message", "value" and "unit" first, then only the optional members that are
 * set, and write_answer turns that tree into text. parse_compute_request parses the text and
 * passes the tree to read_compute_request with no limit on inputs. The KnownValues helpers let a
 * solver try a candidate value on a copy of the map.
 */
#include "engine/compute/request.hpp"

#include <cmath>

namespace torven::compute {

void insert_known_value(KnownValues& known, const std::string& name, double value) {
  // insert_or_assign makes a repeated name replace the earlier value instead of being ignored.
  known.insert_or_assign(name, value);
}

KnownValues clone_known_values(const KnownValues& known) {
  return known;
}

Answer error_answer(std::string_view code, std::string message) {
  Answer a;
  a.outcome = std::string(code);
  a.message = std::move(message);
  return a;
}

base::JsonMember json_assumptions_entry(const std::vector<std::string>& assumptions) {
  base::JsonArray list;
  list.reserve(assumptions.size());
  for (const std::string& text : assumptions) list.emplace_back(text);
  return {"assumptions", base::Json(std::move(list))};
}

base::Json answer_json(const Answer& a) {
  base::JsonObject o;
  // Twelve slots cover the most keys this can write: every Answer field except inputs.
  o.reserve(12);
  o.emplace_back("outcome", base::Json(a.outcome));
  o.emplace_back("message", base::Json(a.message));
  // Json(double) is null for NaN and infinities.
  o.emplace_back("value", a.value ? base::Json(*a.value) : base::Json());
  o.emplace_back("unit", a.unit ? base::Json(*a.unit) : base::Json());
  if (a.solved_for) o.emplace_back("solved_for", base::Json(*a.solved_for));
  if (!a.si.empty()) {
    base::JsonArray list;
    list.reserve(a.si.size());
    // Each "si" entry becomes a two-item array [name, value], in the vector's order.
    for (const auto& [name, v] : a.si)
      list.emplace_back(base::JsonArray{base::Json(name), base::Json(v)});
    o.emplace_back("si", base::Json(std::move(list)));
  }
  if (!a.values.empty()) {
    base::JsonArray list;
    list.reserve(a.values.size());
    // Each "values" entry becomes [name, value, unit]. The value is already Json, so it goes in as
    // given.
    for (const AnswerValue& v : a.values)
      list.emplace_back(base::JsonArray{base::Json(v.name), v.value, base::Json(v.unit)});
    o.emplace_back("values", base::Json(std::move(list)));
  }
  if (a.target) o.emplace_back("target", base::Json(*a.target));
  if (!a.phrase.empty()) o.emplace_back("phrase", base::Json(a.phrase));
  if (!a.assumptions.empty()) o.push_back(json_assumptions_entry(a.assumptions));
  if (!a.name.empty()) o.emplace_back("name", base::Json(a.name));
  if (!a.equation.empty()) o.emplace_back("equation", base::Json(a.equation));
  return base::Json(std::move(o));
}

std::string write_answer(const Answer& answer) {
  return base::write_json(answer_json(answer));
}

ComputeRequest read_compute_request(const base::Json& request, std::size_t max_inputs) {
  ComputeRequest r;
  if (!request.is_object()) return r;
  if (const base::Json* key = request.find("key"); key && key->is_string())
    r.key = key->as_string();
  if (const base::Json* inputs = request.find("inputs")) {
    if (inputs->is_object()) {
      for (const auto& [name, value] : inputs->as_object()) {
        // The limit is checked before each insert, so at most max_inputs entries are kept and the
        // rest are dropped. A limit of 0 takes none.
        if (r.inputs.size() >= max_inputs) break;
        r.inputs.emplace_back(name, input_value_from_json(value));
      }
    } else if (inputs->is_array()) {
      for (const base::Json& element : inputs->as_array()) {
        if (r.inputs.size() >= max_inputs) break;
        std::string name;
        base::Json value;  // null unless the pair has a second item
        // Any element still adds an entry. For example, 5 gives ("", null), ["v"] gives ("v",
        // null), and [3, 4] gives ("", 4).
        if (element.is_array()) {
          const base::JsonArray& pair = element.as_array();
          if (!pair.empty() && pair[0].is_string()) name = pair[0].as_string();
          if (pair.size() >= 2) value = pair[1];
        }
        r.inputs.emplace_back(std::move(name), input_value_from_json(value));
      }
    }
  }
  if (const base::Json* target = request.find("target"); target && target->is_string())
    r.target = target->as_string();
  return r;
}

std::expected<ComputeRequest, std::string> parse_compute_request(std::string_view text) {
  auto parsed = base::parse_json(text);
  if (!parsed) return std::unexpected("not a JSON request: " + parsed.error());
  // A parsed value that is not an object still succeeds here, as a request with an empty key and
  // no inputs.
  return read_compute_request(*parsed);
}

}  // namespace torven::compute
