/*
 * Answers a procedure capability. run_procedure_capability looks up the procedure and reads each
 * named input: numbers go into SI values through read_number_value, and other types go through
 * coerce_input. It then checks required inputs, whole-number kinds and conditions, in that order.
 * A native procedure gets its outputs and residual from the pack's native_handler. Otherwise each
 * output expression is evaluated in complex arithmetic, with a long double fallback when
 * intermediates overflow, and procedure_residual re-checks the equations. solved_answer builds the
 * Answer and withholds values when the residual exceeds the limit. The KnownValues of SI numbers
 * by symbol are shared by conditions, evaluation and residual.
 */
#include "engine/compute/procedure.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <variant>

#include "engine/base/decimal.hpp"
#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"
#include "engine/compute/coerce.hpp"
#include "engine/compute/solver.hpp"
#include "engine/model/expr.hpp"
#include "engine/model/num.hpp"
#include "engine/model/units.hpp"

namespace torven::compute {

namespace {

constexpr std::string_view kInternalErrorText =
    "Internal error: this is a defect in the engine, not a property of your question. Please "
    "report it with the "
    "question.";
constexpr std::string_view kFailedChecksText =
    "I computed a value but it did not pass the checks, so I am not showing it.";

// The relative miss an equation may have, and the room an imaginary part
// may take before a value counts as complex.
constexpr double kResidualLimit = 1e-9;
constexpr double kImaginaryTolerance = 1e-12;
// log10 of the largest finite double.
constexpr double kLog10LargestDouble = 308.25471555991675;

// Linear search by symbol; the first match wins, and the result is nullptr when the procedure has
// no such input (find_output below works the same way).
const model::ProcedureInput* find_input(const model::Procedure& p, std::string_view symbol) {
  for (const model::ProcedureInput& in : p.inputs)
    if (in.symbol == symbol) return &in;
  return nullptr;
}

const model::ProcedureOutput* find_output(const model::Procedure& p, std::string_view symbol) {
  for (const model::ProcedureOutput& out : p.outputs)
    if (out.symbol == symbol) return &out;
  return nullptr;
}

// A letter other than the exponent's "e": ASCII letters and alphabetic
// characters beyond ASCII.
bool is_refused_letter(char32_t c) {
  // Below 0x80 only ASCII letters count, and "e"/"E" are let through so "2e3" still reads. Words
  // such as "inf" or "nan" are refused because their other letters count. Beyond ASCII, any
  // alphabetic character is refused.
  if (c < 0x80) {
    const bool ascii_letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return ascii_letter && c != 'e' && c != 'E';
  }
  return base::is_alphabetic(c);
}

// The value of a number input read into SI, or the answer that refuses it.
std::variant<double, Answer> read_number_value(const model::ModelPack& pack,
                                               const model::ProcedureInput& input,
                                               std::string_view name, const InputValue& value) {
  // The kind "number" means a bare number. A kind the pack does not know also takes the
  // bare-number path, because find_kind gives nullptr.
  const model::QuantityKind* kind = input.kind == "number" ? nullptr : find_kind(pack, input.kind);
  if (!kind) {
    auto number = read_plain_number(value);
    if (!number)
      return error_answer(kInvalidInput,
                          std::string(name) + "=" + repr_input_value(value) + " is not a number.");
    return *number;
  }
  // A value that does not split (a text not starting with a number, or a null, boolean, list or
  // object) is refused with the hint naming the kind's unit.
  auto split = split_number_unit(value, kind->unit);
  if (!split) return read_quantity_input(name, value, *kind);
  const auto& [number, unit_text] = *split;
  auto unit = model::parse_unit(unit_text);
  // A number too large for a double (or NaN) is the user's, not the engine's:
  // refuse it here rather than let it reach the outputs.
  if (!unit || !std::isfinite(number)) return read_quantity_input(name, value, *kind);
  // Dimensions must match exactly: "5 s" given for a length is refused with the kind's SI unit in
  // the message, while a length unit passes.
  if (unit->dims != kind->dim)
    return error_answer(kInvalidInput, std::string(name) + " is a " + humanize(kind->name) +
                                           ": its unit must be like " + kind->unit + ", not '" +
                                           unit_text + "'.");
  // The offset applies only to absolute kinds. With a unit of factor 1 and offset 273.15, the
  // number 10 reads as 283.15 for an absolute kind and as 10 for a difference kind.
  const double si = number * unit->factor + (kind->difference ? 0.0 : unit->offset);
  // A finite number can still overflow once scaled (1e300 with a factor of 1e10). Such a value is
  // refused as unreadable input.
  if (!std::isfinite(si)) return read_quantity_input(name, value, *kind);
  return si;
}

// The real value of an evaluated expression when its imaginary part is
// negligible beside it.
bool is_practically_real(const model::ComplexValue& z) {
  // The tolerance scales with the real part but is never below 1e-12 absolute. So 1e6 + 1e-7i
  // counts as real (1e-7 <= 1e-6), while 0.5 + 1e-11i does not (1e-11 > 1e-12).
  return std::fabs(z.im) <= kImaginaryTolerance * std::max(std::fabs(z.re), 1.0);
}

// An answer with the procedure's name before the message, the si list and
// the primary output as solved_for.
Answer wrapped_outcome(std::string_view code, const model::Procedure& procedure, const SiList& si,
                       std::string_view message) {
  // A period is added here, so callers pass the message without one.
  Answer a = error_answer(code, procedure.name + ": " + std::string(message) + ".");
  a.si = si;
  a.solved_for = procedure.primary;
  return a;
}

// Keeps the order of first insertion while a repeated key replaces its value in place, so a symbol
// given twice appears once, where it first came.
template <class T>
void set_in_order(std::vector<std::pair<std::string, T>>& list, const std::string& key, T value) {
  for (auto& [k, v] : list) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  list.emplace_back(key, std::move(value));
}

}  // namespace

// The kind "number" has no unit. Any other kind takes its SI unit, which is empty when the pack
// lacks that kind.
std::string output_unit_text(const model::ModelPack& pack, std::string_view kind) {
  return kind == "number" ? std::string() : kind_unit(pack, kind);
}

// Int converts to double (above 2^53 it rounds). A JSON value counts only as a boolean (1 or 0).
// Text loses all white space first, so "1 000" is read as "1000".
std::optional<double> read_plain_number(const InputValue& value) {
  double number;
  switch (value.kind()) {
    case InputValue::Kind::Int:
      number = static_cast<double>(value.as_int());
      break;
    case InputValue::Kind::Float:
      number = value.as_float();
      break;
    case InputValue::Kind::Json:
      if (!value.as_json().is_bool()) return std::nullopt;
      number = value.as_json().as_bool() ? 1.0 : 0.0;
      break;
    case InputValue::Kind::Str: {
      const std::string& text = value.as_str();
      std::string compact;
      compact.reserve(text.size());
      bool letter = false;
      for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = base::next_char(text, i);
        if (base::is_white_space(c)) continue;
        letter = letter || is_refused_letter(c);
        compact.append(text, start, i - start);
      }
      // The fraction branch skips the letter check and relies on parse_float_text plus the
      // finiteness test: "3/4" gives 0.75, and "1/0" is refused because the denominator is zero.
      if (auto slash = compact.find('/'); slash != std::string::npos) {
        // A fraction such as "3/4". Each side must be a finite number: the
        // words for infinity and not-a-number are refused here as they are in
        // a plain number text.
        auto num = base::parse_float_text(std::string_view(compact).substr(0, slash));
        auto den = base::parse_float_text(std::string_view(compact).substr(slash + 1));
        if (!num || !den || !std::isfinite(*num) || !std::isfinite(*den) || *den == 0)
          return std::nullopt;
        number = *num / *den;
      } else {
        // An empty compact text means the input was blank or white space only.
        if (compact.empty() || letter) return std::nullopt;
        auto d = base::parse_float_text(compact);
        if (!d) return std::nullopt;
        number = *d;
      }
      break;
    }
    default:
      return std::nullopt;
  }
  // An infinite or NaN value (an overflowing number, a JSON number that did
  // not read) is no number the procedure can use.
  if (!std::isfinite(number)) return std::nullopt;
  return number;
}

