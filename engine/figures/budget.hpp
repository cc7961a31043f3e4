#pragma once
// The evaluation budget of one figure call: every figure kind of the call
// draws its further evaluations from it, bounded by a count limit, a cost
// ceiling and 250 ms of wall-clock time.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/compute/request.hpp"
#include "engine/model/pack.hpp"

namespace torven::figures {

inline constexpr std::uint64_t kMaxEvaluations = 400;
inline constexpr std::int64_t kTimeLimitMicros = 250'000;
inline constexpr std::uint64_t kFirstEvaluationCost = 2000;

struct FigureBudget {
  using Clock = std::chrono::steady_clock;

  bool ms_given = false;
  double ms = 0.0;
  bool cost_known = false;
  std::uint64_t cost = 0;
  Clock::time_point start = Clock::now();
  const model::ModelPack* model = nullptr;
  std::string key;
  std::optional<std::string> target;
  std::uint64_t evaluations = 0;
  std::uint64_t cap = kMaxEvaluations;
  std::uint64_t cost_sum = 0;
  std::uint64_t cost_count = 0;
  std::uint64_t spent = 0;
  bool cut_off = false;

  // A budget for one call: `budget` and `ms` as the request gave them.
  FigureBudget(const model::ModelPack& pack, std::string key, std::optional<std::string> target,
               std::optional<std::uint64_t> budget, std::optional<double> ms);

  // The cached first answer costs no evaluation.
  void take_cached(std::uint64_t cached_cost);

  std::uint64_t count_limit() const;
  // Only meaningful once the cost is known.
  std::uint64_t cost_ceiling() const;
  std::int64_t elapsed_micros() const;
  // The refusal tests of an evaluation, applied without evaluating.
  bool admits() const;
};

// One evaluation within the budget: the answer when it ran, was not cut off
// and is "SOLVED"; nothing otherwise.
std::optional<compute::Answer> budgeted_evaluation(FigureBudget& budget,
                                                   const compute::InputList& inputs);

// How many further evaluations the budget allows, as estimated now.
std::uint64_t remaining_samples(const FigureBudget& budget);

// The per-thread flag that a computation raises when it was cut short. The
// compute engine never raises it, so answers are judged by their outcome.
bool& cut_off_flag();

}  // namespace torven::figures
