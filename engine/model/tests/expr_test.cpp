/*
 * Checks the expression reader, the complex evaluator and the Lambert W solver against fixed
 * tables of cases. Reader cases parse JSON text, pass it to read_expr_node, and compare either
 * describe's compact picture of the tree or the error text against the expected string. Evaluation
 * cases read a node, evaluate it with a KnownValues map, and compare real and imaginary parts
 * exactly or within a relative tolerance. Lambert W cases call lambert_w directly with a
 * lower-branch flag and expect either a value or an exact error text.
 */
#include "engine/model/expr.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/base/json.hpp"

namespace torven::model {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A parse failure is recorded as a test failure, and null is returned, so the reader then reports
// "an expression node must be an object" instead of the test crashing.
base::Json json(std::string_view text) {
  auto v = base::parse_json(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::Json();
}

// With %.17g any double prints with enough digits to round-trip, so neighbouring values stay
// distinct; negative zero prints as "-0" and 1e-400 read as zero prints as "0".
std::string num_text(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// A compact picture of a tree, to compare what the reader built.
std::string describe(const Expr& e) {
  auto list = [](const std::vector<Expr>& xs) {
    std::string s = "[";
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (i) s += ",";
      s += describe(xs[i]);
    }
    return s + "]";
  };
  // Each kind prints its fields in a fixed form, for example Sum[Sym(a),Prod[Num(-1),Sym(b)]]; "?"
  // is reached only for a kind outside the enum.
  switch (e.kind()) {
    case ExprKind::Num:
      return "Num(" + num_text(e.as<Expr::Num>()->value) + ")";
    case ExprKind::Rational:
      return "Rat(" + num_text(e.as<Expr::Rational>()->p) + "," +
             num_text(e.as<Expr::Rational>()->q) + ")";
    case ExprKind::Complex:
      return "Cx(" + num_text(e.as<Expr::Complex>()->re) + "," +
             num_text(e.as<Expr::Complex>()->im) + ")";
    case ExprKind::Sym:
      return "Sym(" + e.as<Expr::Sym>()->name + ")";
    case ExprKind::Sum:
      return "Sum" + list(e.as<Expr::Sum>()->terms);
    case ExprKind::Product:
      return "Prod" + list(e.as<Expr::Product>()->factors);
    case ExprKind::Power:
      return "Pow(" + describe(*e.as<Expr::Power>()->base) + "," +
             describe(*e.as<Expr::Power>()->exponent) + ")";
    case ExprKind::Call: {
      const auto* c = e.as<Expr::Call>();
      // Prints the integer value of the function enum, which FunctionTable ties to names: sin is
      // 0, Abs 10, LambertW 14; branch -1 reads as 15.
      return "Call" + std::to_string(static_cast<int>(c->function)) + list(c->args);
    }
  }
  return "?";
}

struct ReadCase {
  const char* json;
  const char* result;  // the tree, or the error text
};

TEST(ReadExprNode, NodesAndErrors) {
  // The table fixes the reader's choice among several keys: "n" beats "s", "+" beats "f", a
  // non-string "k" or non-array "q" falls through to "s", but a non-array "c" is an error even
  // beside "s". In "q" and "c", missing or non-number elements default (p 0, q 1, im 0), and extra
  // elements are ignored. A LambertW branch must be a number: 0 or -0 selects the principal
  // branch, -1 the lower, and any other value is echoed in plain decimal in the error.
  const ReadCase cases[] = {
      // Numbers and constants.
      {R"({"n": -2.5})", "Num(-2.5)"},
      {R"({"n": 1e400})", "bad number"},
      {R"({"n": -1e400})", "bad number"},
      {R"({"n": 1e-400})", "Num(0)"},
      {R"({"n": "3"})", "bad number"},
      {R"({"n": null})", "bad number"},
      {R"({"k": "e"})", "Num(2.7182818284590451)"},
      {R"({"k": "pi"})", "Num(3.1415926535897931)"},
      {R"({"k": "tau"})", "unknown constant tau"},
      {R"({"k": ""})", "unknown constant "},
      {R"({"k": 3, "s": "x"})", "Sym(x)"},
      {R"({"k": 3})", "unknown expression node"},
      // Rationals and complex constants.
      {R"({"q": [1, 2]})", "Rat(1,2)"},
      {R"({"q": ["1", 2]})", "Rat(0,2)"},
      {R"({"q": [1, null]})", "Rat(1,1)"},
      {R"({"q": [1, 1e400]})", "Rat(1,1)"},
      {R"({"q": [1, 2, 3]})", "Rat(1,2)"},
      {R"({"q": [3]})", "Rat(3,1)"},
      {R"({"q": []})", "Rat(0,1)"},
      {R"({"q": 5, "s": "y"})", "Sym(y)"},
      {R"({"c": [0, 1]})", "Cx(0,1)"},
      {R"({"c": [2, "x", 7]})", "Cx(2,0)"},
      {R"({"c": [4]})", "Cx(4,0)"},
      {R"({"c": 1})", "bad complex"},
      {R"({"c": 1, "s": "x"})", "bad complex"},
      // Symbols, sums, products, powers.
      {R"({"s": "theta"})", "Sym(theta)"},
      {R"({"s": 1})", "bad symbol"},
      {R"({"s": "v", "n": 2})", "Num(2)"},
      {R"({"s": "x", "other": [1]})", "Sym(x)"},
      {R"({"+": []})", "Sum[]"},
      {R"({"*": []})", "Prod[]"},
      {R"({"+": {}})", "bad list"},
      {R"({"*": 1})", "bad list"},
      {R"({"+": [{"s": "a"}, {"*": [{"n": -1.0}, {"s": "b"}]}]})",
       "Sum[Sym(a),Prod[Num(-1),Sym(b)]]"},
      {R"({"^": [{"s": "x"}, {"n": -1.0}]})", "Pow(Sym(x),Num(-1))"},
      {R"({"^": [{"s": "x"}]})", "bad power"},
      {R"({"^": []})", "bad power"},
      {R"({"^": 2})", "bad list"},
      {R"({"^": [{"s": "x"}, {"bad": 1}]})", "unknown expression node"},
      {R"({"^": [{"s": "a"}, {"s": "b"}, {"s": "c"}]})", "Pow(Sym(b),Sym(c))"},
      {R"({"f": "sin", "a": [{"s": "x"}], "+": [{"n": 1}]})", "Sum[Num(1)]"},
      // Calls.
      {R"({"f": "sin", "a": [{"s": "x"}]})", "Call0[Sym(x)]"},
      {R"({"f": "Abs", "a": [{"s": "x"}]})", "Call10[Sym(x)]"},
      {R"({"f": "abs", "a": [{"s": "x"}]})", "unsupported function abs"},
      {R"({"f": "Sin", "a": [{"s": "x"}]})", "unsupported function Sin"},
      {R"({"f": "Sin", "a": 5})", "unsupported function Sin"},
      {R"({"f": "sin", "a": 5})", "bad list"},
      {R"({"f": "sin"})", "unknown expression node"},
      {R"({"a": []})", "unknown expression node"},
      {R"({"f": 7, "a": []})", "unsupported function "},
      {R"({"f": "sin", "a": []})", "Call0[]"},
      {R"({"f": "exp", "a": [{"s": "x"}, {"s": "y"}]})", "Call6[Sym(x),Sym(y)]"},
      {R"({"f": "LambertW", "a": [{"s": "x"}]})", "Call14[Sym(x)]"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0}]})", "Call14[Sym(x),Num(0)]"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -0.0}]})", "Call14[Sym(x),Num(-0)]"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1}]})", "Call15[Sym(x),Num(-1)]"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1.0}]})", "Call15[Sym(x),Num(-1)]"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1}]})", "unsupported LambertW branch 1"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 2.0}]})", "unsupported LambertW branch 2"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0.5}]})", "unsupported LambertW branch 0.5"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1e-7}]})",
       "unsupported LambertW branch -0.0000001"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 1e21}]})",
       "unsupported LambertW branch 1000000000000000000000"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"s": "k"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": "0"}]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, -1]})", "bad LambertW branch"},
      {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": [{"s": "x"}, {"n": 0}, {"n": 0}]})", "bad LambertW arguments"},
      {R"({"f": "LambertW", "a": {"s": "x"}})", "bad LambertW arguments"},
      // The branch is checked before the arguments are read.
      {R"({"f": "LambertW", "a": [{"bad": 1}, {"n": 3}]})", "unsupported LambertW branch 3"},
      {R"({"f": "LambertW", "a": [{"bad": 1}]})", "unknown expression node"},
      // Not objects.
      {R"(5)", "an expression node must be an object"},
      {R"("x")", "an expression node must be an object"},
      {R"(null)", "an expression node must be an object"},
      {R"([1])", "an expression node must be an object"},
      {R"({})", "unknown expression node"},
      // The first error in document order wins, through every level.
      {R"({"+": [{"k": "tau"}, {"n": "1"}]})", "unknown constant tau"},
      {R"({"*": [{"s": "x"}, {"^": [{"s": "y"}, 3]}]})", "an expression node must be an object"},
  };
  // got holds the tree or the error text, so a case fails both when reading errs unexpectedly and
  // when it succeeds unexpectedly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto e = read_expr_node(json(c.json));
    std::string got = e ? describe(*e) : e.error();
    EXPECT_EQ(got, c.result);
  }
}

