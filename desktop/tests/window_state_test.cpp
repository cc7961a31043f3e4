// The window's state without a window: start options, theme values, the
// frame's message rules and shortcuts, the page column and the home page's
// counts, in a windowless GUI context.

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <memory>
#include <cstdlib>
#include <optional>
#include <limits>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "desktop/src/app.hpp"
#include "desktop/src/app_main.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/frame.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/theme.hpp"
#include "desktop/src/embedded.hpp"
#include "desktop/src/window.hpp"

namespace {

using namespace torven::desktop;

// A GUI context with a built font atlas and a display size, so that whole
// frames can be laid out without a window.
class Gui : public ::testing::Test {
 protected:
  // The window's size; the windowless context shares the built font atlas.
  void SetUp() override {
    gui = std::make_unique<WindowlessGui>(ImVec2(1320, 860));
  }
  void TearDown() override { gui.reset(); }
  std::unique_ptr<WindowlessGui> gui;

  void frame(App& app, FrameKeys keys = {}) {
    ImGui::NewFrame();
    update(app, keys);
    ImGui::Render();
  }
};

bool always_dark() { return true; }
bool always_light() { return false; }

ImU32 style_colour(ImGuiCol c) { return ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[c]); }

TEST_F(Gui, ThemesSetTheSpecifiedColoursAndKeepTheSpacing) {
  struct Case {
    bool dark;
    ImU32 window, extreme, text, button, hovered, active, separator, selection;
  };
  const Case cases[] = {
      {true, IM_COL32(0x1d, 0x1c, 0x25, 255), IM_COL32(0x14, 0x13, 0x1a, 255),
       IM_COL32(0xe8, 0xe6, 0xef, 255), IM_COL32(0x3c, 0x3c, 0x3c, 255),
       IM_COL32(0x46, 0x46, 0x46, 255), IM_COL32(0x37, 0x37, 0x37, 255),
       IM_COL32(0x30, 0x2e, 0x3b, 255), IM_COL32(115, 41, 66, 115)},
      {false, IM_COL32(0xff, 0xff, 0xff, 255), IM_COL32(0xfa, 0xf9, 0xfc, 255),
       IM_COL32(0x1d, 0x1b, 0x26, 255), IM_COL32(0xe6, 0xe6, 0xe6, 255),
       IM_COL32(0xdc, 0xdc, 0xdc, 255), IM_COL32(0xa5, 0xa5, 0xa5, 255),
       IM_COL32(0xe0, 0xde, 0xe8, 255), IM_COL32(56, 12, 28, 64)},
  };
  // Each theme, also after a switch from the other one.
  for (const Case& c : cases) {
    for (bool from : {true, false}) {
      apply_theme(from);
      apply_theme(c.dark);
      SCOPED_TRACE(c.dark ? "dark" : "light");
      EXPECT_EQ(theme_is_dark(), c.dark);
      EXPECT_EQ(style_colour(ImGuiCol_WindowBg), c.window);
      EXPECT_EQ(style_colour(ImGuiCol_FrameBg), c.extreme);
      EXPECT_EQ(style_colour(ImGuiCol_Text), c.text);
      EXPECT_EQ(style_colour(ImGuiCol_Button), c.button);
      EXPECT_EQ(style_colour(ImGuiCol_ButtonHovered), c.hovered);
      EXPECT_EQ(style_colour(ImGuiCol_ButtonActive), c.active);
      EXPECT_EQ(style_colour(ImGuiCol_Separator), c.separator);
      EXPECT_EQ(style_colour(ImGuiCol_TextSelectedBg), c.selection);
      const ImGuiStyle& s = ImGui::GetStyle();
      EXPECT_EQ(s.ItemSpacing.x, 8.0f);
      EXPECT_EQ(s.ItemSpacing.y, 7.0f);
      EXPECT_EQ(s.FramePadding.x, 10.0f);
      EXPECT_GE(s.FramePadding.y, 5.0f);
      EXPECT_GE(ImGui::GetIO().Fonts->Fonts[0]->FontSize + 2 * s.FramePadding.y, 26.0f);
      EXPECT_EQ(s.WindowRounding, 10.0f);
      EXPECT_EQ(s.PopupRounding, 6.0f);
      EXPECT_EQ(s.WindowBorderSize, 1.0f);
    }
  }
}

TEST(Theme, SelectionColourRoundsHalfUp) {
  EXPECT_EQ(scaled_colour(0xff5c93, 0.45f), IM_COL32(115, 41, 66, 115));
  EXPECT_EQ(scaled_colour(0xe0306f, 0.25f), IM_COL32(56, 12, 28, 64));
}

// Sets an environment variable for the scope (unset when `value` is null).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Theme, DarkWhenTheDesktopSaysNothing) {
  {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", nullptr), runtime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_TRUE(system_prefers_dark());
  }
  {
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    EXPECT_TRUE(system_prefers_dark());
  }
}

