// Figures on their way to the page: drawn from the request text (with the
// thread's cached answer only for exactly that request), redrawn for the other
// theme on a thread of their own, and laid out in the grid.

#include "desktop/src/figures_view.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/app.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/frame.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/engine.hpp"
#include "engine/figures/figures.hpp"

namespace torven::desktop {
namespace {

constexpr const char* kRequest =
    R"({"key":"kinetic_energy","inputs":{"m":"1200 kg","v":"72 km/h"},"target":"K"})";

std::optional<WorkerMessage> wait_for_message(Channel<WorkerMessage>& channel,
                                              std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (auto m = channel.try_receive()) return m;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return std::nullopt;
}

TEST(DrawFigures, RequestsThatDoNotReadGiveNoFigures) {
  clear_cached_answer();
  for (const char* text : {"", "not json", "[]", "{}", R"({"key":"no_such_capability"})",
                           R"({"key":"kinetic_energy","inputs":{"m":"heavy"},"target":"K"})",
                           R"({"key":"kinetic_energy","inputs":{"m":"1 kg","v":"1 m/s"}} x)"}) {
    EXPECT_TRUE(draw_figures(model::bundled_pack(), text, false, 2.0f).empty()) << text;
  }
}

TEST(DrawFigures, ItemsCarryTheChoosersFiguresWithRasters) {
  clear_cached_answer();
  // A count budget that binds long before the chooser's 250 ms clock. On a
  // badly loaded machine the clock can still cut one of the three runs
  // short, so a run whose figures differ is tried again a few times.
  const char* kRequest =
      R"({"key":"kinetic_energy","inputs":{"m":"1200 kg","v":"72 km/h"},"target":"K","budget":60})";
  const auto request = base::parse_json(kRequest);
  ASSERT_TRUE(request);
  const figures::FigureRequest r = figures::read_figure_request(*request);
  std::vector<figures::Figure> expected;
  std::vector<FigureItem> light, dark;
  const auto same = [&] {
    if (light.size() != expected.size() || dark.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (light[i].caption != expected[i].caption || dark[i].caption != expected[i].caption)
        return false;
    return true;
  };
  for (int attempt = 0; attempt < 5; ++attempt) {
    expected = figures::figures_for_answer(model::bundled_pack(), r.key, r.inputs, r.target,
                                           r.budget, r.ms, std::nullopt);
    light = draw_figures(model::bundled_pack(), kRequest, false, 2.0f);
    dark = draw_figures(model::bundled_pack(), kRequest, true, 1.0f);
    if (same()) break;
  }
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(light.size(), expected.size());
  ASSERT_EQ(dark.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(light[i].slug, expected[i].slug);
    EXPECT_EQ(light[i].title, expected[i].title);
    EXPECT_EQ(light[i].caption, expected[i].caption);
    EXPECT_EQ(light[i].svg, expected[i].svg);  // as the chooser wrote it, not rewritten
    ASSERT_TRUE(light[i].raster && dark[i].raster);
    EXPECT_EQ(light[i].raster->width, 1040u);
    EXPECT_EQ(light[i].raster->height, 680u);
    EXPECT_EQ(dark[i].raster->width, 520u);
    EXPECT_EQ(dark[i].raster->height, 340u);
  }
}

// The thread's cached answer stands in for the first evaluation only when its
// fingerprint is the request's, byte for byte. A solved answer without a value
// has no results to draw, so figures appear exactly when it was not used.
TEST(DrawFigures, CachedAnswerOnlyForTheSameRequest) {
  const auto request = base::parse_json(kRequest);
  ASSERT_TRUE(request);
  const figures::FigureRequest r = figures::read_figure_request(*request);
  compute::Answer answer = compute::compute(model::bundled_pack(), r.key, r.inputs, r.target);
  ASSERT_EQ(answer.outcome, "SOLVED");
  answer.value.reset();
  store_cached_answer(CachedAnswer{answer, figures::request_fingerprint(*request), 0});

  EXPECT_TRUE(draw_figures(model::bundled_pack(), kRequest, false, 1.0f).empty());
  // Spacing does not change the fingerprint; the order of the inputs does.
  const std::string spaced =
      R"({"key": "kinetic_energy", "inputs": {"m": "1200 kg", "v": "72 km/h"}, "target": "K"})";
  EXPECT_TRUE(draw_figures(model::bundled_pack(), spaced, false, 1.0f).empty());
  const std::string reordered =
      R"({"key":"kinetic_energy","inputs":{"v":"72 km/h","m":"1200 kg"},"target":"K"})";
  EXPECT_FALSE(draw_figures(model::bundled_pack(), reordered, false, 1.0f).empty());
  // Another thread has its own, empty, cache.
  std::vector<FigureItem> elsewhere;
  std::thread([&] { elsewhere = draw_figures(model::bundled_pack(), kRequest, false, 1.0f); }).join();
  EXPECT_FALSE(elsewhere.empty());
  // The entry stays for the next call on this thread.
  EXPECT_TRUE(draw_figures(model::bundled_pack(), kRequest, false, 1.0f).empty());
  clear_cached_answer();
  EXPECT_FALSE(draw_figures(model::bundled_pack(), kRequest, false, 1.0f).empty());
}

FigureItem item(std::string slug, std::string svg, bool dark) {
  FigureItem f;
  f.slug = std::move(slug);
  f.title = "Title " + f.slug;
  f.caption = "Caption " + f.slug;
  f.svg = std::move(svg);
  if (auto r = rasterize_figure(f.svg, dark, 2.0f)) f.raster = std::make_shared<const Raster>(std::move(*r));
  return f;
}

const std::string kGreySquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><style>.t{fill:#85828f}</style>)"
    R"(<rect class="t" width="20" height="10"/></svg>)";

TEST(FigureTextures, AnItemWithoutRasterKeepsItsTexts) {
  std::vector<FigureItem> items;
  items.push_back(item("a", "not a document", false));
  items.push_back(item("b", "", false));
  ASSERT_FALSE(items[0].raster);
  const std::vector<FigureView> views = figure_textures(std::move(items));
  ASSERT_EQ(views.size(), 2u);
  EXPECT_FALSE(views[0].texture);
  EXPECT_EQ(views[0].item.slug, "a");
  EXPECT_EQ(views[0].item.title, "Title a");
  EXPECT_EQ(views[0].item.caption, "Caption a");
  EXPECT_EQ(views[1].item.slug, "b");
}

TEST(RerasteriseFigures, SendsTheFiguresDrawnForTheNewTheme) {
  RedrawJob job;
  job.results = std::make_shared<Channel<WorkerMessage>>();
  auto repaints = std::make_shared<std::atomic<int>>(0);
  job.gui.repaint = [repaints] { ++*repaints; };
  job.figures.push_back(item("grey", kGreySquare, false));
  job.figures.push_back(item("broken", "<svg", false));
  const std::shared_ptr<const Raster> old = job.figures[0].raster;
  job.request_id = 7;
  job.page_serial = 3;
  job.dark = true;
  auto results = job.results;

  rerasterise_figures(std::move(job));
  const auto message = results->try_receive();
  ASSERT_TRUE(message);
  const auto* redrawn = std::get_if<Redrawn>(&message->body);
  ASSERT_NE(redrawn, nullptr);
  EXPECT_EQ(redrawn->request_id, 7u);
  EXPECT_EQ(redrawn->page_serial, 3u);
  EXPECT_TRUE(redrawn->dark);
  ASSERT_EQ(redrawn->figures.size(), 2u);
  const FigureItem& grey = redrawn->figures[0];
  EXPECT_EQ(grey.title, "Title grey");
  EXPECT_EQ(grey.svg, kGreySquare);
  ASSERT_TRUE(grey.raster);
  EXPECT_NE(grey.raster, old);
  EXPECT_EQ(grey.raster->width, 40u);  // always at the window's scale
  EXPECT_EQ((std::vector<int>(grey.raster->pixels.begin(), grey.raster->pixels.begin() + 4)),
            (std::vector<int>{0xb4, 0xb1, 0xbf, 255}));
  EXPECT_FALSE(redrawn->figures[1].raster);
  EXPECT_EQ(redrawn->figures[1].caption, "Caption broken");
  EXPECT_EQ(*repaints, 1);
  EXPECT_FALSE(results->try_receive());
}

// An App showing a capability page whose figures were drawn light.
std::unique_ptr<App> app_with_figures(std::size_t count) {
  auto app = std::make_unique<App>();
  auto page = std::make_unique<CapPage>();
  page->key = "kinetic_energy";
  page->serial = 5;
  page->figures_dark = false;
  std::vector<FigureItem> items;
  for (std::size_t i = 0; i < count; ++i) items.push_back(item("f" + std::to_string(i), kGreySquare, false));
  for (FigureItem& f : items) page->figures.push_back(FigureView{std::nullopt, std::move(f)});
  app->page = std::move(page);
  app->page_serial = 5;
  app->request_counter = 11;
  return app;
}

TEST(StartRedraw, RedrawsOnlyFiguresOfTheOtherTheme) {
  {
    auto app = app_with_figures(2);
    app->dark = true;  // just switched to dark
    start_redraw(*app);
    const auto message = wait_for_message(*app->results, std::chrono::seconds(20));
    ASSERT_TRUE(message);
    const auto* redrawn = std::get_if<Redrawn>(&message->body);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_EQ(redrawn->request_id, 11u);  // the current counter, not a new one
    EXPECT_EQ(redrawn->page_serial, 5u);
    EXPECT_TRUE(redrawn->dark);
    ASSERT_EQ(redrawn->figures.size(), 2u);
    EXPECT_EQ(redrawn->figures[1].slug, "f1");
    EXPECT_EQ(app->request_counter, 11u);
  }
  // No thread: figures already in this theme, a page without figures, no
  // capability page.
  std::vector<std::unique_ptr<App>> quiet;
  quiet.push_back(app_with_figures(2));
  quiet.back()->dark = false;
  quiet.push_back(app_with_figures(0));
  quiet.back()->dark = true;
  quiet.push_back(std::make_unique<App>());
  quiet.back()->dark = false;
  for (auto& app : quiet) start_redraw(*app);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (auto& app : quiet) EXPECT_FALSE(app->results->try_receive());
}

// Items whose documents do not draw: no raster, so no texture and no GPU
// call when the window applies them.
std::vector<FigureItem> undrawable(const char* slug) {
  FigureItem f;
  f.slug = slug;
  f.svg = "<svg";
  return {f};
}

TEST(ThemeSwitch, OnlyFiguresOfTheThemeOnScreenAreApplied) {
  auto app = app_with_figures(1);
  app->dark = false;  // switched to dark and back to light meanwhile
  const std::uint64_t counter = app->request_counter;
  app->results->send(WorkerMessage{Redrawn{undrawable("stale"), counter, 5, true}});
  drain_results(*app);
  CapPage* page = capability_page(*app);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->figures.front().item.slug, "f0");
  EXPECT_FALSE(page->figures_dark);

  app->results->send(WorkerMessage{Redrawn{undrawable("current"), counter, 5, false}});
  drain_results(*app);
  EXPECT_EQ(page->figures.front().item.slug, "current");
}

TEST(ThemeSwitch, NoRedrawWhileAComputationRuns) {
  auto app = app_with_figures(1);
  capability_page(*app)->busy = true;
  app->dark = true;
  start_redraw(*app);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(app->results->try_receive());
}

// Compute pressed in the light theme, the theme switched to dark while it
// ran: its figures are shown and then redrawn for the dark theme.
TEST(ThemeSwitch, FiguresComputedInTheOldThemeAreRedrawn) {
  auto app = app_with_figures(1);
  CapPage* page = capability_page(*app);
  page->busy = true;
  app->dark = true;
  Computed computed;
  computed.answer.outcome = "SOLVED";
  computed.answer.solved = true;
  computed.figures = undrawable("new");
  computed.request_id = app->request_counter;
  computed.page_serial = 5;
  computed.dark = false;
  app->results->send(WorkerMessage{std::move(computed)});
  drain_results(*app);
  EXPECT_FALSE(page->busy);
  EXPECT_EQ(page->figures.front().item.slug, "new");
  EXPECT_FALSE(page->figures_dark);

  const auto message = wait_for_message(*app->results, std::chrono::seconds(20));
  ASSERT_TRUE(message);
  app->results->send(std::move(*message));
  drain_results(*app);
  EXPECT_TRUE(page->figures_dark);
  EXPECT_EQ(page->figures.front().item.slug, "new");
}

TEST(FigureGrid, ColumnsAndImageSize) {
  EXPECT_EQ(figure_columns(899.9f), 1);
  EXPECT_EQ(figure_columns(900.0f), 2);
  EXPECT_EQ(figure_columns(0.0f), 1);
  const struct {
    float available;
    std::uint32_t w, h;
    float width, height;
  } cases[] = {
      {2000, 1040, 680, 832, 544},     // at most 0.8 of the pixel width
      {832, 1040, 680, 832, 544},
      {416, 1040, 680, 416, 272},      // narrower: scaled down, aspect kept
      {0, 1040, 680, 0, 0},
      {-5, 1040, 680, 0, 0},
      {500, 0, 680, 0, 0},
  };
  for (const auto& c : cases) {
    const auto [w, h] = figure_image_size(c.available, c.w, c.h);
    EXPECT_FLOAT_EQ(w, c.width) << c.available;
    EXPECT_FLOAT_EQ(h, c.height) << c.available;
  }
}

// Three figures that could not be drawn, laid out without a window: two rows
// from 900 points of width, three below; each cell with the note in `bad`.
TEST(FigureGrid, RowsFollowTheWidthAndUndrawnFiguresShowTheNote) {
  std::vector<FigureView> views;
  for (const char* slug : {"a", "b", "c"}) {
    FigureItem f;
    f.slug = slug;
    f.title = std::string("Figure ") + slug;
    f.caption = "A caption.";
    views.push_back(FigureView{std::nullopt, std::move(f)});
  }
  const Palette& palette = kLightPalette;
  auto lay_out = [&](float display_width, std::size_t& bad_vertices) {
    WindowlessGui gui(ImVec2(display_width, 3000.0f));
    float height = 0.0f, available = 0.0f;
    gui.frame([&] {
      available = ImGui::GetContentRegionAvail().x;
      const float top = ImGui::GetCursorPosY();
      draw_figure_grid(views, palette);
      height = ImGui::GetCursorPosY() - top;
    });
    bad_vertices = 0;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; data && i < data->CmdListsCount; ++i)
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) bad_vertices += v.col == palette.bad.packed();
    return std::pair{height, available};
  };
  std::size_t bad_wide = 0, bad_narrow = 0;
  const auto [wide, wide_available] = lay_out(1000.0f, bad_wide);
  const auto [narrow, narrow_available] = lay_out(850.0f, bad_narrow);
  ASSERT_GE(wide_available, 900.0f);
  ASSERT_LT(narrow_available, 900.0f);
  EXPECT_NEAR(narrow / wide, 1.5, 0.1);  // three rows against two
  // "This figure could not be drawn." in every cell: 4 vertices per glyph.
  EXPECT_GE(bad_wide, 3u * 4u * 20u);
  EXPECT_EQ(bad_wide, bad_narrow);
}

}  // namespace
}  // namespace torven::desktop
