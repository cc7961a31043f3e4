// Complex and bounded evaluation of expression trees, and the estimates of
// magnitude and sign used when a value does not fit a double.

#include <cmath>
#include <limits>

#include "engine/model/expr.hpp"

namespace torven::model {

namespace {

// Only the branches for a zero base under a negative exponent use this; every other overflow comes
// from the library functions themselves.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Rounding unit of the error bounds (2^-52, deliberately not 2^-53).
constexpr double kU = 2.220446049250313e-16;
constexpr double k2U = 4.440892098500626e-16;
// Floor that keeps the derivative factors of the bounds finite.
constexpr double kTiny = 2.2250738585072014e-308;
constexpr double kLn10 = 2.302585092994046;
constexpr double kHalfPi = 1.5707963267948966;

using CResult = std::expected<ComplexValue, std::string>;
using BResult = std::expected<BoundedValue, std::string>;

// The known values, with optionally one symbol set to a trial value: the
// same as a modified copy of the map, without copying it.
struct Env {
  // Held by reference, so an Env must not outlive the map it was built from; lookup hands out
  // pointers into it.
  const KnownValues& known;
  std::string_view trial_name{};
  double trial_value = 0.0;
  bool has_trial = false;
  // Take a root or an arcsine/arccosine whose argument lies outside its
  // domain by no more than the argument's own bound at the domain's edge.
  bool snap_edges = false;

