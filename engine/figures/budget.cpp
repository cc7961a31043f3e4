/*
 * Implements the shared evaluation budget of one figure call, and each sampled evaluation goes
 * through budgeted_evaluation, which checks admits before running compute and counts the run. The
 * first uncached evaluation fixes the cost at kFirstEvaluationCost; from then on a cost ceiling
 * also applies, derived from ms when the request gave it and from cost times cap otherwise.
 * remaining_samples estimates how many more evaluations fit under the count, cost and time limits,
 * projecting time from the average so far. The thread-local cut_off_flag lets a computation report
 * that it was cut short.
 */
#include "engine/figures/budget.hpp"

#include <algorithm>
#include <limits>

#include "engine/compute/engine.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

namespace {

constexpr std::uint64_t kU64Max = std::numeric_limits<std::uint64_t>::max();

// Overflow saturates at the maximum, so a huge cost or cap cannot wrap around to a small ceiling.
std::uint64_t saturating_mul(std::uint64_t a, std::uint64_t b) {
  std::uint64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return kU64Max;
  return r;
}

// Clamps at zero instead of wrapping when more has been used than allowed.
std::uint64_t saturating_sub(std::uint64_t a, std::uint64_t b) { return a > b ? a - b : 0; }

}  // namespace

bool& cut_off_flag() {
  // Thread-local, so budgets on different threads never see each other's flag.
  thread_local bool flag = false;
  return flag;
}

FigureBudget::FigureBudget(const model::ModelPack& pack, std::string key_,
                           std::optional<std::string> target_,
                           std::optional<std::uint64_t> budget, std::optional<double> ms_)
    : start(Clock::now()), model(&pack), key(std::move(key_)), target(std::move(target_)) {
  // No budget gives 400 and 0 is raised to 1, so at least one evaluation is allowed. Larger
  // requests clamp to 400: 1000 gives 400, 50 gives 50.
  cap = !budget ? kMaxEvaluations : *budget == 0 ? 1 : std::min(*budget, kMaxEvaluations);
  if (ms_) {
    ms_given = true;
    ms = *ms_;
  }
}

void FigureBudget::take_cached(std::uint64_t cached_cost) {
  cost_known = true;
  // A cached cost below the first-evaluation cost is raised to 2000.
  cost = std::max(cached_cost, kFirstEvaluationCost);
}

std::uint64_t FigureBudget::count_limit() const {
  // When ms was given and the known cost is at least 20000, the requested cap gives way to the
  // full 400.
  if (ms_given && cost_known && cost >= 20'000) return kMaxEvaluations;
  return cap;
}

std::uint64_t FigureBudget::cost_ceiling() const {
  // With ms, the ceiling is cost times 450 / ms, capped at 400 times cost: ms = 1.5 gives 300 ×
  // cost.
  if (ms_given)
    return to_u64(std::min(450.0 / ms, 400.0) * static_cast<double>(cost));
  // Without ms, the ceiling is one and a half times cost × cap: cost 2000 and cap 400 give
  // 1,200,000.
  return saturating_mul(saturating_mul(cost, cap), 3) / 2;
}

std::int64_t FigureBudget::elapsed_micros() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

bool FigureBudget::admits() const {
  if (evaluations >= count_limit()) return false;
  // The cost test applies only once a cost is known, and it refuses as soon as spent reaches the
  // ceiling.
  if (cost_known && cost_ceiling() <= spent) return false;
  return elapsed_micros() < kTimeLimitMicros;
}

std::optional<compute::Answer> budgeted_evaluation(FigureBudget& budget,
                                                   const compute::InputList& inputs) {
  // Cleared first, so a refusal is never read as a cut-off left over from an earlier call.
  budget.cut_off = false;
  if (!budget.admits()) return std::nullopt;
  // Read before anything changes, so the first evaluation takes the branch that fixes the cost.
  const bool counted = budget.cost_known;
  budget.evaluations += 1;
  compute::Answer answer;
  if (counted) {
    // The flag is cleared before and after, so a stale raise cannot spill into this evaluation or
    // the next.
    cut_off_flag() = false;
    answer = compute::compute(*budget.model, budget.key, inputs, budget.target);
    budget.cut_off = cut_off_flag();
    cut_off_flag() = false;
    budget.cost_count += 1;
    // A cut-off answer is dropped even when it solved.
    if (budget.cut_off) return std::nullopt;
  } else {
    answer = compute::compute(*budget.model, budget.key, inputs, budget.target);
    // The first evaluation sets cost and spent to 2000 and leaves cost_count and cost_sum
    // untouched.
    budget.cost_known = true;
    budget.cost = kFirstEvaluationCost;
    budget.spent = kFirstEvaluationCost;
  }
  // Answers that are not SOLVED are dropped but still count against the budget.
  if (answer.outcome != compute::kSolved) return std::nullopt;
  return answer;
}

std::uint64_t remaining_samples(const FigureBudget& budget) {
  std::uint64_t left = saturating_sub(budget.count_limit(), budget.evaluations);
  if (budget.cost_known) {
    // The average cost is cost_sum / cost_count, at least 1, or the fixed cost while no evaluation
    // has been counted.
    const std::uint64_t average =
        budget.cost_count == 0 ? budget.cost
                               : std::max<std::uint64_t>(budget.cost_sum / budget.cost_count, 1);
    // The remaining cost divided by the average: ceiling 1,200,000, spent 2000 and average 2000
    // leave 599.
    const std::uint64_t cost_left =
        saturating_sub(budget.cost_ceiling(), budget.spent) / std::max<std::uint64_t>(average, 1);
    left = std::min(left, cost_left);
  }
  const std::int64_t elapsed = budget.elapsed_micros();
  if (elapsed >= kTimeLimitMicros) return 0;
  // With no evaluation yet there is no time per evaluation to project from.
  if (budget.evaluations == 0) return left;
  // Time per evaluation is elapsed time over evaluations, at least 1 µs: 50,000 µs over 10
  // evaluations is 5000 each, leaving 200,000 / 5000 = 40.
  const std::uint64_t per = std::max<std::uint64_t>(
      static_cast<std::uint64_t>(std::max<std::int64_t>(elapsed, 0)) / budget.evaluations, 1);
  const std::uint64_t time_left = static_cast<std::uint64_t>(kTimeLimitMicros - elapsed) / per;
  return std::min(time_left, left);
}

}  // namespace torven::figures
