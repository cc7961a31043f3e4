/*
 * Turns one Reading into the JSON object a question yields, and computes the capability when the
 * reading is complete. write_reading_outcome first writes the display name, kind, inputs, request
 * and implied inputs. If the reading is incomplete it returns a needs-input outcome that lists
 * why. Otherwise it computes and checks the answer against what the wording demands: phase bounds,
 * direction, heat given out, a size asked, and each symbol's range. Any failed check turns the
 * outcome into a needs-input refusal. A stated value out of range is taken off a copy of the
 * reading with leave_out_input, and the outcome is written again for that copy.
 */
#include "engine/reader/reading.hpp"

#include <algorithm>
#include <cmath>

#include "engine/compute/engine.hpp"
#include "engine/index/written_values.hpp"
#include "engine/index/stated_input.hpp"

namespace torven::reader {

using index::from_input_value;
using index::to_input_value;
namespace {

// The separator goes only between items, so an empty list gives an empty string and one item gives
// itself.
std::string join(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += separator;
    out += texts[i];
  }
  return out;
}

}  // namespace

// Every value placed under the name is erased, including repeats. Appending the name to needs
// makes the reading incomplete, so write_reading_outcome will not compute it.
void leave_out_input(Reading& reading, const std::string& name) {
  if (name.empty()) return;
  std::erase_if(reading.values, [&](const auto& entry) { return entry.first == name; });
  reading.needs.push_back(name);
}

base::Json failure_outcome(std::string_view code, std::string_view message) {
  base::Json o = base::Json::object();
  o.set("outcome", json_string(code));
  o.set("capability", base::Json());
  o.set("inputs", base::Json::object());
  o.set("target", base::Json());
  o.set("message", json_string(message));
  return o;
}

// Relations are searched before procedures, so a key found in both shows as a formula.
std::pair<std::string, std::string> capability_display_name(const model::ModelPack& pack,
                                                            std::string_view key) {
  if (const model::Relation* r = model::find_relation(pack.relations, key))
    return {r->name, "formula"};
  if (const model::Procedure* p = model::find_relation(pack.procedures, key))
    return {p->name, "procedure"};
  return {"", ""};
}

std::vector<base::Json> alternatives_list(const model::ModelPack& pack,
                                          const std::vector<std::string>& keys) {
  std::vector<base::Json> out;
  out.reserve(keys.size());
  for (const std::string& key : keys) {
    base::Json o = base::Json::object();
    o.set("capability", json_string(key));
    o.set("name", json_string(capability_display_name(pack, key).first));
    out.push_back(std::move(o));
  }
  return out;
}

