#pragma once
// The parts of the truth-table figure: formula inputs, assignments written
// into formula texts, and the table and Karnaugh-map drawers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/figures/budget.hpp"
#include "engine/figures/kind_parts.hpp"
#include "engine/figures/logic.hpp"

namespace torven::figures {

// A text input whose text reads as a logic formula.
struct FormulaInput {
  std::string name;
  std::string text;
  std::vector<VariableOccurrence> occurrences;
};

// One cell of a table column; an absent cell shows "-" or an empty frame.
struct TableCell {
  bool present = false;
  double value = 0.0;
};

struct TableColumn {
  std::string name;
  std::vector<TableCell> cells;
};

// The first `limit` text inputs that read as formulas (the others skipped).
std::vector<FormulaInput> formula_inputs(const std::vector<NamedText>& texts, std::size_t limit);

// The inputs with every formula input's value set to `value_text`.
compute::InputList assignment_inputs(const std::vector<FormulaInput>& formulas,
                                     const compute::InputList& inputs, std::string_view value_text);

// A boolean as 1 or 0, or a JSON number with a finite value.
std::optional<double> usable_value(const base::Json& value);

// One evaluation with every formula input set to `value_text`: the named
// result's usable value.
std::optional<double> assignment_answer(const compute::InputList& inputs,
                                        const std::vector<FormulaInput>& formulas,
                                        std::string_view result_name, std::string_view value_text,
                                        FigureBudget& budget);

// The n bits of row r, the first the most significant.
std::vector<int> row_bits(std::size_t n, std::uint64_t r);

// "{name} = {bit}" for each variable.
std::vector<std::string> assignment_label(const std::vector<std::string>& variables,
                                          const std::vector<int>& bits);

// The bit of a variable in the row; 0 for a name that is not a variable.
int variable_value(const std::vector<std::string>& variables, const std::vector<int>& bits,
                   std::string_view name);

// The text with every occurrence replaced by the on or the off text.
std::string substitute_assignment(std::string_view text,
                                  const std::vector<VariableOccurrence>& occurrences,
                                  const std::vector<std::string>& variables,
                                  const std::vector<int>& bits, std::string_view on,
                                  std::string_view off);

// The low `width` bits of v, most significant first.
std::string bit_string(std::uint64_t v, std::size_t width);

// A truth table of up to 4 variables with the given result columns.
void draw_truth_table(std::string& body, const std::vector<std::string>& variables,
                      const std::vector<TableColumn>& columns, bool ring, std::uint64_t ring_row,
                      std::string_view note);

// A Karnaugh map (rows and columns in reflected Gray-code order) of one column.
void draw_karnaugh_map(std::string& body, const std::vector<std::string>& variables,
                       const std::vector<TableCell>& cells, bool ring, std::uint64_t ring_index,
                       std::string_view note);

}  // namespace torven::figures
