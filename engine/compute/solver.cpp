#include "engine/compute/solver.hpp"

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <tuple>

#include "engine/base/text.hpp"
#include "engine/compute/engine.hpp"
#include "engine/model/expr.hpp"
#include "engine/model/num.hpp"

namespace torven::compute {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The evaluators' results in the shape the solver works with.
struct Cx {
  double re = 0.0;
  double im = 0.0;
  bool finite() const { return std::isfinite(re) && std::isfinite(im); }
  double modulus() const { return std::hypot(re, im); }
};
struct Bx {
  Cx v;
  double bound = 0.0;
};

std::optional<Cx> eval_c(const model::Expr& e, const model::KnownValues& known) {
  auto r = model::eval_complex(e, known);
  if (!r) return std::nullopt;
  return Cx{r->re, r->im};
}

std::optional<Bx> eval_b(const model::Expr& e, const model::KnownValues& known) {
  auto r = model::eval_bounded(e, known);
  if (!r) return std::nullopt;
  return Bx{Cx{r->re, r->im}, r->bound};
}

std::optional<Residual> bounded_sum(const std::vector<model::Expr>& terms,
                                    const model::KnownValues& known, const std::string& name,
                                    double value) {
  auto r = model::sum_bounded_terms(terms, known, name, value);
  if (!r) return std::nullopt;
  return Residual{r->sum, r->bound};
}

bool trustworthy(const model::Expr& e, const model::KnownValues& known) {
  return model::estimates_trustworthy(e, known);
}

// (ok, log10 of the modulus).
std::pair<bool, double> magnitude(const model::Expr& e, const model::KnownValues& known) {
  auto m = model::log10_magnitude(e, known);
  return {m.has_value(), m.value_or(0.0)};
}

std::pair<bool, double> sign_of(const model::Expr& e, const model::KnownValues& known) {
  auto s = model::sign_estimate(e, known);
  return {s.has_value(), s.value_or(0.0)};
}

// min that lets a NaN on one side yield the other side.
double min_nan(double a, double b) {
  if (std::isnan(a)) return b;
  if (std::isnan(b)) return a;
  return std::min(a, b);
}

const model::Expr* first_trustworthy(const model::SolvedForm& f, const model::KnownValues& known) {
  if (trustworthy(f.form, known)) return &f.form;
  for (const model::Expr& v : f.variants)
    if (trustworthy(v, known)) return &v;
  return nullptr;
}

constexpr long double kMinNormal = 0x1p-1022L;
constexpr long double kMaxDouble = std::numeric_limits<double>::max();

// The form, its fallback and its rewritings, in the order they are tried.
std::vector<const model::Expr*> candidate_expressions(const model::SolvedForm& f) {
  std::vector<const model::Expr*> out{&f.form};
  if (f.alt) out.push_back(&*f.alt);
  for (const model::Expr& v : f.variants) out.push_back(&v);
  return out;
}

// What one solve collects across the forms of its target.
struct SolveState {
  struct Admitted {
    double value;
    double bound;
    bool drowned;  // a non-zero value that cancellation left without a sign
  };
  std::vector<Admitted> admitted;
  std::vector<double> rejected;                         // broke the target's sign rule
  std::optional<double> out_of_range;                   // magnitude
  std::optional<std::pair<double, double>> impossible;  // (sign, magnitude)
  bool unreliable = false;
};

// A form without a finite value: too large for a double, of the wrong sign,
// or with no trustworthy estimate at all.
void classify_non_finite(const model::SolvedForm& f, const model::KnownValues& known,
                         std::string_view rule, SolveState& st) {
  const model::Expr* e = first_trustworthy(f, known);
  if (!e) {
    if (model::contains_log1p(f.form)) st.unreliable = true;
    return;
  }
  auto [ok, L] = magnitude(*e, known);
  if (!ok || !(L > 307)) return;
  auto [ok2, sign] = sign_of(*e, known);
  if (!ok2) {
    st.unreliable = true;
  } else if (sign == -1.0 && (rule == "positive" || rule == "nonnegative")) {
    st.impossible = std::pair(sign, L);
  } else {
    st.out_of_range = L;
  }
}

// Whether the expression is a sum whose terms cancel to a value that is not
// zero but no larger than its own bound: the answer itself is a difference
// that rounding, not the inputs, decided (1e16 - 9999999999999998). A tiny
// value at the zero of a function (cos of 90 degrees) or under a root at its
// edge (braking to rest) is within its bound too; there 0 is the answer.
bool cancels_to_noise(const model::Expr& e, const model::KnownValues& known) {
  if (e.kind() != model::ExprKind::Sum) return false;
  auto b = eval_b(e, known);
  if (!b) return false;
  const double m = b->v.modulus();
  return m > 0 && b->bound >= m;
}

bool breaks_rule(std::string_view rule, double x) {
  return !obeys_sign_rule(rule, x);
}

// Newton steps on the relation's residual; returns the polished value and
// its error estimate (+inf when none could be formed).
std::pair<double, double> polish(const model::Relation& relation, const std::string& target,
                                 const model::KnownValues& known, double x0) {
  auto first = bounded_sum(relation.residual_terms, known, target, x0);
  if (!first) return {x0, kInf};
  double x = x0;
  double f = first->r;
  double s = first->s;
  double d = std::numeric_limits<double>::quiet_NaN();
  for (int step = 0; step < 6; ++step) {
    const double h = std::max(std::fabs(x), 1e-300) * 1e-7;
    auto fp = bounded_sum(relation.residual_terms, known, target, x + h);
    auto fm = bounded_sum(relation.residual_terms, known, target, x - h);
    if (!fp || !fm) return {x0, kInf};
    d = (fp->r - fm->r) / (2 * h);
    if (f == 0 || std::fabs(f) <= 2 * s || d == 0 || !std::isfinite(d)) break;
    const double x1 = x - f / d;
    if (!std::isfinite(x1) || std::fabs(x1 - x) > 0.001 * std::max(std::fabs(x), 1e-300)) break;
    auto f1 = bounded_sum(relation.residual_terms, known, target, x1);
    if (!f1) return {x0, kInf};
    if (std::fabs(f1->r) >= std::fabs(f)) break;
    x = x1;
    f = f1->r;
    s = f1->s;
  }
  const double estimate = std::isfinite(d) && d != 0 ? (s + std::fabs(f)) / std::fabs(d) : kInf;
  return {x, estimate};
}

// Steps 5 to 15 for one solved form.
void try_form(const model::Relation& relation, const std::string& target,
              const model::KnownValues& known, const model::SolvedForm& f, std::string_view rule,
              SolveState& st) {
  // Choice of expression: the form, else its fallback, else a rewriting
  // with a finite value.
  auto v0 = eval_c(f.form, known);
  if (!v0) return;
  const model::Expr* chosen = nullptr;
  Cx cur;
  // A bounded value of the chosen expression formed another way than by
  // eval_b: in long double, or at the edge of a domain.
  std::optional<Bx> formed;
  if (v0->finite()) {
    chosen = &f.form;
    cur = *v0;
  } else {
    if (f.alt) {
      auto va = eval_c(*f.alt, known);
      if (va && va->finite()) {
        chosen = &*f.alt;
        cur = *va;
      }
    }
    if (!chosen) {
      for (const model::Expr& var : f.variants) {
        auto vv = eval_c(var, known);
        if (vv && vv->finite()) {
          chosen = &var;
          cur = *vv;
          break;
        }
      }
    }
    if (!chosen) {
      // An intermediate overflow (1e300 squared, then divided back) may hide
      // a value a double holds: evaluate in long double.
      const model::Expr* wide_expr = nullptr;
      std::optional<model::WideBoundedValue> wide;
      for (const model::Expr* e : candidate_expressions(f)) {
        wide = model::eval_bounded_wide(*e, known);
        if (wide) {
          wide_expr = e;
          break;
        }
      }
      const long double m = wide ? std::fabs(wide->value) : 0.0L;
      if (wide && m >= kMinNormal && m <= kMaxDouble) {
        chosen = wide_expr;
        cur = Cx{static_cast<double>(wide->value), 0.0};
        formed = Bx{cur, static_cast<double>(wide->bound)};
      } else if (wide && m > 0 && m < kMinNormal) {
        st.out_of_range = static_cast<double>(std::log10(m));
        return;
      } else {
        const auto before = std::tuple(st.out_of_range, st.impossible, st.unreliable);
        classify_non_finite(f, known, rule, st);
        if (wide && m > kMaxDouble &&
            before == std::tuple(st.out_of_range, st.impossible, st.unreliable)) {
          // The estimates could not say; the long double value can.
          const double L = static_cast<double>(std::log10(m));
          if (wide->value < 0 && (rule == "positive" || rule == "nonnegative"))
            st.impossible = std::pair(-1.0, L);
          else
            st.out_of_range = L;
        }
        return;
      }
    }
  }

  // The rewriting that loses the fewest digits.
  for (const model::Expr& var : formed ? std::span<const model::Expr>() : std::span(f.variants)) {
    auto bv = eval_b(var, known);
    auto bc = eval_b(*chosen, known);
    if (!bv || !bc || !bv->v.finite()) continue;
    const double mv = bv->v.modulus();
    if (!(mv > 0)) continue;
    const double rel_v = bv->bound / mv;
    const double mc = cur.modulus();
    const double rel_c = mc > 0 ? bc->bound / mc : kInf;
    if (rel_c > rel_v) {
      chosen = &var;
      cur = bv->v;
    }
  }

  // Magnitude and sign estimates must be trustworthy where possible.
  if (!formed && !trustworthy(*chosen, known)) {
    for (const model::Expr& var : f.variants) {
      if (!trustworthy(var, known)) continue;
      auto vv = eval_c(var, known);
      if (vv && vv->finite()) {
        chosen = &var;
        cur = *vv;
        break;
      }
    }
  }

  double re = cur.re;
  const double im = cur.im;
  if (im == 0 && re != 0 && std::fabs(re) < 0x1p-1022) {
    st.out_of_range = log10_value(std::fabs(re));
    return;
  }
  // An exact zero may be a value that underflowed on the way (1e300 divided
  // by 1e200 squared); long double tells, when its sign is certain.
  std::optional<model::WideBoundedValue> tiny;
  if (re == 0 && im == 0 && !formed) {
    auto w = model::eval_bounded_wide(*chosen, known);
    if (w && w->value != 0 && std::fabs(w->value) > w->bound) {
      if (std::fabs(w->value) >= kMinNormal) {
        re = static_cast<double>(w->value);
        formed = Bx{Cx{re, 0.0}, static_cast<double>(w->bound)};
      } else {
        tiny = w;
      }
    }
  }
  if (re == 0 && im == 0) {
    if (!trustworthy(*chosen, known) && model::contains_log1p(*chosen)) {
      const model::Expr* t = first_trustworthy(f, known);
      if (!t) {
        st.unreliable = true;
        return;
      }
      if (rule == "positive") {
        auto [ok, L] = magnitude(*t, known);
        if (ok && L < -307)
          st.out_of_range = L;
        else
          st.unreliable = true;
        return;
      }
    }
    auto [ok, L] = magnitude(*chosen, known);
    if (rule == "positive" && ok && L < -307) {
      st.out_of_range = L;
      return;
    }
    if (rule == "positive" && tiny) {
      st.out_of_range = static_cast<double>(std::log10(std::fabs(tiny->value)));
      return;
    }
  }
  // A value that is not real may still be the edge of a root's or an
  // arcsine's domain that rounding overshot by less than the bound: take
  // the edge. An overshoot beyond the bound is a real inconsistency.
  if (std::fabs(im) > 1e-9 * std::max(std::fabs(re), 1.0)) {
    auto e = model::eval_bounded_at_edges(*chosen, known);
    if (!e || e->im != 0.0 || !std::isfinite(e->re)) return;
    formed = Bx{Cx{e->re, 0.0}, e->bound};
    re = e->re;
  }

  double x = re == 0 ? 0.0 : re;  // no negative zero
  double estimate = kInf;
  auto chosen_bounded = formed ? formed : eval_b(*chosen, known);
  bool polish_it = x != 0;
  bool zeroed = false;
  if (chosen_bounded && x != 0 && chosen_bounded->bound >= std::fabs(x)) {
    // Not even the sign is certain.
    x = 0;
    polish_it = false;
    zeroed = true;
  }
  if (polish_it) std::tie(x, estimate) = polish(relation, target, known, x);

  if (breaks_rule(rule, x)) {
    st.rejected.push_back(x);
    return;
  }

  model::KnownValues trial = clone_known_values(known);
  insert_known_value(trial, target, x);
  auto res = check_residual(relation, trial);
  if (!res || !residual_passes(*res)) return;
  for (const auto& c : st.admitted)
    if (std::fabs(x - c.value) <= 1e-6 * std::max(std::fabs(c.value), 1.0)) return;
  const double E = chosen_bounded ? chosen_bounded->bound : kInf;
  const double bound = min_nan(E, estimate);
  // A value that will stand as 0 because its bound swamps it, where the
  // swamping comes from cancellation.
  const bool drowned = (zeroed || (x != 0 && std::isfinite(bound) && bound >= std::fabs(x))) &&
                       cancels_to_noise(*chosen, known);
  st.admitted.push_back({x, bound, drowned});
}

}  // namespace