base::Json write_reading_outcome(const model::ModelPack& pack, const Reading& reading,
                                 std::string_view label,
                                 const std::vector<base::Json>& alternatives) {
  // For an unknown capability the kind is empty, so the request carries no target and no formula
  // range checks run.
  const auto [name, kind] = capability_display_name(pack, reading.capability);

  base::Json inputs = base::Json::object();
  for (const auto& [input, value] : reading.values)
    inputs.set(input, index::stated_value_json(value));
  base::Json request = base::Json::object();
  request.set("key", json_string(reading.capability));
  request.set("inputs", inputs);
  // The request names a target only for a formula; a procedure computes all of its outputs
  // regardless.
  request.set("target",
              kind == "formula" && reading.target ? json_string(*reading.target) : base::Json());

  base::Json o = base::Json::object();
  o.set("capability", json_string(reading.capability));
  o.set("name", json_string(name));
  o.set("kind", json_string(kind));
  o.set("inputs", std::move(inputs));
  o.set("target", reading.target ? json_string(*reading.target) : base::Json());
  o.set("request", std::move(request));
  o.set("reading", json_string(label));
  // The inputs taken from the wording, by name, and why: the window tells them
  // apart from the values the question states.
  {
    base::JsonArray names;
    base::Json from = base::Json::object();
    // An implied input no longer among the values, for example one removed by leave_out_input, is
    // not listed. An empty reason lists the name without an implied_from entry.
    for (const auto& [input, why] : reading.implied) {
      if (std::none_of(reading.values.begin(), reading.values.end(),
                       [&](const auto& v) { return v.first == input; }))
        continue;
      names.push_back(json_string(input));
      if (!why.empty()) from.set(input, json_string(why));
    }
    if (!names.empty()) {
      o.set("implied", base::Json(std::move(names)));
      o.set("implied_from", std::move(from));
    }
  }
  if (!alternatives.empty()) o.set("alternatives", base::Json(base::JsonArray(alternatives)));

  // The lambda captures o by reference, so the fields already set stay on the refusal it returns.
  const auto not_read_completely = [&](const std::vector<std::string>& reasons) {
    o.set("outcome", json_string(compute::kNeedsInput));
    o.set("needs", write_needs(reading.needs));
    o.set("message",
          json_string("This looks like " + name +
                      ", but the question could not be read completely (" + join(reasons, "; ") +
                      "). Check the inputs and solve it from the form."));
    return o;
  };
  // Reasons join in this order: needs, unread count, doubts. For example needs m and v with one
  // unread value give "it needs: m, v; 1 stated value(s) could not be placed".
  if (!reading.complete()) {
    std::vector<std::string> reasons;
    if (!reading.needs.empty()) reasons.push_back("it needs: " + join(reading.needs, ", "));
    if (reading.unread != 0)
      reasons.push_back(std::to_string(reading.unread) + " stated value(s) could not be placed");
    reasons.insert(reasons.end(), reading.doubts.begin(), reading.doubts.end());
    return not_read_completely(reasons);
  }

  compute::InputList given;
  given.reserve(reading.values.size());
  for (const auto& [input, value] : reading.values)
    given.emplace_back(input, to_input_value(value));
  const std::optional<std::string> target =
      kind == "formula" ? reading.target : std::optional<std::string>();
  compute::Answer answer = compute::compute(pack, reading.capability, given, target);
  // A procedure gives all its results; the one the question asks for ("the
  // resistance ... in parallel") is the answer's value, not the main result.
  if (kind != "formula" && reading.target && answer.outcome == compute::kSolved &&
      answer.solved_for != reading.target) {
    if (const model::Procedure* p = model::find_relation(pack.procedures, reading.capability))
      for (const model::ProcedureOutput& out : p->outputs) {
        if (out.symbol != *reading.target) continue;
        for (const compute::AnswerValue& v : answer.values) {
          if (v.name != out.symbol) continue;
          const auto d = v.value.to_double();
          if (!d || !std::isfinite(*d)) break;
          answer.value = *d;
          answer.unit = v.unit;
          answer.solved_for = out.symbol;
          answer.target = out.symbol;
          answer.phrase = out.meaning;
          break;
        }
      }
  }
  // The comparisons are negated, so a NaN bound check also refuses. For example, with
  // result_at_most 5 a result of 7 is refused.
  if (answer.outcome == compute::kSolved && answer.value &&
      ((reading.result_at_least && !(*answer.value >= *reading.result_at_least)) ||
       (reading.result_at_most && !(*answer.value <= *reading.result_at_most))))
    return not_read_completely({"the body would change phase before the result is reached"});
  // The product must be strictly positive, so a zero result is refused too. For example,
  // result_sign -1 and a result of 3 give -3, which is refused.
  if (reading.result_sign != 0 && answer.outcome == compute::kSolved && answer.value &&
      !(*answer.value * reading.result_sign > 0.0))
    return not_read_completely({"the stated values contradict the direction of motion the question states"});
  // Only a positive result is refused here. A negative one stays negative until the asks_size step
  // below, which may flip it.
  if (reading.given_out && answer.outcome == compute::kSolved && answer.value && *answer.value > 0)
    return not_read_completely({"the question asks what is given out, but the result is taken in"});
  // The sign is turned both in value and in the solved symbol's SI entry, so the two stay in
  // agreement. This runs before the asks_size check, so a body that speeds up then reads as
  // negative.
  if (reading.against_motion && answer.outcome == compute::kSolved && answer.value) {
    answer.value = -*answer.value;
    for (auto& [symbol, si] : answer.si)
      if (answer.solved_for && symbol == *answer.solved_for) si = -si;
  }
  // A signed result is not the size the question asks for ("the magnitude of its
  // acceleration" of a train that slows down): showing it would be a wrong number.
  if (reading.asks_size && answer.outcome == compute::kSolved && answer.value && *answer.value < 0) {
    if (!reading.size_of_signed)
      return not_read_completely({"the question asks for a size, but the result is negative"});
    // "the magnitude of the force" of an unlike pair: the size of the attraction.
    answer.value = -*answer.value;
    for (auto& [symbol, si] : answer.si)
      if (answer.solved_for && symbol == *answer.solved_for) si = -si;
  }
  // A result outside the range its quantity can take (an efficiency above 1, a
  // refractive index below 1) means the stated values were misplaced or contradict
  // each other: showing it would be a wrong number.
  // So does a stated value outside its range ("an efficiency of 80" or of 120 %):
  // the number was not meant as the value the formula takes.
  if (kind == "formula" && answer.outcome == compute::kSolved && answer.value && answer.solved_for)
    if (const model::Relation* r = model::find_relation(pack.relations, reading.capability))
      for (const model::SymbolSpec& s : r->symbols) {
        // Symbols with neither bound are skipped. For a symbol that is not the result, its SI
        // value is looked up, and the last matching entry wins.
        if (!s.max && !s.min) continue;
        const bool result = s.name == *answer.solved_for;
        bool found = result;
        double v = result ? *answer.value : 0.0;
        if (!result)
          for (const auto& [symbol, si] : answer.si)
            if (symbol == s.name) found = true, v = si;
        if (!found) continue;
        // side is +1 against a max and -1 against a min, with a tolerance of 1e-9 times the larger
        // of 1 and |bound|. With max 1, v = 1.0000000005 stays within the range, while v = 1.2 is
        // beyond it.
        const auto beyond = [v](double bound, double side) {
          return side * (v - bound) > 1e-9 * std::max(1.0, std::fabs(bound));
        };
        if (!(s.max && beyond(*s.max, 1.0)) && !(s.min && beyond(*s.min, -1.0))) continue;
        if (result)
          return not_read_completely({"the result lies outside the range " + s.desc + " can take"});
        // The form opens without the stated value, so that computing it does
        // not give the same wrong number.
        Reading without = reading;
        leave_out_input(without, s.name);
        without.doubts.push_back("the " + s.desc + " stated lies outside the range it can take");
        return write_reading_outcome(pack, without, label, alternatives);
      }
  o.set("outcome", json_string(answer.outcome));
  // A solved outcome's message is just the display name with a full stop; any other outcome keeps
  // the compute message.
  o.set("message", json_string(answer.outcome == compute::kSolved ? name + "." : answer.message));
  o.set("answer", write_answer_fields(answer));
  return o;
}

