/*
 * Answers a request for a named capability: a procedure key is handed on to
 * run_procedure_capability, and a relation key is solved here. Each input name is resolved to one
 * of the relation's symbols, and its value is split into a number and a unit, checked against the
 * symbol's kind and converted to SI. The results go into three shared records: the known map, the
 * names list in the order values became known, and the echo map of given texts. Defaults then fill
 * quantities that are neither given nor asked for, and a target is chosen. The solver computes the
 * target, and a residual check and a relative-uncertainty estimate decide whether the answer is
 * solved, out of scope or an internal error.
 */
#include "engine/compute/engine.hpp"

#include <cmath>
#include <limits>
#include <variant>

#include "engine/base/decimal.hpp"
#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"
#include "engine/compute/solver.hpp"
#include "engine/model/num.hpp"
#include "engine/model/units.hpp"

namespace torven::compute {

namespace {

using EchoMap = std::unordered_map<std::string, std::string>;

// Serves as the relative uncertainty of a solved 0 whose sign is uncertain, so that the
// cancellation branch in compute reports it.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The relation's quantities for messages: "d (length/distance, m), v (speed, m/s)".
std::string relation_input_list(const model::Relation& relation, const model::ModelPack& pack) {
  std::vector<std::string> items;
  items.reserve(relation.symbols.size());
  for (const model::SymbolSpec& s : relation.symbols) {
    std::string item = s.name + " (" + humanize(s.kind);
    // The role is shown only when it is not "plain", and it is not humanized: kind "angular_speed"
    // with role "initial" gives "w (angular speed/initial, unit)". An undefined kind shows an
    // empty unit.
    if (s.role != "plain") item += "/" + s.role;
    item += ", " + kind_unit(pack, s.kind) + ")";
    items.push_back(std::move(item));
  }
  return base::join(items, ", ");
}

// The phrase that names a quantity: its description, or its kind in words.
std::string symbol_phrase(const model::SymbolSpec& s) {
  return s.desc.empty() ? humanize(s.kind) : s.desc;
}

// The kind is humanized in the message, and the kind's unit appears in the example: a unit of
// "m/s" gives "(e.g. '3 m/s')". The message ends in a period.
std::string cannot_read(std::string_view name, const InputValue& value, std::string_view kind_name,
                        std::string_view unit) {
  return "cannot read " + std::string(name) + "=" + repr_input_value(value) +
         ": give a number and a unit of " + humanize(kind_name) + " (e.g. '3 " + std::string(unit) +
         "').";
}

// Trims, lowercases and turns underscores into spaces, so " Angular_Speed" becomes "angular
// speed". This is the form compared against pack labels and lowercased descriptions.
std::string lower_folded(std::string_view name) {
  std::string f = base::to_lower(base::trim(name));
  for (char& c : f)
    if (c == '_') c = ' ';
  return f;
}

bool dims_equal(const model::Dimension& a, const model::Dimension& b) {
  return a == b;
}

// The answer of a formula that the solver did not solve, or that the
// certainty check refused.
Answer formula_error(std::string_view code, std::string message, const std::string& target,
                     std::vector<std::pair<std::string, double>> si) {
  // Keeps the target and the SI values known so far, so a failed answer still shows what was
  // given.
  Answer a = error_answer(code, std::move(message));
  a.solved_for = target;
  a.si = std::move(si);
  return a;
}

// Several maps to ambiguous, and OutOfRange or Unreliable to out of scope. Every other outcome is
// reported as invalid input.
std::string_view failure_code(const SolveOutcome& outcome) {
  if (std::holds_alternative<Several>(outcome)) return kAmbiguous;
  if (std::holds_alternative<OutOfRange>(outcome) || std::holds_alternative<Unreliable>(outcome))
    return kOutOfScope;
  return kInvalidInput;
}

}  // namespace

// Builds the echo of a typed value with 6 significant digits. The trim drops the trailing space
// when the unit is empty, so 2.5 with "" gives "2.5".
std::string given_text(double number, std::string_view unit_text) {
  const std::string_view unit = base::trim(unit_text);
  // "1" is the unit of a value without one: "0 1" would read as two numbers.
  if (unit == "1") return model::format_significant(number, 6);
  return std::string(base::trim(model::format_significant(number, 6) + " " + std::string(unit)));
}

// Only replaces underscores; unlike lower_folded it neither trims nor changes case.
std::string humanize(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '_') c = ' ';
  return out;
}