bool obeys_sign_rule(std::string_view sign, double value) {
  if (sign == "positive") return !(value <= 0);
  if (sign == "nonnegative") return !(value < 0);
  return true;
}

std::optional<InputRule> broken_input_rule(const model::SymbolSpec& symbol, double value) {
  if (!obeys_sign_rule(symbol.sign, value)) return InputRule::sign;
  // An infinite count is left to the range checks of the result.
  if (!std::isfinite(value)) return std::nullopt;
  // Whole up to the rounding of a unit conversion or of a count computed
  // from other values (4.99e10 electrons); 2.5 and 3.0000001 are not.
  const double whole = std::round(value);
  if ((symbol.integer || symbol.odd) && std::fabs(value - whole) > 1e-9 * std::fabs(value))
    return InputRule::whole;
  if (symbol.odd && std::fabs(std::fmod(whole, 2.0)) != 1.0) return InputRule::odd;
  return std::nullopt;
}

bool residual_passes(const Residual& residual) {
  return residual.r <= 1e-9 || residual.r <= 4 * residual.s;
}

namespace {

// A formula for speeds much less than light's (its assumptions say so) is
// off by more than a per cent above 15 % of it (textbooks use it up to a
// tenth, 3e7 m/s).
constexpr double kLightSpeed = 299792458.0;
bool slow_speeds_only(const model::Relation& relation) {
  return std::any_of(relation.assumptions.begin(), relation.assumptions.end(),
                     [](const std::string& a) { return a.find("much less than the speed of light") != std::string::npos; });
}
bool near_light(const model::SymbolSpec& sym, double value) {
  return sym.kind == "speed" && std::fabs(value) > 0.15 * kLightSpeed;
}

}  // namespace

