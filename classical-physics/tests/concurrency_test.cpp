// The engine on several threads at once over the compiled-in model: compute,
// figures and questions give what they give on one thread.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "classical-physics/src/bundled_ask.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "classical-physics/tests/worked_examples.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/figures/figures.hpp"

namespace torven {
namespace {

using testing::WorkedExample;

// The worked examples' questions as the display data writes them.
std::vector<std::string> example_questions() {
  std::ifstream in(
      std::string(TORVEN_SOURCE_DIR) + "/classical-physics/data/classical_physics.display.json",
      std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> out;
  auto doc = base::parse_json(text);
  if (!doc) return out;
  for (const auto& [key, cap] : doc->find("caps")->as_object())
    if (const base::Json* q = cap.find("question"); q && q->is_string()) out.push_back(q->as_string());
  return out;
}

// The x coordinates of every drawn path. A stalled thread can leave the
// budget time for fewer samples, so one count of points can come from two
// grids (eight even steps and the marked value, or nine even steps); the
// values drawn over one grid must still be the same.
std::vector<std::string> sampled_xs(const std::string& svg) {
  std::vector<std::string> xs;
  for (std::size_t at = svg.find(" d=\""); at != std::string::npos;
       at = svg.find(" d=\"", at + 1)) {
    const std::size_t end = svg.find('"', at + 4);
    const std::string d = svg.substr(at + 4, end - at - 4);
    for (std::size_t i = 0; i < d.size(); ++i)
      if (d[i] == 'M' || d[i] == 'L') xs.push_back(d.substr(i + 1, d.find(',', i) - i - 1));
  }
  return xs;
}

// Everything one item gives.
struct Result {
  std::string answer;
  std::string question;
  std::vector<figures::Figure> figures;
};

Result work(const model::ModelPack& pack, const WorkedExample& ex, const std::string& question) {
  Result r;
  r.answer = compute::write_answer(compute::compute(pack, ex.key, ex.inputs, ex.target));
  r.figures = figures::figures_for_answer(pack, ex.key, ex.inputs, ex.target, 16, std::nullopt,
                                          std::nullopt);
  r.question = base::write_json(reader::ask_model(question));
  return r;
}

TEST(Concurrency, ThreadsGiveTheSingleThreadedResults) {
  const model::ModelPack& pack = model::bundled_pack();
  const std::vector<WorkedExample> examples = testing::worked_examples();
  const std::vector<std::string> questions = example_questions();
  ASSERT_FALSE(examples.empty());
  ASSERT_FALSE(questions.empty());
  const std::size_t n = examples.size();
  auto question_of = [&](std::size_t i) { return questions[i % questions.size()]; };

  std::vector<Result> expected(n);
  for (std::size_t i = 0; i < n; ++i) expected[i] = work(pack, examples[i], question_of(i));

  constexpr std::size_t kThreads = 8;
  std::vector<std::vector<Result>> got(kThreads, std::vector<Result>(n));
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Each thread in its own order, so that different items meet.
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (k * (2 * t + 1) + t * 17) % n;
        try {
          got[t][i] = work(pack, examples[i], question_of(i));
        } catch (...) {
          got[t][i].answer = "threw";
        }
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (std::size_t t = 0; t < kThreads; ++t) {
    for (std::size_t i = 0; i < n; ++i) {
      const Result& g = got[t][i];
      const Result& e = expected[i];
      const std::string where = "thread " + std::to_string(t) + ", " + examples[i].key;
      EXPECT_EQ(g.answer, e.answer) << where;
      EXPECT_EQ(g.question, e.question) << where;
      // The figures sample within a wall-clock budget, so a busy machine may
      // draw fewer points or choose other figures; a figure that sampled the
      // same (the same caption) must be the same document.
      EXPECT_EQ(g.figures.empty(), e.figures.empty()) << where;
      for (const figures::Figure& gf : g.figures)
        for (const figures::Figure& ef : e.figures)
          if (gf.slug == ef.slug && gf.caption == ef.caption &&
              sampled_xs(gf.svg) == sampled_xs(ef.svg)) {
            EXPECT_EQ(gf.svg, ef.svg) << where;
          }
    }
  }
}

}  // namespace
}  // namespace torven
