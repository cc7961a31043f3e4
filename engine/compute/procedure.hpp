#pragma once
// Procedure capabilities: several outputs computed from typed inputs. The
// given inputs are read by their declared types, the required ones and the
// conditions are checked, every output is evaluated from its expression (or
// by the pack's native handler), and the results are checked against the
// procedure's equations before they are answered.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/compute/input_value.hpp"
#include "engine/compute/request.hpp"
#include "engine/model/pack.hpp"

namespace torven::compute {

// (symbol, SI value) of the number inputs, in the order first given.
using SiList = std::vector<std::pair<std::string, double>>;

// Answers the procedure `key` from the given inputs, in the order given.
// A key that names no procedure is "unknown capability '...'".
//   Answer run_procedure_capability(pack, key, inputs);  (declared in engine.hpp)

// The unit text of an output or input kind: empty for "number" and for a
// kind the pack does not know; otherwise the kind's SI unit ("1" when
// dimensionless).
std::string output_unit_text(const model::ModelPack& pack, std::string_view kind);

// A plain number (an input of kind "number", or of a kind the pack does not
// know): whole and float numbers, JSON true/false as 1/0, and texts such as
// "2.5", " 3 / 4 " or "1e3" (white space anywhere is ignored). nullopt when
// it is not a number, or not a finite one.
std::optional<double> read_plain_number(const InputValue& value);

// "cannot read {name}={value}: give a number and a unit of {kind} (e.g. '3 {unit}')."
Answer read_quantity_input(std::string_view name, const InputValue& value,
                           const model::QuantityKind& kind);

// "INVALID_INPUT" with "{procedure name}: {message}.", the si list and the
// primary output as solved_for.
Answer invalid_input_outcome(const model::Procedure& procedure, const SiList& si,
                             std::string_view message);

// The answer for a computation that went wrong inside the engine.
Answer internal_error_outcome();

// Each (symbol, value) with the unit of the procedure output of that symbol.
std::vector<AnswerValue> procedure_output_values(
    const model::Procedure& procedure, const model::ModelPack& pack,
    std::vector<std::pair<std::string, base::Json>> values);

// How far the outputs miss the procedure's equations: the largest relative
// difference of the two sides over all equations, 0 without equations; an
// equation that cannot be evaluated counts as +infinity.
double procedure_residual(const model::Procedure& procedure, const KnownValues& known,
                          const std::vector<AnswerValue>& outputs);

// Whether a condition ("diff op 0") holds over the known values.
bool condition_holds(const model::ProcedureCondition& condition, const KnownValues& known);

// The answer of a run that produced its outputs: "SOLVED" when the residual
// is at most 1e-9, otherwise "INTERNAL_ERROR" without values.
Answer solved_answer(const model::Procedure& procedure, std::vector<AnswerValue> outputs, SiList si,
                     double residual, const std::vector<std::string>& number_names,
                     const KnownValues& known,
                     const std::vector<std::pair<std::string, std::string>>& text_values,
                     const model::ModelPack& pack);

}  // namespace torven::compute