TEST_F(Gui, StartOptionsPickThemeAndPage) {
  using O = std::optional<std::string>;
  struct Case {
    O open, theme, ask;
    bool (*system)();
    bool dark;
    std::string page;  // "home", "model", or the capability key
  };
  const Case cases[] = {
      {{}, {}, {}, always_dark, true, "home"},
      {{}, {}, {}, always_light, false, "home"},
      {{}, "light", {}, always_dark, false, "home"},
      {{}, "dark", {}, always_light, true, "home"},
      {{}, "Light", {}, always_dark, true, "home"},  // other letter case: not a theme
      {"classical_physics", {}, {}, always_dark, true, "model"},
      {"classical_physics/", {}, {}, always_dark, true, "model"},
      {"classical_physics/capacitor_energy", {}, {}, always_dark, true, "capacitor_energy"},
      {"other_model/capacitor_energy", {}, {}, always_dark, true, "home"},
      {"other_model", {}, {}, always_dark, true, "home"},
      {"classical_physics/no_such_capability", {}, {}, always_dark, true, "home"},
      {"/capacitor_energy", {}, {}, always_dark, true, "home"},
      // The question goes first and the open option is ignored.
      {"classical_physics/capacitor_energy", {},
       "A 3 kg object moves at 4 m/s. What is its kinetic energy?", always_dark, true,
       "kinetic_energy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open.value_or("-") + " " + c.theme.value_or("-") + " " + c.ask.value_or("-"));
    const auto app = create_app({c.open, c.theme, c.ask}, {}, c.system);
    EXPECT_EQ(app->dark, c.dark);
    EXPECT_EQ(theme_is_dark(), c.dark);
    std::string page = "home";
    if (std::holds_alternative<ModelHomePage>(app->page)) {
      page = "model";
      EXPECT_EQ(std::get<ModelHomePage>(app->page).model, "classical_physics");
    } else if (const CapPage* cap = capability_page(*app)) {
      page = cap->key;
    }
    EXPECT_EQ(page, c.page);
    EXPECT_EQ(app->question, c.ask.value_or(""));
  }
}

TEST_F(Gui, QuestionOfSeveralLinesIsAskedOnOneLine) {
  const auto app =
      create_app({{}, {}, "A 3 kg object moves at 4 m/s.\nWhat is its\tkinetic energy?\r\n"}, {},
                 always_dark);
  EXPECT_EQ(app->question, "A 3 kg object moves at 4 m/s. What is its kinetic energy?  ");
  const CapPage* cap = capability_page(*app);
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->key, "kinetic_energy");
}

TEST_F(Gui, QuestionOfSpacesAsksNothing) {
  const auto app = create_app({{}, {}, "   "}, {}, always_dark);
  EXPECT_EQ(app->question, "   ");
  EXPECT_TRUE(std::holds_alternative<HomePage>(app->page));
  EXPECT_FALSE(app->reading);
  EXPECT_FALSE(app->ask_miss);
}

TEST(Window, IconDecodesOrIsDropped) {
  const auto icon = decode_icon(torven::embedded::window_icon_png());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 256);
  EXPECT_EQ(icon->height, 256);
  EXPECT_EQ(icon->rgba.size(), 256u * 256u * 4u);
  EXPECT_FALSE(decode_icon(""));
  EXPECT_FALSE(decode_icon("\x89PNG\r\n\x1a\n but not an image"));
  const WindowOptions options = window_options();
  EXPECT_EQ(options.title, "TORVEN Classical Physics");
  EXPECT_EQ(options.app_id, "torven-classical-physics");
  EXPECT_EQ(options.width, 1320);
  EXPECT_EQ(options.min_height, 520);
}

TEST(Column, WidthAndMargin) {
  struct Case {
    float available, width, margin;
  };
  for (const Case& c : {Case{600, 586, 7}, Case{1194, 1180, 7}, Case{2000, 1180, 410}}) {
    const ColumnGeometry g = column_geometry(c.available);
    EXPECT_EQ(g.width, c.width) << c.available;
    EXPECT_EQ(g.margin, c.margin) << c.available;
  }
}

TEST(HomePage, CountsLineAndColumns) {
  const IndexModel* entry = find_index_model(catalogue_index(), "classical_physics");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(counts_line(*entry), "134 capabilities in 26 topics · version 1.0.3");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float width;
    int columns;
  };
  for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{nan, 1}, Case{719.9f, 1}, Case{720, 2},
                        Case{1079, 2}, Case{1080, 3}, Case{1e9f, 3}})
    EXPECT_EQ(topic_columns(c.width), c.columns) << c.width;
}

