/*
 * Turns JSON expression nodes into Expr trees, each node an object keyed by one-character names
 * ("n", "k", "q", "c", "s", "+", "*", "^", or "f" together with "a"). NodeReader walks parsed Json
 * values, builds each node in the slot it will occupy, and keeps the first failure's text, which
 * the public readers return as the unexpected value. TokenNodeReader does the same over a flat
 * token stream through a position shared with its caller. It accepts only single-member nodes and
 * two-member calls and gives false without text otherwise, so the caller falls back to the Json
 * reader. Both use function_named, constant_value and kMaxExprDepth.
 */
#include "engine/model/expr.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace torven::model {

namespace {

using base::Json;
using base::JsonArray;
using base::JsonObject;
using ListResult = std::expected<std::vector<Expr>, std::string>;

// A name's position is its ExprFunction value. "LambertW" fills both 14 and 15, so lookup by name
// finds 14 and call switches to the lower branch from the branch argument, while
// expr_function_name gives "LambertW" for both.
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

// A missing element, or one that is not a finite number, gives the fallback: {"q": [3]} reads as
// 3/1 and {"c": []} as 0 + 0i.
double element_or(const Json& list, std::size_t i, double fallback) {
  const auto& a = list.as_array();
  if (i >= a.size()) return fallback;
  return finite_number(a[i]).value_or(fallback);
}

// The value of a named constant ("k").
std::optional<double> constant_value(std::string_view name) {
  // Only "e" and "pi" are known; callers refuse every other name.
  if (name == "e") return 2.718281828459045;
  if (name == "pi") return 3.141592653589793;
  return std::nullopt;
}

// The function named under "f"; nullopt for an unknown name.
std::optional<ExprFunction> function_named(std::string_view name) {
  for (std::size_t i = 0; i < kFunctionNames.size(); ++i) {
    if (kFunctionNames[i] == name) return static_cast<ExprFunction>(i);
  }
  return std::nullopt;
}

// Plain decimal form with the fewest digits that read back ("2", "0.5").
std::string plain_number(double v) {
  char buf[512];
  // Fixed notation never uses an exponent, so a branch such as 1e20 appears in the error text
  // written out in full.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

// Reads trees straight into their final place: a node is built where it
// belongs (a list element, a power's operand) instead of being returned and
// moved up level by level, and the first failure keeps its text here.
class NodeReader {
 public:
  std::string error;

  // Returns false so a failure passes up in one return; callers stop on false, so the first text
  // stays.
  bool fail(std::string text) {
    error = std::move(text);
    return false;
  }

  bool list(std::span<const Json> values, int depth, std::vector<Expr>& out) {
    out.reserve(values.size());
    for (const Json& e : values) {
      if (!node(e, depth, out.emplace_back())) return false;
    }
    return true;
  }

  bool operands(const Json& v, int depth, std::vector<Expr>& out) {
    if (!v.is_array()) return fail("bad list");
    return list(v.as_array(), depth, out);
  }

  bool call(const Json& f, const Json& a, int depth, Expr& out) {
    // A non-string "f" reads as the empty name, which is not found, so it fails as "unsupported
    // function " with no name after it.
    const std::string_view name =
        f.is_string() ? std::string_view(f.as_string()) : std::string_view();
    const std::optional<ExprFunction> named = function_named(name);
    if (!named) return fail("unsupported function " + std::string(name));
    ExprFunction function = *named;
    // Only "LambertW" takes a branch. "a" must hold one or two elements, and a second must be an
    // object whose "n" is 0 (W0) or -1 (W-1); another number such as 2 is refused with its plain
    // decimal text. The branch object stays among the arguments.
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
    // The node kind is set before the arguments are read, so on failure out holds a partly read
    // call, which callers discard.
    auto& c = out.node.emplace<Expr::Call>();
    c.function = function;
    return operands(a, depth, c.args);
  }

  bool power(const Json& v, int depth, Expr& out) {
    if (!v.is_array()) return fail("bad list");
    const JsonArray& a = v.as_array();
    if (a.size() == 2) {
      // The usual shape: both operands read in place, in order.
      auto& p = out.node.emplace<Expr::Power>(Expr{}, Expr{});
      return node(a[0], depth, *p.base) && node(a[1], depth, *p.exponent);
    }
    // Every element is read first, so their errors come before "bad power";
    // with more than two the last two count.
    std::vector<Expr> ops;
    if (!list(a, depth, ops)) return false;
    // [x, y, z] gives y^z, with x read and then dropped; [] and [x] end as "bad power".
    if (ops.size() < 2) return fail("bad power");
    Expr exponent = std::move(ops.back());
    Expr base = std::move(ops[ops.size() - 2]);
    out.node.emplace<Expr::Power>(std::move(base), std::move(exponent));
    return true;
  }

  // The node kinds, each from the value under its key.
  bool number(const Json& n, Expr& out) {
    auto d = finite_number(n);
    // A number whose text overflows a double, such as 1e999, is not finite and fails as "bad
    // number".
    if (!d) return fail("bad number");
    out.node.emplace<Expr::Num>(*d);
    return true;
  }
  bool constant(const std::string& name, Expr& out) {
    if (std::optional<double> v = constant_value(name)) {
      out.node.emplace<Expr::Num>(*v);
      return true;
    }
    return fail("unknown constant " + name);
  }
  void rational(const Json& q, Expr& out) {
    // Never fails: any list is accepted, elements fall back as element_or reads them, and the
    // division is left to the evaluators.
    out.node.emplace<Expr::Rational>(element_or(q, 0, 0.0), element_or(q, 1, 1.0));
  }
  bool complex(const Json& c, Expr& out) {
    if (!c.is_array()) return fail("bad complex");
    out.node.emplace<Expr::Complex>(element_or(c, 0, 0.0), element_or(c, 1, 0.0));
    return true;
  }
  bool symbol(const Json& s, Expr& out) {
    if (!s.is_string()) return fail("bad symbol");
    out.node.emplace<Expr::Sym>(s.as_string());
    return true;
  }

  bool node(const Json& v, int depth, Expr& out) {
    // The object test comes first, so a non-object deep in a tree reports its shape rather than
    // its depth. Operands are read one level deeper, and a node at depth kMaxExprDepth is refused.
    if (!v.is_object()) return fail("an expression node must be an object");
    if (depth >= kMaxExprDepth) return fail("expression nested too deeply");
    const int inner = depth + 1;
    const JsonObject& members = v.as_object();

    // Most nodes have a single member: its key alone decides. ("k" and "q"
    // of another type are passed over, which leaves no key; "f" needs "a".)
    if (members.size() == 1) {
      const auto& [key, value] = members.front();
      if (key.size() == 1) {
        switch (key[0]) {
          case 'n': return number(value, out);
          case 'k':
            if (value.is_string()) return constant(value.as_string(), out);
            break;
          case 'q':
            if (value.is_array()) {
              rational(value, out);
              return true;
            }
            break;
          case 'c': return complex(value, out);
          case 's': return symbol(value, out);
          case '+': return operands(value, inner, out.node.emplace<Expr::Sum>().terms);
          case '*': return operands(value, inner, out.node.emplace<Expr::Product>().factors);
          case '^': return power(value, inner, out);
          default: break;
        }
      }
      return fail("unknown expression node");
    }

    // One pass over the members finds the first of each node key; the keys
    // are then tried in their fixed order.
    enum Key { N, K, Q, C, S, Plus, Times, Caret, F, A, KeyCount };
    // at[k] points at the first member with that key; later duplicates and keys outside the table
    // are ignored.
    const Json* at[KeyCount] = {};
    for (const auto& [key, value] : members) {
      if (key.size() != 1) continue;
      Key k;
      switch (key[0]) {
        case 'n': k = N; break;
        case 'k': k = K; break;
        case 'q': k = Q; break;
        case 'c': k = C; break;
        case 's': k = S; break;
        case '+': k = Plus; break;
        case '*': k = Times; break;
        case '^': k = Caret; break;
        case 'f': k = F; break;
        case 'a': k = A; break;
        default: continue;
      }
      if (!at[k]) at[k] = &value;
    }

    // The order decides between several keys: {"s": "x", "n": 2} reads as the number 2, and "f"
    // counts only when "a" is also present.
    if (at[N]) return number(*at[N], out);
    if (at[K] && at[K]->is_string()) return constant(at[K]->as_string(), out);
    if (at[Q] && at[Q]->is_array()) {
      rational(*at[Q], out);
      return true;
    }
    if (at[C]) return complex(*at[C], out);
    if (at[S]) return symbol(*at[S], out);
    if (at[Plus]) return operands(*at[Plus], inner, out.node.emplace<Expr::Sum>().terms);
    if (at[Times]) return operands(*at[Times], inner, out.node.emplace<Expr::Product>().factors);
    if (at[Caret]) return power(*at[Caret], inner, out);
    if (at[F] && at[A]) return call(*at[F], *at[A], inner, out);
    return fail("unknown expression node");
  }
};

// NodeReader's rules over tokens, for the shapes a generated pack holds;
// every other shape and every fault gives up (false) without a text.
class TokenNodeReader {
 public:
  using Kind = base::JsonTokens::Kind;

  // i is the caller's position, held by reference, so every token consumed here also moves the
  // caller forward.
  TokenNodeReader(const base::JsonTokens& t, std::size_t& i) : t_(t), i_(i) {}

  bool list(int depth, std::vector<Expr>& out) {
    // The array token's size is its element count; each node call leaves i_ just after its
    // element.
    if (t_[i_].kind != Kind::Array) return false;
    const std::uint32_t n = t_[i_++].size;
    out.reserve(n);
    for (std::uint32_t k = 0; k < n; ++k) {
      if (!node(depth, out.emplace_back())) return false;
    }
    return true;
  }

  bool node(int depth, Expr& out) {
    // Two members can only be the "f"/"a" call. The key token follows the object token and the
    // value token follows the key. Unlike NodeReader, an unknown key or any other node of several
    // members gives false instead of being resolved by precedence.
    if (t_[i_].kind != Kind::Object || depth >= kMaxExprDepth) return false;
    const std::uint32_t members = t_[i_++].size;
    if (members == 2) return call(depth + 1, out);
    if (members != 1) return false;
    const std::string_view key = t_[i_++].view();
    if (key.size() != 1) return false;
    const base::JsonTokens::Token& value = t_[i_];
    switch (key[0]) {
      case 'n': {
        std::optional<double> d = number(value);
        if (!d) return false;
        // Scalar values move i_ past their single token only once they are accepted.
        ++i_;
        out.node.emplace<Expr::Num>(*d);
        return true;
      }
      case 'k': {
        std::optional<double> v =
            value.kind == Kind::String ? constant_value(value.view()) : std::nullopt;
        if (!v) return false;
        ++i_;
        out.node.emplace<Expr::Num>(*v);
        return true;
      }
      case 'q': {
        // pair consumes the array token and every element and keeps the first two numbers, so
        // {"q": [3, "x", 5]} gives 3/1.
        if (value.kind != Kind::Array) return false;
        const auto [p, q] = pair(0.0, 1.0);
        out.node.emplace<Expr::Rational>(p, q);
        return true;
      }
      case 'c': {
        if (value.kind != Kind::Array) return false;
        const auto [re, im] = pair(0.0, 0.0);
        out.node.emplace<Expr::Complex>(re, im);
        return true;
      }
      case 's':
        if (value.kind != Kind::String) return false;
        ++i_;
        out.node.emplace<Expr::Sym>(std::string(value.view()));
        return true;
      case '+': return list(depth + 1, out.node.emplace<Expr::Sum>().terms);
      case '*': return list(depth + 1, out.node.emplace<Expr::Product>().factors);
      case '^': {
        // Only exactly two operands are taken. The other lengths NodeReader handles (last two
        // count, or "bad power") give false.
        if (value.kind != Kind::Array || value.size != 2) return false;
        ++i_;
        auto& p = out.node.emplace<Expr::Power>(Expr{}, Expr{});
        return node(depth + 1, *p.base) && node(depth + 1, *p.exponent);
      }
      default: return false;
    }
  }

 private:
  const base::JsonTokens& t_;
  std::size_t& i_;

  // A number token's finite value.
  static std::optional<double> number(const base::JsonTokens::Token& t) {
    if (t.kind != Kind::Number) return std::nullopt;
    std::optional<double> d = base::json_number_value(t.view());
    if (!d || !std::isfinite(*d)) return std::nullopt;
    return d;
  }

  // The first two elements of the list at i_ as element_or reads them (any
  // element that is not a finite number gives the fallback); moves past it.
  std::pair<double, double> pair(double first, double second) {
    // skip(i_) returns the index after the whole value at i_, so nested elements are passed over
    // in one step.
    const std::uint32_t n = t_[i_++].size;
    double v[2] = {first, second};
    for (std::uint32_t k = 0; k < n; ++k) {
      if (k < 2) {
        if (std::optional<double> d = number(t_[i_])) v[k] = *d;
      }
      i_ = t_.skip(i_);
    }
    return {v[0], v[1]};
  }

  // A node of exactly the members "f" and "a", in either order.
  bool call(int inner, Expr& out) {
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t f_at = none;
    std::size_t a_at = none;
    // Both keys are read first, noting where each value starts and skipping it; a repeated key or
    // any other key gives false.
    for (int k = 0; k < 2; ++k) {
      const std::string_view key = t_[i_++].view();
      if (key == "f" && f_at == none)
        f_at = i_;
      else if (key == "a" && a_at == none)
        a_at = i_;
      else
        return false;
      i_ = t_.skip(i_);
    }
    const std::size_t end = i_;
    if (t_[f_at].kind != Kind::String || t_[a_at].kind != Kind::Array) return false;
    std::optional<ExprFunction> function = function_named(t_[f_at].view());
    if (!function) return false;
    const std::uint32_t args = t_[a_at].size;
    if (*function == ExprFunction::LambertW0) {
      if (args == 0 || args > 2) return false;
      if (args == 2) {
        // The branch is the second argument, {"n": 0} or {"n": -1}.
        const std::size_t b = t_.skip(a_at + 1);
        // b is the second element of "a", reached by skipping the first. It must be an object
        // whose single member "n" (key at b+1, value at b+2) holds 0 or -1.
        if (t_[b].kind != Kind::Object || t_[b].size != 1 || t_[b + 1].view() != "n") return false;
        std::optional<double> branch = number(t_[b + 2]);
        if (!branch) return false;
        if (*branch == -1.0)
          function = ExprFunction::LambertWLower;
        else if (*branch != 0.0)
          return false;
      }
    }
    auto& c = out.node.emplace<Expr::Call>();
    c.function = *function;
    // Arguments are read from a_at, then i_ is set to end. When "a" came before "f", the list
    // leaves i_ at the "f" key, not after the object.
    i_ = a_at;
    if (!list(inner, c.args)) return false;
    i_ = end;
    return true;
  }
};

ListResult read_list(std::span<const Json> values, int depth) {
  NodeReader reader;
  std::vector<Expr> out;
  if (!reader.list(values, depth, out)) return fail(std::move(reader.error));
  return out;
}

}  // namespace

std::string_view expr_function_name(ExprFunction f) {
  // Any value past the table gives an empty view.
  auto i = static_cast<std::size_t>(f);
  return i < kFunctionNames.size() ? kFunctionNames[i] : std::string_view();
}

std::expected<Expr, std::string> read_expr_node(const base::Json& value) {
  // Each public reader starts a fresh NodeReader at depth 0, so the depth limit counts from the
  // value passed in.
  NodeReader reader;
  Expr out;
  if (!reader.node(value, 0, out)) return fail(std::move(reader.error));
  return out;
}

std::expected<std::vector<Expr>, std::string> read_expr_operands(const base::Json& value) {
  NodeReader reader;
  std::vector<Expr> out;
  if (!reader.operands(value, 0, out)) return fail(std::move(reader.error));
  return out;
}

std::expected<std::vector<Expr>, std::string> read_expr_list(std::span<const base::Json> values) {
  return read_list(values, 0);
}

bool read_expr_node(const base::JsonTokens& tokens, std::size_t& i, Expr& out) {
  // On false there is no message; the caller reads the same value through the Json readers for its
  // tree or its error.
  return TokenNodeReader(tokens, i).node(0, out);
}

bool read_expr_list(const base::JsonTokens& tokens, std::size_t& i, std::vector<Expr>& out) {
  return TokenNodeReader(tokens, i).list(0, out);
}

}  // namespace torven::model
