// The question index of the compiled-in model: building it (once per
// process, on the warm-up thread) and searching it (on every change of the
// search box).
#include <benchmark/benchmark.h>

#ifdef TORVEN_HAVE_MODEL
#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/index/question_index.hpp"
#include "engine/index/search.hpp"

namespace {

using torven::model::ModelPack;

void BM_BuildIndex(benchmark::State& state) {
  const ModelPack& pack = torven::model::bundled_pack();
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::build_index(pack));
  state.counters["capabilities"] = static_cast<double>(pack.relations.size() + pack.procedures.size());
  state.counters["documented"] = static_cast<double>(pack.forms.size());
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// The same without the documented questions: the word index alone.
void BM_BuildIndexWithoutDocumented(benchmark::State& state) {
  ModelPack pack = torven::model::bundled_pack();
  pack.forms.clear();
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::build_index(pack));
}
BENCHMARK(BM_BuildIndexWithoutDocumented)->Unit(benchmark::kMillisecond);

// One search through the shared cache, as the search panel makes it.
void BM_SearchTwoWords(benchmark::State& state) {
  (void)torven::index::search("energy", 1);  // builds and caches the index
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::search("kinetic energy", 60));
}
BENCHMARK(BM_SearchTwoWords)->Unit(benchmark::kMicrosecond);

void BM_SearchTwoWordsMisspelt(benchmark::State& state) {
  (void)torven::index::search("energy", 1);
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::search("pendulm period", 60));
}
BENCHMARK(BM_SearchTwoWordsMisspelt)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
