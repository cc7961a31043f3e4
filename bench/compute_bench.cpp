#include <benchmark/benchmark.h>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"

namespace {

using namespace torven;

// The worked example of kinetic_energy: m = 1200 kg, v = 72 km/h, K asked for.
void BM_ComputeKineticEnergy(benchmark::State& state) {
  const model::ModelPack& pack = model::bundled_pack();
  const compute::InputList inputs = {{"m", compute::InputValue::str("1200 kg")},
                                     {"v", compute::InputValue::str("72 km/h")}};
  const std::optional<std::string> target = "K";
  for (auto _ : state) {
    compute::Answer a = compute::compute(pack, "kinetic_energy", inputs, target);
    benchmark::DoNotOptimize(a);
  }
}
BENCHMARK(BM_ComputeKineticEnergy)->Repetitions(9)->ReportAggregatesOnly(true);

// The same from the request text the window writes, answer written as JSON.
void BM_ComputeKineticEnergyRequestText(benchmark::State& state) {
  const model::ModelPack& pack = model::bundled_pack();
  constexpr const char* kRequest =
      R"({"key":"kinetic_energy","inputs":{"m":"1200 kg","v":"72 km/h"},"target":"K"})";
  for (auto _ : state) {
    std::string text = compute::write_answer(compute::compute_request_text(pack, kRequest));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ComputeKineticEnergyRequestText)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
