/*
 * Tests solve_formula, check_residual and the failure texts against relations from the shared
 * fixture pack. solve_formula returns a SolveOutcome variant, and each test drives one branch of
 * it: input rule violations, several or disallowed roots, results beyond the double range,
 * cancellation, and Newton polishing of an inexact form. A test that needs a changed rule copies
 * the fixture relation and edits its symbols or forms, so the pack itself stays as it is.
 * explain_failure and failure_short_text turn each outcome into a long and a short message, using
 * descriptions, units and an optional echo of how an input was typed.
 */
#include "engine/compute/solver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/compute/engine.hpp"
#include "fixture_pack.hpp"

namespace torven::compute {
namespace {

using testing::fixture_pack;

// Dereferences without a check, so every key used in these tests must exist in the fixture pack.
const model::Relation& relation(std::string_view key) {
  return *model::find_relation(fixture_pack().relations, key);
}

// Sets the sign rule on each symbol of that name in a copied relation.
void set_sign(model::Relation& r, std::string_view symbol, std::string sign) {
  for (model::SymbolSpec& s : r.symbols)
    if (s.name == symbol) s.sign = std::move(sign);
}

// Input rules are checked before forms are looked up. With no forms at all, m = 0 still gives an
// InputViolation naming m and its value. A NaN input passes the sign check, and only then does the
// empty form list give NoCandidate.
TEST(SolverTest, InputViolationComesFirst) {
  model::Relation r = relation("weight");
  r.forms.clear();  // even a target without forms
  SolveOutcome o = solve_formula(r, "W", {{"m", 0.0}, {"g", 9.8}});
  ASSERT_TRUE(std::holds_alternative<InputViolation>(o));
  EXPECT_EQ(std::get<InputViolation>(o).symbol, "m");
  EXPECT_EQ(std::get<InputViolation>(o).value, 0.0);
  // NaN passes every sign rule.
  EXPECT_TRUE(std::holds_alternative<NoCandidate>(
      solve_formula(r, "W", {{"m", std::nan("")}, {"g", 9.8}})));
}

// With m marked odd, each case lists the rule it breaks, if any. Values of zero or below break the
// sign rule, 2.0 breaks odd and fractions break whole. 1e17 is an exact even double, so it breaks
// odd. The last two cases, slightly off a whole number, are accepted.
TEST(SolverTest, WholeAndOddInputRules) {
  model::Relation r = relation("weight");
  for (model::SymbolSpec& s : r.symbols)
    if (s.name == "m") s.odd = true;
  struct Case {
    double m;
    std::optional<InputRule> broken;
  };
  const Case cases[] = {
      {3.0, std::nullopt},      {-3.0, InputRule::sign},  {0.0, InputRule::sign},
      {2.0, InputRule::odd},    {2.5, InputRule::whole},  {3.0000001, InputRule::whole},
      {1e17, InputRule::odd},   {std::nan(""), std::nullopt},
      // Rounding of a conversion (300 %) is no fraction.
      {3.0000000000000004, std::nullopt}, {49932130161.37, std::nullopt},
  };
  for (const Case& c : cases) {
    SolveOutcome o = solve_formula(r, "W", {{"m", c.m}, {"g", 9.8}});
    if (!c.broken) {
      EXPECT_FALSE(std::holds_alternative<InputViolation>(o)) << c.m;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<InputViolation>(o)) << c.m;
    EXPECT_EQ(std::get<InputViolation>(o).rule, *c.broken) << c.m;
  }
  // A whole-number rule alone lets even numbers through.
  for (model::SymbolSpec& s : r.symbols)
    if (s.name == "m") s.odd = false, s.integer = true;
  // With odd cleared and integer set, 2 now solves while 2.5 still breaks the rule.
  EXPECT_TRUE(std::holds_alternative<Solved>(solve_formula(r, "W", {{"m", 2.0}, {"g", 9.8}})));
  EXPECT_TRUE(std::holds_alternative<InputViolation>(
      solve_formula(r, "W", {{"m", 2.5}, {"g", 9.8}})));
}

// squares gives both roots as Several, 2 before -2. A positive sign rule keeps only 2, with an
// error bound below 1e-14. negative_root produces only -2, which its rules reject, so it comes
// back as NotAllowed.
TEST(SolverTest, RootsAndSignRules) {
  SolveOutcome both = solve_formula(relation("squares"), "x", {{"y", 4.0}});
  ASSERT_TRUE(std::holds_alternative<Several>(both));
  EXPECT_EQ(std::get<Several>(both).values, (std::vector<double>{2.0, -2.0}));

  SolveOutcome one = solve_formula(relation("squares_positive"), "x", {{"y", 4.0}});
  ASSERT_TRUE(std::holds_alternative<Solved>(one));
  EXPECT_EQ(std::get<Solved>(one).value, 2.0);
  EXPECT_LT(std::get<Solved>(one).bound, 1e-14);

  SolveOutcome neg = solve_formula(relation("negative_root"), "x", {{"y", 4.0}});
  ASSERT_TRUE(std::holds_alternative<NotAllowed>(neg));
  EXPECT_EQ(std::get<NotAllowed>(neg).values, (std::vector<double>{-2.0}));

  // Both roots complex: no candidate.
  EXPECT_TRUE(
      std::holds_alternative<NoCandidate>(solve_formula(relation("squares"), "x", {{"y", -4.0}})));
  // A symbol without forms.
  EXPECT_TRUE(
      std::holds_alternative<NoCandidate>(solve_formula(relation("root_only"), "y", {{"x", 2.0}})));
}

// magnitude is the result's base-10 exponent, x / ln 10 here. x = 1000 gives about 434.294, far
// above the double range, and x = -720 gives about -312.7, below the range the failure texts name.
TEST(SolverTest, OverflowAndUnderflow) {
  SolveOutcome big = solve_formula(relation("growth"), "y", {{"x", 1000.0}});
  ASSERT_TRUE(std::holds_alternative<OutOfRange>(big));
  EXPECT_NEAR(std::get<OutOfRange>(big).magnitude, 434.294, 1e-3);

  SolveOutcome tiny = solve_formula(relation("growth"), "y", {{"x", -720.0}});
  ASSERT_TRUE(std::holds_alternative<OutOfRange>(tiny));
  EXPECT_NEAR(std::get<OutOfRange>(tiny).magnitude, -720 / std::log(10.0), 1e-9);

  // A result whose sign is ruled out and whose size overflows gives Impossible, carrying the sign
  // -1 and the same magnitude.
  SolveOutcome imp = solve_formula(relation("negative_growth"), "y", {{"x", 1000.0}});
  ASSERT_TRUE(std::holds_alternative<Impossible>(imp));
  EXPECT_EQ(std::get<Impossible>(imp).sign, -1.0);
  EXPECT_NEAR(std::get<Impossible>(imp).magnitude, 434.294, 1e-3);

  // Exactly zero for a positive target whose magnitude is far below a double.
  model::Relation g = relation("growth");
  // A positive rule turns the underflowed zero into OutOfRange instead of a plain value.
  set_sign(g, "y", "positive");
  SolveOutcome zero = solve_formula(g, "y", {{"x", -800.0}});
  ASSERT_TRUE(std::holds_alternative<OutOfRange>(zero));
  EXPECT_NEAR(std::get<OutOfRange>(zero).magnitude, -800 / std::log(10.0), 1e-9);
  // Without the sign rule zero is a value like any other.
  SolveOutcome zero_any = solve_formula(relation("growth"), "y", {{"x", -800.0}});
  ASSERT_TRUE(std::holds_alternative<Solved>(zero_any));
  EXPECT_EQ(std::get<Solved>(zero_any).value, 0.0);
}

// With a equal to b no digit of z survives, so the outcome is Unreliable and names z.
TEST(SolverTest, UnreliableCancellation) {
  SolveOutcome o = solve_formula(relation("log_difference"), "z", {{"a", 1.0}, {"b", 1.0}});
  ASSERT_TRUE(std::holds_alternative<Unreliable>(o));
  EXPECT_EQ(std::get<Unreliable>(o).target, "z");
}

TEST(SolverTest, BoundAsLargeAsTheValue) {
  // 1e16 + 2 - 1e16: the bound exceeds the value, so not even its sign is certain.
  const KnownValues known{{"a", 1e16 + 2}, {"b", 1e16}};
  SolveOutcome any = solve_formula(relation("difference"), "d", known);
  ASSERT_TRUE(std::holds_alternative<Solved>(any));
  // A value of 0 is still solved, with a bound above 2 reported alongside it.
  EXPECT_EQ(std::get<Solved>(any).value, 0.0);
  EXPECT_GT(std::get<Solved>(any).bound, 2.0);

  // Under a positive sign rule, a zero whose bound exceeds it is rejected and listed as the
  // disallowed value 0.
  model::Relation r = relation("difference");
  set_sign(r, "d", "positive");
  SolveOutcome pos = solve_formula(r, "d", known);
  ASSERT_TRUE(std::holds_alternative<NotAllowed>(pos));
  EXPECT_EQ(std::get<NotAllowed>(pos).values, (std::vector<double>{0.0}));
}

// Two nearly identical forms for x agree, so they yield one Solved value of exactly 2, not
// Several.
TEST(SolverTest, NearDuplicateFormsAdmitOne) {
  SolveOutcome o = solve_formula(relation("near_twins"), "x", {{"y", 2.0}});
  ASSERT_TRUE(std::holds_alternative<Solved>(o));
  EXPECT_EQ(std::get<Solved>(o).value, 2.0);
}

TEST(SolverTest, NewtonPolishesAnInexactForm) {
  // The second form alone (x = 1.00000000005 y) is polished onto x = y.
  model::Relation r = relation("near_twins");
  // near_twins has forms for x, so find succeeds here; erasing the first form leaves only the
  // inexact one.
  auto& forms = r.forms.find("x")->second;
  forms.erase(forms.begin());
  SolveOutcome o = solve_formula(r, "x", {{"y", 2.0}});
  ASSERT_TRUE(std::holds_alternative<Solved>(o));
  // The form alone would be about 1e-10 off, so a tolerance of 1e-15 shows that refinement took
  // place.
  EXPECT_NEAR(std::get<Solved>(o).value, 2.0, 1e-15);
}

// An exact fit gives r = 0 with a positive s. With d = 13 against v·t = 12, r is 1/25, that is 1
// over 13 + 12. A missing symbol gives no result. All-zero sides give zeros for r and s, and so
// does an empty term list.
TEST(SolverTest, CheckResidual) {
  model::Relation r = relation("uniform_motion");
  auto exact = check_residual(r, {{"d", 12.0}, {"v", 3.0}, {"t", 4.0}});
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->r, 0.0);
  EXPECT_GT(exact->s, 0.0);
  auto off = check_residual(r, {{"d", 13.0}, {"v", 3.0}, {"t", 4.0}});
  ASSERT_TRUE(off);
  EXPECT_NEAR(off->r, 1.0 / 25.0, 1e-15);
  // A residual of 1/25 is too large to pass.
  EXPECT_FALSE(residual_passes(*off));
  EXPECT_FALSE(check_residual(r, {{"d", 12.0}, {"v", 3.0}}).has_value());
  auto zero = check_residual(r, {{"d", 0.0}, {"v", 0.0}, {"t", 4.0}});
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->r, 0.0);
  EXPECT_EQ(zero->s, 0.0);

