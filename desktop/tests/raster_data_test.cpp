// Every figure that the worked examples of the compiled-in model produce,
// rasterised as the window does it: at scale 2.0, in both themes, and on
// several threads at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "classical-physics/tests/worked_examples.hpp"
#include "desktop/src/raster.hpp"
#include "engine/figures/figures.hpp"

namespace torven::desktop {
namespace {

struct NamedFigure {
  std::string name;  // capability key and slug
  std::string svg;
};

const std::vector<NamedFigure>& all_figures() {
  static const std::vector<NamedFigure> figures = [] {
    std::vector<NamedFigure> out;
    const model::ModelPack& pack = model::bundled_pack();
    for (const testing::WorkedExample& ex : testing::worked_examples()) {
      for (figures::Figure& f : figures::figures_for_answer(pack, ex.key, ex.inputs, ex.target,
                                                            std::nullopt, std::nullopt, std::nullopt))
        out.push_back({ex.key + " " + f.slug, std::move(f.svg)});
    }
    return out;
  }();
  return figures;
}

std::size_t count_pixels(const Raster& r, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                         std::uint8_t alpha) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < r.pixels.size(); i += 4)
    n += r.pixels[i] == red && r.pixels[i + 1] == green && r.pixels[i + 2] == blue &&
         r.pixels[i + 3] == alpha;
  return n;
}

std::size_t count_opaque(const Raster& r) {
  std::size_t n = 0;
  for (std::size_t i = 3; i < r.pixels.size(); i += 4) n += r.pixels[i] == 255;
  return n;
}

TEST(RasterData, EveryWorkedExampleFigureDrawsInBothThemes) {
  const std::vector<NamedFigure>& figures = all_figures();
  ASSERT_GT(figures.size(), 134u);
  std::size_t with_ticks = 0;
  for (const NamedFigure& f : figures) {
    const auto light = rasterize_figure(f.svg, false, 2.0f);
    const auto dark = rasterize_figure(f.svg, true, 2.0f);
    ASSERT_TRUE(light && dark) << f.name;
    for (const Raster* r : {&*light, &*dark}) {
      EXPECT_EQ(r->width, 1040u) << f.name;
      EXPECT_EQ(r->height, 680u) << f.name;
      EXPECT_GT(count_opaque(*r), 500u) << f.name;
    }
    // Tick labels are drawn in the stylesheet's first grey, which the dark
    // theme replaces by a lighter one; glyph stems at scale 2 hold pixels of
    // exactly that colour.
    if (f.svg.find("class=\"vqp-t\"") != std::string::npos) {
      ++with_ticks;
      EXPECT_GT(count_pixels(*dark, 0xb4, 0xb1, 0xbf, 255), 20u) << f.name;
      EXPECT_EQ(count_pixels(*dark, 0x85, 0x82, 0x8f, 255), 0u) << f.name;
      EXPECT_GT(count_pixels(*light, 0x85, 0x82, 0x8f, 255), 20u) << f.name;
      EXPECT_EQ(count_pixels(*light, 0xb4, 0xb1, 0xbf, 255), 0u) << f.name;
    }
  }
  EXPECT_GT(with_ticks, 50u);
}

TEST(RasterData, EightThreadsDrawIdenticalPixels) {
  const std::vector<NamedFigure>& all = all_figures();
  // Every fifth figure, in both themes: the threads start at different
  // places so that different documents are drawn at the same moment.
  std::vector<std::pair<const NamedFigure*, bool>> jobs;
  for (std::size_t i = 0; i < all.size(); i += 5) {
    jobs.emplace_back(&all[i], false);
    jobs.emplace_back(&all[i], true);
  }
  std::vector<std::vector<std::uint8_t>> expected;
  for (const auto& [f, dark] : jobs) {
    const auto r = rasterize_figure(f->svg, dark, 2.0f);
    expected.push_back(r ? r->pixels : std::vector<std::uint8_t>{});
  }
  constexpr int kThreads = 8;
  std::vector<std::vector<int>> mismatches(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t k = 0; k < jobs.size(); ++k) {
        const std::size_t j = (k + std::size_t(t) * jobs.size() / kThreads) % jobs.size();
        const auto r = rasterize_figure(jobs[j].first->svg, jobs[j].second, 2.0f);
        if (!r || r->pixels != expected[j]) mismatches[t].push_back(int(j));
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int j : mismatches[t]) ADD_FAILURE() << "thread " << t << ": " << jobs[j].first->name;
  }
}

}  // namespace
}  // namespace torven::desktop
