// The evaluation budget: count limit, cost ceiling, the 250 ms limit and the
// estimate of the evaluations left.

#include <gtest/gtest.h>

#include "engine/figures/budget.hpp"
#include "test_pack.hpp"

namespace torven::figures {
namespace {

using testing::figure_test_pack;

// Inputs for uniform_motion in the test pack; the tests below expect each evaluation of them to
// solve with a cost of 2000.
const compute::InputList kMotion = {{"v", compute::InputValue::str("3")},
                                    {"t", compute::InputValue::str("4")}};

FigureBudget make(std::optional<std::uint64_t> budget = std::nullopt,
                  std::optional<double> ms = std::nullopt, std::string key = "uniform_motion") {
  return FigureBudget(figure_test_pack(), std::move(key), std::nullopt, budget, ms);
}

// Counts successful evaluations; refused runs and unsolved answers both add nothing.
int run_all(FigureBudget& b, int tries) {
  int ran = 0;
  for (int i = 0; i < tries; ++i) ran += budgeted_evaluation(b, kMotion) ? 1 : 0;
  return ran;
}

TEST(Budget, CapFromRequest) {
  // The default cap is 400; a request of 0 becomes 1 and a request above 400 is clamped to 400.
  EXPECT_EQ(make().cap, 400u);
  EXPECT_EQ(make(0).cap, 1u);
  EXPECT_EQ(make(7).cap, 7u);
  EXPECT_EQ(make(1000).cap, 400u);
}

TEST(Budget, FirstEvaluationSetsTheCost) {
  FigureBudget b = make();
  auto a = budgeted_evaluation(b, kMotion);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->outcome, "SOLVED");
  EXPECT_TRUE(b.cost_known);
  // The first evaluation measures the cost and adds it to spent; the second leaves spent unchanged
  // and only raises cost_count.
  EXPECT_EQ(b.cost, 2000u);
  EXPECT_EQ(b.spent, 2000u);
  EXPECT_EQ(b.evaluations, 1u);
  EXPECT_EQ(b.cost_count, 0u);
  // 1,200,000 is 2000 × 400 × 3 / 2, the same form as the 30000 × 3 × 3 / 2 case below.
  EXPECT_EQ(b.cost_ceiling(), 1'200'000u);
  const std::uint64_t r = remaining_samples(b);
  EXPECT_LE(r, 399u);
  EXPECT_GT(r, 0u);
  ASSERT_TRUE(budgeted_evaluation(b, kMotion));
  EXPECT_EQ(b.cost_count, 1u);
  EXPECT_EQ(b.spent, 2000u);
}

TEST(Budget, ZeroAllowsExactlyOneEvaluation) {
  FigureBudget fresh = make(0);
  EXPECT_EQ(run_all(fresh, 5), 1);
  EXPECT_EQ(fresh.evaluations, 1u);
  EXPECT_EQ(remaining_samples(fresh), 0u);

  FigureBudget cached = make(0);
  // take_cached supplies a known cost without an evaluation, so one sample remains before any run.
  cached.take_cached(0);
  EXPECT_EQ(cached.cost, 2000u);
  EXPECT_EQ(cached.evaluations, 0u);
  EXPECT_EQ(remaining_samples(cached), 1u);
  EXPECT_EQ(run_all(cached, 5), 1);
}

TEST(Budget, CountLimit) {
  FigureBudget b = make(5);
  EXPECT_EQ(run_all(b, 9), 5);
  EXPECT_EQ(b.evaluations, 5u);
  EXPECT_FALSE(b.admits());
}

TEST(Budget, MsGivesTheCostCeiling) {
  FigureBudget b = make(std::nullopt, 450.0);
  // With 450 ms the ceiling is 2000, which the first evaluation's spend already reaches; with 1 ms
  // and a cached cost of 2000 it is 800,000, that is 2000 × 400.
  EXPECT_EQ(run_all(b, 3), 1);  // ceiling 2000 = spent after the first
  EXPECT_EQ(b.cost_ceiling(), 2000u);
  EXPECT_EQ(remaining_samples(b), 0u);

  FigureBudget one = make(std::nullopt, 1.0);
  one.take_cached(2000);
  EXPECT_EQ(one.cost_ceiling(), 800'000u);
}

TEST(Budget, LargeCachedCostWithMs) {
  FigureBudget with_ms = make(3, 100.0);
  with_ms.take_cached(30'000);
  // With a time limit the large cached cost lifts the count limit to 400 past the requested 3;
  // without one the requested 3 holds.
  EXPECT_EQ(with_ms.count_limit(), 400u);
  FigureBudget without = make(3);
  without.take_cached(30'000);
  EXPECT_EQ(without.count_limit(), 3u);
  EXPECT_EQ(without.cost_ceiling(), 135'000u);  // 30000 x 3 x 3 / 2
}

TEST(Budget, TimeLimit) {
  FigureBudget b = make();
  // Moving start 260 ms back passes the 250 ms limit, so nothing runs; at exactly 250 ms the
  // budget already refuses.
  b.start -= std::chrono::milliseconds(260);
  EXPECT_FALSE(budgeted_evaluation(b, kMotion));
  EXPECT_EQ(b.evaluations, 0u);
  EXPECT_EQ(remaining_samples(b), 0u);
  FigureBudget c = make();
  c.take_cached(0);
  c.start -= std::chrono::milliseconds(250);
  EXPECT_EQ(remaining_samples(c), 0u);
  EXPECT_FALSE(c.admits());
}

TEST(Budget, UnsolvedAnswersCountButYieldNothing) {
  FigureBudget b = make(std::nullopt, std::nullopt, "positive_only");
  // The positive_only model refuses x = 0.5 and empty inputs, and both still count as evaluations,
  // while x = 2 solves.
  EXPECT_FALSE(budgeted_evaluation(b, {{"x", compute::InputValue::str("0.5")}}));
  EXPECT_EQ(b.evaluations, 1u);
  EXPECT_FALSE(budgeted_evaluation(b, {}));  // NEEDS_INPUT
  EXPECT_EQ(b.evaluations, 2u);
  EXPECT_TRUE(budgeted_evaluation(b, {{"x", compute::InputValue::str("2")}}));
}

}  // namespace
}  // namespace torven::figures