Answer read_quantity_input(std::string_view name, const InputValue& value,
                           const model::QuantityKind& kind) {
  return error_answer(kInvalidInput, "cannot read " + std::string(name) + "=" +
                                         repr_input_value(value) +
                                         ": give a number and a unit of " + humanize(kind.name) +
                                         " (e.g. '3 " + kind.unit + "').");
}

Answer invalid_input_outcome(const model::Procedure& procedure, const SiList& si,
                             std::string_view message) {
  return wrapped_outcome(kInvalidInput, procedure, si, message);
}

Answer internal_error_outcome() {
  return error_answer(kInternalError, std::string(kInternalErrorText));
}

std::vector<AnswerValue> procedure_output_values(
    const model::Procedure& procedure, const model::ModelPack& pack,
    std::vector<std::pair<std::string, base::Json>> values) {
  std::vector<AnswerValue> out;
  out.reserve(values.size());
  for (auto& [symbol, value] : values) {
    const model::ProcedureOutput* o = find_output(procedure, symbol);
    std::string unit = o ? output_unit_text(pack, o->kind) : std::string();
    out.push_back(AnswerValue{std::move(symbol), std::move(value), std::move(unit)});
  }
  return out;
}

// The difference is evaluated against the known SI values. A failed evaluation or a noticeably
// complex result leaves NaN, which makes every comparison false, so the condition fails. "!="
// needs a magnitude above 1e-12, so 1e-13 counts as equal. An unknown operator never holds.
bool condition_holds(const model::ProcedureCondition& condition, const KnownValues& known) {
  double v = std::numeric_limits<double>::quiet_NaN();
  if (auto z = model::eval_complex(condition.diff, known); z && is_practically_real(*z)) v = z->re;
  const std::string& op = condition.op;
  if (op == ">") return v > 0;
  if (op == "<") return v < 0;
  if (op == ">=") return v >= 0;
  if (op == "<=") return v <= 0;
  if (op == "!=") return std::fabs(v) > 1e-12;
  return false;
}