  r.residual_terms.clear();
  r.residual_bounded.clear();
  auto empty = check_residual(r, {});
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->r, 0.0);
  EXPECT_EQ(empty->s, 0.0);
}

// Each case pairs a failure with its long explanation and its short text. Long texts use the
// symbol's description and unit, round numbers to four significant digits, and write magnitudes as
// powers of ten (434.29 gives 1e434, -310.5 gives 1e-311). Short texts use the bare name. Unknown
// symbols and empty value lists give no explanation but still give a short text.
TEST(FailureTextTest, Explanations) {
  const model::ModelPack& pack = fixture_pack();
  const auto& squares = relation("squares").symbols;
  const auto& squares_positive = relation("squares_positive").symbols;
  const auto& growth = relation("growth").symbols;
  const auto& weight = relation("weight").symbols;
  // Without an echo, inputs are shown from their SI value and the symbol's unit.
  const std::unordered_map<std::string, std::string> no_echo;
  struct Case {
    const std::vector<model::SymbolSpec>* symbols;
    SolveOutcome failure;
    const char* explanation;
    const char* short_text;
  };
  const Case cases[] = {
      {&weight, InputViolation{"m", -2.0},
       "mass (m) must be greater than zero, but it was given as -2 kg. Check this input.",
       "m = -2 violates 'positive'."},
      {&squares, Several{"x", {2.0, -2.0}},
       "these inputs allow 2 values of side (x): 2 m, -2 m. The formula alone cannot choose "
       "between them; use a "
       "capability or a condition that tells them apart.",
       "2 admissible values for x (2, -2); the branch is not determined."},
      {&squares_positive, NotAllowed{"x", {-3.14159}},
       "with these inputs, side (x) would come out as -3.142 m, which is impossible: it must be "
       "greater than "
       "zero. These inputs cannot all hold at once: check each value and its unit.",
       "no admissible real value for x."},
      {&growth, OutOfRange{434.29, "y"},
       "with these inputs, growth factor (y) comes out at about 1e434, larger than the largest "
       "number this "
       "program can represent (about 1e308).",
       "no admissible real value for y."},
      {&growth, OutOfRange{-310.5, "y"},
       "with these inputs, growth factor (y) comes out at about 1e-311, smaller than the smallest "
       "number this "
       "program can represent (about 1e-308): it is effectively zero.",
       "no admissible real value for y."},
      {&weight, Impossible{-1.0, 400.2, "W"},
       "with these inputs, weight (W) would come out at about -1e400 N, which is impossible: it "
       "must be greater "
       "than zero. These inputs cannot all hold at once: check each value and its unit.",
       "no admissible real value for W."},
      {&growth, Unreliable{"y"},
       "with these inputs growth factor (y) cannot be computed reliably: nearly equal quantities "
       "cancel in the "
       "formula and no digit of the result survives in double precision. Check each value and its "
       "unit.",
       "y cannot be computed reliably."},
      // A quantity without a description is named by its kind.
      {&squares, NoCandidate{"y"},
       "with these inputs, no real value of area (y) satisfies the formula (it would need, for "
       "example, the "
       "square root or logarithm of a negative number, or a division by zero). These inputs cannot "
       "all hold at "
       "once: check each value and its unit.",
       "no admissible real value for y."},
      // Unknown quantities and empty lists have no explanation.
      {&squares, NoCandidate{"q"}, "", "no admissible real value for q."},
      {&squares, Several{"x", {}}, "",
       "0 admissible values for x (); the branch is not determined."},
      {&squares, InputViolation{"q", 1.5}, "", "q = 1.5 violates ''."},
      {&weight, InputViolation{"m", 2.5, InputRule::whole},
       "mass (m) must be a whole number, but it was given as 2.5 kg. Check this input.",
       "m = 2.5 violates 'whole'."},
      {&weight, InputViolation{"m", 2.0, InputRule::odd},
       "mass (m) must be an odd whole number (1, 3, 5, ...), but it was given as 2 kg. Check this "
       "input.",
       "m = 2 violates 'odd'."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(explain_failure(*c.symbols, pack, c.failure, no_echo), c.explanation);
    EXPECT_EQ(failure_short_text(*c.symbols, c.failure), c.short_text);
  }
  // The echo text says how an input was given.
  EXPECT_EQ(explain_failure(weight, pack, InputViolation{"m", -2000.0}, {{"m", "-2 t"}}),
            "mass (m) must be greater than zero, but it was given as -2 t. Check this input.");
}

// format_number_4 keeps four significant digits, drops the unit "1" and switches to exponent form
// for 1234567. format_number_list keeps six digits.
TEST(FailureTextTest, NumberTexts) {
  EXPECT_EQ(format_number_4(-3.14159, "m"), "-3.142 m");
  EXPECT_EQ(format_number_4(2.0, "1"), "2");
  EXPECT_EQ(format_number_4(1234567.0, ""), "1.235e+06");
  EXPECT_EQ(format_number_list({2.0, -2.0, 0.1234567}),
            (std::vector<std::string>{"2", "-2", "0.123457"}));
}

}  // namespace
}  // namespace torven::compute
