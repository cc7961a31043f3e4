/*
 * Times the unit parser on a simple and a compound unit, and three uses of one fixed solved form:
 * reading it from its JSON tree into an Expr, and evaluating it with eval_complex and with
 * eval_bounded. form() and known() build the tree and its six symbol values before each timed
 * loop, so those loops time only the evaluation. form() aborts the process if the text does not
 * parse or read.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/base/json.hpp"
#include "engine/model/expr.hpp"
#include "engine/model/units.hpp"

namespace {

using namespace torven;

void BM_ParseUnitKmPerHour(benchmark::State& state) {
  for (auto _ : state) {
    auto u = model::parse_unit("km/h");
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_ParseUnitKmPerHour);

void BM_ParseUnitCompound(benchmark::State& state) {
  for (auto _ : state) {
    auto u = model::parse_unit("J/(mol*K)");
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_ParseUnitCompound);

// A solved form of 28 nodes: m c^2 (1/sqrt(1 - v^2/c^2) - 1) + (1/2) a t^2 sin(theta).
constexpr const char* kForm = R"({"+": [
  {"*": [{"s": "m"}, {"^": [{"s": "c"}, {"n": 2.0}]},
         {"+": [{"^": [{"+": [{"n": 1.0}, {"*": [{"n": -1.0}, {"^": [{"s": "v"}, {"n": 2.0}]},
                                                  {"^": [{"s": "c"}, {"n": -2.0}]}]}]},
                       {"q": [-1, 2]}]},
                {"n": -1.0}]}]},
  {"*": [{"q": [1, 2]}, {"s": "a"}, {"^": [{"s": "t"}, {"n": 2.0}]}, {"f": "sin", "a": [{"s": "theta"}]}]}
]})";

// Aborts instead of returning an error because every benchmark that uses it needs a valid tree, so
// a change to kForm that no longer reads stops the whole run.
model::Expr form() {
  auto json = base::parse_json(kForm);
  if (!json) std::abort();
  auto e = model::read_expr_node(*json);
  if (!e) std::abort();
  return std::move(*e);
}

// With v at about half of c, 1 - v^2/c^2 is about 0.75, so the square root has a positive
// argument.
model::KnownValues known() {
  return {{"m", 2.0}, {"c", 299792458.0}, {"v", 1.5e8}, {"a", 9.81}, {"t", 3.0}, {"theta", 0.7}};
}

void BM_EvalComplexSolvedForm(benchmark::State& state) {
  model::Expr e = form();
  model::KnownValues k = known();
  for (auto _ : state) {
    auto v = model::eval_complex(e, k);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_EvalComplexSolvedForm);

void BM_EvalBoundedSolvedForm(benchmark::State& state) {
  model::Expr e = form();
  model::KnownValues k = known();
  for (auto _ : state) {
    auto v = model::eval_bounded(e, k);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_EvalBoundedSolvedForm);

// The text is parsed once outside the loop, so only read_expr_node is timed.
void BM_ReadSolvedForm(benchmark::State& state) {
  auto json = base::parse_json(kForm);
  if (!json) std::abort();
  for (auto _ : state) {
    auto e = model::read_expr_node(*json);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_ReadSolvedForm);

}  // namespace
