// The same work done by this engine and by libqalculate, side by side in one
// run: kinetic energy from values with units, one unit conversion, and the
// same relation solved for another unknown. libqalculate is set up once
// (prefixes, units, variables and functions; no currencies, no exchange
// rates, so no network). Each pair is timed in the same process and the
// ratio of the medians is printed at the end.
#include <benchmark/benchmark.h>

#include <libqalculate/qalculate.h>

#include <cstdio>
#include <map>
#include <string>

#include <unistd.h>

#include "classical-physics/src/bundled_pack.hpp"
#include "engine/compute/engine.hpp"
#include "engine/model/units.hpp"

namespace {

using namespace torven;

void qalculate_init() {
  if (CALCULATOR != nullptr) return;
  new Calculator();
  CALCULATOR->loadGlobalPrefixes();
  CALCULATOR->loadGlobalUnits();
  CALCULATOR->loadGlobalVariables();
  CALCULATOR->loadGlobalFunctions();
}

// Parses, evaluates and prints one expression, as the calculator's own
// front ends do.
void qalculate_loop(benchmark::State& state, const char* expression, const char* expected) {
  qalculate_init();
  const EvaluationOptions eo;
  PrintOptions po;
  MathStructure first = CALCULATOR->calculate(expression, eo);
  first.format(po);
  if (first.print(po) != expected) {
    state.SkipWithError(("libqalculate gave " + first.print(po)).c_str());
    return;
  }
  for (auto _ : state) {
    MathStructure m = CALCULATOR->calculate(expression, eo);
    m.format(po);
    std::string text = m.print(po);
    benchmark::DoNotOptimize(text);
  }
}

void torven_loop(benchmark::State& state, const compute::InputList& inputs, const char* target,
                 double expected) {
  const model::ModelPack& pack = model::bundled_pack();
  const std::optional<std::string> t = target;
  const compute::Answer first = compute::compute(pack, "kinetic_energy", inputs, t);
  if (first.outcome != "SOLVED" || !first.value || std::abs(*first.value - expected) > 1e-9 * expected) {
    state.SkipWithError(("the engine gave " + first.outcome + ": " + first.message).c_str());
    return;
  }
  for (auto _ : state) {
    compute::Answer a = compute::compute(pack, "kinetic_energy", inputs, t);
    benchmark::DoNotOptimize(a);
  }
}

void BM_Torven_KineticEnergy(benchmark::State& state) {
  torven_loop(state, {{"m", compute::InputValue::str("1200 kg")}, {"v", compute::InputValue::str("72 km/h")}},
              "K", 240000.0);
}
void BM_Qalculate_KineticEnergy(benchmark::State& state) {
  qalculate_loop(state, "0.5 * 1200 kg * (72 km/h)^2 to J", "240000 J");
}

// The engine's conversion of a value with a unit: the number and unit read
// from the text, both units parsed, the kinds compared, the factor applied.
void BM_Torven_UnitConversion(benchmark::State& state) {
  const compute::InputValue given = compute::InputValue::str("72 km/h");
  for (auto _ : state) {
    const auto split = compute::split_number_unit(given, "");
    const auto from = model::parse_unit(split->second);
    const auto to = model::parse_unit("m/s");
    if (!from || !to || from->dims != to->dims) state.SkipWithError("the units do not convert");
    double value = (split->first * from->factor + from->offset - to->offset) / to->factor;
    benchmark::DoNotOptimize(value);
  }
}
void BM_Qalculate_UnitConversion(benchmark::State& state) {
  qalculate_loop(state, "72 km/h to m/s", "20 m/s");
}

void BM_Torven_SolveForSpeed(benchmark::State& state) {
  torven_loop(state, {{"m", compute::InputValue::str("1200 kg")}, {"K", compute::InputValue::str("240 kJ")}},
              "v", 20.0);
}
void BM_Qalculate_SolveForSpeed(benchmark::State& state) {
  qalculate_loop(state, "solve(0.5 * 1200 kg * x^2 = 240 kJ, x)", "[(20 m/s)  (-20 m/s)]");
}

#define PEER_BENCHMARK(name) \
  BENCHMARK(name)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true)
PEER_BENCHMARK(BM_Torven_KineticEnergy);
PEER_BENCHMARK(BM_Qalculate_KineticEnergy);
PEER_BENCHMARK(BM_Torven_UnitConversion);
PEER_BENCHMARK(BM_Qalculate_UnitConversion);
PEER_BENCHMARK(BM_Torven_SolveForSpeed);
PEER_BENCHMARK(BM_Qalculate_SolveForSpeed);

// Shows the runs as usual and keeps each median for the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  explicit MedianReporter(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                  : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\nlibqalculate median / this engine's median:\n");
  for (const char* work : {"KineticEnergy", "UnitConversion", "SolveForSpeed"}) {
    const auto ours = reporter.medians.find(std::string("BM_Torven_") + work);
    const auto peer = reporter.medians.find(std::string("BM_Qalculate_") + work);
    if (ours == reporter.medians.end() || peer == reporter.medians.end() || ours->second <= 0) {
      std::printf("  %-15s  (not measured)\n", work);
      continue;
    }
    std::printf("  %-15s  %10.3f us / %8.3f us = %7.1f\n", work, peer->second, ours->second,
                peer->second / ours->second);
  }
  return 0;
}
