#pragma once
// Solving one relation for one quantity from the pack's closed forms, with
// numerical care: the best-conditioned rewriting, Newton polishing on the
// residual, sign rules, residual checks and an error bound; and the plain
// English explanation of every way that can fail.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/model/known_values.hpp"
#include "engine/model/pack.hpp"

namespace torven::compute {

// The one admitted value, with an absolute error bound (+inf when none could
// be formed).
struct Solved {
  double value = 0.0;
  double bound = 0.0;
  // The computed value was not zero, but cancellation left its bound as
  // large as the value: the 0 stands for a value with no certain digit.
  bool sign_uncertain = false;
};
// Which rule of a quantity a given value breaks: its sign rule, or the
// model's statement that it is a whole number (or an odd whole number).
enum class InputRule { sign, whole, odd };

// A known input breaks one of its own rules.
struct InputViolation {
  std::string symbol;
  double value = 0.0;
  InputRule rule = InputRule::sign;
};
// Values were found, but each breaks the target's sign rule.
struct NotAllowed {
  std::string target;
  std::vector<double> values;
  // The result is no whole number, where the quantity counts things (0.5
  // electrons, the 2.5th harmonic).
  bool not_whole = false;
  // A speed near or beyond light's, where the formula holds only for speeds
  // much less than it.
  bool near_light = false;
};
// No form gave a real value that passed the checks.
struct NoCandidate {
  std::string target;
};
// More than one value passed every check, in the order found.
struct Several {
  std::string target;
  std::vector<double> values;
};
// The value's decimal logarithm lies beyond the range of a double.
struct OutOfRange {
  double magnitude = 0.0;
  std::string target;
};
// No digit of the value survives rounding.
struct Unreliable {
  std::string target;
};
// The value overflows and its sign breaks the target's sign rule.
struct Impossible {
  double sign = 1.0;
  double magnitude = 0.0;
  std::string target;
};

using SolveOutcome = std::variant<Solved, InputViolation, NotAllowed, NoCandidate, Several,
                                  OutOfRange, Unreliable, Impossible>;

// Whether a value obeys a sign rule ("positive", "nonnegative", anything
// else allows every value); NaN obeys every rule.
bool obeys_sign_rule(std::string_view sign, double value);

// The first rule of the symbol that `value` breaks: its sign rule, then
// whole (to a relative 1e-9), then odd; nullopt when it keeps them all. A
// NaN keeps every rule.
std::optional<InputRule> broken_input_rule(const model::SymbolSpec& symbol, double value);

// Solves the relation for `target` from the known values; the map is only
// read (candidates are tried on copies).
SolveOutcome solve_formula(const model::Relation& relation, const std::string& target,
                           const model::KnownValues& known);

// The relative residual r of the relation at the known values and its
// relative rounding bound s; nullopt when the residual cannot be evaluated.
struct Residual {
  double r = 0.0;
  double s = 0.0;
};
std::optional<Residual> check_residual(const model::Relation& relation,
                                       const model::KnownValues& known);

// Whether a residual passes: r <= 1e-9 or r <= 4s.
bool residual_passes(const Residual& residual);

// The explanation of a failure (never of Solved), naming the quantity by its
// description and symbol; empty when the quantity is not a symbol of the
// relation. `echo` holds how each input was given.
std::string explain_failure(const std::vector<model::SymbolSpec>& symbols,
                            const model::ModelPack& pack, const SolveOutcome& failure,
                            const std::unordered_map<std::string, std::string>& echo);

// The short text of a failure, used when its explanation is empty.
std::string failure_short_text(const std::vector<model::SymbolSpec>& symbols,
                               const SolveOutcome& failure);

// The whole part of a decimal logarithm, as messages write the exponent of
// "about 1e...".
std::string magnitude_text(double magnitude);

// The value at 4 significant digits, with " {unit}" after it unless the unit
// is empty or "1".
std::string format_number_4(double value, std::string_view unit);
// Each value at 6 significant digits.
std::vector<std::string> format_number_list(const std::vector<double>& values);

}  // namespace torven::compute