std::vector<std::string> humanize_tags(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const std::string& t : texts) out.push_back(humanize(t));
  return out;
}

// Returns the first symbol with exactly this name, as a pointer into the vector, so it stays valid
// only while the vector is unchanged.
const model::SymbolSpec* find_symbol(const std::vector<model::SymbolSpec>& symbols,
                                     std::string_view name) {
  for (const model::SymbolSpec& s : symbols)
    if (s.name == name) return &s;
  return nullptr;
}

const model::QuantityKind* find_kind(const model::ModelPack& pack, std::string_view kind) {
  auto it = pack.kinds.find(kind);
  return it == pack.kinds.end() ? nullptr : &it->second;
}

// An undefined kind yields an empty unit, which then appears as-is in messages and answers.
std::string kind_unit(const model::ModelPack& pack, std::string_view kind) {
  const model::QuantityKind* k = find_kind(pack, kind);
  return k ? k->unit : std::string();
}

// With no target, every name is returned.
std::vector<std::string> other_quantity_names(const std::vector<std::string>& names,
                                              const std::optional<std::string>& target) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!target || n != *target) out.push_back(n);
  return out;
}

// Keeps the order of names; a name with no known value gets NaN.
std::vector<std::pair<std::string, double>> known_values_list(const std::vector<std::string>& names,
                                                              const KnownValues& known) {
  std::vector<std::pair<std::string, double>> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    auto it = known.find(n);
    out.emplace_back(n, it == known.end() ? std::nan("") : it->second);
  }
  return out;
}

// A name that is not a symbol of the relation gets an empty unit, and a name with no echo entry
// gets an empty given text.
std::vector<AnswerInput> answer_inputs(const std::vector<std::string>& names,
                                       const model::Relation& relation,
                                       const model::ModelPack& pack, const KnownValues& known,
                                       const EchoMap& echo) {
  std::vector<AnswerInput> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    AnswerInput in;
    in.name = n;
    if (const model::SymbolSpec* s = find_symbol(relation.symbols, n))
      in.unit = kind_unit(pack, s->kind);
    auto k = known.find(n);
    in.si = k == known.end() ? std::nan("") : k->second;
    if (auto e = echo.find(n); e != echo.end()) in.given = e->second;
    out.push_back(std::move(in));
  }
  return out;
}

// Unlike relation_input_list, this prefers the description and does not humanize the raw kind: "v
// (speed, m/s)".
std::vector<std::string> input_list_text(const std::vector<std::string>& names,
                                         const model::Relation& relation,
                                         const model::ModelPack& pack) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& n : names) {
    const model::SymbolSpec* s = find_symbol(relation.symbols, n);
    const std::string what = s ? (s->desc.empty() ? s->kind : s->desc) : std::string();
    const std::string unit = s ? kind_unit(pack, s->kind) : std::string();
    out.push_back(n + " (" + what + ", " + unit + ")");
  }
  return out;
}

// Gives one placeholder per symbol except the excluded one, e.g. "d='... m'", for the example call
// in a needs-input message.
std::vector<std::string> example_arguments(const std::vector<model::SymbolSpec>& symbols,
                                           std::string_view excluded,
                                           const model::ModelPack& pack) {
  std::vector<std::string> out;
  for (const model::SymbolSpec& s : symbols) {
    if (s.name == excluded) continue;
    out.push_back(s.name + "='... " + kind_unit(pack, s.kind) + "'");
  }
  return out;
}