// The frame's message rules: only the latest request of the page on screen
// is applied.
TEST_F(Gui, WorkerMessagesApplyOnlyToTheirRequestAndPage) {
  apply_theme(true);
  App app;
  const auto computed = [](std::uint64_t id, std::uint64_t serial, const char* outcome) {
    Computed c;
    c.request_id = id;
    c.page_serial = serial;
    c.answer.outcome = outcome;
    c.request_text = outcome;
    return WorkerMessage{std::move(c)};
  };
  const auto redrawn = [](std::uint64_t id, std::uint64_t serial, const char* slug, bool dark) {
    Redrawn r;
    r.request_id = id;
    r.page_serial = serial;
    r.dark = dark;
    r.figures.push_back(FigureItem{slug, "", "", "", nullptr});
    return WorkerMessage{std::move(r)};
  };

  // On the home page everything is dropped, even a matching id.
  app.results->send(computed(0, 0, "SOLVED"));
  drain_results(app);
  EXPECT_FALSE(app.results->try_receive());

  auto page = std::make_unique<CapPage>();
  page->key = "kinetic_energy";
  page->serial = 7;
  page->busy = true;
  app.page = std::move(page);
  app.request_counter = 3;
  CapPage& shown = *capability_page(app);

  // An older request and a message for an earlier page are dropped.
  app.results->send(computed(2, 7, "OLD"));
  app.results->send(computed(3, 6, "OTHER PAGE"));
  drain_results(app);
  EXPECT_TRUE(shown.busy);
  EXPECT_FALSE(shown.answer);

  // The matching result, then a matching redraw in the same frame: the
  // answer stays, the later figures win. The theme was switched to light
  // meanwhile, so the redraw for light is current.
  app.dark = false;
  Computed c = std::get<Computed>(computed(3, 7, "SOLVED").body);
  c.figures.push_back(FigureItem{"first", "", "", "", nullptr});
  c.dark = true;
  app.results->send(WorkerMessage{std::move(c)});
  // (A redraw is for the theme shown: one for a theme switched away from
  // again is dropped.)
  app.results->send(redrawn(3, 7, "second", app.dark));
  app.results->send(redrawn(2, 7, "stale", app.dark));
  drain_results(app);
  EXPECT_FALSE(shown.busy);
  ASSERT_TRUE(shown.answer);
  EXPECT_EQ(shown.answer->outcome, "SOLVED");
  EXPECT_EQ(shown.request_text, "SOLVED");
  ASSERT_EQ(shown.figures.size(), 1u);
  EXPECT_EQ(shown.figures[0].item.slug, "second");
  EXPECT_EQ(shown.figures_dark, app.dark);
}

TEST_F(Gui, ShortcutsInAFrame) {
  apply_theme(true);
  App app;
  frame(app);
  // Ctrl+K: the search box takes the request in the same frame; the GUI
  // layer moves the focus when it lays the box out next.
  frame(app, FrameKeys{true, false, 0});
  EXPECT_FALSE(app.focus_search);
  frame(app);
  EXPECT_TRUE(search_box_active());
  // Ctrl+Enter on the home page changes nothing.
  frame(app, FrameKeys{false, true, 0});
  EXPECT_TRUE(std::holds_alternative<HomePage>(app.page));
  EXPECT_EQ(app.request_counter, 0u);
}

TEST_F(Gui, SidePanelDragsBetween250And560) {
  apply_theme(true);
  App app;
  ImGuiIO& io = ImGui::GetIO();
  io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;  // edges resize only then
  const auto at = [&](float x, bool down) {
    io.MousePos = ImVec2(x, 500.0f);
    io.MouseDown[0] = down;
    frame(app);
    return probe_marks().side_width;
  };
  EXPECT_EQ(at(100, false), 330.0f);
  at(328, false);
  at(328, true);
  EXPECT_EQ(at(400, true), 402.0f);
  EXPECT_EQ(at(1000, true), 560.0f);
  EXPECT_EQ(at(1000, false), 560.0f);
  // The width stays when the page changes.
  app.page = ModelHomePage{"classical_physics"};
  EXPECT_EQ(at(1000, false), 560.0f);
  at(558, false);
  at(558, true);
  EXPECT_EQ(at(10, true), 250.0f);
  EXPECT_EQ(at(10, false), 250.0f);
}

TEST_F(Gui, AboutWindowKeepsItsOpenFlag) {
  apply_theme(false);
  App app;
  app.about_open = true;
  for (int i = 0; i < 3; ++i) frame(app);
  EXPECT_TRUE(app.about_open);
  ImGuiWindow* about = ImGui::FindWindowByName(("About " + product_title()).c_str());
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->Size.x, 420.0f);
  EXPECT_NEAR(about->Pos.x + about->Size.x / 2, 660.0f, 1.0f);
  EXPECT_NEAR(about->Pos.y + about->Size.y / 2, 430.0f, 1.0f);
}

}  // namespace
