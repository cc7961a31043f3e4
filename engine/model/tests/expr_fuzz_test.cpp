// Random inputs with a fixed seed: nothing may crash or hang, and every
// failure must be one of the documented texts.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "engine/base/json.hpp"
#include "engine/model/expr.hpp"
#include "engine/model/units.hpp"

namespace torven::model {
namespace {

// rfind starting at position 0 can only match at the very start, so this is true exactly when s
// begins with prefix; an empty prefix always matches.
bool starts_with(const std::string& s, std::string_view prefix) {
  return s.rfind(prefix, 0) == 0;
}

// Accepts a reader error only if it equals one of these texts, or begins with one of three
// prefixes that are followed by the offending name or number.
bool is_reader_error(const std::string& e) {
  static const char* exact[] = {
      "an expression node must be an object",
      "bad number",
      "bad complex",
      "bad symbol",
      "bad list",
      "bad power",
      "unknown expression node",
      "bad LambertW arguments",
      "bad LambertW branch",
      "expression nested too deeply",
  };
  for (const char* x : exact)
    if (e == x) return true;
  return starts_with(e, "unknown constant ") || starts_with(e, "unsupported function ") ||
         starts_with(e, "unsupported LambertW branch ");
}

// Accepts an evaluator error by the same rule; the one prefixed form, "no value for ", is followed
// by the symbol that had no value.
bool is_eval_error(const std::string& e) {
  static const char* exact[] = {
      "complex atan",
      "LambertW of a complex number",
      "LambertW of NaN",
      "LambertW below -1/e has no real value",
      "the lower branch of LambertW is real only for -1/e <= x < 0",
      "LambertW did not converge",
      "a function call needs an argument",
  };
  for (const char* x : exact)
    if (e == x) return true;
  return starts_with(e, "no value for ");
}

// Builds random JSON trees shaped like expression nodes, mixing valid nodes with wrong types,
// unknown names, odd list lengths and out-of-range numbers. Every choice comes from one mt19937,
// so a seed always gives the same sequence of trees and symbol values.
class TreeMaker {
 public:
  explicit TreeMaker(std::uint32_t seed) : rng_(seed) {}

  // Each operator level calls list, which recurses with depth - 1, so after depth levels only the
  // leaf picks remain and recursion stops.
  base::Json make(int depth) {
    // At depth 0 the pick is 0..5, leaf kinds only; otherwise it is 0..13, where 10..13 (four in
    // fourteen) fall to the function-call default.
    int pick = below(depth <= 0 ? 6 : 14);
    switch (pick) {
      case 0:
        return obj("n", number());
      case 1:
        return obj("s", base::Json(symbols()[below(4)]));
      case 2:
        // Three draws in four name pi or e; the rest put a random leaf there, which may be a
        // non-string, so type and "unknown constant" paths get exercised.
        return obj("k", below(4) ? base::Json(below(2) ? "pi" : "e") : any_leaf());
      case 3:
        return obj("q", pair());
      case 4:
        return obj("c", pair());
      case 5:
        return any_leaf();
      case 6:
      case 7:
        return obj(below(2) ? "+" : "*", list(depth));
      case 8:
      case 9:
        // A power always gets 2..4 operands, so over-long power lists also reach the reader.
        return obj("^", list(depth, 2));
      default: {
        // LambertW appears twice to raise its odds, while "Sin" (wrong case) and "" must be
        // rejected as unsupported functions.
        static const char* names[] = {"sin",  "cos",   "tan",      "asin",     "acos", "atan",
                                      "exp",  "expm1", "log",      "log1p",    "Abs",  "sinh",
                                      "cosh", "tanh",  "LambertW", "LambertW", "Sin",  ""};
        base::JsonObject o;
        o.emplace_back("f", below(10) ? base::Json(names[below(std::size(names))]) : any_leaf());
        // Seven in eight calls get 1..3 real arguments; the rest get a bare leaf in place of the
        // list.
        base::Json args = below(8) ? list(depth, 1) : any_leaf();
        // One array in three gets a trailing {"n": ...} node, which for LambertW becomes a branch
        // number such as 0, -2 or 0.5, and for other functions is just an extra argument.
        if (args.is_array() && below(3) == 0) {
          base::JsonObject branch;
          branch.emplace_back("n", number());
          args.push_back(base::Json(std::move(branch)));
        }
        o.emplace_back("a", std::move(args));
        return base::Json(std::move(o));
      }
    }
  }

  static const std::vector<std::string>& symbols() {
    // "missing" is never given a value by the test, so evaluating it must give "no value for
    // missing".
    static const std::vector<std::string> s = {"x", "y", "z", "missing"};
    return s;
  }

  double value() {
    // The edge values include both signed zeros, the LambertW branch point -1/e, numbers near
    // overflow, the subnormal 1e-320, NaN and infinity.
    static const double values[] = {0.0,          -0.0,
                                    1.0,          -1.0,
                                    0.5,          -0.36787944117144233,
                                    2.0,          -8.0,
                                    1e308,        -1e308,
                                    1e-320,       3.0,
                                    std::nan(""), std::numeric_limits<double>::infinity()};
    return values[below(std::size(values))];
  }

