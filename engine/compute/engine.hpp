#pragma once
// Computing one capability: a formula is solved for its unknown from the
// given values in any unit of the right kind; a procedure key goes to the
// procedure path.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/compute/input_value.hpp"
#include "engine/compute/request.hpp"
#include "engine/model/pack.hpp"

namespace torven::compute {

// How a given value reads in messages and in the answer's inputs: the number
// (6 significant digits) and its unit text, or the number alone for the
// unit "1" of a value without a unit.
std::string given_text(double number, std::string_view unit_text);

// Computes the capability `key` of the pack from the named inputs. Never
// fails: every failure a caller can cause is an answer.
Answer compute(const model::ModelPack& pack, std::string_view key, const InputList& inputs,
               const std::optional<std::string>& target);

// Parses request text and computes it; text that is not JSON is answered
// "UNRECOGNIZED_FORMAT".
Answer compute_request_text(const model::ModelPack& pack, std::string_view text);

// The symbol that an input name stands for: the symbol's own name, a
// "kind/role" pair, a kind written in words, a phrase label of the pack, or a
// symbol's description.
std::optional<std::string> resolve_input_name(const std::vector<model::SymbolSpec>& symbols,
                                              const model::ModelPack& pack, std::string_view name);

// A number with an optional unit after it ("3.5 km/h", "2e3mm", ".5 s"); a
// bare number takes the default unit. Null, booleans, lists and objects, and
// texts that do not start with a number give nothing.
std::optional<std::pair<double, std::string>> split_number_unit(const InputValue& value,
                                                                std::string_view default_unit);

const model::SymbolSpec* find_symbol(const std::vector<model::SymbolSpec>& symbols,
                                     std::string_view name);

// The pack's kind of that name; nullptr when it has none.
const model::QuantityKind* find_kind(const model::ModelPack& pack, std::string_view kind);

// The SI unit text of a kind; empty when the pack has no such kind.
std::string kind_unit(const model::ModelPack& pack, std::string_view kind);

std::vector<std::string> other_quantity_names(const std::vector<std::string>& names,
                                              const std::optional<std::string>& target);

std::vector<std::pair<std::string, double>> known_values_list(const std::vector<std::string>& names,
                                                              const KnownValues& known);

std::vector<AnswerInput> answer_inputs(const std::vector<std::string>& names,
                                       const model::Relation& relation,
                                       const model::ModelPack& pack, const KnownValues& known,
                                       const std::unordered_map<std::string, std::string>& echo);

// "{name} ({desc or kind}, {unit})" per name.
std::vector<std::string> input_list_text(const std::vector<std::string>& names,
                                         const model::Relation& relation,
                                         const model::ModelPack& pack);

// "{name}='... {unit}'" for every symbol but the excluded one.
std::vector<std::string> example_arguments(const std::vector<model::SymbolSpec>& symbols,
                                           std::string_view excluded, const model::ModelPack& pack);

// Every "_" replaced by a blank.
std::vector<std::string> humanize_tags(const std::vector<std::string>& texts);
std::string humanize(std::string_view text);

// The decimal logarithm of a double, the same on every platform: -inf for 0,
// NaN for negatives, infinities and NaN passed on.
double log10_value(double x);

// The procedure path: answers a procedure capability from its typed inputs.
// The request's target plays no part.
Answer run_procedure_capability(const model::ModelPack& pack, std::string_view key,
                                const InputList& inputs);

}  // namespace torven::compute
