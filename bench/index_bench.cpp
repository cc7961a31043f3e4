// The question index of the compiled-in model: building it (once per
// process, on the warm-up thread) and searching it (on every change of the
// search box).
#include <benchmark/benchmark.h>

#ifdef TORVEN_HAVE_MODEL
#include <string>

#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "engine/index/index_cache.hpp"
#include "engine/index/question_index.hpp"
#include "engine/index/search.hpp"

namespace {

using torven::model::ModelPack;

void BM_BuildIndex(benchmark::State& state) {
  const ModelPack& pack = torven::model::bundled_pack();
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::build_index(pack));
  state.counters["capabilities"] = static_cast<double>(pack.relations.size() + pack.procedures.size());
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// The compiled-in model's capabilities repeated, under new keys, until there
// are as many as the finished model will have.
const ModelPack& full_size_pack() {
  static const ModelPack pack = [] {
    const ModelPack& base = torven::model::bundled_pack();
    ModelPack p = base;
    for (int round = 1; p.relations.size() + p.procedures.size() < 134; ++round) {
      for (const auto& r : base.relations) {
        if (p.relations.size() + p.procedures.size() >= 134) break;
        auto copy = r;
        copy.key += '_';
        copy.key += std::to_string(round);
        p.relations.push_back(std::move(copy));
      }
    }
    return p;
  }();
  return pack;
}

void BM_BuildIndexFullSize(benchmark::State& state) {
  const ModelPack& pack = full_size_pack();
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::build_index(pack));
  state.counters["capabilities"] = static_cast<double>(pack.relations.size() + pack.procedures.size());
}
BENCHMARK(BM_BuildIndexFullSize)->Unit(benchmark::kMillisecond);

// One search through the shared cache, as the search panel makes it.
void BM_SearchTwoWords(benchmark::State& state) {
  (void)torven::index::search("energy", 1);  // builds and caches the index
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::search("kinetic energy", 60));
}
BENCHMARK(BM_SearchTwoWords)->Unit(benchmark::kMicrosecond);

void BM_SearchTwoWordsFullSize(benchmark::State& state) {
  const ModelPack& pack = full_size_pack();
  (void)torven::index::search(pack, "energy", 1);
  for (auto _ : state) benchmark::DoNotOptimize(torven::index::search(pack, "kinetc energy", 60));
}
BENCHMARK(BM_SearchTwoWordsFullSize)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