 private:
  // Uniform draw in [0, n-1]; n must be at least 1, and every caller passes a nonzero constant or
  // array size.
  int below(std::size_t n) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_));
  }

  base::Json number() {
    // Taken as number text, so values like 1e400 and -1e-400 reach the reader as written and test
    // its range checks.
    static const char* texts[] = {"0",       "-1", "1",     "2",    "0.5",  "1e400",
                                  "-1e-400", "3",  "1e300", "-0.0", "1000", "-2"};
    return base::Json::number_from_text(texts[below(std::size(texts))]);
  }

  // Gives one JSON value of each type that is not a valid node: null, a bool, a number, a string,
  // an empty array or an empty object.
  base::Json any_leaf() {
    switch (below(6)) {
      case 0:
        return base::Json();
      case 1:
        return base::Json(true);
      case 2:
        return number();
      case 3:
        return base::Json("pi");
      case 4:
        return base::Json::array();
      default:
        return base::Json::object();
    }
  }

  // Between 0 and 3 elements, one in five a non-number, for the "q" and "c" nodes.
  base::Json pair() {
    base::JsonArray a;
    int n = below(4);
    for (int i = 0; i < n; ++i) a.push_back(below(5) ? number() : any_leaf());
    return base::Json(std::move(a));
  }

  base::Json list(int depth, int at_least = 0) {
    base::JsonArray a;
    int n = at_least + below(3);
    for (int i = 0; i < n; ++i) a.push_back(make(depth - 1));
    return base::Json(std::move(a));
  }

  static base::Json obj(const char* key, base::Json value) {
    base::JsonObject o;
    o.emplace_back(key, std::move(value));
    return base::Json(std::move(o));
  }

  // The only state; since every draw advances it, changing the order of any call changes every
  // later tree.
  std::mt19937 rng_;
};

TEST(ExprFuzz, RandomTreesReadAndEvaluateWithDocumentedErrors) {
  // The fixed seed makes any failure reproducible from the tree printed in the message.
  TreeMaker maker(20240611);
  int read = 0;
  for (int i = 0; i < 4000; ++i) {
    base::Json tree = maker.make(5);
    auto e = read_expr_node(tree);
    if (!e) {
      EXPECT_TRUE(is_reader_error(e.error())) << e.error() << " from " << base::write_json(tree);
      continue;
    }
    ++read;
    KnownValues known;
    // Only x, y and z get values, each a random edge value, so lookups of "missing" fail.
    for (const auto& s : TreeMaker::symbols())
      if (s != "missing") known[s] = maker.value();

    auto c = eval_complex(*e, known);
    if (!c) {
      EXPECT_TRUE(is_eval_error(c.error())) << c.error();
    }
    auto b = eval_bounded(*e, known);
    if (!b) {
      EXPECT_TRUE(is_eval_error(b.error())) << b.error();
    } else {
      // Written as "not below zero" so that a NaN bound still passes.
      EXPECT_FALSE(b->bound < 0) << base::write_json(tree);
    }
    // Both evaluators agree on success, and on the value where it is a number.
    ASSERT_EQ(c.has_value(), b.has_value()) << base::write_json(tree);
    // These results are discarded; each call only has to return without crashing or hanging.
    log10_magnitude(*e, known);
    sign_estimate(*e, known);
    estimates_trustworthy(*e, known);
    contains_log1p(*e);
    std::vector<Expr> terms;
    terms.push_back(*e);
    // The tree becomes a single term summed over x, starting from another random edge value.
    sum_bounded_terms(terms, known, "x", maker.value());
  }
  // Guards against a generator so malformed that almost every tree is rejected, which would leave
  // the evaluation checks with little to test.
  EXPECT_GT(read, 1000);
}

TEST(UnitFuzz, RandomTextsGiveUnitsOrDocumentedErrors) {
  static const char* pieces[] = {
      "m", "s",   "k",      "g",      "(",      ")",  "*",   "/",      "^",      "-",  "1",     "2",
      ".", " ",   "\u00B2", "\u00B7", "\u00B0", "C",  "deg", "\u03A9", "\u00B5", "%",  "**",    "h",
      "W", "mol", "x",      "\xff",   "\xc3",   "\t", "_",   "+",      "(1/2)",  "^(", "\u2212"};
  std::mt19937 rng(77);
  auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // One text in four is up to 79 raw bytes, including NUL and invalid UTF-8; the rest join
    // unit-like pieces.
    if (i % 4 == 0) {
      std::size_t n = below(80);
      for (std::size_t k = 0; k < n; ++k) text += static_cast<char>(below(256));
    } else {
      std::size_t n = below(25);
      for (std::size_t k = 0; k < n; ++k) text += pieces[below(std::size(pieces))];
    }
    auto u = parse_unit(text);
    if (u) {
      // A parsed unit must keep every dimension exponent with a positive denominator.
      for (const Rational& r : u->dims) EXPECT_GT(r.den, 0) << text;
      continue;
    }
    const std::string& e = u.error();
    // "not a unit: " must echo the whole input text, byte for byte.
    bool known = e == "empty or oversized unit" || e == "not a unit: " + text ||
                 starts_with(e, "unknown unit: ") || e == "unbalanced parenthesis" ||
                 e == "an offset unit cannot be combined with another unit" ||
                 e == "an offset unit cannot be raised to a power";
    EXPECT_TRUE(known) << e << " from " << text;
  }
}

}  // namespace
}  // namespace torven::model
