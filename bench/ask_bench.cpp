// Questions in words: ask_model over the question corpora of the model, one
// question per iteration, and the median and slowest time per question.
#include <benchmark/benchmark.h>

#if defined(TORVEN_HAVE_MODEL) && defined(TORVEN_HAVE_CORPUS)
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/tools/report/question_corpus.hpp"

namespace {

const std::vector<std::string>& corpus_questions() {
  static const std::vector<std::string> questions = [] {
    std::vector<std::string> out;
    for (const char* name : {"tuning.json", "measured.json"}) {
      auto c = torven::corpus::read_corpus_file(std::string(TORVEN_SOURCE_DIR) +
                                                "/classical-physics/tests/questions/" + name);
      if (!c) continue;
      for (const auto& item : c->answerable) out.push_back(item.question);
      for (const auto& item : c->decline) out.push_back(item.question);
    }
    return out;
  }();
  return questions;
}

void BM_AskCorpusQuestion(benchmark::State& state) {
  const auto& questions = corpus_questions();
  if (questions.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  (void)torven::reader::ask_model("energy");  // builds the shared index
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(torven::reader::ask_model(questions[i]));
    i = (i + 1) % questions.size();
  }
}
BENCHMARK(BM_AskCorpusQuestion)->Unit(benchmark::kMicrosecond);

// Each pass asks every corpus question once and reports the median and the
// slowest question in milliseconds.
void BM_AskCorpusMedian(benchmark::State& state) {
  const auto& questions = corpus_questions();
  if (questions.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  (void)torven::reader::ask_model("energy");
  std::vector<double> ms(questions.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < questions.size(); ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(torven::reader::ask_model(questions[i]));
      ms[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
  state.counters["questions"] = static_cast<double>(ms.size());
}
BENCHMARK(BM_AskCorpusMedian)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
#endif
