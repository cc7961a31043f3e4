#pragma once
// What every figure kind of one call reads: the first answer's results, the
// values the charts plot, the note, the declared inputs and the request's
// inputs. Built once per call; the kinds never change it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compute/request.hpp"
#include "engine/figures/results.hpp"
#include "engine/model/pack.hpp"

namespace torven::figures {

// One declared input of the capability: a procedure input, or a quantity of
// a formula.
struct DeclaredInput {
  std::optional<double> min;
  std::optional<double> max;
  std::optional<std::uint64_t> min_length;
  std::optional<std::uint64_t> max_length;
  bool required = false;
  bool odd = false;  // only odd whole numbers can occur
  std::string name;
  std::string meaning;
  std::string type;
  std::string unit;
  std::vector<std::string> choices;
  // The procedure input as the input coercion takes it; nullptr for a
  // formula quantity.
  const model::ProcedureInput* input_spec = nullptr;
};

struct FigureContext {
  std::string primary;
  std::vector<ResultValue> results;
  std::vector<ResultSelector> plotted;
  std::string note;
  std::vector<DeclaredInput> declared;
  std::optional<std::string> text_result;
  compute::InputList inputs;
};

// The capability's declared inputs: a procedure's inputs, else a relation's
// quantities, else none.
std::vector<DeclaredInput> declared_inputs(const model::ModelPack& pack, std::string_view key);

// The first declared input with exactly this name.
const DeclaredInput* find_declared(const std::vector<DeclaredInput>& declared,
                                   std::string_view name);

// Builds the context from the first answer's results (not empty). `asked`,
// when it names one of a procedure's outputs, is the result the figures are
// about instead of the procedure's main one (a question that asks for the
// parallel value of a procedure whose main result is the series value).
FigureContext make_context(const model::ModelPack& pack, std::string_view key,
                           const compute::Answer& first, std::vector<ResultValue> results,
                           const compute::InputList& inputs,
                           const std::optional<std::string>& asked = std::nullopt);

}  // namespace torven::figures