// Outputs are added to a copy of the known values, with a non-numeric output added as NaN. Each
// equation's relative miss is |lhs - rhs| / max(|lhs| + |rhs|, 1), and the largest miss is
// returned. For example, lhs 10 and rhs 10.000001 give 1e-6 / 20.000001, about 5e-8. An equation
// that fails to evaluate counts as infinite; a NaN miss is skipped.
double procedure_residual(const model::Procedure& procedure, const KnownValues& known,
                          const std::vector<AnswerValue>& outputs) {
  KnownValues values = clone_known_values(known);
  for (const AnswerValue& o : outputs) {
    double x = std::numeric_limits<double>::quiet_NaN();
    if (auto d = o.value.to_double()) x = *d;
    insert_known_value(values, o.name, x);
  }
  double residual = 0.0;
  for (const model::ProcedureEquation& eq : procedure.equations) {
    auto a = model::eval_complex(eq.lhs, values);
    auto b = model::eval_complex(eq.rhs, values);
    double contribution = std::numeric_limits<double>::infinity();
    if (a && b) {
      const double diff = model::complex_abs({a->re - b->re, a->im - b->im});
      contribution = diff / std::max(model::complex_abs(*a) + model::complex_abs(*b), 1.0);
      // A side that overflows a double (a speed of 1e200 squared) is
      // compared in long double, so the check is really made.
      if (!std::isfinite(contribution) || !std::isfinite(a->re) || !std::isfinite(b->re)) {
        auto wa = model::eval_bounded_wide(eq.lhs, values);
        auto wb = model::eval_bounded_wide(eq.rhs, values);
        if (wa && wb)
          contribution = static_cast<double>(
              std::fabs(wa->value - wb->value) /
              std::max(std::fabs(wa->value) + std::fabs(wb->value), 1.0L));
      }
    }
    if (std::isnan(contribution)) continue;
    residual = std::max(residual, contribution);
  }
  return residual;
}

// A residual above 1e-9 (or a NaN residual, which fails the <= test) makes the answer an internal
// error. It keeps si, unit, inputs and descriptive fields but drops the values and the primary
// value.
Answer solved_answer(const model::Procedure& procedure, std::vector<AnswerValue> outputs, SiList si,
                     double residual, const std::vector<std::string>& number_names,
                     const KnownValues& known,
                     const std::vector<std::pair<std::string, std::string>>& text_values,
                     const model::ModelPack& pack) {
  const bool ok = residual <= kResidualLimit;
  Answer a;
  a.outcome = std::string(ok ? kSolved : kInternalError);
  if (!ok) a.message = std::string(kFailedChecksText);
  if (ok) {
    for (const AnswerValue& o : outputs) {
      if (o.name != procedure.primary) continue;
      // The primary value is set only from the first output named as primary, and only when
      // finite; otherwise it stays unset.
      if (auto d = o.value.to_double(); d && std::isfinite(*d)) a.value = *d;
      break;
    }
  }
  const model::ProcedureOutput* primary = find_output(procedure, procedure.primary);
  a.unit = primary ? output_unit_text(pack, primary->kind) : std::string();
  a.solved_for = procedure.primary;
  a.si = std::move(si);
  if (ok) a.values = std::move(outputs);
  a.target = procedure.primary;
  if (!procedure.outputs.empty()) a.phrase = procedure.outputs.front().meaning;
  a.assumptions = procedure.assumptions;
  a.name = procedure.name;
  a.equation = procedure.method;
  a.inputs.reserve(number_names.size() + text_values.size());
  // Number inputs are listed in the order first given, each with its SI value. Text inputs follow,
  // with their given text and NaN as si.
  for (const std::string& n : number_names) {
    AnswerInput in;
    in.name = n;
    if (const model::ProcedureInput* p = find_input(procedure, n))
      in.unit = output_unit_text(pack, p->kind);
    auto k = known.find(n);
    in.si = k == known.end() ? std::numeric_limits<double>::quiet_NaN() : k->second;
    a.inputs.push_back(std::move(in));
  }
  for (const auto& [symbol, text] : text_values) {
    AnswerInput in;
    in.name = symbol;
    in.si = std::numeric_limits<double>::quiet_NaN();
    in.given = text;
    a.inputs.push_back(std::move(in));
  }
  return a;
}

