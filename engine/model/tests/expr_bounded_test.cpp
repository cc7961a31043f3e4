/*
 * Tests of evaluating expression trees with a rounding-error bound. Each case is written as JSON,
 * turned into an Expr by `node`, then passed to eval_bounded or one of its relatives. The checks
 * cover exact bounds for leaves, sums, products, powers and calls, and the cap on error passed
 * through inverse functions. They also cover the magnitude, sign and trust estimates for values
 * beyond a double, the snapping of domain edges, and long-double evaluation. A seeded random test
 * compares bounds against a long-double reference value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/base/json.hpp"
#include "engine/model/expr.hpp"

namespace torven::model {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The unit in which every expected bound below is written; a leaf's bound is its magnitude times
// this, so {"n": -4} expects 4 * u.
constexpr double u = 2.220446049250313e-16;

// Parses and reads one expression node, recording a test failure at either step. It falls back to
// the number 0 so the calling test keeps running instead of dereferencing an empty result.
Expr node(std::string_view text) {
  auto j = base::parse_json(text);
  EXPECT_TRUE(j) << text;
  if (!j) return Expr{Expr::Num{0}};
  auto e = read_expr_node(*j);
  EXPECT_TRUE(e) << text << ": " << (e ? "" : e.error());
  return e ? std::move(*e) : Expr{Expr::Num{0}};
}

// On failure, returns NaN in all three fields, so any later EXPECT_EQ or EXPECT_NEAR against the
// result also fails.
BoundedValue bounded(std::string_view text, const KnownValues& known = {}) {
  auto v = eval_bounded(node(text), known);
  EXPECT_TRUE(v) << text << ": " << (v ? "" : v.error());
  return v ? *v : BoundedValue{std::nan(""), std::nan(""), std::nan("")};
}

// One expected evaluation: the value's real and imaginary parts and its error bound, with `known`
// supplying the symbol values.
struct BoundCase {
  const char* json;
  KnownValues known;
  double re;
  double im;
  double bound;
};

// Worked cases. An exact 0 has bound 0, and so does a product with a literal zero factor. {1, -1}
// summed gives 0 with bound 4u, and 2 * 3 gives 6 with bound 18u. x^2 at x = 3 adds the result's
// rounding u * 9 to 9 times (exponent bound times ln 3 plus base bound times exponent over base).
TEST(EvalBounded, LeafSumProductAndPowerBounds) {
  const double ln3 = std::log(3.0);
  const BoundCase cases[] = {
      {R"({"n": 0})", {}, 0, 0, 0},
      {R"({"n": -4})", {}, -4, 0, 4 * u},
      {R"({"q": [1, 4]})", {}, 0.25, 0, 0.25 * u},
      {R"({"c": [3, 4]})", {}, 3, 4, 5 * u},
      {R"({"s": "x"})", {{"x", -8}}, -8, 0, 8 * u},
      {R"({"+": []})", {}, 0, 0, 0},
      {R"({"+": [{"n": 1}, {"n": -1}]})", {}, 0, 0, 4 * u},
      {R"({"*": []})", {}, 1, 0, u},
      {R"({"*": [{"n": 2}, {"n": 3}]})", {}, 6, 0, 18 * u},
      {R"({"*": [{"n": 0}, {"n": 5}]})", {}, 0, 0, 0},
      // A zero factor with a bound of its own: the bound times the others.
      {R"({"*": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 5}]})", {}, 0, 0, 4 * u * 5},
      {R"({"^": [{"s": "x"}, {"n": -1}]})", {{"x", 0}}, kInf, 0, kInf},
      {R"({"^": [{"s": "x"}, {"n": 2}]})", {{"x", 0}}, 0, 0, 0},
      {R"({"^": [{"s": "x"}, {"n": 2}]})",
       {{"x", 3}},
       9,
       0,
       u * 9 + 9 * (2 * u * ln3 + 3 * u * 2 / 3)},
      // A base that may be zero under a positive exponent: its bound to that power.
      {R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 2}]})", {}, 0, 0, (4 * u) * (4 * u)},
      // ... and under a negative one: no bound at all.
      {R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": -2}]})", {}, kInf, 0, kInf},
      // No cube-root rule here: the power goes through complex_pow.
      {R"({"^": [{"n": 8}, {"q": [1, 3]}]})",
       {},
       std::pow(8.0, 1.0 / 3.0),
       0,
       u * std::pow(8.0, 1.0 / 3.0) +
           std::pow(8.0, 1.0 / 3.0) * ((1.0 / 3.0) * u * std::log(8.0) + 8 * u * (1.0 / 3.0) / 8)},
      // Calls: D b_a + 2u |V|.
      {R"({"f": "exp", "a": [{"n": 1}]})",
       {},
       std::exp(1.0),
       0,
       std::exp(1.0) * u + 2 * u * std::exp(1.0)},
      {R"({"f": "sin", "a": [{"n": 2}]})", {}, std::sin(2.0), 0, 2 * u + 2 * u * std::sin(2.0)},
      {R"({"f": "sin", "a": [{"n": 0}]})", {}, 0, 0, 0},
      {R"({"f": "log", "a": [{"n": 4}]})",
       {},
       std::log(4.0),
       0,
       0.25 * 4 * u + 2 * u * std::log(4.0)},
      {R"({"f": "atan", "a": [{"n": 2}]})",
       {},
       std::atan(2.0),
       0,
       2 * u / 5 + 2 * u * std::atan(2.0)},
      {R"({"f": "cosh", "a": [{"n": 2}]})",
       {},
       std::cosh(2.0),
       0,
       std::cosh(2.0) * 2 * u + 2 * u * std::cosh(2.0)},
      {R"({"f": "log1p", "a": [{"n": 1}]})",
       {},
       std::log1p(1.0),
       0,
       0.5 * u + 2 * u * std::log1p(1.0)},
  };
  // Values must match exactly. An infinite expected bound is compared with equality, because
  // EXPECT_NEAR against an infinite tolerance would compute inf - inf.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    BoundedValue v = bounded(c.json, c.known);
    EXPECT_EQ(v.re, c.re);
    EXPECT_EQ(v.im, c.im);
    if (std::isinf(c.bound)) {
      EXPECT_EQ(v.bound, c.bound);
    } else {
      EXPECT_NEAR(v.bound, c.bound, 1e-14 * c.bound);
    }
  }
}

// 1e20 - 1e20 + 0.5 evaluates to exactly 0.5, yet its bound is above 1e4. The asserts below show
// that the inverse functions then use a square-root cap, not the derivative.
TEST(EvalBounded, InverseFunctionsLimitTheirPropagatedError) {
  // An argument near 0.5 whose every digit may be wrong.
  const char* arg = R"({"+": [{"n": 1e20}, {"n": -1e20}, {"n": 0.5}]})";
  BoundedValue a = bounded(arg);
  ASSERT_EQ(a.re, 0.5);
  ASSERT_GT(a.bound, 1e4);
  BoundedValue s = bounded(std::string(R"({"f": "asin", "a": [)") + arg + "]}");
  // For asin, the cap is sqrt(2 * bound), plus the usual 2u times the result.
  EXPECT_DOUBLE_EQ(s.bound, std::sqrt(2 * a.bound) + 2 * u * std::asin(0.5));
  BoundedValue c = bounded(std::string(R"({"f": "acos", "a": [)") + arg + "]}");
  EXPECT_DOUBLE_EQ(c.bound, std::sqrt(2 * a.bound) + 2 * u * std::acos(0.5));
  BoundedValue w = bounded(std::string(R"({"f": "LambertW", "a": [)") + arg + "]}");
  EXPECT_DOUBLE_EQ(w.bound, std::sqrt(5.43656365691809 * a.bound) + 2 * u * w.re);

  // A small bound is carried by the derivative instead.
  BoundedValue exact = bounded(R"({"f": "asin", "a": [{"n": 0.5}]})");
  // With the argument's bound only 0.5u, the derivative 1/sqrt(1 - 0.25) carries it instead.
  EXPECT_DOUBLE_EQ(exact.bound, 0.5 * u / std::sqrt(0.75) + 2 * u * std::asin(0.5));

  // log at 0: infinite derivative, no finite bound.
  BoundedValue l = bounded(R"({"f": "log", "a": [{"s": "x"}]})", {{"x", 0}});
  // A symbol at 0 makes log's derivative infinite, so the bound is not finite.
  EXPECT_FALSE(std::isfinite(l.bound));
}

// Each failure text is the one complex evaluation gives: a missing symbol, LambertW out of range,
// or a complex argument to atan.
TEST(EvalBounded, ErrorsAreThoseOfComplexEvaluation) {
  KnownValues none;
  EXPECT_EQ(eval_bounded(node(R"({"*": [{"n": 1}, {"s": "m"}]})"), none).error(), "no value for m");
  EXPECT_EQ(eval_bounded(node(R"({"f": "sin", "a": [{"s": "k"}]})"), none).error(),
            "no value for k");
  EXPECT_EQ(eval_bounded(node(R"({"f": "LambertW", "a": [{"n": -1}]})"), none).error(),
            "LambertW below -1/e has no real value");
  EXPECT_EQ(eval_bounded(node(R"({"f": "atan", "a": [{"c": [0, 1]}]})"), none).error(),
            "complex atan");
}

// The trial value replaces the named symbol only in a copy. x set to 2 with y = 2 gives the sum x
// - y = 0, with a total bound of 8u.
TEST(SumBoundedTerms, TrialValueOnACopy) {
  std::vector<Expr> terms;
  terms.push_back(node(R"({"s": "x"})"));
  terms.push_back(node(R"({"*": [{"n": -1}, {"s": "y"}]})"));
  KnownValues known{{"y", 2}, {"x", 100}};

  auto s = sum_bounded_terms(terms, known, "x", 2.0);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->sum, 0.0);
  EXPECT_DOUBLE_EQ(s->bound, 2 * u + 6 * u);
  // The caller's x stays 100, though the trial used 2.
  EXPECT_EQ(known.at("x"), 100.0);  // the caller's map is untouched

  auto z = sum_bounded_terms(terms, known, "y", 100.0);
  ASSERT_TRUE(z);
  EXPECT_EQ(z->sum, 0.0);

  // Evaluation fails when a symbol other than the trial one is missing. An empty term list
  // succeeds.
  EXPECT_FALSE(sum_bounded_terms(terms, KnownValues{}, "x", 1.0));  // y missing
  EXPECT_TRUE(sum_bounded_terms(std::span<const Expr>(), known, "x", 1.0));

  // A tiny imaginary part still makes the sum unusable, as does an infinity.
  std::vector<Expr> complex_term;
  complex_term.push_back(node(R"({"^": [{"s": "x"}, {"n": 0.5}]})"));
  // The square root of a tiny negative number has an imaginary part, which makes the sum fail. So
  // does an infinite trial value, while x = 4 succeeds.
  EXPECT_FALSE(sum_bounded_terms(complex_term, known, "x", -1e-300));
  EXPECT_TRUE(sum_bounded_terms(complex_term, known, "x", 4.0));
  EXPECT_FALSE(sum_bounded_terms(complex_term, known, "x", kInf));
}

// Literal zero, an empty sum and 3 all pass. A cancelling sum, 1/0, a product that overflows past
// 1e308 and a missing symbol all fail.
TEST(Estimates, NonzeroBeyondBoundAndLogAbs) {
  KnownValues known{{"x", 0}, {"big", 1e308}};
  EXPECT_TRUE(is_nonzero_beyond_bound(known, node(R"({"n": 0})")));
  EXPECT_TRUE(is_nonzero_beyond_bound(known, node(R"({"+": []})")));
  EXPECT_TRUE(is_nonzero_beyond_bound(known, node(R"({"n": 3})")));
  EXPECT_FALSE(is_nonzero_beyond_bound(known, node(R"({"+": [{"n": 1}, {"n": -1}]})")));
  EXPECT_FALSE(is_nonzero_beyond_bound(known, node(R"({"^": [{"s": "x"}, {"n": -1}]})")));
  EXPECT_FALSE(is_nonzero_beyond_bound(known, node(R"({"*": [{"s": "big"}, {"n": 10}]})")));
  EXPECT_FALSE(is_nonzero_beyond_bound(known, node(R"({"s": "missing"})")));

  // log_abs_value gives log10 of the modulus: -100 gives 2, 10i gives 1, and the smallest
  // subnormal stays finite. Zero, overflow and a missing symbol give nothing.
  EXPECT_EQ(log_abs_value(known, node(R"({"n": -100})")), 2.0);
  EXPECT_NEAR(*log_abs_value(known, node(R"({"n": 5e-324})")), -323.3062153431158, 1e-12);
  EXPECT_EQ(log_abs_value(known, node(R"({"c": [0, 10]})")), 1.0);
  EXPECT_FALSE(log_abs_value(known, node(R"({"n": 0})")));
  EXPECT_FALSE(log_abs_value(known, node(R"({"*": [{"s": "big"}, {"n": 10}]})")));
  EXPECT_FALSE(log_abs_value(known, node(R"({"s": "missing"})")));
}

struct MagnitudeCase {
  const char* json;
  std::optional<double> log10;
};

// The expected logs are exact powers of ten or exponents over ln 10, so exp(1000) expects 1000 /
// ln 10. A sum whose one term overflows takes that term's magnitude.
TEST(Estimates, Log10MagnitudeBeyondADouble) {
  const MagnitudeCase cases[] = {
      {R"({"f": "exp", "a": [{"n": 1000}]})", 1000 / 2.302585092994046},
      {R"({"f": "exp", "a": [{"n": -1000}]})", -1000 / 2.302585092994046},
      {R"({"^": [{"n": 10}, {"n": 400}]})", 400},
      {R"({"*": [{"n": 1e300}, {"n": 1e300}]})", 600},
      {R"({"*": [{"n": 1e-300}, {"n": 1e-300}]})", -600},
      {R"({"+": [{"^": [{"n": 1e200}, {"n": 2}]}, {"n": 1}]})", 400},
      {R"({"+": [{"^": [{"n": 1e200}, {"n": 2}]}]})", 400},
      {R"({"+": [{"n": 50}, {"n": 50}]})", 2},
      {R"({"n": 1000})", 3},
      // Two equal overflowing terms: which one wins is unknown.
      {R"({"+": [{"^": [{"n": 1e200}, {"n": 2}]}, {"^": [{"n": 1e200}, {"n": 2}]}]})",
       std::nullopt},
      // Within 17 digits of each other: cancellation cannot be ruled out.
      {R"({"+": [{"^": [{"n": 1e200}, {"n": 2}]}, {"*": [{"n": -1}, {"^": [{"n": 1e195}, {"n": 2}]}]}]})",
       std::nullopt},
      {R"({"+": []})", std::nullopt},
      {R"({"n": 0})", std::nullopt},
      {R"({"*": [{"n": 0}, {"n": 1e300}]})", std::nullopt},
      {R"({"f": "exp", "a": [{"c": [1000, 1]}]})", std::nullopt},
      {R"({"^": [{"n": 10}, {"c": [400, 1]}]})", std::nullopt},
      {R"({"^": [{"n": 0}, {"n": 2}]})", std::nullopt},
      {R"({"s": "missing"})", std::nullopt},
  };
  // The tolerance is relative, with a floor of 1 so that small exponents such as 2 and 3 are not
  // compared too tightly.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto m = log10_magnitude(node(c.json), {});
    ASSERT_EQ(m.has_value(), c.log10.has_value()) << (m ? *m : 0);
    if (m) {
      EXPECT_NEAR(*m, *c.log10, 1e-12 * std::fmax(1.0, std::fabs(*c.log10)));
    }
  }
  // The empty product is 1. Its log10 must come out as -0.0, which the sign-bit check pins down
  // beyond EXPECT_EQ.
  auto empty = log10_magnitude(node(R"({"*": []})"), {});
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, 0.0);
  EXPECT_TRUE(std::signbit(*empty));
}

struct SignCase {
  const char* json;
  std::optional<double> sign;
};

// Signs come from the tree, not the computed value. An odd integer power of a negative base is -1
// even when it overflows, and exp is +1 even for a missing symbol. A fractional power of a
// negative base has no sign.
TEST(Estimates, SignFromStructureNotFromOverflowedValues) {
  const SignCase cases[] = {
      {R"({"^": [{"n": -2}, {"n": 3}]})", -1},
      {R"({"^": [{"n": -2}, {"n": 4}]})", 1},
      {R"({"^": [{"n": -2}, {"n": 2.5}]})", std::nullopt},
      {R"({"^": [{"n": -1e200}, {"n": 3}]})", -1},
      {R"({"^": [{"n": 2}, {"n": 0.5}]})", 1},
      {R"({"f": "exp", "a": [{"s": "anything"}]})", 1},
      {R"({"*": [{"n": -3}, {"n": 2}]})", -1},
      {R"({"*": [{"n": -3}, {"f": "exp", "a": [{"n": 1000}]}]})", -1},
      {R"({"*": []})", 1},
      {R"({"+": [{"n": 1}, {"n": -3}]})", -1},
      {R"({"+": [{"*": [{"n": -1}, {"^": [{"n": 1e200}, {"n": 2}]}]}, {"n": 1}]})", -1},
      {R"({"+": [{"^": [{"n": 1e200}, {"n": 2}]}, {"^": [{"n": 1e200}, {"n": 2}]}]})",
       std::nullopt},
      {R"({"n": 0})", std::nullopt},
      {R"({"n": -7})", -1},
      {R"({"c": [1, 1]})", std::nullopt},
      {R"({"f": "sin", "a": [{"n": -1}]})", -1},
      {R"({"s": "missing"})", std::nullopt},
  };
  // The result must be absent or present exactly as expected before the values are compared.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto s = sign_estimate(node(c.json), {});
    ASSERT_EQ(s.has_value(), c.sign.has_value());
    if (s) {
      EXPECT_EQ(*s, *c.sign);
    }
  }
}

struct TrustCase {
  const char* json;
  bool trustworthy;
};

// Untrustworthy cases: a missing symbol, a cancelling sum or a factor of one, an exponent with a
// huge bound, a complex exponent, a base that may be zero, and log at 0.
TEST(Estimates, Trustworthiness) {
  const TrustCase cases[] = {
      {R"({"n": 2})", true},
      {R"({"n": 0})", true},
      {R"({"s": "missing"})", false},
      {R"({"+": [{"n": 1}, {"n": -1}]})", false},
      {R"({"+": [{"n": 1}, {"n": 2}]})", true},
      {R"({"+": [{"^": [{"n": 1e200}, {"n": 2}]}, {"n": 1}]})", true},
      {R"({"*": [{"n": 2}, {"+": [{"n": 1}, {"n": -1}]}]})", false},
      {R"({"*": []})", true},
      {R"({"f": "exp", "a": [{"n": 1000}]})", true},
      // The exponent of exp carries an error of thousands: not trustworthy.
      {R"({"f": "exp", "a": [{"+": [{"n": 1e20}, {"n": -1e20}, {"n": 1000}]}]})", false},
      {R"({"^": [{"n": 10}, {"n": 400}]})", true},
      {R"({"^": [{"n": 10}, {"+": [{"n": 1e20}, {"n": -1e20}, {"n": 400}]}]})", false},
      {R"({"^": [{"n": 10}, {"c": [400, 1]}]})", false},
      {R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": 2}]})", false},
      {R"({"f": "sin", "a": [{"n": 1}]})", true},
      {R"({"f": "log", "a": [{"n": 0}]})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(estimates_trustworthy(node(c.json), {}), c.trustworthy);
  }
}

// The search covers sums, products, power exponents and every call argument, including a second
// argument of exp.
TEST(Estimates, ContainsLog1pAnywhere) {
  EXPECT_FALSE(contains_log1p(node(R"({"f": "log", "a": [{"s": "x"}]})")));
  EXPECT_TRUE(contains_log1p(node(R"({"f": "log1p", "a": [{"s": "x"}]})")));
  EXPECT_TRUE(
      contains_log1p(node(R"({"+": [{"n": 1}, {"*": [{"f": "log1p", "a": [{"n": 1}]}]}]})")));
  EXPECT_TRUE(contains_log1p(node(R"({"^": [{"n": 2}, {"f": "log1p", "a": [{"n": 1}]}]})")));
  EXPECT_TRUE(
      contains_log1p(node(R"({"f": "exp", "a": [{"n": 1}, {"f": "log1p", "a": [{"n": 1}]}]})")));
  EXPECT_FALSE(contains_log1p(node(R"({"+": []})")));
}

}  // namespace
}  // namespace torven::model

namespace torven::model {
namespace {

// At a domain's edge: an argument that rounding put outside by no more than
// its bound is taken at the edge; anything further stays outside.
TEST(EvalBoundedAtEdges, RoundingOvershootIsTheEdge) {
  // Inputs: a lies one unit above 1 and c is a tiny negative, both within rounding. b and d lie
  // clearly outside the domains used below.
  const double one_up = 1.0000000000000002;  // one unit in the last place above 1
  const KnownValues known{{"a", one_up}, {"b", 1.0001}, {"c", -1e-17}, {"d", -1e-3}};
  struct Case {
    const char* json;
    double re;
  } cases[] = {
      {R"({"f": "asin", "a": [{"s": "a"}]})", 1.5707963267948966},
      {R"({"f": "acos", "a": [{"s": "a"}]})", 0.0},
      {R"({"f": "acos", "a": [{"*": [{"n": -1}, {"s": "a"}]}]})", 3.141592653589793},
      // 0.1 + 0.2 - 0.3 + c: a sum whose bound covers its small negative value.
      {R"({"^": [{"+": [{"n": 0.1}, {"n": 0.2}, {"n": -0.3}, {"s": "c"}, {"n": -5.551115123125783e-17}]}, {"q": [1, 2]}]})",
       0.0},
      // An edge inside an argument carries through.
      {R"({"*": [{"n": 2}, {"f": "asin", "a": [{"s": "a"}]}]})", 3.141592653589793},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto plain = eval_bounded(node(c.json), known);
    ASSERT_TRUE(plain);
    // Proves each case is outside its domain when the edge rule is not applied.
    EXPECT_NE(plain->im, 0.0);  // outside the domain without the edge rule
    auto v = eval_bounded_at_edges(node(c.json), known);
    ASSERT_TRUE(v);
    // Snapped to the edge: asin(a) is pi/2, acos(a) is 0, and acos(-a) is pi.
    EXPECT_EQ(v->im, 0.0);
    EXPECT_EQ(v->re, c.re);
    EXPECT_GT(v->bound, 0.0);
    // The snap is paid for with a bound that is nonzero but small.
    EXPECT_LT(v->bound, 1e-7);
  }
  // Beyond the bound: still outside.
  for (const char* json : {R"({"f": "asin", "a": [{"s": "b"}]})",
                           R"({"^": [{"s": "d"}, {"q": [1, 2]}]})"}) {
    SCOPED_TRACE(json);
    // b = 1.0001 and d = -1e-3 lie beyond their bounds, so the imaginary part remains.
    auto v = eval_bounded_at_edges(node(json), known);
    ASSERT_TRUE(v);
    EXPECT_NE(v->im, 0.0);
  }
}

// In each case, the last step brings the value back into range after an intermediate left it. y *
// x^2 passes through 1e600, x * x^-2 equals x^-1, and x * x / (x + x) equals x / 2 = 5e299.
TEST(EvalBoundedWide, IntermediatesBeyondADouble) {
  const KnownValues known{{"x", 1e300}, {"y", 1e-300}, {"n", -2.0}};
  struct Case {
    const char* json;
    double value;
  } cases[] = {
      {R"({"*": [{"s": "y"}, {"^": [{"s": "x"}, {"n": 2}]}]})", 1e300},
      {R"({"*": [{"s": "x"}, {"^": [{"s": "x"}, {"s": "n"}]}]})", 1e-300},
      {R"({"*": [{"s": "x"}, {"s": "x"}, {"^": [{"+": [{"s": "x"}, {"s": "x"}]}, {"n": -1}]}]})", 5e299},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto d = eval_bounded(node(c.json), known);
    ASSERT_TRUE(d);
    // The double evaluation must miss the value, which shows each case needs the wide path.
    EXPECT_FALSE(std::isfinite(d->re) && d->re != 0 && std::fabs(d->re - c.value) < 1e-9 * c.value);
    auto w = eval_bounded_wide(node(c.json), known);
    ASSERT_TRUE(w);
    EXPECT_NEAR(static_cast<double>(w->value), c.value, 1e-14 * c.value);
    EXPECT_LT(w->bound, 1e-12L * c.value);
  }
  // Not real, or not finite even in long double: nothing.
  EXPECT_FALSE(eval_bounded_wide(node(R"({"^": [{"n": -1}, {"q": [1, 2]}]})"), known));
  EXPECT_FALSE(eval_bounded_wide(node(R"({"^": [{"n": 0}, {"n": -1}]})"), known));
  EXPECT_FALSE(eval_bounded_wide(node(R"({"s": "missing"})"), known));
}

// The value exactly, in long double, independently of the evaluators under
// test: products of two doubles and sums of a few terms are far more exact
// there than the bound of the double evaluation, so the difference is the
// double evaluation's own error (and that of its inputs).
std::optional<long double> reference(const Expr& e, const std::map<std::string, long double>& known) {
  // Returns nullopt for a non-integer power of a non-positive base, for log of a non-positive
  // value, and for any function other than the five listed. A missing symbol throws through
  // known.at, so callers give values for every symbol used.
  switch (e.kind()) {
    case ExprKind::Num:
      return e.as<Expr::Num>()->value;
    case ExprKind::Sym:
      return known.at(e.as<Expr::Sym>()->name);
    case ExprKind::Sum: {
      long double s = 0;
      for (const Expr& t : e.as<Expr::Sum>()->terms) {
        auto v = reference(t, known);
        if (!v) return std::nullopt;
        s += *v;
      }
      return s;
    }
    case ExprKind::Product: {
      long double p = 1;
      for (const Expr& f : e.as<Expr::Product>()->factors) {
        auto v = reference(f, known);
        if (!v) return std::nullopt;
        p *= *v;
      }
      return p;
    }
    case ExprKind::Power: {
      auto b = reference(*e.as<Expr::Power>()->base, known);
      auto x = reference(*e.as<Expr::Power>()->exponent, known);
      if (!b || !x || (*b <= 0 && *x != std::trunc(*x))) return std::nullopt;
      return std::pow(*b, *x);
    }
    case ExprKind::Call: {
      const auto& c = *e.as<Expr::Call>();
      auto a = reference(c.args.front(), known);
      if (!a) return std::nullopt;
      switch (c.function) {
        case ExprFunction::Sin: return std::sin(*a);
        case ExprFunction::Cos: return std::cos(*a);
        case ExprFunction::Exp: return std::exp(*a);
        case ExprFunction::Atan: return std::atan(*a);
        case ExprFunction::Log:
          if (*a <= 0) return std::nullopt;
          return std::log(*a);
        default: return std::nullopt;
      }
    }
    default:
      return std::nullopt;
  }
}

// Random trees of sums, products, powers and calls over three symbols.
std::string random_tree(std::mt19937_64& rng, int depth) {
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // The tree stops at a leaf at depth 0, and with chance one in four at every other level, so
  // trees vary in size.
  if (depth == 0 || pick(4) == 0) {
    static const char* const leaves[] = {R"({"s": "x"})", R"({"s": "y"})", R"({"s": "z"})",
                                         R"({"n": 0.1})", R"({"n": -3})",  R"({"n": 2.5})"};
    return leaves[pick(6)];
  }
  const std::string a = random_tree(rng, depth - 1), b = random_tree(rng, depth - 1);
  switch (pick(6)) {
    case 0: return R"({"+": [)" + a + ", " + b + "]}";
    // Builds a + b - a, which cancels in exact arithmetic and so tests how sums bound
    // cancellation.
    case 1: return R"({"+": [)" + a + ", " + b + R"(, {"*": [{"n": -1}, )" + a + "]}]}";
    case 2: return R"({"*": [)" + a + ", " + b + "]}";
    case 3: {
      static const char* const exps[] = {R"({"n": 2})", R"({"n": 3})", R"({"n": -1})",
                                         R"({"n": 0.5})"};
      // Exponents include -1 and 0.5, so reciprocals of zero and roots of negatives occur and are
      // filtered out later.
      return R"({"^": [)" + a + ", " + exps[pick(4)] + "]}";
    }
    case 4: {
      static const char* const fs[] = {"sin", "cos", "exp", "atan", "log"};
      return R"({"f": ")" + std::string(fs[pick(5)]) + R"(", "a": [)" + a + "]}";
    }
    default: return R"({"+": [)" + a + R"(, {"*": [{"n": -1}, )" + b + "]}]}";
  }
}

TEST(EvalBounded, TheBoundContainsTheErrorOfRandomTrees) {
  // The fixed seed makes the trees and values the same on every run.
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> value(-4.0, 4.0);
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string json = random_tree(rng, 4);
    const KnownValues known{{"x", value(rng)}, {"y", value(rng)}, {"z", value(rng)}};
    const Expr e = node(json);
    auto b = eval_bounded(e, known);
    // The bound also covers inputs that lie a rounding unit away from their
    // doubles (a decimal that a double only approximates).
    std::map<std::string, long double> moved;
    // Each input is moved by just under one rounding unit up or down. Passing the test then shows
    // the bound also covers inputs that were already rounded.
    for (const auto& [name, v] : known)
      moved[name] = v * (1.0L + (rng() % 2 ? 1 : -1) * 0.999L * static_cast<long double>(u));
    auto exact = reference(e, moved);
    // Cases where either evaluation fails, the value is complex or non-finite, or the exact value
    // exceeds 1e30 are skipped rather than compared.
    if (!b || !exact || b->im != 0 || !std::isfinite(b->re) || !std::isfinite(b->bound) ||
        !std::isfinite(*exact) || std::fabs(*exact) > 1e30)
      continue;
    // Below the normal doubles the magnitude estimates take over; the bound
    // is about rounding, not underflow.
    if (*exact != 0 && std::fabs(*exact) < 1e-290) continue;
    ++checked;
    // The core claim: the long-double reference lies within the bound of the double result.
    EXPECT_LE(std::fabs(static_cast<long double>(b->re) - *exact), b->bound)
        << json << " x=" << known.at("x") << " y=" << known.at("y") << " z=" << known.at("z");
  }
  // At least 1500 of the 4000 trees must be compared, so that skipping cannot make the test pass
  // with too few checks.
  EXPECT_GT(checked, 1500);
}

}  // namespace
}  // namespace torven::model