  // The trial symbol shadows a map entry of the same name, so evaluating at a trial point needs no
  // copy of the map. A null result is turned into a "no value for" error by the evaluators.
  const double* lookup(const std::string& name) const {
    if (has_trial && name == trial_name) return &trial_value;
    auto it = known.find(name);
    return it == known.end() ? nullptr : &it->second;
  }
};

std::unexpected<std::string> no_value(const std::string& name) {
  return std::unexpected("no value for " + name);
}

std::unexpected<std::string> no_argument() {
  return std::unexpected(std::string("a function call needs an argument"));
}

// Both parts must be finite; log_abs_value uses this to reject overflowed or NaN results before
// taking a modulus.
bool finite(ComplexValue z) {
  return std::isfinite(z.re) && std::isfinite(z.im);
}

// The real-only path keeps the imaginary part exactly 0 even for infinite factors: (inf,0)*(2,0)
// by the general formula gives im = inf*0 + 0*2 = NaN, which would make later is_real() checks
// fail.
ComplexValue mul(ComplexValue x, ComplexValue y) {
  if (x.im == 0.0 && y.im == 0.0) return {x.re * y.re, 0.0};
  return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

// Computes sin/cos as s times the conjugate of c over |c|^2. Where cos is exactly zero, n is 0 and
// the parts come out infinite or NaN.
ComplexValue complex_tan(ComplexValue z) {
  ComplexValue s = complex_sin(z);
  ComplexValue c = complex_cos(z);
  double n = c.re * c.re + c.im * c.im;
  return {(s.re * c.re + s.im * c.im) / n, (s.im * c.re - s.re * c.im) / n};
}

CResult eval_c(const Expr& e, const Env& env);

// Applies f to an argument that has already been evaluated. Sinh, Cosh and Tanh read only the real
// part a. Atan and LambertW refuse complex input with an error instead of a value.
CResult apply_function(ExprFunction f, ComplexValue z) {
  const double a = z.re;
  const double b = z.im;
  switch (f) {
    case ExprFunction::Sin:
      return complex_sin(z);
    case ExprFunction::Cos:
      return complex_cos(z);
    case ExprFunction::Tan:
      return complex_tan(z);
    case ExprFunction::Asin:
      return complex_asin(z);
    case ExprFunction::Acos:
      return complex_acos(z);
    case ExprFunction::Atan:
      if (!z.is_real()) return std::unexpected(std::string("complex atan"));
      return ComplexValue{std::atan(a), 0.0};
    case ExprFunction::Exp:
      return complex_exp(z);
    case ExprFunction::Expm1:
      // std::expm1 keeps the digits that exp(a) - 1 loses near zero: for a = 1e-20 it gives 1e-20,
      // where exp(a) - 1 rounds to 0.
      if (z.is_real()) return ComplexValue{std::expm1(a), 0.0};
      {
        ComplexValue e = complex_exp(z);
        return ComplexValue{e.re - 1.0, e.im};
      }
    case ExprFunction::Log:
      return complex_log(z);
    case ExprFunction::Log1p:
      // Only a real argument above -1 takes std::log1p. Anything else becomes the complex log of a
      // + 1, so a = -2 gives log(-1) = (0, pi).
      if (a > -1.0 && z.is_real()) return ComplexValue{std::log1p(a), 0.0};
      return complex_log({a + 1.0, b});
    case ExprFunction::Abs:
      return ComplexValue{complex_abs(z), 0.0};
    case ExprFunction::Sinh:
      return ComplexValue{std::sinh(a), 0.0};
    case ExprFunction::Cosh:
      return ComplexValue{std::cosh(a), 0.0};
    case ExprFunction::Tanh:
      return ComplexValue{std::tanh(a), 0.0};
    case ExprFunction::LambertW0:
    case ExprFunction::LambertWLower: {
      // A small imaginary part is tolerated in proportion to |a|, but never less than 1e-12, and
      // is then dropped. For a = 1e6 and b = 1e-7 the limit is 1e-6, so the call goes ahead on a
      // alone. A NaN a uses scale 1, so the NaN reaches lambert_w and its error.
      double scale = std::isnan(a) ? 1.0 : std::fmax(std::fabs(a), 1.0);
      if (std::fabs(b) > 1e-12 * scale)
        return std::unexpected(std::string("LambertW of a complex number"));
      auto w = lambert_w(a, f == ExprFunction::LambertWLower);
      if (!w) return std::unexpected(std::move(w.error()));
      return ComplexValue{*w, 0.0};
    }
  }
  // Reached only for an enumerator that the switch above does not list.
  return std::unexpected(std::string("unsupported function"));
}

// Only the first argument is evaluated; any further arguments are ignored.
CResult eval_call(const Expr::Call& call, const Env& env) {
  if (call.args.empty()) return no_argument();
  const Expr& arg = call.args.front();
  if (call.function == ExprFunction::Log) {
    // log(x^y) = y ln x stays finite where x^y overflows.
    if (const auto* p = arg.as<Expr::Power>()) {
      auto x = eval_c(*p->base, env);
      if (!x) return x;
      auto y = eval_c(*p->exponent, env);
      if (!y) return y;
      // For x = 10 and y = 400, 10^400 overflows a double, but y ln x is about 921.03 and fits. A
      // non-positive or complex base falls back to taking the log of the full power.
      if (x->is_real() && x->re > 0.0 && y->is_real())
        return ComplexValue{y->re * std::log(x->re), 0.0};
      return complex_log(complex_pow(*x, *y));
    }
  }
  auto z = eval_c(arg, env);
  if (!z) return z;
  return apply_function(call.function, *z);
}

// Recursive complex evaluation. The first failing subexpression ends the walk, and its error is
// returned unchanged.
CResult eval_c(const Expr& e, const Env& env) {
  switch (e.kind()) {
    case ExprKind::Num:
      return ComplexValue{std::get<Expr::Num>(e.node).value, 0.0};
    case ExprKind::Rational: {
      const auto& r = std::get<Expr::Rational>(e.node);
      // The rational is divided in double, so p/q is rounded once here.
      return ComplexValue{r.p / r.q, 0.0};
    }
    case ExprKind::Complex: {
      const auto& c = std::get<Expr::Complex>(e.node);
      return ComplexValue{c.re, c.im};
    }
    case ExprKind::Sym: {
      const auto& s = std::get<Expr::Sym>(e.node);
      const double* v = env.lookup(s.name);
      if (!v) return no_value(s.name);
      // Known values are real doubles, so a symbol never has an imaginary part.
      return ComplexValue{*v, 0.0};
    }
    case ExprKind::Sum: {
      // An empty sum evaluates to 0 and an empty product to 1.
      ComplexValue acc{0.0, 0.0};
      for (const Expr& t : std::get<Expr::Sum>(e.node).terms) {
        auto v = eval_c(t, env);
        if (!v) return v;
        acc.re += v->re;
        acc.im += v->im;
      }
      return acc;
    }
    case ExprKind::Product: {
      ComplexValue acc{1.0, 0.0};
      for (const Expr& f : std::get<Expr::Product>(e.node).factors) {
        auto v = eval_c(f, env);
        if (!v) return v;
        acc = mul(acc, *v);
      }
      return acc;
    }
    case ExprKind::Power: {
      const auto& p = std::get<Expr::Power>(e.node);
      // x^(1/3) and x^(-1/3) of a non-negative real x use the real cube root.
      if (const auto* r = p.exponent->as<Expr::Rational>();
          r && r->q == 3.0 && (r->p == 1.0 || r->p == -1.0)) {
        auto base = eval_c(*p.base, env);
        if (!base) return base;
        if (base->is_real() && base->re >= 0.0) {
          double c = std::cbrt(base->re);
          return ComplexValue{r->p == 1.0 ? c : 1.0 / c, 0.0};
        }
        // A negative or complex base takes the principal complex power. (-8)^(1/3) therefore comes
        // out near 1 + 1.732i, not -2.
        return complex_pow(*base, {r->p / 3.0, 0.0});
      }
      auto base = eval_c(*p.base, env);
      if (!base) return base;
      auto exponent = eval_c(*p.exponent, env);
      if (!exponent) return exponent;
      return complex_pow(*base, *exponent);
    }
    case ExprKind::Call:
      return eval_call(std::get<Expr::Call>(e.node), env);
  }
  // Unreachable for the kinds the switch covers.
  return std::unexpected(std::string("unknown expression node"));
}

// ---- Bounded evaluation ----------------------------------------------------

double abs_of(const BoundedValue& v) {
  // Modulus of the value alone; the bound is not included.
  return complex_abs({v.re, v.im});
}

// The factor that eval_b multiplies the argument's bound by to get the error this call adds. a is
// the argument and v the function's value. Tan uses 1 + |v|^2. The Asin, Acos and Log1p factors
// use kTiny as a floor, so at a = ±1 or a = -1 they stay finite, though huge. Log at a zero
// argument gives inf. The LambertW factor is 1/|(w+1)e^w|, the derivative of W, with the same
// floor.
double call_derivative(ExprFunction f, const BoundedValue& a, ComplexValue v) {
  const double ar = a.re;
  switch (f) {
    case ExprFunction::Sin:
    case ExprFunction::Cos:
    case ExprFunction::Abs:
    case ExprFunction::Tanh:
      return 1.0;
    case ExprFunction::Tan: {
      double m = complex_abs(v);
      return 1.0 + m * m;
    }
    case ExprFunction::Asin:
    case ExprFunction::Acos:
      return 1.0 / std::fmax(std::sqrt(std::fabs(1.0 - ar * ar)), kTiny);
    case ExprFunction::Atan:
      return 1.0 / (ar * ar + 1.0);
    case ExprFunction::Exp:
      return complex_abs(v);
    case ExprFunction::Expm1:
      return std::fmax(complex_abs(v) + 1.0, std::exp(ar));
    case ExprFunction::Log:
      return 1.0 / abs_of(a);
    case ExprFunction::Log1p:
      return 1.0 / std::fmax(std::fabs(ar + 1.0), kTiny);
    case ExprFunction::Sinh:
    case ExprFunction::Cosh:
      return std::cosh(ar);
    case ExprFunction::LambertW0:
    case ExprFunction::LambertWLower:
      return 1.0 / std::fmax(std::fabs((v.re + 1.0) * std::exp(v.re)), kTiny);
  }
  // An unlisted function makes the factor NaN, and so the bound NaN.
  return kNaN;
}

// Bounded evaluation returns the value together with an absolute error bound. Each leaf carries
// one rounding, kU*|x|, so the literal 3 gets a bound of about 6.7e-16.
BResult eval_b(const Expr& e, const Env& env) {
  switch (e.kind()) {
    case ExprKind::Num: {
      double x = std::get<Expr::Num>(e.node).value;
      return BoundedValue{x, 0.0, std::fabs(x) * kU};
    }
    case ExprKind::Rational: {
      const auto& r = std::get<Expr::Rational>(e.node);
      double x = r.p / r.q;
      return BoundedValue{x, 0.0, std::fabs(x) * kU};
    }
    case ExprKind::Complex: {
      const auto& c = std::get<Expr::Complex>(e.node);
      return BoundedValue{c.re, c.im, complex_abs({c.re, c.im}) * kU};
    }
    case ExprKind::Sym: {
      const auto& s = std::get<Expr::Sym>(e.node);
      const double* v = env.lookup(s.name);
      if (!v) return no_value(s.name);
      return BoundedValue{*v, 0.0, std::fabs(*v) * kU};
    }
    // The bound is the sum of the terms' bounds plus kU times the sum of their moduli, which
    // covers the rounding of each addition. For 1 + (-1), each term with bound kU, the value is 0
    // and the bound is 2kU + 2kU = 4kU. Cancellation therefore never shrinks the bound.
    case ExprKind::Sum: {
      const auto& terms = std::get<Expr::Sum>(e.node).terms;
      ComplexValue acc{0.0, 0.0};
      double bounds = 0.0;
      double moduli = 0.0;
      for (const Expr& t : terms) {
        auto v = eval_b(t, env);
        if (!v) return v;
        acc.re += v->re;
        acc.im += v->im;
        bounds += v->bound;
        moduli += abs_of(*v);
      }
      if (terms.empty()) return BoundedValue{0.0, 0.0, 0.0};
      return BoundedValue{acc.re, acc.im, bounds + kU * moduli};
    }
    // Nonzero factors add their relative errors, plus one kU for the product's own rounding, and
    // that total scales |p|. For 2 (bound 2kU) times 3 (bound 3kU) the relative error is kU + kU +
    // kU, giving a bound of 18kU on 6.
    case ExprKind::Product: {
      const auto& factors = std::get<Expr::Product>(e.node).factors;
      std::vector<BoundedValue> values;
      values.reserve(factors.size());
      for (const Expr& f : factors) {
        auto v = eval_b(f, env);
        if (!v) return v;
        values.push_back(*v);
      }
      ComplexValue p{1.0, 0.0};
      for (const auto& v : values) p = mul(p, {v.re, v.im});
      double relative = kU;
      double absolute = 0.0;
      for (std::size_t j = 0; j < values.size(); ++j) {
        double m = abs_of(values[j]);
        if (m > 0.0) {
          relative += values[j].bound / m;
        } else {
          // A zero (or NaN) factor: its own bound times the other moduli.
          double others = 1.0;
          for (std::size_t k = 0; k < values.size(); ++k)
            if (k != j) others *= abs_of(values[k]);
          absolute += values[j].bound * others;
        }
      }
      return BoundedValue{p.re, p.im, absolute + relative * complex_abs(p)};
    }
    case ExprKind::Power: {
      const auto& pw = std::get<Expr::Power>(e.node);
      auto base = eval_b(*pw.base, env);
      if (!base) return base;
      auto exponent = eval_b(*pw.exponent, env);
      if (!exponent) return exponent;
      // Applies only under eval_bounded_at_edges. It needs a negative real base no further below
      // zero than its own bound, and a positive non-integer exponent. For base -1e-17 with bound
      // 1e-16 and exponent 0.5, the base becomes 0, so the result is 0 instead of a small
      // imaginary root. The bound is kept as it was.
      if (env.snap_edges && base->im == 0.0 && exponent->im == 0.0 && base->re < 0.0 &&
          -base->re <= base->bound && exponent->re > 0.0 &&
          exponent->re != std::trunc(exponent->re))
        base->re = 0.0;  // a root of a base that may well be zero
      ComplexValue v = complex_pow({base->re, base->im}, {exponent->re, exponent->im});
      double mv = complex_abs(v);
      double mb = abs_of(*base);
      double bound;
      // A negative exponent on a base whose bound reaches |base| could divide by zero. For x^-1
      // with x = 1e-20 and bound 1e-16 the bound is inf.
      if (exponent->re < 0.0 && base->bound >= mb) {
        bound = kInf;  // the base may be zero
      } else if (mb > 0.0) {
        // First-order propagation, d(x^y) = x^y (dy ln|x| + y dx/x), plus one rounding. For 2^3
        // with base bound 2kU and exponent bound 3kU: 8kU + 8(3kU ln 2 + 2kU*3/2), about 48.6kU.
        bound = kU * mv + mv * (exponent->bound * std::fabs(std::log(mb)) +
                                base->bound * abs_of(*exponent) / mb);
      } else if (base->bound > 0.0) {
        // A zero base that may not be exactly zero: the power of its bound. For 0^2 with base
        // bound 1e-10 this gives 1e-20. Exponent 0 gives pow(bound, 0) = 1.
        bound = kU * mv + std::pow(base->bound, std::fmax(exponent->re, 0.0));
      } else {
        bound = kU * mv;
      }
      return BoundedValue{v.re, v.im, bound};
    }
    case ExprKind::Call: {
      const auto& call = std::get<Expr::Call>(e.node);
      if (call.args.empty()) return no_argument();
      auto a = eval_b(call.args.front(), env);
      if (!a) return a;
      // Outside edge mode, eval_call re-evaluates the argument with eval_c, so the argument tree
      // is walked twice: once bounded, for a, and once complex, for the value. In edge mode the
      // value comes from the possibly snapped a. The exception is Log of a Power, which keeps the
      // overflow-free y ln x form.
      CResult v;
      if (env.snap_edges) {
        // An argument past ±1 by no more than its bound is set to exactly ±1. For a = 1 + 2e-16
        // with bound 4e-16, asin is then the real pi/2 and not a complex value.
        if ((call.function == ExprFunction::Asin || call.function == ExprFunction::Acos) &&
            a->im == 0.0 && std::fabs(a->re) > 1.0 && std::fabs(a->re) - 1.0 <= a->bound)
          a->re = std::copysign(1.0, a->re);
        // The value from the argument just evaluated, so that an edge taken
        // inside the argument carries through.
        if (call.function == ExprFunction::Log && call.args.front().as<Expr::Power>())
          v = eval_call(call, env);
        else
          v = apply_function(call.function, {a->re, a->im});
      } else {
        v = eval_call(call, env);
      }
      if (!v) return std::unexpected(std::move(v.error()));
      // The derivative is taken at the argument's value a and the function's value v.
      double d = call_derivative(call.function, *a, *v);
      double propagated = d * a->bound;
      switch (call.function) {
        case ExprFunction::Asin:
        case ExprFunction::Acos:
          // Near ±1 the derivative grows without limit, so asin and acos are capped at
          // sqrt(2*bound); a bound of 1e-16 caps the propagated error at about 1.4e-8. LambertW
          // near its branch point gets the same kind of square-root cap, with its own constant.
          propagated = std::fmin(propagated, std::sqrt(2.0 * a->bound));
          break;
        case ExprFunction::LambertW0:
        case ExprFunction::LambertWLower:
          propagated = std::fmin(propagated, std::sqrt(5.43656365691809 * a->bound));
          break;
        default:
          break;
      }
      // 2kU relative to |v| covers the function's own rounding on top of the propagated error.
      return BoundedValue{v->re, v->im, propagated + k2U * complex_abs(*v)};
    }
  }
  return std::unexpected(std::string("unknown expression node"));
}

// A real, finite value (imaginary part exactly 0).
std::optional<double> real_finite(const CResult& v) {
  // Fails on an error, on any nonzero imaginary part, and on inf or NaN.
  if (!v || v->im != 0.0 || !std::isfinite(v->re)) return std::nullopt;
  return v->re;
}

// Zero has no sign here, so it gives nullopt just as a failure does.
std::optional<double> sign_of_value(const CResult& v) {
  auto re = real_finite(v);
  if (!re || *re == 0.0) return std::nullopt;
  return *re > 0.0 ? 1.0 : -1.0;
}

}  // namespace

// ---- Complex functions -------------------------------------------------------

double complex_abs(ComplexValue z) {
  // std::hypot avoids overflowing the squares, so the modulus of (1e200, 1e200) is about 1.41e200,
  // not inf.
  return std::hypot(z.re, z.im);
}

std::expected<ComplexValue, std::string> eval_complex(const Expr& expr, const KnownValues& known) {
  return eval_c(expr, Env{known});
}

// Principal complex power. With a real base and a real exponent, a positive base or an integer
// exponent takes std::pow, so (-2)^3 = -8 stays real. A zero base gives 0 for a positive exponent
// and inf otherwise. A negative base with a non-integer exponent falls through to exp(w log z):
// (-8)^(1/3) has log (ln 8, pi), exponent (ln 8/3, pi/3), and result about 1 + 1.732i.
ComplexValue complex_pow(ComplexValue z, ComplexValue w) {
  const double a = z.re, b = z.im, c = w.re, d = w.im;
  if (b == 0.0 && d == 0.0) {
    if (a > 0.0 || c == std::trunc(c)) return {std::pow(a, c), 0.0};
    if (a == 0.0) return {c > 0.0 ? 0.0 : kInf, 0.0};
  } else if (b == 0.0 && a == 0.0) {
    return {c > 0.0 ? 0.0 : kNaN, 0.0};
  }
  ComplexValue l = complex_log(z);
  // A real log with a real exponent needs no trigonometry, and the imaginary part stays exactly 0.
  if (d == 0.0 && l.im == 0.0) return {std::exp(c * l.re), 0.0};
  double tre = c * l.re - d * l.im;
  double tim = c * l.im + d * l.re;
  double m = std::exp(tre);
  // Avoids m*sin(0) = inf*0 = NaN when m overflows.
  if (tim == 0.0) return {m, 0.0};
  return {m * std::cos(tim), m * std::sin(tim)};
}

// A positive real takes std::log directly. Anything else uses log|z| + i atan2(im, re), so log(-1)
// = (0, pi) and log(0) = (-inf, 0).
ComplexValue complex_log(ComplexValue z) {
  if (z.re > 0.0 && z.im == 0.0) return {std::log(z.re), 0.0};
  return {std::log(complex_abs(z)), std::atan2(z.im, z.re)};
}

// A real argument keeps the imaginary part exactly zero.
ComplexValue complex_sin(ComplexValue z) {
  if (z.im == 0.0) return {std::sin(z.re), 0.0};
  return {std::sin(z.re) * std::cosh(z.im), std::cos(z.re) * std::sinh(z.im)};
}

ComplexValue complex_cos(ComplexValue z) {
  if (z.im == 0.0) return {std::cos(z.re), 0.0};
  return {std::cos(z.re) * std::cosh(z.im), -(std::sin(z.re) * std::sinh(z.im))};
}

// The real path matters on overflow: exp(800) gives (inf, 0), where m*sin(0) would give NaN for
// the imaginary part.
ComplexValue complex_exp(ComplexValue z) {
  if (z.im == 0.0) return {std::exp(z.re), 0.0};
  double m = std::exp(z.re);
  return {m * std::cos(z.im), m * std::sin(z.im)};
}

namespace {

// log(sqrt(1 - z^2) + i z), the common part of asin and acos off [-1, 1].
ComplexValue arc_log(ComplexValue z) {
  const double a = z.re, b = z.im;
  double sq_re = a * a - b * b;
  double sq_im = 2.0 * a * b;
  ComplexValue u{1.0 - sq_re, (b == 0.0 || sq_im == 0.0) ? 0.0 : -sq_im};
  ComplexValue w = complex_pow(u, {0.5, 0.0});
  return complex_log({w.re - b, w.im + a});
}

}  // namespace

// Outside real [-1, 1], the value is -i times arc_log, which gives (l.im, -l.re).
ComplexValue complex_asin(ComplexValue z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::asin(z.re), 0.0};
  ComplexValue l = arc_log(z);
  return {l.im, -l.re};
}

// acos is pi/2 minus the arc_log form of asin: real part pi/2 - l.im and imaginary part l.re.
ComplexValue complex_acos(ComplexValue z) {
  if (z.im == 0.0 && std::fabs(z.re) <= 1.0) return {std::acos(z.re), 0.0};
  ComplexValue l = arc_log(z);
  return {kHalfPi - l.im, l.re};
}

// Real branches of Lambert W: the principal branch, or the lower one when lower is set. Very close
// to the branch point it returns a short series in q = ±sqrt(2p). Otherwise it starts from a rough
// estimate and refines it with Halley's method, or with Newton steps on a log form for tiny
// negative x on the lower branch.
std::expected<double, std::string> lambert_w(double x, bool lower) {
  if (std::isnan(x)) return std::unexpected(std::string("LambertW of NaN"));
  constexpr double e = 2.718281828459045;
  constexpr double e_lo = 1.4456468917292502e-16;
  // Distance from the branch point -1/e, accurate near it.
  const double p = (e * x + 1.0) + e_lo * x;
  if (p < 0.0) {
    // A p just below zero counts as the branch point itself, where both branches equal -1;
    // anything lower has no real value.
    if (p >= -1.7763568394002505e-15) return -1.0;
    return std::unexpected(std::string("LambertW below -1/e has no real value"));
  }
  if (lower && x >= 0.0)
    return std::unexpected(
        std::string("the lower branch of LambertW is real only for -1/e <= x < 0"));
  // Only the principal branch reaches here with x = 0, since the lower branch was refused for x >=
  // 0.
  if (x == 0.0) return 0.0;
  if (x == kInf) return kInf;

  const double r = std::sqrt(2.0 * p);
  // The branches differ only in the sign of q: a positive q gives the principal branch, above -1,
  // and a negative q the lower one, below -1.
  const double q = lower ? -r : r;
  auto series = [q] {
    double q2 = q * q;
    return -1.0 + q - q2 / 3.0 + 0.1527777777777778 * (q2 * q) - 0.07962962962962963 * (q2 * q2);
  };
  double w;
  // Within r < 0.001 the series alone is returned; up to r < 0.5 it only seeds the iteration.
  if (r < 0.001) return series();
  if (r < 0.5) {
    w = series();
  } else if (!lower) {
    if (x < 3.0) {
      // Principal start: log(1 + x) below 3, otherwise the asymptotic l1 - l2 + l2/l1. For x = 10:
      // 2.3026 - 0.834 + 0.362, about 1.831, against W(10) of about 1.7455.
      w = std::log(1.0 + x);
    } else {
      double l1 = std::log(x);
      double l2 = std::log(l1);
      w = l1 - l2 + l2 / l1;
    }
  } else {
    // Lower-branch start from ln(-x). For x = -0.1 it is about -2.303 - 0.834 - 0.362 = -3.499,
    // against about -3.577.
    double l1 = std::log(-x);
    double l2 = std::log(-l1);
    w = l1 - l2 + l2 / l1;
  }

  if (lower && x > -kTiny) {
    // For a subnormal x, w e^w underflows into subnormals and Halley's
    // steps lose every digit; w + ln(-w) = ln(-x) is the same equation in a
    // form that stays well scaled.
    const double target = std::log(-x);
    for (int i = 0; i < 64; ++i) {
      // Newton step on g(w) = w + ln(-w) - ln(-x), whose derivative is 1 + 1/w. It stops when the
      // step falls below a tolerance that is relative to |w| + 1.
      double step = (w + std::log(-w) - target) / (1.0 + 1.0 / w);
      w = w - step;
      if (std::fabs(step) <= 8.881784197001252e-16 * (std::fabs(w) + 1.0)) return w;
    }
    // After 64 steps without meeting the tolerance, any finite w is still returned.
    if (!std::isfinite(w)) return std::unexpected(std::string("LambertW did not converge"));
    return w;
  }

  // Halley's method on f(w) = w e^w - x. The denominator is f' - f'' f/(2f'), with e^w cancelled
  // in the second term. A zero or non-finite denominator ends the loop early.
  for (int i = 0; i < 64; ++i) {
    double ew = std::exp(w);
    double f = w * ew - x;
    double d = ew * (w + 1.0) - (w + 2.0) * f / (2.0 * (w + 1.0));
    if (d == 0.0 || !std::isfinite(d)) break;
    double step = f / d;
    w = w - step;
    if (std::fabs(step) <= 8.881784197001252e-16 * (std::fabs(w) + 1.0)) return w;
  }
  // A result that did not meet the step test is accepted only if its residual is within 1e-13 of
  // |x|. The 1e-300 floor keeps the test meaningful for x near 0.
  if (!std::isfinite(w) || std::fabs(w * std::exp(w) - x) > 1e-13 * std::fmax(std::fabs(x), 1e-300))
    return std::unexpected(std::string("LambertW did not converge"));
  return w;
}

// ---- Bounded evaluation and estimates --------------------------------------

std::expected<BoundedValue, std::string> eval_bounded(const Expr& expr, const KnownValues& known) {
  return eval_b(expr, Env{known});
}

// Same as eval_bounded, except that roots and arcsines or arccosines slightly past their domain
// edges are snapped onto the edge.
std::expected<BoundedValue, std::string> eval_bounded_at_edges(const Expr& expr,
                                                               const KnownValues& known) {
  Env env{known};
  env.snap_edges = true;
  return eval_b(expr, env);
}

// Evaluates each term with the symbol name set to value, without copying known. Any term that
// fails, is non-finite, or has a nonzero imaginary part gives nullopt. The returned bound is the
// sum of the terms' bounds.
std::optional<BoundedSum> sum_bounded_terms(std::span<const Expr> terms, const KnownValues& known,
                                            std::string_view name, double value) {
  Env env{known, name, value, true};
  BoundedSum out;
  for (const Expr& t : terms) {
    auto v = eval_b(t, env);
    if (!v || !std::isfinite(v->re) || v->im != 0.0) return std::nullopt;
    out.sum += v->re;
    out.bound += v->bound;
  }
  return out;
}

namespace {

using Wide = long double;
using WideResult = std::optional<WideBoundedValue>;

// A real function of a real argument in long double; nullopt off its real
// domain (the callers then keep their double result).
std::optional<Wide> wide_function(ExprFunction f, Wide a) {
  // wide_function returns nullopt for a NaN argument to Log or Log1p, because the negated
  // comparisons are true for NaN.
  switch (f) {
    case ExprFunction::Sin:
      return std::sin(a);
    case ExprFunction::Cos:
      return std::cos(a);
    case ExprFunction::Tan:
      return std::tan(a);
    case ExprFunction::Asin:
      if (std::fabs(a) > 1) return std::nullopt;
      return std::asin(a);
    case ExprFunction::Acos:
      if (std::fabs(a) > 1) return std::nullopt;
      return std::acos(a);
    case ExprFunction::Atan:
      return std::atan(a);
    case ExprFunction::Exp:
      return std::exp(a);
    case ExprFunction::Expm1:
      return std::expm1(a);
    case ExprFunction::Log:
      if (!(a > 0)) return std::nullopt;
      return std::log(a);
    case ExprFunction::Log1p:
      if (!(a > -1)) return std::nullopt;
      return std::log1p(a);
    case ExprFunction::Abs:
      return std::fabs(a);
    case ExprFunction::Sinh:
      return std::sinh(a);
    case ExprFunction::Cosh:
      return std::cosh(a);
    case ExprFunction::Tanh:
      return std::tanh(a);
    case ExprFunction::LambertW0:
    case ExprFunction::LambertWLower: {
      // Within a double's range only: the value itself then fits a double.
      const double x = static_cast<double>(a);
      if (!std::isfinite(x)) return std::nullopt;
      auto w = lambert_w(x, f == ExprFunction::LambertWLower);
      if (!w) return std::nullopt;
      return *w;
    }
  }
  return std::nullopt;
}

// The derivative factors of eval_bounded's call bounds, in long double.
Wide wide_derivative(ExprFunction f, Wide a, Wide v) {
  const Wide tiny = kTiny;
  switch (f) {
    case ExprFunction::Sin:
    case ExprFunction::Cos:
    case ExprFunction::Abs:
    case ExprFunction::Tanh:
      return 1;
    case ExprFunction::Tan:
      return 1 + v * v;
    case ExprFunction::Asin:
    case ExprFunction::Acos:
      return 1 / std::fmax(std::sqrt(std::fabs(1 - a * a)), tiny);
    case ExprFunction::Atan:
      return 1 / (a * a + 1);
    case ExprFunction::Exp:
      return std::fabs(v);
    case ExprFunction::Expm1:
      return std::fmax(std::fabs(v) + 1, std::exp(a));
    case ExprFunction::Log:
      return 1 / std::fabs(a);
    case ExprFunction::Log1p:
      return 1 / std::fmax(std::fabs(a + 1), tiny);
    case ExprFunction::Sinh:
    case ExprFunction::Cosh:
      return std::cosh(a);
    case ExprFunction::LambertW0:
    case ExprFunction::LambertWLower:
      return 1 / std::fmax(std::fabs((v + 1) * std::exp(v)), tiny);
  }
  return std::numeric_limits<Wide>::quiet_NaN();
}

// Real-only long double counterpart of eval_b. Where long double has a wider exponent range than
// double, intermediate values such as 1e300/1e-300 keep a finite value. A complex leaf, an unknown
// symbol, a non-real power or a failing function gives nullopt. Symbols are read from known
// directly, with no trial value.
WideResult eval_w(const Expr& e, const KnownValues& known) {
  const Wide u = kU;
  switch (e.kind()) {
    case ExprKind::Num: {
      const Wide x = std::get<Expr::Num>(e.node).value;
      return WideBoundedValue{x, std::fabs(x) * u};
    }
    case ExprKind::Rational: {
      const auto& r = std::get<Expr::Rational>(e.node);
      const Wide x = static_cast<Wide>(r.p) / static_cast<Wide>(r.q);
      return WideBoundedValue{x, std::fabs(x) * u};
    }
    case ExprKind::Complex: {
      const auto& c = std::get<Expr::Complex>(e.node);
      if (c.im != 0.0) return std::nullopt;
      const Wide x = c.re;
      return WideBoundedValue{x, std::fabs(x) * u};
    }
    case ExprKind::Sym: {
      auto it = known.find(std::get<Expr::Sym>(e.node).name);
      if (it == known.end()) return std::nullopt;
      const Wide x = it->second;
      return WideBoundedValue{x, std::fabs(x) * u};
    }
    case ExprKind::Sum: {
      Wide acc = 0, bounds = 0, moduli = 0;
      for (const Expr& t : std::get<Expr::Sum>(e.node).terms) {
        auto v = eval_w(t, known);
        if (!v) return std::nullopt;
        acc += v->value;
        bounds += v->bound;
        moduli += std::fabs(v->value);
      }
      return WideBoundedValue{acc, bounds + u * moduli};
    }
    case ExprKind::Product: {
      std::vector<WideBoundedValue> values;
      for (const Expr& f : std::get<Expr::Product>(e.node).factors) {
        auto v = eval_w(f, known);
        if (!v) return std::nullopt;
        values.push_back(*v);
      }
      Wide p = 1, relative = u, absolute = 0;
      for (const auto& v : values) p *= v.value;
      for (std::size_t j = 0; j < values.size(); ++j) {
        const Wide m = std::fabs(values[j].value);
        if (m > 0) {
          relative += values[j].bound / m;
        } else {
          Wide others = 1;
          for (std::size_t k = 0; k < values.size(); ++k)
            if (k != j) others *= std::fabs(values[k].value);
          absolute += values[j].bound * others;
        }
      }
      return WideBoundedValue{p, absolute + relative * std::fabs(p)};
    }
    case ExprKind::Power: {
      const auto& pw = std::get<Expr::Power>(e.node);
      auto base = eval_w(*pw.base, known);
      if (!base) return std::nullopt;
      auto exponent = eval_w(*pw.exponent, known);
      if (!exponent) return std::nullopt;
      const Wide b = base->value, x = exponent->value;
      Wide v;
      // The same real rule as complex_pow: a positive base or an integer exponent. A negative base
      // with a fractional exponent is refused.
      if (b > 0 || x == std::trunc(x)) {
        v = std::pow(b, x);
      } else if (b == 0) {
        v = x > 0 ? 0 : std::numeric_limits<Wide>::infinity();
      } else {
        return std::nullopt;  // not real
      }
      const Wide mv = std::fabs(v), mb = std::fabs(b);
      Wide bound;
      if (x < 0 && base->bound >= mb) {
        bound = std::numeric_limits<Wide>::infinity();
      } else if (mb > 0) {
        bound = u * mv + mv * (exponent->bound * std::fabs(std::log(mb)) +
                               base->bound * std::fabs(x) / mb);
      } else if (base->bound > 0) {
        bound = u * mv + std::pow(base->bound, std::fmax(x, Wide(0)));
      } else {
        bound = u * mv;
      }
      return WideBoundedValue{v, bound};
    }
    case ExprKind::Call: {
      const auto& call = std::get<Expr::Call>(e.node);
      if (call.args.empty()) return std::nullopt;
      auto a = eval_w(call.args.front(), known);
      if (!a) return std::nullopt;
      // The derivative and the square-root caps follow the same rules as eval_b's call case.
      auto v = wide_function(call.function, a->value);
      if (!v) return std::nullopt;
      Wide propagated = wide_derivative(call.function, a->value, *v) * a->bound;
      if (call.function == ExprFunction::Asin || call.function == ExprFunction::Acos)
        propagated = std::fmin(propagated, std::sqrt(2 * a->bound));
      else if (call.function == ExprFunction::LambertW0 ||
               call.function == ExprFunction::LambertWLower)
        propagated = std::fmin(propagated, std::sqrt(Wide(5.43656365691809) * a->bound));
      return WideBoundedValue{*v, propagated + Wide(k2U) * std::fabs(*v)};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<WideBoundedValue> eval_bounded_wide(const Expr& expr, const KnownValues& known) {
  auto v = eval_w(expr, known);
  // The value must be finite, but an infinite bound passes; the bound is refused only when it is
  // NaN.
  if (!v || !std::isfinite(v->value) || std::isnan(v->bound)) return std::nullopt;
  return v;
}

namespace {

// A log10 magnitude beyond what a double holds: the largest double of its
// sign, which every caller reads as far beyond the range.
double clamp_magnitude(long double v) {
  // Clamps to ±std::numeric_limits<double>::max() before narrowing, so the result is never inf.
  constexpr long double top = std::numeric_limits<double>::max();
  return static_cast<double>(std::fmax(-top, std::fmin(top, v)));
}

// An exponent that overflowed a double on the way (t/(R C) with t = 1e300
// and R C = 1e-300), with its bound, from long double.
std::optional<WideBoundedValue> wide_exponent(const Expr& e, const KnownValues& known) {
  // Unlike eval_bounded_wide, this also refuses an infinite bound, because the exponent's error
  // goes on to scale a log magnitude.
  auto w = eval_bounded_wide(e, known);
  if (!w || !std::isfinite(w->bound)) return std::nullopt;
  return w;
}

}  // namespace

// The value counts as certainly nonzero when its bound is at most half its modulus. A value of
// 1e-15 with bound 4e-16 passes; 1e-16 with the same bound fails. Errors and non-finite parts give
// false.
bool is_nonzero_beyond_bound(const KnownValues& known, const Expr& expr) {
  auto v = eval_bounded(expr, known);
  if (!v || !std::isfinite(v->re) || !std::isfinite(v->im) || !std::isfinite(v->bound))
    return false;
  return v->bound <= abs_of(*v) / 2.0;
}

std::optional<double> log_abs_value(const KnownValues& known, const Expr& expr) {
  auto v = eval_complex(expr, known);
  if (!v || !finite(*v)) return std::nullopt;
  double m = complex_abs(*v);
  // !(m > 0) also catches a NaN modulus, not only zero.
  if (!(m > 0.0)) return std::nullopt;
  return std::log10(m);
}

// Estimates log10 of the modulus even where the value itself overflows a double. Each kind is
// worked out from its parts, and any kind not handled below falls back to the directly computed
// value.
std::optional<double> log10_magnitude(const Expr& expr, const KnownValues& known) {
  switch (expr.kind()) {
    case ExprKind::Sum: {
      // A sum that fits a double is measured directly. Otherwise each term is measured, and the
      // sum's magnitude is known only if a single term beats all the others by more than 17
      // decades. With terms 1e400 and 1, the logs are 400 and 0, so 400 is returned. Two terms
      // tied at the top, such as e^1000 - e^1000, give nullopt, because they may cancel.
      if (auto whole = log_abs_value(known, expr)) return whole;
      const auto& terms = std::get<Expr::Sum>(expr.node).terms;
      if (terms.empty()) return std::nullopt;
      std::vector<double> logs;
      logs.reserve(terms.size());
      for (const Expr& t : terms) {
        auto l = log10_magnitude(t, known);
        if (!l) return std::nullopt;
        logs.push_back(*l);
      }
      double top = -kInf;
      for (double l : logs)
        if (l > top) top = l;
      int at_top = 0;
      double second = -kInf;
      for (double l : logs) {
        if (l == top) {
          ++at_top;
        } else if (l < top && l > second) {
          second = l;
        }
      }
      // One term dominates by more than 17 decimal digits.
      if (at_top == 1 && top - second > 17.0) return top;
      return std::nullopt;
    }
    case ExprKind::Product: {
      // Starting from -0.0 leaves any sum unchanged, a lone -0.0 included; an empty product gives
      // -0.0.
      double sum = -0.0;
      for (const Expr& f : std::get<Expr::Product>(expr.node).factors) {
        auto l = log10_magnitude(f, known);
        if (!l) return std::nullopt;
        sum += *l;
      }
      return sum;
    }
    case ExprKind::Power: {
      const auto& p = std::get<Expr::Power>(expr.node);
      // A real finite exponent scales the base's log magnitude: 10^400 gives 400 * 1 = 400. If the
      // exponent overflowed in double, its long double value is used and the product is clamped.
      auto x = real_finite(eval_complex(*p.exponent, known));
      if (!x) {
        auto w = wide_exponent(*p.exponent, known);
        if (!w) return std::nullopt;
        auto l = log10_magnitude(*p.base, known);
        if (!l) return std::nullopt;
        return clamp_magnitude(w->value * *l);
      }
      auto l = log10_magnitude(*p.base, known);
      if (!l) return std::nullopt;
      return *x * *l;
    }
    case ExprKind::Call: {
      const auto& call = std::get<Expr::Call>(expr.node);
      if (call.function == ExprFunction::Exp) {
        if (call.args.empty()) return std::nullopt;
        auto a = real_finite(eval_complex(call.args.front(), known));
        if (!a) {
          auto w = wide_exponent(call.args.front(), known);
          if (!w) return std::nullopt;
          // log10(e^a) = a/ln 10, so exp(1000) gives about 434.29.
          return clamp_magnitude(w->value / static_cast<long double>(kLn10));
        }
        return *a / kLn10;
      }
      return log_abs_value(known, expr);
    }
    default:
      return log_abs_value(known, expr);
  }
}

// Sign (+1 or -1) of a value that may be too large for a double; nullopt where it cannot be
// decided. A sum that fits takes its value's sign. Otherwise it takes the sign of the first term
// whose magnitude equals the sum's dominating magnitude.
std::optional<double> sign_estimate(const Expr& expr, const KnownValues& known) {
  switch (expr.kind()) {
    case ExprKind::Sum: {
      if (auto s = sign_of_value(eval_complex(expr, known))) return s;
      auto m = log10_magnitude(expr, known);
      if (!m) return std::nullopt;
      for (const Expr& t : std::get<Expr::Sum>(expr.node).terms) {
        auto l = log10_magnitude(t, known);
        if (l && *l == *m) return sign_estimate(t, known);
      }
      return std::nullopt;
    }
    case ExprKind::Product: {
      // Any factor of unknown sign, a zero factor included, makes the product's sign unknown.
      double sign = 1.0;
      for (const Expr& f : std::get<Expr::Product>(expr.node).factors) {
        auto s = sign_estimate(f, known);
        if (!s) return std::nullopt;
        sign *= *s;
      }
      return sign;
    }
    case ExprKind::Power: {
      const auto& p = std::get<Expr::Power>(expr.node);
      auto s = sign_estimate(*p.base, known);
      if (!s) return std::nullopt;
      // A positive base gives +1 for any exponent. A negative base needs a real integer exponent:
      // (-2)^3 has fmod(3, 2) = 1 and gives -1, while (-2)^4 gives +1.
      if (*s > 0.0) return 1.0;
      auto x = eval_complex(*p.exponent, known);
      if (!x || x->im != 0.0 || x->re != std::trunc(x->re)) return std::nullopt;
      return std::fmod(x->re, 2.0) == 0.0 ? 1.0 : -1.0;
    }
    case ExprKind::Call:
      // An exp call returns +1 without evaluating its argument.
      if (std::get<Expr::Call>(expr.node).function == ExprFunction::Exp) return 1.0;
      return sign_of_value(eval_complex(expr, known));
    default:
      return sign_of_value(eval_complex(expr, known));
  }
}

// Decides whether log10_magnitude and sign_estimate can be relied on for expr. Leaves and calls
// other than exp must be nonzero beyond their bound. Sums and products require it of their parts.
bool estimates_trustworthy(const Expr& expr, const KnownValues& known) {
  switch (expr.kind()) {
    case ExprKind::Num:
    case ExprKind::Rational:
    case ExprKind::Complex:
    case ExprKind::Sym:
      return is_nonzero_beyond_bound(known, expr);
    case ExprKind::Sum: {
      // A sum that is certainly nonzero is enough; otherwise it needs a magnitude estimate and
      // trustworthy terms.
      if (is_nonzero_beyond_bound(known, expr)) return true;
      if (!log10_magnitude(expr, known)) return false;
      for (const Expr& t : std::get<Expr::Sum>(expr.node).terms)
        if (!estimates_trustworthy(t, known)) return false;
      return true;
    }
    case ExprKind::Product: {
      for (const Expr& f : std::get<Expr::Product>(expr.node).factors)
        if (!estimates_trustworthy(f, known)) return false;
      return true;
    }
    case ExprKind::Power: {
      const auto& p = std::get<Expr::Power>(expr.node);
      auto x = eval_bounded(*p.exponent, known);
      if (x && x->im == 0.0 && !std::isfinite(x->re)) {
        // An exponent beyond a double: judged from long double.
        auto w = wide_exponent(*p.exponent, known);
        if (!w || !estimates_trustworthy(*p.base, known)) return false;
        const long double m = log10_magnitude(*p.base, known).value_or(0.0);
        // The same test as below, done in long double for an exponent that overflowed double.
        return w->bound * std::fabs(m) <= std::fmax(1e-9L * std::fabs(w->value * m), 0.5L);
      }
      if (!x || x->im != 0.0 || !std::isfinite(x->re) || !std::isfinite(x->bound)) return false;
      if (!estimates_trustworthy(*p.base, known)) return false;
      double m = log10_magnitude(*p.base, known).value_or(0.0);
      // The exponent's error, times |log10 base|, must stay within half a decade or within 1e-9 of
      // the estimated log magnitude, whichever is larger. Exponent 1e12 with bound 1e-4 on base 10
      // (m = 1) gives 1e-4 <= 1e3, which is true. A base with no magnitude estimate counts as m =
      // 0, and then the test always holds.
      return x->bound * std::fabs(m) <= std::fmax(1e-9 * std::fabs(x->re * m), 0.5);
    }
    case ExprKind::Call: {
      const auto& call = std::get<Expr::Call>(expr.node);
      if (call.function == ExprFunction::Exp) {
        if (call.args.empty()) return false;
        auto a = eval_bounded(call.args.front(), known);
        if (a && a->im == 0.0 && !std::isfinite(a->re)) {
          auto w = wide_exponent(call.args.front(), known);
          if (!w) return false;
          const long double ln10 = kLn10;
          return w->bound / ln10 <= std::fmax(1e-9L * std::fabs(w->value / ln10), 0.5L);
        }
        if (!a || a->im != 0.0 || !std::isfinite(a->re) || !std::isfinite(a->bound)) return false;
        // The exp argument's error, divided by ln 10, is the error in log10 of the result, and it
        // is tested against the same half-decade or 1e-9 relative limit.
        return a->bound / kLn10 <= std::fmax(1e-9 * std::fabs(a->re / kLn10), 0.5);
      }
      return is_nonzero_beyond_bound(known, expr);
    }
  }
  return false;
}

// Recursive search for a Log1p call anywhere in the tree. It looks at every argument of a call,
// not only the first, which is the only one the evaluators use.
bool contains_log1p(const Expr& expr) {
  switch (expr.kind()) {
    case ExprKind::Sum:
      for (const Expr& t : std::get<Expr::Sum>(expr.node).terms)
        if (contains_log1p(t)) return true;
      return false;
    case ExprKind::Product:
      for (const Expr& f : std::get<Expr::Product>(expr.node).factors)
        if (contains_log1p(f)) return true;
      return false;
    case ExprKind::Power: {
      const auto& p = std::get<Expr::Power>(expr.node);
      return contains_log1p(*p.base) || contains_log1p(*p.exponent);
    }
    case ExprKind::Call: {
      const auto& call = std::get<Expr::Call>(expr.node);
      if (call.function == ExprFunction::Log1p) return true;
      for (const Expr& a : call.args)
        if (contains_log1p(a)) return true;
      return false;
    }
    default:
      return false;
  }
}

}  // namespace torven::model
