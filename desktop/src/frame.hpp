#pragma once
// One frame of the window: worker results applied, window-wide shortcuts,
// the top bar, the side panel, the central page and the About window.

#include <functional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "desktop/src/app.hpp"
#include "desktop/src/palette.hpp"

namespace torven::desktop {

// The window-wide shortcuts of this frame, taken from the window events
// before the GUI layer saw them: Ctrl+K and Ctrl+Enter are consumed there,
// Enter presses (any modifiers) only counted.
struct FrameKeys {
  bool ctrl_k = false;
  bool ctrl_enter = false;
  int enter_presses = 0;
  // Tab presses taken from the GUI layer: +1 each, -1 with Shift.
  int tab_steps = 0;
};

// The per-frame update: everything the window shows, built afresh.
void update(App& app, const FrameKeys& keys);

// Applies the workers' messages waiting on the result channel, in arrival
// order; only a message for the request and the page on screen is applied.
void drain_results(App& app);

// The page column inside the scroll area of width `available`: at most 1180
// wide, centred, 7 of space on its left at narrow widths.
struct ColumnGeometry {
  float width = 0;
  float margin = 0;
};
ColumnGeometry column_geometry(float available);

// A card: fill `card_fill`, a 1-point `border`, corner radius 10, inner
// margin 16, `width` wide (the available width when 0); `body` draws inside
// and gets the inner width.
void draw_card(const Palette& palette, float width, const std::function<void(float)>& body);

// Vertical space of `amount` points between the last item and the next.
void add_space(float amount);

// Text, wrapped at the current wrap position (at the window's edge when none
// is set), in the theme's text colour or in one colour.
void wrapped_text(std::string_view text);
void colored_text(Rgba colour, std::string_view text);

// A clickable text in `colour`, underlined while hovered; true when clicked.
// Callers give rows with equal texts their own ID scope.
bool link(std::string_view text, Rgba colour);

// The font of a text style or of a named family at a size, for the scope's
// lifetime.
enum class Family { Proportional, Bold, Monospace, Italic };
class FontScope {
 public:
  FontScope(Family family, float size);
  ~FontScope();
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  bool pushed_ = false;
};
inline constexpr float kSmallSize = 12.0f;
inline constexpr float kBodySize = 14.5f;
inline constexpr float kHeadingSize = 22.0f;

// For window tests: one line describing what the window shows, and where
// some buttons are (window coordinates of their centres).
std::string probe_state(const App& app);
struct ProbeMarks {
  ImVec2 theme_button{-1, -1};
  ImVec2 about_button{-1, -1};
  ImVec2 about_close{-1, -1};
  ImVec2 search_box{-1, -1};
  ImVec2 question_box{-1, -1};
  ImVec2 first_row{-1, -1};
  // The first "Closest capabilities" link of a "Not read" card.
  ImVec2 first_closest{-1, -1};
  std::string first_hit;
  float side_width = 0;
  // How far the central page is scrolled down.
  float page_scroll = 0;
};
ProbeMarks& probe_marks();

}  // namespace torven::desktop