SolveOutcome solve_formula(const model::Relation& relation, const std::string& target,
                           const model::KnownValues& known) {
  const bool slow_only = slow_speeds_only(relation);
  for (const model::SymbolSpec& sym : relation.symbols) {
    auto it = known.find(sym.name);
    if (it == known.end()) continue;
    if (auto broken = broken_input_rule(sym, it->second))
      return InputViolation{sym.name, it->second, *broken};
    if (slow_only && near_light(sym, it->second)) return NotAllowed{sym.name, {it->second}, false, true};
  }
  const model::SymbolSpec* target_spec = find_symbol(relation.symbols, target);
  const std::string_view rule =
      target_spec ? std::string_view(target_spec->sign) : std::string_view("any");

  auto forms = relation.forms.find(target);
  if (forms == relation.forms.end() || forms->second.empty()) return NoCandidate{target};

  SolveState st;
  for (const model::SolvedForm& f : forms->second) try_form(relation, target, known, f, rule, st);

  if (st.admitted.empty()) {
    if (st.out_of_range) return OutOfRange{*st.out_of_range, target};
    if (st.impossible) return Impossible{st.impossible->first, st.impossible->second, target};
    if (st.unreliable) return Unreliable{target};
    if (!st.rejected.empty()) return NotAllowed{target, st.rejected};
    return NoCandidate{target};
  }
  if (st.admitted.size() == 1) {
    const auto [v, bound, drowned] = st.admitted.front();
    // A count of particles worked out from other values is whole up to
    // their rounding (4.99e10 electrons); half an electron is no answer. (A
    // harmonic number or a count of turns from measured values is the
    // nearest one, and stands as computed.)
    if (target_spec != nullptr && target_spec->integer && target_spec->role == "electrons" && std::fabs(v) < 1000 &&
        std::fabs(v - std::round(v)) > std::max(0.1, 0.01 * std::fabs(v)))
      return NotAllowed{target, {v}, true};
    if (slow_only && target_spec != nullptr && near_light(*target_spec, v))
      return NotAllowed{target, {v}, false, true};
    if (!std::isfinite(bound) || bound < std::fabs(v)) return Solved{v, bound, drowned};
    if (rule == "positive") return NotAllowed{target, {0.0}};
    return Solved{0.0, bound, drowned};
  }
  std::vector<double> values;
  values.reserve(st.admitted.size());
  for (const auto& c : st.admitted) values.push_back(c.value);
  return Several{target, std::move(values)};
}