double log10_value(double x) {
  if (x == 0) return -std::numeric_limits<double>::infinity();
  if (x < 0) return std::numeric_limits<double>::quiet_NaN();
  // Only +infinity and NaN reach here: negatives are already handled, so x + x returns +infinity
  // or NaN unchanged.
  if (!std::isfinite(x)) return x + x;
  int shift = 0;
  // A subnormal input is scaled by 2^54 into the normal range; shift then takes the 54 back out of
  // the exponent.
  if (x < 0x1p-1022) {
    x *= 0x1p54;
    shift = 54;
  }
  int e = 0;
  double m = std::frexp(x, &e);  // x = m * 2^e, m in [0.5, 1)
  int k = e;
  // At or above 1 the mantissa is moved into [1, 2) and the exponent lowered by one. For x = 3,
  // frexp gives 0.75 and e = 2, which become m = 1.5 and k = 1. Below 1, m stays in [0.5, 1).
  if (x >= 1) {
    m *= 2;
    k = e - 1;
  }
  k -= shift;
  const double kd = static_cast<double>(k);
  return kd * 0.30102999566361177 + (std::log(m) * 0.4342944819032518 + kd * 3.694239077158931e-13);
}

// The stages run in order, and a stage wins only if exactly one symbol matches. The slash and
// label stages return nullopt rather than falling through, while an ambiguous or empty
// kind-in-words stage passes on to the later stages.
std::optional<std::string> resolve_input_name(const std::vector<model::SymbolSpec>& symbols,
                                              const model::ModelPack& pack, std::string_view name) {
  // 1. The symbol itself.
  if (const model::SymbolSpec* s = find_symbol(symbols, name)) return s->name;

  // 2. "kind/role"; an empty role means "plain". Decides either way.
  if (auto slash = name.find('/'); slash != std::string_view::npos) {
    const std::string_view kind = name.substr(0, slash);
    std::string_view role = name.substr(slash + 1);
    // "speed/" thus means the plain speed symbol.
    if (role.empty()) role = "plain";
    const model::SymbolSpec* found = nullptr;
    int count = 0;
    for (const model::SymbolSpec& s : symbols) {
      if (s.kind == kind && s.role == role) {
        found = &s;
        ++count;
      }
    }
    if (count == 1) return found->name;
    return std::nullopt;
  }

  // 3. The kind in words ("Speed", "angular speed").
  const std::string folded = lower_folded(name);
  // The folded text gets its spaces back as underscores, so "Angular Speed" is compared with the
  // kind "angular_speed".
  std::string as_kind = folded;
  for (char& c : as_kind)
    if (c == ' ') c = '_';
  {
    const model::SymbolSpec* found = nullptr;
    int count = 0;
    for (const model::SymbolSpec& s : symbols) {
      if (s.kind == as_kind) {
        found = &s;
        ++count;
      }
    }
    if (count == 1) return found->name;
  }

  // 4. A phrase label: its kind and role, else its kind alone.
  if (auto label = pack.labels.find(folded); label != pack.labels.end()) {
    const model::SymbolSpec* found = nullptr;
    int count = 0;
    for (const model::SymbolSpec& s : symbols) {
      if (s.kind == label->second.kind && s.role == label->second.role) {
        found = &s;
        ++count;
      }
    }
    if (count == 1) return found->name;
    // The fallback to the kind alone happens only when kind plus role matches no symbol. Several
    // matches give nullopt at once.
    if (count == 0) {
      for (const model::SymbolSpec& s : symbols) {
        if (s.kind == label->second.kind) {
          found = &s;
          ++count;
        }
      }
      if (count == 1) return found->name;
    }
    return std::nullopt;
  }

  // 5. A symbol's description.
  const model::SymbolSpec* found = nullptr;
  int count = 0;
  for (const model::SymbolSpec& s : symbols) {
    // The folded name is compared with the description lowercased but otherwise unchanged; symbols
    // without a description are skipped.
    if (!s.desc.empty() && base::to_lower(s.desc) == folded) {
      found = &s;
      ++count;
    }
  }
  if (count == 1) return found->name;
  return std::nullopt;
}

