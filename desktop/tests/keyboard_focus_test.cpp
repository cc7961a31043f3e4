// Keyboard focus across the window's panels (Tab and Shift+Tab leave the
// question and search boxes and reach the page), the window's first place on
// small screens, and the note over an answer that "Find" has moved away from.

#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/cap_screen.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/frame.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/tab_ring.hpp"
#include "desktop/src/theme.hpp"
#include "desktop/src/window.hpp"

namespace {

using namespace torven::desktop;

TEST(TabRing, NextWrapsAndStartsWhereAsked) {
  struct Case {
    std::ptrdiff_t current;
    int steps;
    std::size_t count, first_forward, first_backward;
    std::ptrdiff_t expected;
  };
  const Case cases[] = {
      {0, 1, 5, 0, 4, 1},    {4, 1, 5, 0, 4, 0},   {0, -1, 5, 0, 4, 4},  {2, 3, 5, 0, 4, 0},
      {2, -7, 5, 0, 4, 0},   {-1, 1, 5, 2, 3, 2},  {-1, -1, 5, 2, 3, 3}, {-1, 2, 5, 2, 3, 3},
      {-1, 1, 5, 9, 9, 4},   {7, 1, 5, 1, 1, 1},   {3, 0, 5, 0, 4, 3},   {-1, 0, 5, 0, 4, -1},
      {0, 1, 0, 0, 0, -1},   {0, 1, 1, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tab_ring_next(c.current, c.steps, c.count, c.first_forward, c.first_backward),
              c.expected)
        << c.current << " " << c.steps << " of " << c.count;
}

TEST(WindowPlace, FitsTheUsableScreen) {
  const WindowOptions options;  // 1320 x 860, at least 760 x 520
  struct Case {
    int x, y, w, h;
    WindowPlacement expected;
  };
  const Case cases[] = {
      // Room enough: the full size, centred below the title bar's room.
      {0, 0, 1920, 1080, {300, 130, 1320, 860, 760, 520}},
      {0, 0, 1400, 900, {40, 40, 1320, 860, 760, 520}},
      // Too small: as large as fits, never off screen.
      {0, 0, 1024, 768, {0, 40, 1024, 728, 760, 520}},
      {0, 0, 800, 600, {0, 40, 800, 560, 760, 520}},
      // Smaller than the minimum: the minimum gives way.
      {0, 0, 640, 480, {0, 40, 640, 440, 640, 440}},
      // A panel on the left and at the top of a second screen.
      {1920, 32, 1000, 700, {1920, 72, 1000, 660, 760, 520}},
      // Nonsense sizes still give a window.
      {0, 0, 0, 0, {0, 40, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const WindowPlacement p = place_window(options, c.x, c.y, c.w, c.h);
    EXPECT_EQ(p.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(p.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(p.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(p.height, c.expected.height) << c.w << "x" << c.h;
    EXPECT_EQ(p.min_width, c.expected.min_width) << c.w << "x" << c.h;
    EXPECT_EQ(p.min_height, c.expected.min_height) << c.w << "x" << c.h;
    EXPECT_GE(p.x, c.x);
    EXPECT_LE(p.x + p.width, c.x + std::max(c.w, 1));
    EXPECT_GE(p.y, c.y);
  }
}

TEST(EarlierRequest, NoteOnlyWhileFindDiffersFromTheAnswer) {
  CapPage page;
  page.form.target = "v";
  page.request_text = R"({"key":"kinetic_energy","inputs":{},"target":"K"})";
  page.answer = AnswerView{};
  EXPECT_EQ(earlier_request_note(page),
            "This answer is for the earlier request, which found K. Press Compute to find v.");
  page.form.target = "K";
  EXPECT_EQ(earlier_request_note(page), "");
  page.form.target = "v";
  page.busy = true;  // the new answer is on its way
  EXPECT_EQ(earlier_request_note(page), "");
  page.busy = false;
  for (const char* text : {"", "not json", R"({"target":null})", R"([1,2])", R"({"target":3})"}) {
    page.request_text = text;
    EXPECT_EQ(earlier_request_note(page), "") << text;
  }
  page.request_text.reset();
  EXPECT_EQ(earlier_request_note(page), "");
}

// Whole frames without a window, as the window draws them.
class Keyboard : public ::testing::Test {
 protected:
  // The window's size; the windowless context shares the built font atlas.
  void SetUp() override {
    gui = std::make_unique<WindowlessGui>(ImVec2(1320, 860));
    apply_theme(true);
  }
  void TearDown() override { gui.reset(); }
  std::unique_ptr<WindowlessGui> gui;

  void frame(FrameKeys keys = {}) {
    ImGui::NewFrame();
    update(app, keys);
    ImGui::Render();
  }
  void tab(int steps) {
    FrameKeys keys;
    keys.tab_steps = steps;
    frame(keys);
    // A text box starts editing in the frame after the request, and says so
    // at the end of the next.
    frame();
    frame();
  }
  bool editing() { return ImGui::GetIO().WantTextInput; }

  App app;
};

// (One test: the fonts of a GUI context are looked up once per process.)
TEST_F(Keyboard, TabCrossesThePanelsAndReachesButtonsAndDropDowns) {
  open_capability(app, "classical_physics", "kinetic_energy", false);
  ASSERT_NE(capability_page(app), nullptr);
  frame();
  frame();
  app.focus_search = true;
  frame();
  frame();
  ASSERT_TRUE(search_box_active());
  const TabRingState at_search = tab_ring_state();
  ASSERT_GE(at_search.focused, 0);

  // Forward: the page's "Find" drop-down, then its first text box.
  tab(1);
  EXPECT_FALSE(search_box_active());
  EXPECT_FALSE(editing());
  EXPECT_EQ(tab_ring_state().focused, at_search.focused + 1);
  EXPECT_FALSE(tab_ring_button_focused());  // a drop-down is not pressed
  tab(1);
  EXPECT_TRUE(editing());
  EXPECT_FALSE(search_box_active());
  EXPECT_EQ(tab_ring_state().focused, at_search.focused + 2);

  // Back again with Shift+Tab, two steps in one frame.
  tab(-2);
  EXPECT_TRUE(search_box_active());
  EXPECT_EQ(tab_ring_state().focused, at_search.focused);

  // Up and Down step "Find" while it holds the focus.
  tab(1);  // "Find"
  CapPage* page = capability_page(app);
  ASSERT_NE(page, nullptr);
  const auto before = page->form.target;
  ImGuiIO& io = ImGui::GetIO();
  const int down = io.KeyMap[ImGuiKey_DownArrow] = 300;
  io.KeysDown[down] = true;
  frame();
  io.KeysDown[down] = false;
  frame();
  EXPECT_NE(page->form.target, before);

  // From the search box backwards: About is the last stop of the top bar.
  app.focus_search = true;
  frame();
  frame();
  tab(-1);
  EXPECT_TRUE(tab_ring_button_focused());
  const int space = io.KeyMap[ImGuiKey_Space] = 301;
  io.KeysDown[space] = true;
  frame();
  io.KeysDown[space] = false;
  frame();
  frame();
  EXPECT_TRUE(app.about_open);
  // Behind the About window Tab moves nothing.
  const TabRingState shown = tab_ring_state();
  tab(1);
  EXPECT_EQ(tab_ring_state().focused, shown.focused);
}

}  // namespace