namespace {

// The residual check in long double, for terms that overflow a double on the
// way (a speed of 1e300 m/s squared): the check must neither drop a valid
// value nor pass an invalid one because a double ran out of range.
std::optional<Residual> wide_residual(const model::Relation& relation,
                                      const model::KnownValues& known) {
  long double v = 0, s1 = 0, b = 0, s2 = 0;
  for (const model::Expr& t : relation.residual_terms) {
    auto w = model::eval_bounded_wide(t, known);
    if (!w) return std::nullopt;
    v += w->value;
    s1 += std::fabs(w->value);
    b += w->bound;
  }
  for (const model::Expr& t : relation.residual_bounded) {
    auto w = model::eval_bounded_wide(t, known);
    if (!w) return std::nullopt;
    s2 += std::fabs(w->value);
  }
  const long double scale = std::max(s1, s2);
  if (!(scale > 0)) return Residual{0, 0};
  return Residual{static_cast<double>(std::fabs(v) / scale), static_cast<double>(b / scale)};
}

}  // namespace

std::optional<Residual> check_residual(const model::Relation& relation,
                                       const model::KnownValues& known) {
  double vre = 0, vim = 0, s1 = 0, b = 0;
  for (const model::Expr& t : relation.residual_terms) {
    auto r = eval_b(t, known);
    if (r && !r->v.finite()) return wide_residual(relation, known);
    if (!r || !r->v.finite()) return std::nullopt;
    vre += r->v.re;
    vim += r->v.im;
    s1 += r->v.modulus();
    b += r->bound;
  }
  double s2 = 0;
  for (const model::Expr& t : relation.residual_bounded) {
    auto r = eval_c(t, known);
    if (r && !r->finite()) return wide_residual(relation, known);
    if (!r || !r->finite()) return std::nullopt;
    s2 += r->modulus();
  }
  const double scale = std::isnan(s2) ? s1 : std::max(s1, s2);
  if (!(scale > 0)) return Residual{0, 0};
  return Residual{std::hypot(vre, vim) / scale, b / scale};
}