// Moves out the first "answer" member and erases it, so the object no longer carries it; a
// non-object or one without that member gives null.
base::Json take_answer(base::Json& outcome) {
  if (!outcome.is_object()) return base::Json();
  base::JsonObject& members = outcome.as_object();
  for (auto it = members.begin(); it != members.end(); ++it) {
    if (it->first == "answer") {
      base::Json value = std::move(it->second);
      members.erase(it);
      return value;
    }
  }
  return base::Json();
}

base::Json json_string(std::string_view text) {
  return base::Json(text);
}

base::Json write_needs(const std::vector<std::string>& needs) {
  base::JsonArray list;
  list.reserve(needs.size());
  for (const std::string& n : needs) list.push_back(json_string(n));
  return base::Json(std::move(list));
}

base::Json write_answer_fields(const compute::Answer& answer) {
  return compute::answer_json(answer);
}

StatedValues clone_stated_values(const StatedValues& values) {
  StatedValues out;
  out.reserve(values.size());
  // Each value goes through stated_value_to_input, which returns a copy, and the order and names
  // are kept.
  for (const auto& [name, value] : values) out.emplace_back(name, stated_value_to_input(value));
  return out;
}

StatedValue stated_value_to_input(const StatedValue& value) {
  return value;
}

std::string result_kind(const model::ModelPack& pack, std::string_view capability,
                        std::string_view target) {
  // Formula symbols are searched before procedure outputs, and the first symbol with the target's
  // name wins; empty when neither has it.
  if (const model::Relation* f = model::find_relation(pack.relations, capability))
    for (const model::SymbolSpec& s : f->symbols)
      if (s.name == target) return s.kind;
  if (const model::Procedure* p = model::find_relation(pack.procedures, capability))
    for (const model::ProcedureOutput& o : p->outputs)
      if (o.symbol == target) return o.kind;
  return {};
}

}  // namespace torven::reader
