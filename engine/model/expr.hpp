#pragma once
// Expression trees of the model pack: reading them from JSON, evaluating them
// over complex numbers, evaluating them with an absolute rounding-error bound,
// and estimating magnitudes and signs of values beyond the range of a double.

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/json.hpp"
#include "engine/model/known_values.hpp"

namespace torven::model {

// The function table; the value is the index stored in a call node. One name,
// "LambertW", has two entries: the branch is fixed when the node is read.
enum class ExprFunction : std::uint8_t {
  Sin = 0,
  Cos = 1,
  Tan = 2,
  Asin = 3,
  Acos = 4,
  Atan = 5,
  Exp = 6,
  Expm1 = 7,
  Log = 8,
  Log1p = 9,
  Abs = 10,
  Sinh = 11,
  Cosh = 12,
  Tanh = 13,
  LambertW0 = 14,      // principal branch W0
  LambertWLower = 15,  // lower branch W-1
};

// The name as written under "f" ("sin", "Abs", "LambertW").
std::string_view expr_function_name(ExprFunction f);

struct Expr;

// One operand of a power, held in its power's block: reads like an owning
// pointer, and only as const through a const power.
class ExprOperand {
 public:
  explicit ExprOperand(Expr* p) : p_(p) {}
  const Expr& operator*() const { return *p_; }
  Expr& operator*() { return *p_; }
  const Expr* operator->() const { return p_; }
  Expr* operator->() { return p_; }

 private:
  Expr* p_;
};

enum class ExprKind : std::uint8_t { Num, Rational, Complex, Sym, Sum, Product, Power, Call };

// A tree owns its children; nothing is shared between trees.
struct Expr {
  struct Num {
    double value;
  };
  // p and q as doubles; the evaluators divide them.
  struct Rational {
    double p;
    double q;
  };
  struct Complex {
    double re;
    double im;
  };
  struct Sym {
    std::string name;
  };
  struct Sum {
    std::vector<Expr> terms;
  };
  struct Product {
    std::vector<Expr> factors;
  };
  // Both operands live in one heap block (a pack holds thousands of powers);
  // copying a power copies them.
  struct Power {
   private:
    std::unique_ptr<Expr[]> operands_;

   public:
    ExprOperand base;
    ExprOperand exponent;

    Power(Expr base_value, Expr exponent_value);
    Power(const Power& other);
    Power(Power&& other) noexcept
        : operands_(std::move(other.operands_)), base(other.base), exponent(other.exponent) {}
    Power& operator=(const Power& other);
    Power& operator=(Power&& other) noexcept {
      operands_ = std::move(other.operands_);
      base = other.base;
      exponent = other.exponent;
      return *this;
    }
    ~Power() = default;
  };
  // Every element of "a" is an argument (a LambertW call keeps its branch
  // node); the evaluators use the first one only.
  struct Call {
    std::vector<Expr> args;
    ExprFunction function;
  };

  // Alternatives in the order of ExprKind.
  std::variant<Num, Rational, Complex, Sym, Sum, Product, Power, Call> node;

