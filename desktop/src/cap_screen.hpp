#pragma once
// The capability page as the window shows it: the question echo and its
// readings, the header with the equation and conditions, the inputs with the
// Compute and Reset buttons, the answer, its explanation and the figures.
// Everything is rebuilt from App and the open page on every frame.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/palette.hpp"
#include "desktop/src/search.hpp"

namespace torven::desktop {

struct App;

// The page body of the central column: `margin` of space on the left, then
// the page in a column exactly `width` wide. Draws the "Not read" card of a
// question nothing read (on every page kind) and, on a capability page, its
// cards; applies their clicks after all of them are drawn.
void draw_capability_page(App& app, const Palette& palette, float margin, float width);

// ---------------------------------------------------------------------------
// Pieces of the page that do not need a frame, for the page and its tests.

// The answer card's title for an outcome code.
std::string_view answer_title(std::string_view outcome);
// "{} ms" with two decimals below 1, one below 100, none from 100 on.
std::string elapsed_text(double ms);
// Columns of the input grid at an available width: floor(w / 330), 1 to 3.
std::size_t input_columns(float width);
// A value as the page shows it: beyond 1500 characters, the first 1500 and " …".
std::string shown_on_screen(std::string_view shown);
// What Copy puts on the clipboard: every digit, then a space and the unit.
std::string copy_text(const ValueLine& line);
// The fields the inputs card shows, by index: all but the target's.
std::vector<std::size_t> visible_fields(const CapForm& form);
// "{symbol} — {label}" of the target's field; the target alone when no
// field has it; empty without a target.
std::string target_preview(const CapForm& form);
// "Read from the question: m = 3 kg, n = 2."; empty when nothing was read.
std::string read_values_text(const std::vector<ReadInput>& inputs);
// The reading's own capability and its alternatives, without this page's.
std::vector<const SearchHit*> other_readings(const AskReading& reading, std::string_view model,
                                             std::string_view key);
// Back to the worked example: every value and unit, and the first target.
void reset_form(CapForm& form);

// ---------------------------------------------------------------------------
// Layout helpers shared with the figure grid.

inline ImU32 gui_colour(Rgba c) { return c.packed(); }

// A frame around what is drawn between construction and destruction: fill,
// optional 1-point border, corner radius and inner margins, as wide as the
// current column. Inside, the column is the frame's inner width.
class FrameScope {
 public:
  struct Style {
    Rgba fill;
    std::optional<Rgba> border;
    float radius = 10.0f;
    float margin_left = 16.0f, margin_right = 16.0f, margin_top = 16.0f, margin_bottom = 16.0f;
  };
  FrameScope(const Style& style, float width);
  ~FrameScope();
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  Style style_;
  ImDrawListSplitter splitter_;
  ImDrawList* list_ = nullptr;
  ImVec2 start_;
  float width_ = 0.0f;
  float saved_work_max_ = 0.0f;
  float saved_content_max_ = 0.0f;
};

// A card of the page: fill card_fill, border, radius 10, margin 16.
FrameScope::Style card_style(const Palette& palette);

// The current column narrowed to [x_min, x_max] in screen coordinates for
// the lifetime of the scope; lines start at x_min.
class ColumnScope {
 public:
  ColumnScope(float x_min, float x_max);
  ~ColumnScope();
  ColumnScope(const ColumnScope&) = delete;
  ColumnScope& operator=(const ColumnScope&) = delete;

 private:
  float saved_work_max_ = 0.0f;
  float saved_content_max_ = 0.0f;
};

// Extra vertical space of exactly `height` points.
void add_space(float height);

// Text faces of the page, at any size.
enum class Face { Proportional, Monospace, Bold, Italic };
// The font and size for the scope's text widgets.
class FontScope {
 public:
  FontScope(Face face, float size);
  ~FontScope();
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;
};

// A label in the bold family at 11.5 in the colour.
void section_heading(Rgba colour, std::string_view text);

}  // namespace torven::desktop