// ---- Failure messages ----

namespace {

constexpr std::string_view kClosing =
    "These inputs cannot all hold at once: check each value and its unit.";

std::string sign_word(std::string_view sign) {
  if (sign == "positive") return "greater than zero";
  if (sign == "nonnegative") return "zero or more";
  return "valid";
}

std::string rule_words(InputRule rule, std::string_view sign) {
  switch (rule) {
    case InputRule::whole:
      return "a whole number";
    case InputRule::odd:
      return "an odd whole number (1, 3, 5, ...)";
    case InputRule::sign:
      break;
  }
  return sign_word(sign);
}

std::string_view rule_name(InputRule rule, std::string_view sign) {
  switch (rule) {
    case InputRule::whole:
      return "whole";
    case InputRule::odd:
      return "odd";
    case InputRule::sign:
      break;
  }
  return sign;
}

// What the messages say about the quantity a failure concerns.
struct Quantity {
  const model::SymbolSpec* symbol = nullptr;
  std::string phrase;
  std::string unit;  // empty for "1"
  std::string suffix() const { return unit.empty() ? std::string() : " " + unit; }
};

Quantity quantity_of(const std::vector<model::SymbolSpec>& symbols, const model::ModelPack& pack,
                     std::string_view name) {
  Quantity q;
  q.symbol = find_symbol(symbols, name);
  if (!q.symbol) return q;
  q.phrase = q.symbol->desc.empty() ? humanize(q.symbol->kind) : q.symbol->desc;
  q.unit = kind_unit(pack, q.symbol->kind);
  if (q.unit == "1") q.unit.clear();
  return q;
}

}  // namespace

