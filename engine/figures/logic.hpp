#pragma once
// Recognisers of logic texts: lists of true/false assignments ("a = 1, b = 0")
// and logic formulas ("a and not b"). They only check the vocabulary and
// report where the variables and values are; the engine evaluates the texts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torven::figures {

// Texts longer than this many bytes are neither assignments nor formulas.
inline constexpr std::size_t kLogicTextLimit = 400;
inline constexpr std::size_t kLogicVariableLimit = 6;

// One assignment: the name as written and the byte span of its value.
struct BooleanAssignment {
  std::string name;
  std::uint64_t value_start = 0;
  std::uint64_t value_end = 0;
};

// One appearance of a variable: its byte span and its name as written.
struct VariableOccurrence {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  std::string name;
};

struct LogicFormula {
  std::vector<std::string> variables;  // distinct, ascending byte-wise
  std::vector<VariableOccurrence> occurrences;  // in text order
};

// 1 to 6 assignments with distinct names, each value one of true, false,
// 1, 0, t, f in any case; nothing for any other text.
std::optional<std::vector<BooleanAssignment>> parse_boolean_assignments(std::string_view text);

// A text of operators, constants, parentheses, white space and 1 to 6
// distinct variables with at least one operator; nothing otherwise.
std::optional<LogicFormula> parse_logic_formula(std::string_view text);

// Either of the two: such texts are varied by the truth table, not swept.
bool reads_as_logic(std::string_view text);

}  // namespace torven::figures
