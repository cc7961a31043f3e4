#include "engine/model/expr.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace torven::model {

namespace {

using base::Json;
using Result = std::expected<Expr, std::string>;
using ListResult = std::expected<std::vector<Expr>, std::string>;

constexpr std::array<std::string_view, 16> kFunctionNames = {
    "sin", "cos",   "tan", "asin", "acos", "atan", "exp",      "expm1",
    "log", "log1p", "Abs", "sinh", "cosh", "tanh", "LambertW", "LambertW",
};

std::unexpected<std::string> fail(std::string text) {
  return std::unexpected(std::move(text));
}

// A JSON number whose text gives a finite double.
std::optional<double> finite_number(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  auto d = v.to_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

double element_or(const Json& list, std::size_t i, double fallback) {
  const auto& a = list.as_array();
  if (i >= a.size()) return fallback;
  return finite_number(a[i]).value_or(fallback);
}

// Plain decimal form with the fewest digits that read back ("2", "0.5").
std::string plain_number(double v) {
  char buf[512];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

Result read_node(const Json& v, int depth);

ListResult read_list(std::span<const Json> values, int depth) {
  std::vector<Expr> out;
  out.reserve(values.size());
  for (const Json& e : values) {
    auto node = read_node(e, depth);
    if (!node) return fail(std::move(node.error()));
    out.push_back(std::move(*node));
  }
  return out;
}

ListResult read_operands(const Json& v, int depth) {
  if (!v.is_array()) return fail("bad list");
  return read_list(v.as_array(), depth);
}

Result read_call(const Json& f, const Json& a, int depth) {
  std::string name = f.is_string() ? f.as_string() : std::string();
  std::size_t index = kFunctionNames.size();
  for (std::size_t i = 0; i < kFunctionNames.size(); ++i) {
    if (kFunctionNames[i] == name) {
      index = i;
      break;
    }
  }
  if (index == kFunctionNames.size()) return fail("unsupported function " + name);
  auto function = static_cast<ExprFunction>(index);
  if (function == ExprFunction::LambertW0) {
    if (!a.is_array() || a.as_array().empty() || a.as_array().size() > 2)
      return fail("bad LambertW arguments");
    if (a.as_array().size() == 2) {
      const Json& branch = a.as_array()[1];
      const Json* n = branch.is_object() ? branch.find("n") : nullptr;
      std::optional<double> b = n && n->is_number() ? n->to_double() : std::nullopt;
      if (!b) return fail("bad LambertW branch");
      if (*b == 0.0) {
        function = ExprFunction::LambertW0;
      } else if (*b == -1.0) {
        function = ExprFunction::LambertWLower;
      } else {
        return fail("unsupported LambertW branch " + plain_number(*b));
      }
    }
  }
  auto args = read_operands(a, depth);
  if (!args) return fail(std::move(args.error()));
  return Expr{Expr::Call{std::move(*args), function}};
}

Result read_node(const Json& v, int depth) {
  if (!v.is_object()) return fail("an expression node must be an object");
  if (depth >= kMaxExprDepth) return fail("expression nested too deeply");
  const int inner = depth + 1;

  if (const Json* n = v.find("n")) {
    auto d = finite_number(*n);
    if (!d) return fail("bad number");
    return Expr{Expr::Num{*d}};
  }
  if (const Json* k = v.find("k"); k && k->is_string()) {
    const std::string& name = k->as_string();
    if (name == "e") return Expr{Expr::Num{2.718281828459045}};
    if (name == "pi") return Expr{Expr::Num{3.141592653589793}};
    return fail("unknown constant " + name);
  }
  if (const Json* q = v.find("q"); q && q->is_array()) {
    return Expr{Expr::Rational{element_or(*q, 0, 0.0), element_or(*q, 1, 1.0)}};
  }
  if (const Json* c = v.find("c")) {
    if (!c->is_array()) return fail("bad complex");
    return Expr{Expr::Complex{element_or(*c, 0, 0.0), element_or(*c, 1, 0.0)}};
  }
  if (const Json* s = v.find("s")) {
    if (!s->is_string()) return fail("bad symbol");
    return Expr{Expr::Sym{s->as_string()}};
  }
  if (const Json* sum = v.find("+")) {
    auto terms = read_operands(*sum, inner);
    if (!terms) return fail(std::move(terms.error()));
    return Expr{Expr::Sum{std::move(*terms)}};
  }
  if (const Json* product = v.find("*")) {
    auto factors = read_operands(*product, inner);
    if (!factors) return fail(std::move(factors.error()));
    return Expr{Expr::Product{std::move(*factors)}};
  }
  if (const Json* power = v.find("^")) {
    auto operands = read_operands(*power, inner);
    if (!operands) return fail(std::move(operands.error()));
    auto& ops = *operands;
    if (ops.size() < 2) return fail("bad power");
    // With more than two elements the last two count.
    Expr exponent = std::move(ops.back());
    Expr base = std::move(ops[ops.size() - 2]);
    return Expr{Expr::Power{std::move(base), std::move(exponent)}};
  }
  const Json* f = v.find("f");
  const Json* a = v.find("a");
  if (f && a) return read_call(*f, *a, inner);
  return fail("unknown expression node");
}

}  // namespace

std::string_view expr_function_name(ExprFunction f) {
  auto i = static_cast<std::size_t>(f);
  return i < kFunctionNames.size() ? kFunctionNames[i] : std::string_view();
}

std::expected<Expr, std::string> read_expr_node(const base::Json& value) {
  return read_node(value, 0);
}

std::expected<std::vector<Expr>, std::string> read_expr_operands(const base::Json& value) {
  return read_operands(value, 0);
}

std::expected<std::vector<Expr>, std::string> read_expr_list(std::span<const base::Json> values) {
  return read_list(values, 0);
}

}  // namespace torven::model