std::string magnitude_text(double magnitude) {
  const double f = std::floor(magnitude);
  if (!std::isfinite(f)) return model::format_significant(f, 6);
  // Every digit of the whole part: an exponent can be far beyond any integer type.
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", f);
  return buf;
}

std::string format_number_4(double value, std::string_view unit) {
  std::string out = model::format_significant(value, 4);
  if (!unit.empty() && unit != "1") {
    out += ' ';
    out += unit;
  }
  return out;
}

std::vector<std::string> format_number_list(const std::vector<double>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(model::format_significant(v, 6));
  return out;
}

std::string explain_failure(const std::vector<model::SymbolSpec>& symbols,
                            const model::ModelPack& pack, const SolveOutcome& failure,
                            const std::unordered_map<std::string, std::string>& echo) {
  struct Visitor {
    const std::vector<model::SymbolSpec>& symbols;
    const model::ModelPack& pack;
    const std::unordered_map<std::string, std::string>& echo;

    std::string operator()(const Solved&) const { return {}; }

    std::string operator()(const InputViolation& f) const {
      Quantity q = quantity_of(symbols, pack, f.symbol);
      if (!q.symbol) return {};
      auto it = echo.find(f.symbol);
      const std::string given = it != echo.end() ? it->second : format_number_4(f.value, q.unit);
      return q.phrase + " (" + f.symbol + ") must be " + rule_words(f.rule, q.symbol->sign) +
             ", but it was given as " + given + ". Check this input.";
    }

    std::string operator()(const NotAllowed& f) const {
      Quantity q = quantity_of(symbols, pack, f.target);
      if (!q.symbol || f.values.empty()) return {};
      if (f.near_light)
        return q.phrase + " (" + f.target + ") would be " + format_number_4(f.values.front(), q.unit) +
               ", near or beyond the speed of light, where this formula (for speeds much less than "
               "light's) does not hold, and this model has none for such speeds.";
      return "with these inputs, " + q.phrase + " (" + f.target + ") would come out as " +
             format_number_4(f.values.front(), q.unit) + ", which is impossible: it must be " +
             (f.not_whole ? std::string("a whole number") : sign_word(q.symbol->sign)) + ". " +
             std::string(kClosing);
    }

    std::string operator()(const NoCandidate& f) const {
      Quantity q = quantity_of(symbols, pack, f.target);
      if (!q.symbol) return {};
      return "with these inputs, no real value of " + q.phrase + " (" + f.target +
             ") satisfies the formula (it would need, for example, the square root or logarithm of "
             "a negative "
             "number, or a division by zero). " +
             std::string(kClosing);
    }

    std::string operator()(const Several& f) const {
      Quantity q = quantity_of(symbols, pack, f.target);
      if (!q.symbol || f.values.empty()) return {};
      std::vector<std::string> texts;
      for (double v : f.values) texts.push_back(format_number_4(v, q.unit));
      return "these inputs allow " + std::to_string(f.values.size()) + " values of " + q.phrase +
             " (" + f.target + "): " + base::join(texts, ", ") +
             ". The formula alone cannot choose between them; use a capability or a condition that "
             "tells them "
             "apart.";
    }

    std::string operator()(const OutOfRange& f) const {
      Quantity q = quantity_of(symbols, pack, f.target);
      if (!q.symbol) return {};
      const std::string head = "with these inputs, " + q.phrase + " (" + f.target +
                               ") comes out at about 1e" + magnitude_text(f.magnitude) + q.suffix();
      if (f.magnitude >= 0)
        return head + ", larger than the largest number this program can represent (about 1e308).";
      return head +
             ", smaller than the smallest number this program can represent (about 1e-308): it is "
             "effectively "
             "zero.";
    }

    std::string operator()(const Unreliable& f) const {
      Quantity q = quantity_of(symbols, pack, f.target);
      if (!q.symbol) return {};
      return "with these inputs " + q.phrase + " (" + f.target +
             ") cannot be computed reliably: nearly equal quantities cancel in the formula and no "
             "digit of the "
             "result survives in double precision. Check each value and its unit.";
    }

    std::string operator()(const Impossible& f) const {
      Quantity q = quantity_of(symbols, pack, f.target);
      if (!q.symbol) return {};
      return "with these inputs, " + q.phrase + " (" + f.target + ") would come out at about " +
             (f.sign < 0 ? "-" : "") + "1e" + magnitude_text(f.magnitude) + q.suffix() +
             ", which is impossible: it must be " + sign_word(q.symbol->sign) + ". " +
             std::string(kClosing);
    }
  };
  return std::visit(Visitor{symbols, pack, echo}, failure);
}

