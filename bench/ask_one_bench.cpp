// Questions in words against the compiled-in model: one that a documented
// question matches, and ones that only the question reader reads (no
// documented question matches them, so every reader runs).
#include <benchmark/benchmark.h>

#ifdef TORVEN_HAVE_MODEL
#include <string>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_index.hpp"

namespace {

using torven::base::Json;

// Asks once before timing, so the pack and the index are built, and checks
// that the question is read the way the benchmark's name says.
void ask_loop(benchmark::State& state, const char* question, std::string_view reading) {
  (void)torven::index::shared_index();
  const Json first = torven::reader::ask_model(question);
  const Json* how = first.find("reading");
  if (how == nullptr || !how->is_string() || how->as_string() != reading) {
    state.SkipWithError(("not read by " + std::string(reading) + ": " + torven::base::write_json(first)).c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(torven::reader::ask_model(question));
}

void BM_AskDocumented(benchmark::State& state) {
  ask_loop(state, "A 3 kg object moves at 4 m/s. What is its kinetic energy?", "form");
}
BENCHMARK(BM_AskDocumented)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_AskReaderRead(benchmark::State& state) {
  ask_loop(state, "How much kinetic energy does a 1200 kg car have at 72 km/h?", "reader");
}
BENCHMARK(BM_AskReaderRead)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_AskReaderReadPendulum(benchmark::State& state) {
  ask_loop(state, "What is the period of a simple pendulum 2.5 m long?", "reader");
}
BENCHMARK(BM_AskReaderReadPendulum)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
#endif
