#pragma once
// One reading of a question as one capability, and the JSON object a question
// yields: a refusal, or the reading with the request it makes and, when the
// reading is complete, the computed answer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/compute/request.hpp"
#include "engine/model/pack.hpp"
#include "engine/index/stated_value.hpp"

namespace torven::reader {

using index::StatedValue;

using StatedValues = std::vector<std::pair<std::string, StatedValue>>;

struct Reading {
  std::string capability;
  StatedValues values;                // in placing order
  std::vector<std::string> needs;     // required inputs without a value
  std::vector<std::string> doubts;    // wording not read, situations not stated
  std::optional<std::string> target;  // the quantity asked for
  std::uint64_t unread = 0;           // stated values not placed on an input
  float score = 0.0f;                 // rank score plus own score
  float own_score = 0.0f;             // how well the asked quantity matched
  bool asks_size = false;             // "the magnitude of ...": a negative result is no answer
  // "How much heat is given out?" of a formula that gives the heat taken in:
  // a positive result (the body is heated) is no answer, and a negative one
  // is a size asked.
  bool given_out = false;
  // ... unless the formula states what its negative result means ("F < 0 an
  // attraction"): the magnitude asked is then the result's size.
  bool size_of_signed = false;
  // "What is its deceleration?" of a formula that gives the acceleration
  // along the motion: the answer is that result with its sign turned, and a
  // body that speeds up (a negative deceleration) has no answer.
  bool against_motion = false;
  // "2 kg of water at 95 degC absorbs ... By how much does its temperature
  // rise?": the result (in SI) must stay within these bounds, or the body
  // changes phase on the way and the formula does not hold.
  std::optional<double> result_at_least;
  std::optional<double> result_at_most;
  // "A source moving away is heard at 560 Hz. How fast is it moving?" of a
  // formula whose result is a signed approach speed: the wording says which
  // sign the result must have (-1 away, +1 towards); a result of the other
  // sign contradicts the story, and showing it would be a wrong number.
  int result_sign = 0;
  // Inputs the reader took from the wording, not from a stated value ("from
  // rest" gives u, "an electron" its charge), with the reason ("from rest",
  // "standard gravity"; empty when not known), in placing order.
  std::vector<std::pair<std::string, std::string>> implied;

  // Only a complete reading is computed.
  bool complete() const { return needs.empty() && unread == 0 && doubts.empty(); }
};

// Takes the input `name` off the reading's values and asks for it instead: a
// value the reading doubts is not left on the form, where the next Compute
// would use it. Nothing for an empty name.
void leave_out_input(Reading& reading, const std::string& name);

// The kind of a capability's result `target` (a formula's symbol or a
// procedure's output); empty when not known.
std::string result_kind(const model::ModelPack& pack, std::string_view capability,
                        std::string_view target);

// The refusal shape: "outcome", "capability" null, "inputs" {}, "target" null,
// "message".
base::Json failure_outcome(std::string_view code, std::string_view message);

// The reading shape; computes the capability when the reading is complete.
// `label` is "form" for a documented question, "reader" otherwise.
base::Json write_reading_outcome(const model::ModelPack& pack, const Reading& reading,
                                 std::string_view label,
                                 const std::vector<base::Json>& alternatives);

// One {"capability", "name"} object per key, in order, repeats kept.
std::vector<base::Json> alternatives_list(const model::ModelPack& pack,
                                          const std::vector<std::string>& keys);

// (display name, "formula" | "procedure"); ("", "") for an unknown key.
std::pair<std::string, std::string> capability_display_name(const model::ModelPack& pack,
                                                            std::string_view key);

// Removes "answer" from the object and returns it (null when absent).
base::Json take_answer(base::Json& outcome);

base::Json json_string(std::string_view text);
base::Json write_needs(const std::vector<std::string>& needs);
// The answer as the outcome's "answer" object.
base::Json write_answer_fields(const compute::Answer& answer);

StatedValues clone_stated_values(const StatedValues& values);
StatedValue stated_value_to_input(const StatedValue& value);

}  // namespace torven::reader
