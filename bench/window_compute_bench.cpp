#include <benchmark/benchmark.h>

#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/data.hpp"

namespace {

using namespace torven;

// One Compute press as the compute thread does it: the request text built
// from the page's fields and read back, the engine, the answer written and
// read back into the view, the explanation filled. Target: 30 us median.
void BM_WindowComputeKineticEnergy(benchmark::State& state) {
  const desktop::BundledModel& model = desktop::model_registry().front();
  const desktop::CapForm form = *desktop::build_input_fields("kinetic_energy");
  (void)desktop::compute_capability(model, form);  // display data read once
  for (auto _ : state) {
    auto result = desktop::compute_capability(model, form);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_WindowComputeKineticEnergy)->Repetitions(9)->ReportAggregatesOnly(true);

// A procedure with two result lines.
void BM_WindowComputeTwoResistors(benchmark::State& state) {
  const desktop::BundledModel& model = desktop::model_registry().front();
  const desktop::CapForm form = *desktop::build_input_fields("two_resistors_series_parallel");
  (void)desktop::compute_capability(model, form);
  for (auto _ : state) {
    auto result = desktop::compute_capability(model, form);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_WindowComputeTwoResistors)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
