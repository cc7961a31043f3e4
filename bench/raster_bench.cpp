// Rasterising one figure document at the window's scale.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>

#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/raster.hpp"
#include "engine/compute/engine.hpp"
#include "engine/figures/figures.hpp"

namespace {

using namespace torven;

std::atomic<bool> rasterised{false};

// The first figure of the worked example of constant_acceleration_velocity: a
// line chart with grid, tick labels, axis titles and a marked point.
const std::string& sample_figure() {
  static const std::string svg = [] {
    const compute::InputList inputs = {{"u", compute::InputValue::str("36 km/h")},
                                       {"a", compute::InputValue::str("1.5 m/s^2")},
                                       {"t", compute::InputValue::str("6 s")}};
    auto figures = figures::figures_for_answer(model::bundled_pack(), "constant_acceleration_velocity",
                                               inputs, std::string("v"), std::nullopt, std::nullopt,
                                               std::nullopt);
    return figures.empty() ? std::string() : figures.front().svg;
  }();
  return svg;
}

// Run alone (--benchmark_filter=FirstFigureOfProcess) to time the first
// figure of a process: the font set-up and the thread's first text layout.
void BM_FirstFigureOfProcess(benchmark::State& state) {
  const std::string& svg = sample_figure();
  if (svg.empty()) return state.SkipWithError("no figure");
  for (auto _ : state) {
    if (rasterised.exchange(true)) {
      state.SkipWithError("a figure was already rasterised in this process");
      break;
    }
    const auto t0 = std::chrono::steady_clock::now();
    auto r = desktop::rasterize_figure(svg, true, 2.0f);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FirstFigureOfProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RasterizeFigure(benchmark::State& state) {
  const std::string& svg = sample_figure();
  if (svg.empty()) return state.SkipWithError("no figure");
  rasterised = true;
  for (auto _ : state) {
    auto r = desktop::rasterize_figure(svg, state.range(0) != 0, 2.0f);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_RasterizeFigure)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
