// Reading the compiled-in model pack document, as the first use of the pack
// does once per process.
#include <benchmark/benchmark.h>

#ifdef TORVEN_HAVE_MODEL
#include "classical-physics/src/bundled_pack.hpp"

namespace {

void BM_ReadBundledPack(benchmark::State& state) {
  const std::string_view document = torven::embedded::classical_physics_pack();
  for (auto _ : state) {
    auto pack = torven::model::read_pack(document);
    if (!pack) state.SkipWithError(pack.error().c_str());
    benchmark::DoNotOptimize(pack);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_ReadBundledPack)->Unit(benchmark::kMillisecond);

// The same document read through its JSON tree, as documents of any other
// shape are: what the one-pass reader saves.
void BM_ReadBundledPackByTree(benchmark::State& state) {
  const std::string_view document = torven::embedded::classical_physics_pack();
  for (auto _ : state) {
    auto pack = torven::model::read_pack_reference(document);
    if (!pack) state.SkipWithError(pack.error().c_str());
    benchmark::DoNotOptimize(pack);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(document.size()));
}
BENCHMARK(BM_ReadBundledPackByTree)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