  ExprKind kind() const { return static_cast<ExprKind>(node.index()); }
  template <class T>
  const T* as() const {
    return std::get_if<T>(&node);
  }
};

inline Expr::Power::Power(Expr base_value, Expr exponent_value)
    : operands_(new Expr[2]{std::move(base_value), std::move(exponent_value)}),
      base(&operands_[0]),
      exponent(&operands_[1]) {}

inline Expr::Power::Power(const Power& other) : Power(*other.base, *other.exponent) {}

inline Expr::Power& Expr::Power::operator=(const Power& other) {
  if (this != &other) *this = Power(other);
  return *this;
}

// ---- Reading from JSON ----------------------------------------------------

std::expected<Expr, std::string> read_expr_node(const base::Json& value);
// The value must be a JSON list ("bad list"); its elements are read in order.
std::expected<std::vector<Expr>, std::string> read_expr_operands(const base::Json& value);
// The first element that fails ends the list with its error.
std::expected<std::vector<Expr>, std::string> read_expr_list(std::span<const base::Json> values);

// The same readers over a document's tokens, from token i (moved past the
// value). They read the shapes the pack's generator writes (a node of one
// member, or a call of "f" and "a") into the same trees as the readers
// above; false for any other shape and for every fault, where the caller
// reads the value's tree instead for its result or its error.
bool read_expr_node(const base::JsonTokens& tokens, std::size_t& i, Expr& out);
bool read_expr_list(const base::JsonTokens& tokens, std::size_t& i, std::vector<Expr>& out);

// Trees deeper than this are refused when read ("expression nested too
// deeply"), so that evaluation never runs out of stack.
inline constexpr int kMaxExprDepth = 1000;

// ---- Complex evaluation ---------------------------------------------------

// Real when im is exactly 0 (a NaN imaginary part is not real).
struct ComplexValue {
  double re = 0.0;
  double im = 0.0;
  bool is_real() const { return im == 0.0; }
};

// Modulus without intermediate overflow or underflow.
double complex_abs(ComplexValue z);

std::expected<ComplexValue, std::string> eval_complex(const Expr& expr, const KnownValues& known);

ComplexValue complex_pow(ComplexValue z, ComplexValue w);
ComplexValue complex_log(ComplexValue z);
ComplexValue complex_sin(ComplexValue z);
ComplexValue complex_cos(ComplexValue z);
ComplexValue complex_exp(ComplexValue z);
ComplexValue complex_asin(ComplexValue z);
ComplexValue complex_acos(ComplexValue z);

// Real Lambert W of a real x: the lower branch W-1 when `lower`, otherwise W0.
std::expected<double, std::string> lambert_w(double x, bool lower);

// ---- Bounded evaluation and estimates --------------------------------------

// A value with an absolute bound (never negative, possibly +infinity) on how
// far it may lie from the exact value.
struct BoundedValue {
  double re = 0.0;
  double im = 0.0;
  double bound = 0.0;
};

std::expected<BoundedValue, std::string> eval_bounded(const Expr& expr, const KnownValues& known);

// As eval_bounded, except at the edge of a domain: a positive fractional
// power (a square root) of a real base below zero by no more than the base's
// bound, and asin or acos of a real argument beyond +-1 by no more than its
// bound, are taken at the edge (base 0, argument +-1). Rounding, not the
// inputs, put such an argument outside; the bound covers the edge's error.
std::expected<BoundedValue, std::string> eval_bounded_at_edges(const Expr& expr,
                                                               const KnownValues& known);

// A real value and its bound (by eval_bounded's rules) evaluated in long
// double, whose exponent range holds what overflows or underflows a double on
// the way (1e300 squared, then divided back); nullopt when the value is not
// real, or not finite even there. Only the bound's rules are the same as
// eval_bounded's, so callers use it where a double evaluation overflowed.
struct WideBoundedValue {
  long double value = 0;
  long double bound = 0;
};
std::optional<WideBoundedValue> eval_bounded_wide(const Expr& expr, const KnownValues& known);

// Signed sum of the terms' real values and the sum of their bounds.
struct BoundedSum {
  double sum = 0.0;
  double bound = 0.0;
};

// The terms evaluated with `name` set to `value` (known itself is not
// changed); nullopt when a term fails, is not finite or is not real.
std::optional<BoundedSum> sum_bounded_terms(std::span<const Expr> terms, const KnownValues& known,
                                            std::string_view name, double value);

bool is_nonzero_beyond_bound(const KnownValues& known, const Expr& expr);
// log10 of the modulus of a finite, non-zero value.
std::optional<double> log_abs_value(const KnownValues& known, const Expr& expr);
// log10 of the modulus, estimated without overflow or underflow.
std::optional<double> log10_magnitude(const Expr& expr, const KnownValues& known);
// +1.0 or -1.0.
std::optional<double> sign_estimate(const Expr& expr, const KnownValues& known);
bool estimates_trustworthy(const Expr& expr, const KnownValues& known);
bool contains_log1p(const Expr& expr);

}  // namespace torven::model