std::string failure_short_text(const std::vector<model::SymbolSpec>& symbols,
                               const SolveOutcome& failure) {
  struct Visitor {
    const std::vector<model::SymbolSpec>& symbols;
    std::string operator()(const Solved&) const { return {}; }
    std::string operator()(const InputViolation& f) const {
      const model::SymbolSpec* s = find_symbol(symbols, f.symbol);
      return f.symbol + " = " + model::format_significant(f.value, 6) + " violates '" +
             std::string(rule_name(f.rule, s ? std::string_view(s->sign) : "")) + "'.";
    }
    std::string operator()(const Several& f) const {
      return std::to_string(f.values.size()) + " admissible values for " + f.target + " (" +
             base::join(format_number_list(f.values), ", ") + "); the branch is not determined.";
    }
    std::string operator()(const Unreliable& f) const {
      return f.target + " cannot be computed reliably.";
    }
    std::string operator()(const NotAllowed& f) const { return none(f.target); }
    std::string operator()(const NoCandidate& f) const { return none(f.target); }
    std::string operator()(const OutOfRange& f) const { return none(f.target); }
    std::string operator()(const Impossible& f) const { return none(f.target); }
    static std::string none(const std::string& target) {
      return "no admissible real value for " + target + ".";
    }
  };
  return std::visit(Visitor{symbols}, failure);
}

}  // namespace torven::compute