// Bare numbers take the default unit, JSON values are refused, and texts are scanned for a leading
// decimal number with the rest taken as the unit. For example, "3.5e2 km/h" gives 350 and "km/h",
// "-.5m" gives -0.5 and "m", and ".m" gives nullopt.
std::optional<std::pair<double, std::string>> split_number_unit(const InputValue& value,
                                                                std::string_view default_unit) {
  switch (value.kind()) {
    case InputValue::Kind::Int:
      return std::pair(static_cast<double>(value.as_int()), std::string(default_unit));
    case InputValue::Kind::Float:
      return std::pair(value.as_float(), std::string(default_unit));
    case InputValue::Kind::Json:
      return std::nullopt;
    case InputValue::Kind::Str:
      break;
  }
  const std::string_view text = base::trim_start(value.as_str());
  if (text.empty()) return std::nullopt;
  auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  if (digit(i)) {
    while (digit(i)) ++i;
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (digit(i)) ++i;
    }
  } else {
    if (!(i < text.size() && text[i] == '.' && digit(i + 1))) return std::nullopt;
    ++i;
    while (digit(i)) ++i;
  }
  // The exponent is taken only when digits follow it. Otherwise the "e" stays in the unit, so
  // "3eV" gives 3 with the unit "eV".
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (digit(j)) {
      while (digit(j)) ++j;
      i = j;
    }
  }
  auto number = base::parse_decimal(text.substr(0, i));
  if (!number) return std::nullopt;
  std::string_view unit = base::trim(text.substr(i));
  // A text with nothing after the number falls back to the default unit.
  return std::pair(*number, std::string(unit.empty() ? default_unit : unit));
}