// Reading each name in order must give the enum value equal to its index, and expr_function_name
// must map that value back, so the table is checked in both directions.
TEST(ReadExprNode, FunctionTable) {
  const char* names[] = {"sin", "cos",   "tan", "asin", "acos", "atan", "exp",     "expm1",
                         "log", "log1p", "Abs", "sinh", "cosh", "tanh", "LambertW"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    std::string text = std::string(R"({"f": ")") + names[i] + R"(", "a": [{"n": 0.5}]})";
    auto e = read_expr_node(json(text));
    ASSERT_TRUE(e) << text;
    EXPECT_EQ(static_cast<std::size_t>(e->as<Expr::Call>()->function), i);
    EXPECT_EQ(expr_function_name(static_cast<ExprFunction>(i)), names[i]);
  }
  // The lower branch prints the same name, so a name alone does not identify the branch.
  EXPECT_EQ(expr_function_name(ExprFunction::LambertWLower), "LambertW");
}

TEST(ReadExprList, ListsAndFirstError) {
  auto ok = read_expr_operands(json(R"([{"s": "x"}, {"n": 2}])"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->size(), 2u);
  // read_expr_operands takes any Json and rejects anything but an array with "bad list"; an empty
  // array is a valid empty result.
  EXPECT_EQ(read_expr_operands(json(R"({"s": "x"})")).error(), "bad list");
  EXPECT_EQ(read_expr_operands(json("null")).error(), "bad list");
  auto empty = read_expr_operands(json("[]"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());

  base::Json elements = json(R"([{"s": "x"}, {"c": 1}, {"n": "2"}])");
  // read_expr_list stops at the first failing element, so the "bad complex" of the second element
  // wins over the "bad number" the third would give.
  EXPECT_EQ(read_expr_list(elements.as_array()).error(), "bad complex");
}

TEST(ReadExprNode, DeepNestingIsRefusedNotCrashing) {
  // Wraps a {"n": 1} leaf in alternating one-element sums and products, so every depth evaluates
  // to exactly 1.
  auto chain = [](int depth) {
    // Built by moves only: an initializer list would copy the whole chain.
    base::JsonObject leaf;
    leaf.emplace_back("n", base::Json(1));
    base::Json node(std::move(leaf));
    // Runs depth - 1 times, so the chain counts depth nodes including the leaf; depth 3 gives
    // {"*": [{"+": [{"n": 1}]}]}.
    for (int i = 1; i < depth; ++i) {
      base::JsonArray terms;
      terms.push_back(std::move(node));
      base::JsonObject o;
      o.emplace_back(i % 2 ? "+" : "*", base::Json(std::move(terms)));
      node = base::Json(std::move(o));
    }
    return node;
  };
  // Exactly kMaxExprDepth levels must still read, evaluate and pass estimates_trustworthy, so the
  // limit is not one level too strict.
  auto deepest = read_expr_node(chain(kMaxExprDepth));
  ASSERT_TRUE(deepest) << deepest.error();
  KnownValues none;
  auto v = eval_complex(*deepest, none);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->re, 1.0);
  auto b = eval_bounded(*deepest, none);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->re, 1.0);
  EXPECT_TRUE(estimates_trustworthy(*deepest, none));

  EXPECT_EQ(read_expr_node(chain(kMaxExprDepth + 1)).error(), "expression nested too deeply");
  // A depth of 50000 must be refused with the error text, not overflow the stack.
  EXPECT_EQ(read_expr_node(chain(50000)).error(), "expression nested too deeply");
}

// ---- Complex evaluation ------------------------------------------------------

Expr node(std::string_view text) {
  // On a read failure this records a test failure and returns Num 0, so the table loop keeps
  // running.
  auto e = read_expr_node(json(text));
  EXPECT_TRUE(e) << text << ": " << (e ? "" : e.error());
  return e ? std::move(*e) : Expr{Expr::Num{0}};
}

struct EvalCase {
  const char* json;
  KnownValues known;
  double re;
  double im;
  double tolerance;  // 0: exact, both parts, imaginary part +0 or -0
};

TEST(EvalComplex, Values) {
  // Equal to the square root of 3, the imaginary part of the principal cube root of -8: 2(cos π/3
  // + i sin π/3) = 1 + 1.732i.
  const double third_root = 1.7320508075688772;
  // Among the expected values, the empty sum is 0 and the empty product is 1. For (-8)^(-1/3) the
  // principal root is 0.5 e^{-iπ/3} = 0.25 - 0.433i, and 0^-0.5 is +infinity. log(10^400) = 400 ln
  // 10 ≈ 921.03 stays finite although 10^400 overflows, and asin(2) leaves the real axis with
  // imaginary part -1.3169578969248167.
  const EvalCase cases[] = {
      {R"({"n": 2})", {}, 2, 0, 0},
      {R"({"q": [1, 4]})", {}, 0.25, 0, 0},
      {R"({"c": [0, 1]})", {}, 0, 1, 0},
      {R"({"s": "v"})", {{"v", -3}}, -3, 0, 0},
      {R"({"+": []})", {}, 0, 0, 0},
      {R"({"*": []})", {}, 1, 0, 0},
      {R"({"*": [{"q": [1, 2]}, {"s": "a"}, {"^": [{"s": "t"}, {"n": 2}]}]})",
       {{"a", 4}, {"t", 3}},
       18,
       0,
       0},
      {R"({"*": [{"c": [0, 1]}, {"c": [0, 1]}]})", {}, -1, 0, 0},
      {R"({"+": [{"n": 1}, {"c": [0, 2]}]})", {}, 1, 2, 0},
      // Cube roots: the real root of a non-negative base, otherwise the
      // principal complex root.
      {R"({"^": [{"s": "x"}, {"q": [1, 3]}]})", {{"x", 8}}, 2, 0, 0},
      {R"({"^": [{"s": "x"}, {"q": [-1, 3]}]})", {{"x", 8}}, 0.5, 0, 0},
      {R"({"^": [{"s": "x"}, {"q": [1, 3]}]})", {{"x", 27}}, 3, 0, 1e-15},
      {R"({"^": [{"s": "x"}, {"q": [1, 3]}]})", {{"x", -8}}, 1, third_root, 1e-15},
      {R"({"^": [{"s": "x"}, {"q": [-1, 3]}]})", {{"x", -8}}, 0.25, -0.4330127018922193, 1e-15},
      {R"({"^": [{"s": "x"}, {"q": [2, 3]}]})", {{"x", 8}}, std::pow(8.0, 2.0 / 3.0), 0, 0},
      // Powers.
      {R"({"^": [{"n": 0}, {"n": 0.5}]})", {}, 0, 0, 0},
      {R"({"^": [{"n": 0}, {"n": -0.5}]})", {}, kInf, 0, 0},
      {R"({"^": [{"n": 0}, {"c": [1, 1]}]})", {}, 0, 0, 0},
      {R"({"^": [{"n": -2}, {"n": 2}]})", {}, 4, 0, 0},
      {R"({"^": [{"n": -2}, {"n": -1}]})", {}, -0.5, 0, 0},
      {R"({"^": [{"n": -4}, {"n": 0.5}]})", {}, 1.2246467991473532e-16, 2, 1e-15},
      {R"({"^": [{"n": 2}, {"c": [0, 1]}]})",
       {},
       std::cos(std::log(2.0)),
       std::sin(std::log(2.0)),
       1e-15},
      {R"({"^": [{"c": [0, 1]}, {"n": 2}]})", {}, -1, 0, 1e-15},
      // log of a power stays finite where the power overflows.
      {R"({"f": "log", "a": [{"^": [{"s": "x"}, {"s": "y"}]}]})",
       {{"x", 10}, {"y", 400}},
       921.0340371976183,
       0,
       1e-12},
      {R"({"f": "log", "a": [{"^": [{"n": -2}, {"n": 2}]}]})", {}, std::log(4.0), 0, 0},
      {R"({"f": "log", "a": [{"^": [{"n": -4}, {"n": 0.5}]}]})",
       {},
       std::log(2.0),
       M_PI / 2,
       1e-15},
      // Functions.
      {R"({"f": "sin", "a": [{"n": 1}]})", {}, std::sin(1.0), 0, 0},
      {R"({"f": "sin", "a": [{"c": [1, 1]}]})",
       {},
       std::sin(1.0) * std::cosh(1.0),
       std::cos(1.0) * std::sinh(1.0),
       0},
      {R"({"f": "cos", "a": [{"c": [1, 1]}]})",
       {},
       std::cos(1.0) * std::cosh(1.0),
       -std::sin(1.0) * std::sinh(1.0),
       0},
      {R"({"f": "tan", "a": [{"n": 1}]})", {}, std::tan(1.0), 0, 1e-15},
      {R"({"f": "tan", "a": [{"c": [0, 1]}]})", {}, 0, std::tanh(1.0), 1e-15},
      {R"({"f": "asin", "a": [{"n": 0.5}]})", {}, std::asin(0.5), 0, 0},
      {R"({"f": "asin", "a": [{"n": 2}]})", {}, M_PI / 2, -1.3169578969248167, 1e-15},
      {R"({"f": "acos", "a": [{"n": 2}]})", {}, 0, 1.3169578969248167, 1e-15},
      {R"({"f": "acos", "a": [{"n": -1}]})", {}, M_PI, 0, 0},
      {R"({"f": "atan", "a": [{"n": 1}]})", {}, M_PI / 4, 0, 0},
      {R"({"f": "exp", "a": [{"n": 1}]})", {}, std::exp(1.0), 0, 0},
      {R"({"f": "exp", "a": [{"c": [0, 3.141592653589793]}]})", {}, -1, 0, 1e-15},
      {R"({"f": "expm1", "a": [{"n": 1e-10}]})", {}, std::expm1(1e-10), 0, 0},
      {R"({"f": "expm1", "a": [{"c": [0, 3.141592653589793]}]})", {}, -2, 0, 1e-15},
      {R"({"f": "log", "a": [{"n": -1}]})", {}, 0, M_PI, 0},
      {R"({"f": "log", "a": [{"n": 0}]})", {}, -kInf, 0, 0},
      {R"({"f": "log1p", "a": [{"n": 1e-10}]})", {}, std::log1p(1e-10), 0, 0},
      {R"({"f": "log1p", "a": [{"n": -2}]})", {}, 0, M_PI, 0},
      {R"({"f": "Abs", "a": [{"c": [3, 4]}]})", {}, 5, 0, 0},
      {R"({"f": "Abs", "a": [{"c": [3e300, 4e300]}]})", {}, 5e300, 0, 0},
      {R"({"f": "sinh", "a": [{"c": [1, 5]}]})", {}, std::sinh(1.0), 0, 0},
      {R"({"f": "cosh", "a": [{"n": 1}]})", {}, std::cosh(1.0), 0, 0},
      {R"({"f": "tanh", "a": [{"n": 1}]})", {}, std::tanh(1.0), 0, 0},
      {R"({"f": "LambertW", "a": [{"n": 1}]})", {}, 0.5671432904097838, 0, 1e-16},
      {R"({"f": "LambertW", "a": [{"n": -0.1}, {"n": -1}]})", {}, -3.577152063957297, 0, 1e-15},
      {R"({"f": "LambertW", "a": [{"c": [1, 1e-13]}]})", {}, 0.5671432904097838, 0, 1e-16},
      // Only the first argument counts.
      {R"({"f": "exp", "a": [{"n": 0}, {"s": "missing"}]})", {}, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto v = eval_complex(node(c.json), c.known);
    ASSERT_TRUE(v) << v.error();
    // An exact case uses ==, which treats +0 and -0 as equal; that is how the imaginary part may
    // carry either sign.
    if (c.tolerance == 0) {
      EXPECT_EQ(v->re, c.re);
      EXPECT_EQ(v->im, c.im);
    } else {
      // The tolerance is relative with a floor of 1, applied to each part separately: tolerance
      // 1e-15 allows 2e-15 around 2 but 1e-15 around 0.25.
      EXPECT_NEAR(v->re, c.re, c.tolerance * std::fmax(1.0, std::fabs(c.re)));
      EXPECT_NEAR(v->im, c.im, c.tolerance * std::fmax(1.0, std::fabs(c.im)));
    }
  }
}

TEST(EvalComplex, RealPathsKeepImaginaryPartExactlyZero) {
  // 0 * inf is NaN in the real part only: the real product never forms it
  // in the imaginary part.
  KnownValues known{{"x", kInf}, {"y", 0.0}, {"n", std::nan("")}};
  auto p = eval_complex(node(R"({"*": [{"s": "x"}, {"s": "y"}]})"), known);
  ASSERT_TRUE(p);
  EXPECT_TRUE(std::isnan(p->re));
  EXPECT_EQ(p->im, 0.0);
  EXPECT_TRUE(p->is_real());

  // Each function gets the real argument 3 * 0.25 = 0.75, built as a product so it also passes
  // through the product path, and its result must still satisfy is_real().
  for (const char* f :
       {"sin", "cos", "exp", "expm1", "log1p", "sinh", "cosh", "tanh", "atan", "Abs"}) {
    std::string text =
        std::string(R"({"f": ")") + f + R"(", "a": [{"*": [{"n": 3}, {"n": 0.25}]}]})";
    auto v = eval_complex(node(text), {});
    ASSERT_TRUE(v) << f;
    EXPECT_TRUE(v->is_real()) << f;
  }

  // A NaN base is neither >= 0 nor real-rooted: the complex path runs.
  auto nan_root = eval_complex(node(R"({"^": [{"s": "n"}, {"q": [1, 3]}]})"), known);
  ASSERT_TRUE(nan_root);
  EXPECT_TRUE(std::isnan(nan_root->re));

  // A negative zero takes the real cube root.
  auto neg_zero = eval_complex(node(R"({"^": [{"n": -0.0}, {"q": [1, 3]}]})"), {});
  ASSERT_TRUE(neg_zero);
  // Under ==, a -0 result also passes here.
  EXPECT_EQ(neg_zero->re, 0.0);
  EXPECT_EQ(neg_zero->im, 0.0);
}

TEST(EvalComplex, ComplexPowEdgeCases) {
  // 0 raised to (-1 + i) gives a NaN real part with the imaginary part kept exactly 0.
  ComplexValue r = complex_pow({0, 0}, {-1, 1});
  EXPECT_TRUE(std::isnan(r.re));
  EXPECT_EQ(r.im, 0.0);
  // Real whole exponents go through real pow, giving pow(0, 0) = 1 and pow(0, -2) = +infinity
  // instead of NaN.
  EXPECT_EQ(complex_pow({0, 0}, {0, 0}).re, 1.0);    // whole exponent: pow(0, 0)
  EXPECT_EQ(complex_pow({0, 0}, {-2, 0}).re, kInf);  // whole exponent: pow(0, -2)
  // A non-integer real exponent on a negative base gives a complex root here.
  EXPECT_EQ(complex_pow({-8, 0}, {1.0 / 3.0, 0}).im != 0.0, true);
  // 1e300 squared overflows to +infinity.
  EXPECT_EQ(complex_pow({1e300, 0}, {2, 0}).re, kInf);
  // The sign of a zero imaginary part picks the side of the cut: log(-1 - 0i) has imaginary part
  // -π, log(-1 + 0i) has +π.
  ComplexValue l = complex_log({-1, -0.0});
  EXPECT_EQ(l.im, -M_PI);
  EXPECT_EQ(complex_log({-1, 0.0}).im, M_PI);
  EXPECT_EQ(complex_log({0, 0}).re, -kInf);
}

struct EvalErrorCase {
  const char* json;
  KnownValues known;
  const char* error;
};

TEST(EvalComplex, Errors) {
  // The first missing symbol in operand order is reported, and a power's base before its exponent.
  // atan fails on any nonzero imaginary part, even 1e-300. LambertW rejects an imaginary part of
  // 2e-12, although 1e-13 is evaluated as real in Values. An error inside a call passes out
  // through an enclosing product unchanged.
  const EvalErrorCase cases[] = {
      {R"({"s": "v"})", {}, "no value for v"},
      {R"({"+": [{"s": "x"}, {"s": "y"}]})", {{"x", 1}}, "no value for y"},
      {R"({"+": [{"s": "x"}, {"s": "y"}]})", {}, "no value for x"},
      {R"({"^": [{"s": "b"}, {"s": "e"}]})", {}, "no value for b"},
      {R"({"^": [{"s": "b"}, {"q": [1, 3]}]})", {}, "no value for b"},
      {R"({"f": "log", "a": [{"^": [{"s": "b"}, {"s": "e"}]}]})", {{"e", 1}}, "no value for b"},
      {R"({"f": "atan", "a": [{"c": [1, 1e-300]}]})", {}, "complex atan"},
      {R"({"f": "LambertW", "a": [{"c": [1, 2e-12]}]})", {}, "LambertW of a complex number"},
      {R"({"f": "LambertW", "a": [{"n": -0.5}]})", {}, "LambertW below -1/e has no real value"},
      {R"({"f": "LambertW", "a": [{"n": 1}, {"n": -1}]})",
       {},
       "the lower branch of LambertW is real only for -1/e <= x < 0"},
      {R"({"f": "LambertW", "a": [{"s": "n"}]})", {{"n", std::nan("")}}, "LambertW of NaN"},
      {R"({"f": "sin", "a": []})", {}, "a function call needs an argument"},
      {R"({"*": [{"n": 2}, {"f": "sin", "a": [{"s": "q"}]}]})", {}, "no value for q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto v = eval_complex(node(c.json), c.known);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.error(), c.error);
  }
}

// ---- Lambert W ---------------------------------------------------------------

struct LambertCase {
  double x;
  bool lower;
  double w;  // NaN: an error is expected
  // The exact error text expected when w is NaN, and empty otherwise.
  const char* error;
};

TEST(LambertW, BothBranchesAndTheirLimits) {
  const double nan = std::nan("");
  const double e = 2.718281828459045;
  const double branch_point = -0.36787944117144233;  // -1/e
  // At -1/e both branches give -1. The lower branch needs -1/e <= x < 0, so 0 and 1 are errors
  // there. For negative subnormals the lower branch gives w near -751, where w e^w underflows,
  // while the principal branch returns the input unchanged.
  const LambertCase cases[] = {
      {0, false, 0, ""},
      {e, false, 1, ""},
      {1, false, 0.5671432904097838, ""},
      {branch_point, false, -1, ""},
      {branch_point, true, -1, ""},
      {kInf, false, kInf, ""},
      {-0.1, true, -3.577152063957297, ""},
      {-0.1, false, -0.11183255915896297, ""},
      {10, false, 1.7455280027406994, ""},
      {-0.5, false, nan, "LambertW below -1/e has no real value"},
      {-0.5, true, nan, "LambertW below -1/e has no real value"},
      // Within 2^-49 of the branch point in p, -1 on both branches; beyond, no value.
      {-0.3678794411714428, false, -1, ""},
      {-0.3678794411714428, true, -1, ""},
      {-0.36787944117145, false, nan, "LambertW below -1/e has no real value"},
      {-0.36787944117145, true, nan, "LambertW below -1/e has no real value"},
      {-kInf, false, nan, "LambertW below -1/e has no real value"},
      {0, true, nan, "the lower branch of LambertW is real only for -1/e <= x < 0"},
      {1, true, nan, "the lower branch of LambertW is real only for -1/e <= x < 0"},
      // Subnormal arguments of the lower branch (w e^w underflows there).
      {-4.9406564584124654e-324, true, -751.06155953987908, ""},
      {-1.4821969375237396e-323, true, -749.96148147989784, ""},
      {-1e-310, true, -720.38115928798791, ""},
      {-2.2250738585072014e-308, true, -714.96865723796647, ""},
      {-4.9406564584124654e-324, false, -4.9406564584124654e-324, ""},
      {nan, false, nan, "LambertW of NaN"},
      {nan, true, nan, "LambertW of NaN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x=" << c.x << " lower=" << c.lower);
    auto w = lambert_w(c.x, c.lower);
    // A NaN expected value marks an error case, since a NaN result could not be compared.
    if (std::isnan(c.w)) {
      ASSERT_FALSE(w);
      EXPECT_EQ(w.error(), c.error);
    } else {
      ASSERT_TRUE(w) << w.error();
      // Infinities are compared exactly because inf - inf is NaN, which EXPECT_NEAR would reject.
      if (std::isinf(c.w)) {
        EXPECT_EQ(*w, c.w);
      } else {
        // 4e-16 is under two machine epsilons, relative to |w| and with a floor of 1.
        EXPECT_NEAR(*w, c.w, 4e-16 * std::fmax(1.0, std::fabs(c.w)));
      }
    }
  }
}

TEST(LambertW, InvertsWExpWAcrossBothBranches) {
  // Principal branch from the branch point to large x, lower branch from the
  // branch point towards 0-: w e^w must give x back.
  for (double t = -0.36787944117144; t < -1e-300; t /= 1.3) {
    auto w = lambert_w(t, false);
    ASSERT_TRUE(w) << t;
    EXPECT_GE(*w, -1.0);
    EXPECT_NEAR(*w * std::exp(*w), t, 1e-14 * std::fabs(t)) << t;
  }
  // Multiplying by 3.7 covers 1e-300 to 1e300 in about 1060 steps. At t = 1e300, w is about 684,
  // so the allowed relative error grows to about 6.9e-12.
  for (double t = 1e-300; t < 1e300; t *= 3.7) {
    auto w = lambert_w(t, false);
    ASSERT_TRUE(w) << t;
    // exp amplifies the rounding of w by |w|.
    EXPECT_NEAR(*w * std::exp(*w), t, 1e-14 * t * (1 + *w)) << t;
  }
  // The lower branch must stay at or below -1, and is checked with a looser 1e-13 relative
  // tolerance.
  for (double t = -0.36787944117144; t < -1e-300; t /= 1.7) {
    auto w = lambert_w(t, true);
    ASSERT_TRUE(w) << t;
    EXPECT_LE(*w, -1.0);
    EXPECT_NEAR(*w * std::exp(*w), t, 1e-13 * std::fabs(t)) << t;
  }
  // Just above the branch point, the series answers on both sides of -1.
  double near = -0.36787944117144233 + 1e-12;
  auto upper = lambert_w(near, false);
  auto lower = lambert_w(near, true);
  ASSERT_TRUE(upper && lower);
  EXPECT_GT(*upper, -1.0);
  EXPECT_LT(*lower, -1.0);
  EXPECT_NEAR(*upper + 1.0, -(*lower + 1.0), 1e-9);
}

}  // namespace
}  // namespace torven::model