Answer run_procedure_capability(const model::ModelPack& pack, std::string_view key,
                                const InputList& inputs) {
  // An unknown key is answered, not thrown.
  const model::Procedure* found = model::find_relation(pack.procedures, key);
  if (!found) return error_answer(kInvalidInput, "unknown capability '" + std::string(key) + "'");
  const model::Procedure& procedure = *found;

  KnownValues known;
  std::vector<std::pair<std::string, std::string>> text_values;
  std::unordered_map<std::string, CoercedValue> input_values;
  std::vector<std::string> number_names;

  for (const auto& [name, value] : inputs) {
    const model::ProcedureInput* input = find_input(procedure, name);
    // The first name that is not an input refuses the whole request, and the message lists every
    // input with its meaning.
    if (!input) {
      std::vector<std::string> takes;
      takes.reserve(procedure.inputs.size());
      for (const model::ProcedureInput& in : procedure.inputs)
        takes.push_back(in.symbol + " (" + in.meaning + ")");
      return error_answer(kInvalidInput, "'" + name + "' is not an input of " + std::string(key) +
                                             ". It takes: " + base::join(takes, ", ") + ".");
    }
    const std::string& symbol = input->symbol;

    // An empty type is treated as a number.
    if (input->type.empty() || input->type == "number") {
      auto read = read_number_value(pack, *input, name, value);
      if (Answer* refused = std::get_if<Answer>(&read)) return std::move(*refused);
      const double si = std::get<double>(read);
      // number_names keeps each symbol once, at its first appearance; a repeated input only
      // overwrites the known value.
      if (!known.contains(symbol)) number_names.push_back(symbol);
      insert_known_value(known, symbol, si);
      input_values.insert_or_assign(symbol, CoercedValue{CoercedValue::Real{si}});
      continue;
    }

    // Formula procedures coerce only choice inputs; other typed inputs are accepted only when the
    // procedure is native.
    if (input->type != "choice" && !procedure.native)
      return error_answer(kInvalidInput,
                          name + ": a " + input->type + " input is not supported by this build.");
    CoercedValue coerced = coerce_input(*input, value);
    if (const auto* failed = coerced.get_if<CoercedValue::Failed>())
      return error_answer(kInvalidInput, failed->message + ".");
    if (coerced.is<CoercedValue::WrongKind>())
      return error_answer(kInvalidInput, name + ": expected a " + input->type + ", got " +
                                             repr_input_value(value) + ".");
    if (const auto* text = coerced.get_if<CoercedValue::Text>())
      set_in_order(text_values, symbol, text->value);
    input_values.insert_or_assign(symbol, std::move(coerced));
  }

  std::vector<std::string> missing, meanings;
  // Missing inputs are collected in the procedure's own order, so one message names all of them
  // along with an example.
  for (const model::ProcedureInput& in : procedure.inputs) {
    if (in.required && !input_values.contains(in.symbol)) {
      missing.push_back(in.symbol);
      meanings.push_back(in.meaning);
    }
  }
  if (!missing.empty())
    return error_answer(kNeedsInput, std::string(key) + " needs " + base::join(missing, ", ") + " (" +
                                         base::join(meanings, "; ") +
                                         "). Example: " + procedure.structured_example + ".");

  SiList si = known_values_list(number_names, known);

  // This runs after the missing-input check, so a value such as 2.5 for an integer kind is refused
  // only once everything is given, and the refusal carries the si list.
  for (const model::ProcedureInput& in : procedure.inputs) {
    if (in.kind != "integer") continue;
    auto k = known.find(in.symbol);
    if (k == known.end()) continue;
    const double v = k->second;
    if (std::trunc(v) != v)
      return invalid_input_outcome(procedure, si, in.symbol + " must be a whole number");
  }

  for (const model::ProcedureCondition& c : procedure.conditions) {
    if (!condition_holds(c, known))
      return invalid_input_outcome(procedure, si,
                                   "the condition " + c.text + " does not hold for these inputs");
  }

  std::vector<AnswerValue> outputs;
  double residual = 0.0;
  // The native handler receives only the given inputs, in the procedure's order rather than the
  // request's order.
  if (procedure.native) {
    if (!pack.native_handler) return internal_error_outcome();
    model::NativeInputs given;
    given.reserve(input_values.size());
    for (const model::ProcedureInput& in : procedure.inputs)
      if (auto it = input_values.find(in.symbol); it != input_values.end())
        given.emplace_back(in.symbol, it->second);
    model::NativeResult result = pack.native_handler(key, given);
    if (const auto* failure = std::get_if<model::NativeFailure>(&result))
      return invalid_input_outcome(procedure, si, failure->message);
    if (std::holds_alternative<model::NativeInternalFailure>(result))
      return internal_error_outcome();
    auto& values = std::get<model::NativeValues>(result);
    residual = values.residual;
    outputs = procedure_output_values(procedure, pack, std::move(values.values));
  } else {
    outputs.reserve(procedure.outputs.size());
    for (const model::ProcedureOutput& out : procedure.outputs) {
      if (!out.expr) return internal_error_outcome();
      auto z = model::eval_complex(*out.expr, known);
      if (!z) return internal_error_outcome();
      // An intermediate that overflows or underflows a double (r1 * r2 of
      // two resistances of 1e155 ohm) while the output itself fits: the
      // output from a long double evaluation.
      const bool lost = !std::isfinite(z->re) || !std::isfinite(z->im) ||
                        std::fpclassify(z->re) == FP_ZERO || std::fpclassify(z->re) == FP_SUBNORMAL;
      // The wide evaluation is tried only when the double result is infinite, NaN, zero or
      // subnormal. Its value replaces z only if it is nonzero, larger than the returned bound, and
      // within the normal double range from 2^-1022 to the largest double.
      auto wide = lost ? model::eval_bounded_wide(*out.expr, known) : std::nullopt;
      if (wide && wide->value != 0 && std::fabs(wide->value) > wide->bound &&
          std::fabs(wide->value) >= 0x1p-1022L &&
          std::fabs(wide->value) <= std::numeric_limits<double>::max())
        *z = model::ComplexValue{static_cast<double>(wide->value), 0.0};
      // If the result is still not finite, the magnitude estimate (or, failing that, the log of
      // the wide value) decides what happens. Above about 1e308 the answer is out of scope and
      // states the exponent; anything else counts as an engine defect.
      if (!std::isfinite(z->re) || !std::isfinite(z->im)) {
        // Finite inputs whose result lies beyond the largest double: say so
        // instead of blaming the engine.
        auto l = model::log10_magnitude(*out.expr, known);
        if (!(l && std::isfinite(*l)) && wide && std::fabs(wide->value) > 1)
          l = static_cast<double>(std::log10(std::fabs(wide->value)));
        if (l && std::isfinite(*l) && *l > kLog10LargestDouble)
          return wrapped_outcome(
              kOutOfScope, procedure, si,
              "with these inputs, " + out.symbol + " comes out at about 1e" + magnitude_text(*l) +
                  ", larger than the largest number this program can represent (about 1e308)");
        return internal_error_outcome();
      }
      if (!is_practically_real(*z))
        return invalid_input_outcome(procedure, si,
                                     out.symbol + " has no real value for these inputs");
      // A zero or subnormal result whose estimated magnitude lies below 1e-307 is refused as
      // effectively zero; other zeros pass as they are.
      if (std::fpclassify(z->re) == FP_ZERO || std::fpclassify(z->re) == FP_SUBNORMAL) {
        auto l = model::log10_magnitude(*out.expr, known);
        if (l && std::isfinite(*l) && *l < -307.0)
          return invalid_input_outcome(
              procedure, si,
              "with these inputs, " + out.symbol + " comes out at about 1e" + magnitude_text(*l) +
                  ", smaller than the smallest number this program can represent (about "
                  "1e-308): it is effectively zero");
      }
      // Adding 0.0 turns -0.0 into 0.0, so no output shows a negative zero.
      outputs.push_back(
          AnswerValue{out.symbol, base::Json(z->re + 0.0), output_unit_text(pack, out.kind)});
    }
    // The residual re-evaluates every equation with the computed outputs in place.
    residual = procedure_residual(procedure, known, outputs);
  }

  return solved_answer(procedure, std::move(outputs), std::move(si), residual, number_names, known,
                       text_values, pack);
}

}  // namespace torven::compute