Answer compute(const model::ModelPack& pack, std::string_view key, const InputList& inputs,
               const std::optional<std::string>& target_text) {
  for (const model::Procedure& p : pack.procedures)
    if (p.key == key) return run_procedure_capability(pack, key, inputs);
  const model::Relation* rel = model::find_relation(pack.relations, key);
  if (!rel) return error_answer(kInvalidInput, "unknown capability '" + std::string(key) + "'");
  const model::Relation& relation = *rel;
  const std::string key_text(key);
  // Only the two messages below quote the inputs: build the list when one is written.
  const auto list_text = [&] { return relation_input_list(relation, pack); };

  KnownValues known;
  std::vector<std::string> names;  // in the order they became known
  EchoMap echo;
  std::vector<std::string> assumptions = relation.assumptions;

  // Inputs are read in order. A later input for the same symbol replaces its value and echo, but
  // the symbol keeps its first place in names.
  for (const auto& [name, value] : inputs) {
    std::optional<std::string> sym = resolve_input_name(relation.symbols, pack, name);
    if (!sym)
      return error_answer(kInvalidInput, "'" + name + "' is not an input of " + key_text +
                                             ". It takes: " + list_text() + ".");
    // resolve_input_name only returns names taken from relation.symbols, so this lookup finds the
    // symbol.
    const model::SymbolSpec& symbol_spec = *find_symbol(relation.symbols, *sym);
    const model::QuantityKind* kind = find_kind(pack, symbol_spec.kind);
    if (!kind)  // a fault of the pack: the symbol's kind is not defined
      return error_answer(kInternalError, "the model does not define the kind '" + symbol_spec.kind +
                                              "' of " + *sym + ".");

    // A bare number is read in the kind's own unit: 5 for a kind whose unit is "m/s" means 5 m/s.
    auto split = split_number_unit(value, kind->unit);
    if (!split)
      return error_answer(kInvalidInput, cannot_read(name, value, kind->name, kind->unit));
    const auto& [number, unit_text] = *split;
    auto unit = model::parse_unit(unit_text);
    // A value that is not finite (an overflowing number, NaN) cannot be read.
    if (!unit || !std::isfinite(number))
      return error_answer(kInvalidInput, cannot_read(name, value, kind->name, kind->unit));
    if (!dims_equal(unit->dims, kind->dim))
      return error_answer(kInvalidInput, name + " is a " + humanize(symbol_spec.kind) +
                                             ": its unit must be like " + kind->unit + ", not '" +
                                             unit_text + "'.");
    // The offset is dropped for a difference kind. With factor 1 and offset 273.15, 20 becomes
    // 293.15 for a plain kind but stays 20 for a difference kind.
    const double si = number * unit->factor + (kind->difference ? 0.0 : unit->offset);
    // A finite number times a large factor can still overflow to infinity.
    if (!std::isfinite(si))
      return error_answer(kInvalidInput, cannot_read(name, value, kind->name, kind->unit));

    if (!known.contains(*sym)) names.push_back(*sym);
    insert_known_value(known, *sym, si);
    echo[*sym] = given_text(number, unit_text);
  }

  std::optional<std::string> target;
  if (target_text) {
    // The target is resolved by the same rules as input names, and it may not also be given as an
    // input.
    target = resolve_input_name(relation.symbols, pack, *target_text);
    if (!target)
      return error_answer(kInvalidInput, "target '" + *target_text + "' is not a quantity of " +
                                             key_text + ". It has: " + list_text() + ".");
    if (known.contains(*target))
      return error_answer(kInvalidInput,
                          *target + " is given as an input and asked for as the target.");
  }

  // Defaults of quantities that are neither given nor asked for.
  for (const model::SymbolSpec& s : relation.symbols) {
    // A default is skipped if its unit does not parse or its SI value is not finite. If the kind
    // is undefined, the offset is applied.
    if (!s.default_ || known.contains(s.name) || (target && *target == s.name)) continue;
    const model::SymbolDefault& d = *s.default_;
    auto unit = model::parse_unit(d.unit);
    if (!unit) continue;
    // A difference kind takes no offset, as for a typed value.
    const model::QuantityKind* kind = find_kind(pack, s.kind);
    const double offset = kind && kind->difference ? 0.0 : unit->offset;
    const double si = d.value * unit->factor + offset;
    if (!std::isfinite(si)) continue;
    insert_known_value(known, s.name, si);
    names.push_back(s.name);
    const std::string assumption = d.assumption.value_or(std::string());
    // The echo uses the assumption text even when it is empty, while the assumptions list falls
    // back to "default <name>".
    echo[s.name] = "default: " + assumption;
    assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
  }

  std::vector<std::string> unknown;
  for (const model::SymbolSpec& s : relation.symbols)
    if (!known.contains(s.name)) unknown.push_back(s.name);
  if (unknown.empty())
    return error_answer(kInvalidInput,
                        "every quantity of " + key_text +
                            " is given; leave out the one to compute (or pass target=).");
  if (!target) {
    // Without a target, a single unknown becomes the target. Otherwise the relation's left-hand
    // side becomes the target only if it is unknown, and no target is chosen when it is given.
    if (unknown.size() == 1) {
      target = unknown.front();
    } else {
      for (const std::string& u : unknown)
        if (u == relation.lhs) target = u;
    }
  }
  auto needs = [&](const std::vector<std::string>& needed, std::string_view excluded) {
    return error_answer(kNeedsInput,
                        key_text + " needs " + base::join(input_list_text(needed, relation, pack), ", ") +
                            ". Example: solve(" + model::repr_str(key_text) + ", " +
                            base::join(example_arguments(relation.symbols, excluded, pack), ", ") + ").");
  };
  // For a relation of d, v and t with left-hand side d and only v given: unknown is [d, t], the
  // target is d, missing is [t], and the answer asks for t.
  const std::vector<std::string> missing = other_quantity_names(unknown, target);
  if (!target) return needs(unknown, relation.lhs);
  if (!missing.empty()) return needs(missing, *target);

  // Captured before solving, in names order, so it includes defaults but not the target.
  std::vector<std::pair<std::string, double>> si = known_values_list(names, known);
  SolveOutcome outcome = solve_formula(relation, *target, known);
  if (!std::holds_alternative<Solved>(outcome)) {
    std::string text = explain_failure(relation.symbols, pack, outcome, echo);
    // explain_failure is preferred; failure_short_text is used only when it writes nothing.
    if (text.empty()) text = failure_short_text(relation.symbols, outcome);
    return formula_error(failure_code(outcome), relation.name + ": " + text, *target,
                         std::move(si));
  }
  const auto [v, bound, sign_uncertain] = std::get<Solved>(outcome);

  // The residual is checked on a copy of the known values with the solved target added.
  KnownValues known2 = clone_known_values(known);
  insert_known_value(known2, *target, v);
  auto residual = check_residual(relation, known2);
  // A residual that cannot be evaluated is reported with the explanation of a NoCandidate outcome
  // for the target.
  if (!residual)
    return formula_error(
        kInvalidInput,
        relation.name + ": " + explain_failure(relation.symbols, pack, NoCandidate{*target}, echo),
        *target, std::move(si));
  const bool residual_ok = residual_passes(*residual);
  // A 0 that stands for a value rounding has swamped has no certain digit.
  const double u = v != 0 ? bound / std::fabs(v) : sign_uncertain ? kInf : 0.0;
  const model::SymbolSpec& target_spec = *find_symbol(relation.symbols, *target);
  const std::string phrase = symbol_phrase(target_spec);
  const std::string unit = kind_unit(pack, target_spec.kind);

  // This branch applies only when the residual passes and the dimensions are consistent; otherwise
  // a large u goes unreported here. For u = 0.003, -log10 is about 2.5, so digits is 2. An
  // infinite u gives a negative l and so 0 digits.
  if (residual_ok && relation.dimensions_consistent && u > 1e-5) {
    // Cancellation has eaten the digits: say how many are left.
    const std::string suffix = unit == "1" || unit.empty() ? std::string() : " " + unit;
    const double l = std::floor(-log10_value(u));
    const int digits = std::isnan(l) || l < 0 ? 0 : static_cast<int>(l);
    std::string message;
    // With 0 or 1 certain digits, no approximate value is given at all.
    if (digits <= 1) {
      message = relation.name + ": with these inputs " + phrase + " (" + *target +
                ") cannot be computed reliably: nearly equal quantities cancel in the formula. "
                "Give the inputs "
                "with more significant digits, or check that they are not almost equal by mistake.";
    } else {
      message = relation.name + ": with these inputs only about " + std::to_string(digits) +
                " significant digits of " + phrase + " (" + *target +
                ") are certain (nearly equal quantities cancel in the formula): " + phrase +
                " \u2248 " + model::format_significant(v, digits) + suffix +
                ". Give the inputs with more significant digits, or check that they are not almost "
                "equal by "
                "mistake.";
    }
    return formula_error(kOutOfScope, std::move(message), *target, std::move(si));
  }
  // A failed residual or inconsistent dimensions still yields a full answer, marked as an internal
  // error and carrying no value.
  const bool ok = residual_ok && relation.dimensions_consistent;

  // The relation's requirement tags are humanized and reported as one more assumption.
  if (!relation.requires_.empty())
    assumptions.push_back("the situation is: " + base::join(humanize_tags(relation.requires_), ", "));
  Answer a;
  a.outcome = std::string(ok ? kSolved : kInternalError);
  if (ok) a.value = v;
  a.unit = unit;
  a.solved_for = *target;
  a.si = std::move(si);
  a.target = *target;
  a.phrase = phrase;
  a.assumptions = std::move(assumptions);
  a.name = relation.name;
  a.equation = relation.equation;
  a.inputs = answer_inputs(names, relation, pack, known, echo);
  return a;
}

Answer compute_request_text(const model::ModelPack& pack, std::string_view text) {
  auto request = parse_compute_request(text);
  // A request that does not parse is reported with the parser's own message.
  if (!request) return error_answer(kUnrecognizedFormat, request.error());
  return compute(pack, request->key, request->inputs, request->target);
}

}  // namespace torven::compute
