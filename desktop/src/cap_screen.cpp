/*
 * Draws the capability page with Dear ImGui each frame, as a column of cards: how the question was
 * read (when it applies to this page), the header with formula, purpose and conditions, the input
 * form with its Find selector and Compute and Reset buttons, the answer, its explanation and the
 * figures. Each card is a FrameScope, which draws its contents first and paints the rounded
 * background behind them once their height is known. ColumnScope narrows the window's right edge
 * so that wrapping and right-aligned items follow a cell or the page column. show_capability
 * gathers button and link clicks while drawing and acts on them only after every card is drawn,
 * because computing, resetting or switching capability may replace the page. The free text helpers
 * build the sentences those cards show, and with TORVEN_WINDOW_PROBE set the positions of key
 * items are gathered into one standard-error line per frame.
 */
#include "desktop/src/cap_screen.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "desktop/src/app.hpp"
#include "engine/base/decimal.hpp"
#include "desktop/src/data.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/frame.hpp"
#include "desktop/src/math.hpp"
#include "desktop/src/math_tree.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/tab_ring.hpp"
#include "desktop/src/wrap.hpp"
#include "engine/base/json.hpp"
#include "engine/compute/explain.hpp"
#include "engine/model/units.hpp"
#include "engine/base/text.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

// Vertical gap between cards, added with space() after each card in show_capability and after the
// not-read card in draw_capability_page.
constexpr float kCardGap = 10.0f;

// Turns a packed Rgba into the float colour that ImGui style colours take.
ImVec4 colour4(Rgba c) { return ImGui::ColorConvertU32ToFloat4(c.packed()); }

// ---------------------------------------------------------------------------
// Layout

// A frame around what is drawn between construction and destruction: fill,
// optional 1-point border, corner radius and inner margins, `width` wide.
// Inside, the column is the frame's inner width.
class FrameScope {
 public:
  // Aggregate order matters, because card_style and the inline styles fill it positionally: fill,
  // border, radius, then the left, right, top and bottom margins.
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
  // Two draw channels: channel 1 receives the contents while the scope is open and channel 0 the
  // background painted in the destructor, so after Merge the fill lies beneath the contents
  // although it was drawn last.
  ImDrawListSplitter splitter_;
  ImDrawList* list_ = nullptr;
  ImVec2 start_;
  float width_ = 0.0f;
  // The window's right edges before this scope narrowed them. Restoring them in the destructor
  // lets frames nest: an inner box restores its outer card's edge, not the window's.
  float saved_work_max_ = 0.0f;
  float saved_content_max_ = 0.0f;
};

// A card of the page: fill card_fill, border, radius 10, margin 16.
FrameScope::Style card_style(const Palette& palette) {
  // Positional, following Style: fill, border, radius 10, then margins left, right, top, bottom.
  return {palette.card_fill, palette.border, 10.0f, 16.0f, 16.0f, 16.0f, 16.0f};
}

// The current column narrowed to [x_min, x_max] in screen coordinates for
// the lifetime of the scope; lines start at x_min.
class ColumnScope {
 public:
  ColumnScope(float x_min, float x_max);
  ~ColumnScope();
  ColumnScope(const ColumnScope&) = delete;
  ColumnScope& operator=(const ColumnScope&) = delete;

 private:
  // The edges this column replaced, put back by the destructor so that sibling cells and the page
  // column see their own width again.
  float saved_work_max_ = 0.0f;
  float saved_content_max_ = 0.0f;
};

// Extra vertical space of exactly `height` points after the item spacing.
void space(float height) {
  // Item spacing y is zero while the Dummy is placed, so the cursor moves down by exactly
  // `height`: space(10.0f) after a card adds 10 points, not 10 plus the style's spacing.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
  ImGui::Dummy(ImVec2(0.0f, height));
  ImGui::PopStyleVar();
}

// ---------------------------------------------------------------------------
// The window tests' view of the page: where the editors, the Compute button
// and the answer title are, printed as one line per frame on standard error
// while TORVEN_WINDOW_PROBE is set. Nothing is kept or printed otherwise.

bool probing() {
  // Read once, on the first call, and kept for the process's lifetime; setting or clearing the
  // variable later has no effect.
  static const bool on = std::getenv("TORVEN_WINDOW_PROBE") != nullptr;
  return on;
}

// The current frame's probe items, each appended with a leading space. draw_capability_page clears
// it at the start of a frame and prints it after its own summary at the end.
std::string probe_line;

// The last item's rectangle as "name=x0,y0,x1,y1".
void probe_rect(std::string_view name) {
  // Nothing is appended when not probing, so probe_line stays empty outside the window tests.
  if (!probing()) return;
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  // snprintf cuts output at the buffer size instead of overflowing; the name goes through %.*s
  // because a string_view need not end in a null, and coordinates are truncated toward zero.
  char buf[128];
  std::snprintf(buf, sizeof buf, " %.*s=%d,%d,%d,%d", static_cast<int>(name.size()), name.data(),
                static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x),
                static_cast<int>(max.y));
  probe_line += buf;
}

// The last item's centre as "name=x,y": an item from (100,200) to (210,230) gives " name=155,215".
void probe_mark(std::string_view name) {
  if (!probing()) return;
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  char buf[96];
  std::snprintf(buf, sizeof buf, " %.*s=%d,%d", static_cast<int>(name.size()), name.data(),
                static_cast<int>((min.x + max.x) / 2.0f), static_cast<int>((min.y + max.y) / 2.0f));
  probe_line += buf;
}

// ---------------------------------------------------------------------------
// Small widgets

void text(std::string_view s) { ImGui::TextUnformatted(s.data(), s.data() + s.size()); }

// With wrap false the text is one unwrapped line, as row_text needs: WrapRow has already measured
// its full width, so it must not break.
void styled_text(Family face, float size, std::optional<Rgba> colour, std::string_view s,
                 bool wrap = true) {
  FontScope font(face, size);
  if (colour) ImGui::PushStyleColor(ImGuiCol_Text, colour4(*colour));
  if (wrap)
    wrapped_text(s);
  else
    text(s);
  if (colour) ImGui::PopStyleColor();
}

// Size of the monospace symbols that label each input.
constexpr float kMonoSize = 14.0f;

void small_text(Rgba colour, std::string_view s) {
  styled_text(Family::Proportional, kSmallSize, colour, s);
}

void show_tooltip(std::string_view s) {
  // Beside the pointer but clear of the hovered item, below it (above it at
  // the bottom of the window): at the pointer it covered the Compute
  // button's own label.
  const ImVec2 item_min = ImGui::GetItemRectMin(), item_max = ImGui::GetItemRectMax();
  const float x = ImGui::GetIO().MousePos.x + 12.0f;
  const float room_below = ImGui::GetIO().DisplaySize.y - item_max.y;
  // The tooltip goes below the item when more than three frame heights remain under it; otherwise
  // the (0,1) pivot anchors its bottom-left corner 4 points above the item, so it grows upward.
  if (room_below > 3.0f * ImGui::GetFrameHeight())
    ImGui::SetNextWindowPos(ImVec2(x, item_max.y + 4.0f));
  else
    ImGui::SetNextWindowPos(ImVec2(x, item_min.y - 4.0f), ImGuiCond_Always, ImVec2(0.0f, 1.0f));
  ImGui::BeginTooltip();
  // Wraps at 35 font sizes, e.g. at 490 points with a 14-point font.
  ImGui::PushTextWrapPos(ImGui::GetFontSize() * 35.0f);
  wrapped_text(s);  // a long exact value breaks between digits, not after its point
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

// Absolute right edge of the current column, which FrameScope and ColumnScope narrow; column_width
// never falls below 1 point, so widths derived from it stay positive.
float column_right() { return ImGui::GetContentRegionMaxAbs().x; }
float column_width() { return std::max(ImGui::GetContentRegionAvail().x, 1.0f); }

// Items of a row that continues on the next line when the next item does
// not fit.
class WrapRow {
 public:
  // Call before each item with its width.
  void next(float width) {
    // The first item never joins the line above. Each later item follows the previous one only if
    // it fits: with the previous item ending at 400, spacing 8 and width 120, it would end at 528;
    // past a right edge at 500 it goes to a new line.
    if (!first_) {
      const float x = ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x;
      if (x + width <= column_right()) ImGui::SameLine();
    }
    first_ = false;
  }

 private:
  // Set until next() is first called, so a new row never continues an item drawn before it.
  bool first_ = true;
};

// Measures with the face and size active, so the width matches what styled_text then draws.
float text_width(Family face, float size, std::string_view s) {
  FontScope font(face, size);
  return ImGui::CalcTextSize(s.data(), s.data() + s.size()).x;
}

// Measures and then draws unwrapped, so a single item wider than the column runs past it rather
// than breaking.
void row_text(WrapRow& row, Family face, float size, std::optional<Rgba> colour, std::string_view s) {
  row.next(text_width(face, size, s));
  styled_text(face, size, colour, s, false);
}

// A link of a wrapped row; true when clicked.
bool row_link(WrapRow& row, Rgba colour, std::string_view s) {
  // The width is measured before the font is pushed, so text_width opens its own scope at the same
  // face and size that the link is drawn in.
  row.next(text_width(Family::Proportional, kBodySize, s));
  FontScope font(Family::Proportional, kBodySize);
  return link(s, colour);
}

// Reserves a size-by-size square, then draws about two thirds of a circle (4.2 radians) starting
// at angle 6·t, so it turns as time advances. With size at most 4 the radius is not positive:
// nothing is drawn, but the space stays reserved. It moves only while frames are repainted, which
// compute_buttons requests while busy.
void spinner(float size) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(size, size));
  const float radius = size * 0.5f - 2.0f;
  if (radius <= 0.0f) return;
  const ImVec2 centre(pos.x + size * 0.5f, pos.y + size * 0.5f);
  const float t = static_cast<float>(ImGui::GetTime());
  const float start = t * 6.0f;
  ImDrawList* list = ImGui::GetWindowDrawList();
  list->PathClear();
  list->PathArcTo(centre, radius, start, start + 4.2f, 24);
  list->PathStroke(ImGui::GetColorU32(ImGuiCol_Text), 0, 2.5f);
}

// ---------------------------------------------------------------------------
// Text in several faces and sizes, wrapped as one paragraph.

struct RichRun {
  // `text` is a view: the strings it refers to must outlive the rich_text call, as
  // answer_value_line's locals do.
  Family face;
  float size;
  Rgba colour;
  std::string_view text;
};

// Lays the runs out at the cursor, wrapped at `wrap` points, as one item.
void rich_text(const std::vector<RichRun>& runs, float wrap) {
  // A slice of one run placed at x on its line; Line keeps the tallest ascent, so pieces of mixed
  // sizes share a baseline, the largest size as the line height, and the widest x reached.
  struct Piece {
    std::size_t run;
    const char* begin;
    const char* end;
    float x;
  };
  struct Line {
    std::vector<Piece> pieces;
    float ascent = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
  };
  // A wrap width below 20 points is raised to 20, so a very narrow column still places text.
  wrap = std::max(wrap, 20.0f);
  // Starts with one empty line so that the first piece has a line to go on; new_line resets x to
  // the left edge.
  std::vector<Line> lines(1);
  float x = 0.0f;
  auto new_line = [&] {
    lines.emplace_back();
    x = 0.0f;
  };
  // The font each run is drawn from (a raster of its family, scaled).
  std::vector<ImFont*> fonts(runs.size());
  // Each run's font is taken while its FontScope is active and kept, so drawing later needs no
  // scope. scale_of gives run size over the font's own size: a 19-point run from a 38-point font
  // scales by 0.5; a font of size 0 scales by 1.
  for (std::size_t r = 0; r < runs.size(); ++r) {
    FontScope scope(runs[r].face, runs[r].size);
    fonts[r] = ImGui::GetFont();
  }
  auto scale_of = [&](std::size_t r) {
    return fonts[r]->FontSize > 0.0f ? runs[r].size / fonts[r]->FontSize : 1.0f;
  };
  for (std::size_t r = 0; r < runs.size(); ++r) {
    ImFont* font = fonts[r];
    const float scale = scale_of(r);
    const char* s = runs[r].text.data();
    const char* end = s + runs[r].text.size();
    // Splits this run into pieces, each no wider than what is left of the current line, from x to
    // wrap.
    while (s < end) {
      if (*s == '\n') {
        new_line();
        ++s;
        continue;
      }
      // Breaks only at spaces, so numbers stay whole.
      const float size = runs[r].size;
      // wrap_cut gets the rest of the run, the width left on the line and whether the line is
      // still empty, and returns how many bytes fit; cut is that far into the run.
      const char* cut =
          s + wrap_cut(std::string_view(s, static_cast<std::size_t>(end - s)), wrap - x, x <= 0.0f,
                       [&](std::string_view t) {
                         return font->CalcTextSizeA(size, FLT_MAX, 0.0f, t.data(), t.data() + t.size()).x;
                       });
      // Nothing fits on this line: start a new one, skip the spaces at the break and try the same
      // text again.
      if (cut == s) {
        new_line();
        while (s < end && *s == ' ') ++s;
        continue;
      }
      // Width of the accepted slice at the run's size, measured unwrapped like the wrap_cut
      // callback.
      const float w = font->CalcTextSizeA(runs[r].size, FLT_MAX, 0.0f, s, cut).x;
      Line& line = lines.back();
      line.pieces.push_back({r, s, cut, x});
      line.ascent = std::max(line.ascent, font->Ascent * scale);
      line.height = std::max(line.height, runs[r].size);
      x += w;
      line.width = std::max(line.width, x);
      s = cut;
      // The run stopped short of its end and not at a newline, so its rest did not fit: it goes on
      // a new line without its leading spaces. A newline is left for the top of the loop.
      if (s < end && *s != '\n') {
        new_line();
        while (s < end && *s == ' ') ++s;
      }
    }
  }
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  ImDrawList* list = ImGui::GetWindowDrawList();
  float y = origin.y;
  float width = 0.0f;
  for (const Line& line : lines) {
    for (const Piece& p : line.pieces) {
      const RichRun& run = runs[p.run];
      ImFont* font = fonts[p.run];
      const float scale = scale_of(p.run);
      // Each piece is lowered by the line's ascent less its own, so baselines line up: with a line
      // ascent of 15 and a piece ascent of 12, that piece is drawn 3 points below the line top.
      const float top = y + line.ascent - font->Ascent * scale;
      list->AddText(font, run.size, ImVec2(origin.x + p.x, top), run.colour.packed(), p.begin,
                    p.end);
    }
    // A line with no pieces, such as one from a blank "\n", takes the first run's size as its
    // height; with no runs at all it adds nothing.
    y += line.height > 0.0f ? line.height : runs.empty() ? 0.0f : runs.front().size;
    width = std::max(width, line.width);
  }
  // One Dummy covers the whole block, so the cursor moves below it and hover tests, like
  // answer_value_line's tooltip, see it as one item.
  ImGui::Dummy(ImVec2(width, y - origin.y));
}

// Draws the page's figures with draw_figure_grid.
void figure_grid(const std::vector<FigureView>& views, const Palette& palette) {
  draw_figure_grid(views, palette);
}

// ---------------------------------------------------------------------------
// Cards

using Clicked = std::optional<std::pair<std::string_view, std::string>>;

// Shows the question trimmed of surrounding spaces.
std::string question_echo(const App& app) {
  return "Your question: " + std::string(base::trim(app.question));
}

// Returns the alternative reading clicked, as model and key, for show_capability to open after
// every card is drawn. With primary false the page is an alternative the person chose: the
// message, values read and asked size and unit are for the first reading and are left out.
Clicked show_read_values(const App& app, const CapPage& page, const AskReading& reading,
                         bool primary, const Palette& p, float width) {
  Clicked clicked;
  FrameScope card(card_style(p), width);
  {
    WrapRow row;
    row_text(row, Family::Bold, kBodySize, std::nullopt, "Read as:");
    row_text(row, Family::Bold, kBodySize, p.accent, page.title);
    if (!primary) row_text(row, Family::Proportional, kSmallSize, p.weak_text, "(your choice)");
  }
  styled_text(Family::Italic, kBodySize, p.weak_text, question_echo(app));
  // Only a primary reading that was not answered and has a message shows it: in red while
  // unsolved, as a weak note once the page's answer is solved.
  if (primary && !reading.answered && !reading.message.empty()) {
    // Once the form has been completed and computed, "it needs: M" no
    // longer holds: the message stays, as what the first reading said.
    if (page.answer && page.answer->solved)
      small_text(p.weak_text, solved_reading_note(reading.message));
    else
      colored_text(p.bad, reading.message);
  }
  // Read and taken values split the same inputs: read_values_text keeps those not in `taken`,
  // taken_values_text those in it.
  if (primary && !reading.inputs.empty()) {
    if (const std::string read = read_values_text(reading.inputs, reading.taken); !read.empty())
      small_text(p.weak_text, read);
    if (const std::string taken = taken_values_text(reading.inputs, reading.taken); !taken.empty())
      small_text(p.weak_text, taken);
  }
  if (primary && page.answer) {
    if (const std::string size = size_asked_text(reading, *page.answer); !size.empty())
      styled_text(Family::Bold, kBodySize, p.strong_text, size);
    if (const std::string in_unit = unit_asked_text(reading, *page.answer); !in_unit.empty())
      styled_text(Family::Bold, kBodySize, p.strong_text, in_unit);
  }
  // A page without a model gives an empty id, which then matches no hit's model, so every
  // alternative label shows its model's name.
  const std::string_view model_id = page.model ? page.model->id : std::string_view();
  const std::vector<const SearchHit*> others = other_readings(reading, model_id, page.key);
  if (!others.empty()) {
    WrapRow row;
    row_text(row, Family::Proportional, kSmallSize, p.weak_text, "Or read as:");
    for (std::size_t i = 0; i < others.size(); ++i) {
      const SearchHit& h = *others[i];
      // Links are scoped by index, since two readings may share a label.
      ImGui::PushID(static_cast<int>(i));
      // The model's display name is added only for readings in another model than the page's.
      const std::string label = h.model == model_id ? h.title : h.title + " (" + h.model_display + ")";
      if (row_link(row, p.accent, label)) clicked.emplace(h.model, h.key);
      ImGui::PopID();
    }
  }
  return clicked;
}

void show_capability_header(const CapPage& page, const Palette& p, float width) {
  FrameScope card(card_style(p), width);
  // Shows the catalogue's display name of the model when the index has it, else the raw id.
  const std::string_view model_id = page.model ? page.model->id : std::string_view();
  std::string display(model_id);
  if (const IndexModel* entry = find_index_model(catalogue_index(), model_id)) display = entry->display;
  styled_text(Family::Bold, 11.5f, p.weak_text, display + " · " + page.topic);
  styled_text(Family::Bold, 24.0f, std::nullopt, page.title);
  const CapData* cap = page.cap_data;
  if (!cap) return;
  // The formula box appears when the capability has an equation text or parsed math; its position
  // is probed as "formula".
  if (!cap->eq.empty() || cap->math) {
    space(4.0f);
    FrameScope box({p.box_fill, p.border, 8.0f, 14.0f, 14.0f, 10.0f, 10.0f}, column_width());
    typeset_formula_block(*cap, p.strong_text.packed());
    probe_rect("formula");
  }
  if (!cap->purpose.empty()) {
    space(4.0f);
    FontScope font(Family::Proportional, kBodySize);
    wrapped_text(cap->purpose);
  }
  if (!cap->conditions.empty()) {
    space(4.0f);
    section_heading(p.weak_text, "Holds when");
    for (std::size_t i = 0; i < cap->conditions.size(); ++i) {
      const MathNode* math = cap->condition_math(i);
      // Math that is null or fails validate_formula is passed as nullptr, together with the
      // condition's text.
      if (math && (math->is_null() || !validate_formula(*math))) math = nullptr;
      ImGui::PushID(static_cast<int>(i));
      typeset_formula(p.strong_text.packed(), p.accent.packed(), math, cap->conditions[i]);
      ImGui::PopID();
    }
  }
}

// Clicks gathered while the input card is drawn and acted on by show_capability after the last
// card.
struct InputClicks {
  bool compute = false;
  bool reset = false;
};

// Repeat is off, so only the frame the key goes down counts. Paired with IsItemDeactivated in
// input_widget, it computes only when an editor is left with Enter, not with Tab or a click
// elsewhere.
bool enter_pressed() {
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
}

// A field that is not required gets a "— default —" entry that stands for an empty value; a
// "boolean" field always offers true and false, whatever its choices hold.
void choice_menu(InputField& f) {
  if (!f.required) {
    if (ImGui::Selectable("— default —", f.value.empty())) f.value.clear();
  }
  static const std::vector<std::string> kBoolean = {"true", "false"};
  const std::vector<std::string>& choices = f.type == "boolean" ? kBoolean : f.choices;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Selectable(choices[i].c_str(), f.value == choices[i])) f.value = choices[i];
    ImGui::PopID();
  }
}

// Up and Down on a focused drop-down: the next or previous entry of its
// list, in the list's order, stopping at the ends.
void step_choice(InputField& f, int step) {
  // Steps through the same entries, in the same order, as choice_menu, with "" standing for "—
  // default —". A value not in the list goes to the first entry on Down and the last on Up;
  // otherwise the index is clamped, so Down on "false" of a required boolean stays "false".
  static const std::vector<std::string> kBoolean = {"true", "false"};
  std::vector<std::string> entries;
  if (!f.required) entries.emplace_back();  // "— default —"
  const std::vector<std::string>& choices = f.type == "boolean" ? kBoolean : f.choices;
  entries.insert(entries.end(), choices.begin(), choices.end());
  if (entries.empty()) return;
  const auto at = std::find(entries.begin(), entries.end(), f.value);
  if (at == entries.end()) {
    f.value = step > 0 ? entries.front() : entries.back();
    return;
  }
  const std::ptrdiff_t i = std::clamp<std::ptrdiff_t>(at - entries.begin() + step, 0,
                                                      std::ptrdiff_t(entries.size()) - 1);
  f.value = entries[std::size_t(i)];
}

// Finds the target's index (the last match if symbols repeat) and steps from it, clamped to the
// list; with no target Down picks the first input and Up the last. The inputs must not be empty,
// as target_selector checks before calling.
void step_target(CapForm& form, int step) {
  std::ptrdiff_t i = -1;
  for (std::size_t k = 0; k < form.inputs.size(); ++k)
    if (form.target && *form.target == form.inputs[k].symbol) i = std::ptrdiff_t(k);
  const std::ptrdiff_t last = std::ptrdiff_t(form.inputs.size()) - 1;
  const std::ptrdiff_t to = i < 0 ? (step > 0 ? 0 : last) : std::clamp<std::ptrdiff_t>(i + step, 0, last);
  form.target = form.inputs[std::size_t(to)].symbol;
}

// The symbol in monospace accent, then the label (marked "(optional)" when not required) on the
// same row when it fits.
void input_label(const InputField& f, const Palette& p) {
  WrapRow row;
  row_text(row, Family::Monospace, kMonoSize, p.accent, f.symbol);
  std::string label = f.label;
  if (!f.required) label += " (optional)";
  if (!label.empty()) row_text(row, Family::Proportional, kSmallSize, p.weak_text, label);
}

void input_widget(InputField& f, std::size_t index, const std::optional<std::string>& focus,
                  InputClicks& clicks) {
  // An unknown unit (empty) or a dimensionless one ("1") gets no unit editor; the value editor
  // then takes the whole column.
  const bool has_unit = !f.kind_unit.empty() && f.kind_unit != "1";
  FontScope font(Family::Proportional, kBodySize);
  // Sized to the longer of the unit typed and the example's, so that the
  // box does not change width while the example's unit is edited.
  const float unit_text = std::max(ImGui::CalcTextSize(f.unit.c_str()).x,
                                   ImGui::CalcTextSize(f.example_unit.c_str()).x);
  // The value editor takes the column less the unit editor's room and 8 points, at least 60: a
  // 300-point column with 96 points of unit room leaves 196.
  const float unit_width = has_unit ? unit_editor_room(unit_text, column_width()) : 0.0f;
  const float value_width = std::max(column_width() - unit_width - 8.0f, 60.0f);
  ImGui::PushID(static_cast<int>(index));
  // IDs are pushed for both index and symbol, so editors stay distinct even if two inputs share a
  // symbol.
  ImGui::PushID(f.symbol.c_str());
  if (f.type == "boolean" || f.type == "choice") {
    const char* preview = !f.value.empty() ? f.value.c_str()
                          : f.required     ? "— choose —"
                                           : "— default —";
    ImGui::SetNextItemWidth(value_width);
    if (ImGui::BeginCombo("##choice", preview)) {
      choice_menu(f);
      ImGui::EndCombo();
    } else if (const int step = tab_ring_choice_step()) {
      step_choice(f, step);
    }
    tab_stop(StopKind::choice);
  } else {
    const char* hint = f.type == "vector"   ? "e.g. 1, 2, 3"
                       : f.type == "matrix" ? "e.g. [[1, 2], [3, 4]]"
                       : !f.required        ? "leave empty for the default"
                                            : "";
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6.0f, 4.0f));
    ImGui::SetNextItemWidth(value_width);
    // focus names the editor to focus this frame; show_capability clears app.focus_input as it
    // reads it, so focus is requested once.
    if (focus && *focus == f.symbol) ImGui::SetKeyboardFocusHere();
    ImGui::InputTextWithHint("##value", hint, &f.value);
    tab_stop(StopKind::text);
    probe_mark("value_" + f.symbol);
    if (probing() && ImGui::IsItemActive()) probe_line += " active=value_" + f.symbol;
    // Leaving a value editor with Enter asks for a compute, as the Compute button does.
    if (ImGui::IsItemDeactivated() && enter_pressed()) clicks.compute = true;
    ImGui::PopStyleVar();
  }
  if (has_unit) {
    ImGui::SameLine();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6.0f, 4.0f));
    // The editor is 12 points narrower than the room reserved for it; unit_editor_room counts
    // those 12 points between the editors.
    ImGui::SetNextItemWidth(unit_width - 12.0f);
    ImGui::InputText("##unit", &f.unit);
    tab_stop(StopKind::text);
    probe_mark("unit_" + f.symbol);
    if (probing() && ImGui::IsItemActive()) probe_line += " active=unit_" + f.symbol;
    if (ImGui::IsItemHovered())
      show_tooltip("Unit (any unit of the same kind, e.g. " + f.kind_unit + ")");
    if (ImGui::IsItemDeactivated() && enter_pressed()) clicks.compute = true;
    ImGui::PopStyleVar();
  }
  ImGui::PopID();
  ImGui::PopID();
}

// The "Find" box is 460 wide, or wider up to `room` when the quantity's
// description needs it; one that still does not fit ends in "…" and shows
// whole when hovered.
float target_selector_width(const CapForm& form, float room) {
  // Chrome is the frame padding on both sides plus the square arrow button. With a 700-point
  // column, a 520-point description, 40 points of chrome and 600 points of room: max(460, min(560,
  // 600)) = 560.
  const std::string preview = target_preview(form);
  const float chrome = ImGui::GetStyle().FramePadding.x * 2.0f + ImGui::GetFrameHeight();
  const float wanted = ImGui::CalcTextSize(preview.c_str()).x + chrome;
  return std::max(std::min(column_width() - 8.0f, 460.0f), std::min(wanted, room));
}

void target_selector(CapForm& form, float width) {
  const std::string preview = target_preview(form);
  const float chrome = ImGui::GetStyle().FramePadding.x * 2.0f + ImGui::GetFrameHeight();
  // The closed box shows the description cut to fit inside its chrome, and the hovered box shows
  // it whole in a tooltip only when it was cut.
  const std::string shown = ellipsize(preview, width - chrome, [](std::string_view s) {
    return ImGui::CalcTextSize(s.data(), s.data() + s.size()).x;
  });
  ImGui::PushID(form.key.c_str());
  ImGui::SetNextItemWidth(width);
  const bool open = ImGui::BeginCombo("##target", shown.c_str());
  if (!open && shown != preview && ImGui::IsItemHovered()) show_tooltip(preview);
  if (open) {
    for (std::size_t i = 0; i < form.inputs.size(); ++i) {
      const InputField& f = form.inputs[i];
      const std::string entry = f.symbol + " — " + f.label;
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(entry.c_str(), form.target && *form.target == f.symbol))
        form.target = f.symbol;
      ImGui::PopID();
    }
    ImGui::EndCombo();
  } else if (const int step = tab_ring_choice_step(); step != 0 && !form.inputs.empty()) {
    step_target(form, step);
  }
  tab_stop(StopKind::choice);
  ImGui::PopID();
}

void compute_buttons(App& app, const CapPage& page, const Palette& p, InputClicks& clicks) {
  WrapRow row;
  {
    FontScope font(Family::Bold, 14.0f);
    const float w = std::max(110.0f, ImGui::CalcTextSize("Compute").x + 20.0f);
    row.next(w);
    // One fill for normal, hovered and pressed states, so the button does not change colour under
    // the pointer; while busy BeginDisabled greys it out and ignores clicks.
    const ImVec4 fill = colour4(rgb(0xe0306f));
    ImGui::PushStyleColor(ImGuiCol_Button, fill);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, fill);
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, fill);
    ImGui::PushStyleColor(ImGuiCol_Text, colour4(rgb(0xffffff)));
    ImGui::BeginDisabled(page.busy);
    // A label taller than the inner height would sit on the top padding.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(10.0f, std::max(0.0f, (30.0f - ImGui::GetFontSize()) / 2.0f)));
    if (ImGui::Button("Compute", ImVec2(w, 30.0f))) clicks.compute = true;
    tab_stop(StopKind::button);
    ImGui::PopStyleVar();
    probe_mark("compute");
    ImGui::EndDisabled();
    ImGui::PopStyleColor(4);
    // AllowWhenDisabled keeps the "Enter" hint showing while a compute is running.
    if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) show_tooltip("Enter");
  }
  {
    FontScope font(Family::Proportional, 14.0f);
    const float w = std::max(80.0f, ImGui::CalcTextSize("Reset").x + 20.0f);
    row.next(w);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        ImVec2(10.0f, std::max(0.0f, (30.0f - ImGui::GetFontSize()) / 2.0f)));
    if (ImGui::Button("Reset", ImVec2(w, 30.0f))) clicks.reset = true;
    tab_stop(StopKind::button);
    ImGui::PopStyleVar();
    if (ImGui::IsItemHovered()) show_tooltip("Back to the worked example");
  }
  if (page.busy) {
    const float size = ImGui::GetFrameHeight();
    row.next(size);
    spinner(size);
    // Requested every frame while busy, so that the spinner keeps turning until the answer
    // arrives.
    app.gui.request_repaint();  // keep it turning until the answer lands
  }
  row_text(row, Family::Proportional, kSmallSize, p.weak_text, "Runs on this computer, offline.");
}

InputClicks show_inputs_block(App& app, CapPage& page, const std::optional<std::string>& focus,
                              const Palette& p, float width) {
  InputClicks clicks;
  FrameScope card(card_style(p), width);
  CapForm& form = page.form;
  styled_text(Family::Bold, 17.0f, std::nullopt, "Compute");
  small_text(p.weak_text, form.is_formula
                              ? "Choose the quantity to find, fill in the others (any unit of the "
                                "right kind), then press Compute."
                              : "Fill in the inputs (prefilled with a worked example), then press "
                                "Compute.");
  space(6.0f);
  if (form.is_formula) {
    WrapRow row;
    ImGui::AlignTextToFramePadding();
    row_text(row, Family::Bold, kBodySize, std::nullopt, "Find");
    // Room from the end of "Find" to the column's right edge, less the spacing and 8 points, for
    // the selector to grow into.
    const float room =
        column_right() - ImGui::GetItemRectMax().x - ImGui::GetStyle().ItemSpacing.x - 8.0f;
    const float width = target_selector_width(form, room);
    row.next(width);
    target_selector(form, width);
    space(4.0f);
  }

  // Lays out the fields other than the target in a grid: with 700 points available, input_columns
  // gives 2 and an 8-point gap gives columns of (700 − 8) / 2 = 346.
  const std::vector<std::size_t> visible = visible_fields(form);
  const float avail = column_width();
  const std::size_t columns = input_columns(avail);
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const float column_w = (avail - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  for (std::size_t first = 0; first < visible.size(); first += columns) {
    const ImVec2 row_top = ImGui::GetCursorScreenPos();
    float bottom = row_top.y;
    for (std::size_t c = 0; c < columns && first + c < visible.size(); ++c) {
      const std::size_t index = visible[first + c];
      const float x = row_top.x + static_cast<float>(c) * (column_w + gap);
      // Every cell of a row starts at the row's top and is drawn inside its own column, so labels
      // and editors wrap and size to the cell.
      ImGui::SetCursorScreenPos(ImVec2(x, row_top.y));
      {
        ColumnScope column(x, x + column_w);
        input_label(form.inputs[index], p);
        input_widget(form.inputs[index], index, focus, clicks);
      }
      // After the column scope's EndGroup, the last item is the whole cell, so bottom becomes the
      // lowest cell of the row.
      bottom = std::max(bottom, ImGui::GetItemRectMax().y);
    }
    // Back to the row's top, a Dummy as tall as the tallest cell moves the next row below all of
    // them.
    ImGui::SetCursorScreenPos(row_top);
    ImGui::Dummy(ImVec2(avail, bottom - row_top.y));
    space(4.0f);
  }
  space(6.0f);
  compute_buttons(app, page, p, clicks);
  return clicks;
}

// Lays the name, " = ", value and unit out as one rich paragraph, wrapped 60 points short of the
// column so the Copy button fits at the top right.
void answer_value_line(const ValueLine& line, const Palette& p) {
  const std::string shown = shown_on_screen(line.shown);
  const std::string unit = line.unit.empty() ? std::string() : " " + line.unit;
  std::vector<RichRun> runs = {
      {Family::Monospace, 17.0f, p.accent, line.name},
      {Family::Monospace, 17.0f, p.weak_text, " = "},
      {Family::Bold, 19.0f, p.strong_text, shown},
  };
  if (!unit.empty()) runs.push_back({Family::Proportional, 16.0f, p.strong_text, unit});
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float avail = column_width();
  rich_text(runs, avail - 60.0f);
  // The hovered item is rich_text's Dummy, so the tooltip with the exact value covers the whole
  // paragraph.
  if (ImGui::IsItemHovered()) show_tooltip(line.exact);
  const ImVec2 after = ImGui::GetCursorScreenPos();
  {
    FontScope font(Family::Proportional, 14.0f);
    const float w = ImGui::CalcTextSize("Copy").x + ImGui::GetStyle().FramePadding.x * 2.0f;
    // The button is placed at the right end of the first line, over the space the wrap width left
    // free.
    ImGui::SetCursorScreenPos(ImVec2(top.x + avail - w, top.y));
    if (ImGui::Button("Copy")) ImGui::SetClipboardText(copy_text(line).c_str());
    tab_stop(StopKind::button);
    if (ImGui::IsItemHovered()) show_tooltip("Copy every digit");
    // The cursor continues below whichever is lower, the paragraph or the button.
    const float bottom = std::max(after.y, ImGui::GetCursorScreenPos().y);
    ImGui::SetCursorScreenPos(ImVec2(top.x, bottom));
  }
  if (!line.label.empty()) small_text(p.weak_text, line.label);
}

void show_answer(const AnswerView& answer, const Palette& p, float width,
                 std::string_view earlier_note) {
  FrameScope card(card_style(p), width);
  // Green title for a solved answer and red for any other outcome, with answer_title's wording.
  styled_text(Family::Bold, 17.0f, answer.solved ? p.good : p.bad, answer_title(answer.outcome));
  probe_mark("answer_title");
  if (!earlier_note.empty()) {
    FontScope font(Family::Proportional, kBodySize);
    colored_text(p.accent, earlier_note);
    probe_mark("earlier_note");
  }
  // An answer that is not solved shows only its message: no values, assumptions or time.
  if (!answer.solved) {
    FontScope font(Family::Proportional, kBodySize);
    wrapped_text(answer.message);
    return;
  }
  for (std::size_t i = 0; i < answer.values.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    {
      // Each value sits in its own borderless box nested in the answer card.
      FrameScope box({p.box_fill, std::nullopt, 8.0f, 12.0f, 12.0f, 8.0f, 8.0f}, column_width());
      answer_value_line(answer.values[i], p);
    }
    ImGui::PopID();
    space(2.0f);
  }
  if (!answer.headline.empty()) small_text(p.weak_text, answer.headline);
  if (!answer.assumptions.empty())
    small_text(p.weak_text, "Assumes: " + base::join(answer.assumptions, "; "));
  small_text(p.weak_text, "Computed in " + elapsed_text(answer.elapsed_ms) + " on this computer.");
}

void show_explanation(const std::string& explanation, const Palette& p, float width) {
  FrameScope card(card_style(p), width);
  styled_text(Family::Bold, 17.0f, std::nullopt, "What this means");
  FontScope font(Family::Proportional, kBodySize);
  wrapped_text(explanation);
}

void show_figures(const CapPage& page, const Palette& p) {
  // With no figures, a note appears only for a solved answer that is not being recomputed;
  // otherwise the section is left out.
  if (page.figures.empty()) {
    if (page.answer && page.answer->solved && !page.busy)
      small_text(p.weak_text, "No figure is drawn for these inputs.");
    return;
  }
  section_heading(p.weak_text, "Figures for these inputs");
  figure_grid(page.figures, p);
}

// The answer on the page was computed for another quantity than the one
// "Find" now asks for: say so above it, until Compute replaces it.
std::string earlier_note_of(const CapPage& page) {
  // No note while busy or without an answer, the request it was computed from, or a target. The
  // request text is parsed as JSON, and only a string "target" that differs from Find gives a
  // note: a request for "v" with Find now on "t" names both.
  if (page.busy || !page.answer || !page.request_text || !page.form.target) return {};
  const auto request = base::parse_json(*page.request_text);
  if (!request || !request->is_object()) return {};
  const base::Json* target = request->find("target");
  if (target == nullptr || !target->is_string() || target->as_string() == *page.form.target)
    return {};
  return "This answer is for the earlier request, which found " + target->as_string() +
         ". Press Compute to find " + *page.form.target + ".";
}

// Shown above an answer that answer_predates_miss says was computed before the unread question.
constexpr std::string_view kAnswerBeforeMissNote =
    "This answer was computed before your last question, which was not read: it does not "
    "answer that question.";

// True only when the current reading was applied to this page and the page is either the reading's
// first hit (primary set to true) or one of its alternatives (primary false).
bool reading_matches_page(const App& app, const CapPage& page, bool& primary) {
  if (!app.reading || !app.reading_applied_to || !page.model) return false;
  const std::string_view model_id = page.model->id;
  if (app.reading_applied_to->first != model_id || app.reading_applied_to->second != page.key)
    return false;
  const AskReading& r = *app.reading;
  primary = r.hit.model == model_id && r.hit.key == page.key;
  if (primary) return true;
  return std::any_of(r.alternatives.begin(), r.alternatives.end(), [&](const SearchHit& h) {
    return h.model == model_id && h.key == page.key;
  });
}

void show_capability(App& app, CapPage& page, const Palette& p, float width) {
  // Kept in a local for this frame; focus_input is taken and cleared together, so the focus
  // request acts in one frame only.
  const std::optional<AskReading> reading = app.reading;
  const std::optional<std::string> focus = std::exchange(app.focus_input, std::nullopt);
  Clicked switch_to;
  bool primary = false;
  if (reading && reading_matches_page(app, page, primary)) {
    switch_to = show_read_values(app, page, *reading, primary, p, width);
    space(kCardGap);
  }
  show_capability_header(page, p, width);
  space(kCardGap);
  const InputClicks clicks = show_inputs_block(app, page, focus, p, width);
  space(kCardGap);
  if (page.answer) {
    // The note about a question not read takes precedence over the note about an earlier target.
    show_answer(*page.answer, p, width,
                answer_predates_miss(app, page) ? std::string(kAnswerBeforeMissNote)
                                                : earlier_note_of(page));
    space(kCardGap);
    if (page.answer->solved && page.answer->explanation) {
      show_explanation(*page.answer->explanation, p, width);
      space(kCardGap);
    }
  }
  show_figures(page, p);

  // Clicks act after every card is drawn: the page may be replaced below.
  if (clicks.reset) {
    // Reset restores the worked example's values, units and target, then computes it at once.
    reset_form(page.form);
    start_compute(app);
  } else if (clicks.compute) {
    start_compute(app);
  }
  // Switching runs after any compute, since it opens another page.
  if (switch_to) select_capability(app, switch_to->first, switch_to->second);
}

}  // namespace

// ---------------------------------------------------------------------------
// Layout helpers

namespace {

// The inner right edge stays at least 1 point past the inner left: with x at 100, width 500 and
// margins 16, contents start at 116 and wrap at 584.
FrameScope::FrameScope(const Style& style, float width) : style_(style), width_(width) {
  list_ = ImGui::GetWindowDrawList();
  splitter_.Split(list_, 2);
  splitter_.SetCurrentChannel(list_, 1);
  start_ = ImGui::GetCursorScreenPos();
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  saved_work_max_ = window->WorkRect.Max.x;
  saved_content_max_ = window->ContentRegionRect.Max.x;
  const float inner_right =
      std::max(start_.x + width - style.margin_right, start_.x + style.margin_left + 1.0f);
  window->WorkRect.Max.x = inner_right;
  window->ContentRegionRect.Max.x = inner_right;
  ImGui::SetCursorScreenPos(ImVec2(start_.x + style.margin_left, start_.y + style.margin_top));
  // A group, so the destructor's GetItemRectMax gives the bottom of everything drawn inside.
  ImGui::BeginGroup();
}

FrameScope::~FrameScope() {
  ImGui::EndGroup();
  const float content_bottom = ImGui::GetItemRectMax().y;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  window->WorkRect.Max.x = saved_work_max_;
  window->ContentRegionRect.Max.x = saved_content_max_;
  // Height runs from the frame's top to the contents' bottom (at least the top margin) plus the
  // bottom margin: from y 50 with contents ending at 170, it is 136.
  const float height = std::max(content_bottom, start_.y + style_.margin_top) - start_.y +
                       style_.margin_bottom;
  const ImVec2 end(start_.x + width_, start_.y + height);
  // The background goes on channel 0, beneath the contents already on channel 1, before the
  // channels are merged.
  splitter_.SetCurrentChannel(list_, 0);
  list_->AddRectFilled(start_, end, style_.fill.packed(), style_.radius);
  if (style_.border) list_->AddRect(start_, end, style_.border->packed(), style_.radius, 0, 1.0f);
  splitter_.Merge(list_);
  // Back at the frame's top, a zero-spacing Dummy of the frame's full size makes it one item, so
  // whatever follows starts at its bottom edge and gaps come from space().
  ImGui::SetCursorScreenPos(start_);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
  ImGui::Dummy(ImVec2(width_, height));
  ImGui::PopStyleVar();
}

ColumnScope::ColumnScope(float x_min, float x_max) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  saved_work_max_ = window->WorkRect.Max.x;
  saved_content_max_ = window->ContentRegionRect.Max.x;
  // The right edge stays at least 1 point past the left, so a zero or reversed width never inverts
  // the column.
  const float right = std::max(x_max, x_min + 1.0f);
  window->WorkRect.Max.x = right;
  window->ContentRegionRect.Max.x = right;
  ImGui::SetCursorScreenPos(ImVec2(x_min, ImGui::GetCursorScreenPos().y));
  ImGui::BeginGroup();
}

ColumnScope::~ColumnScope() {
  ImGui::EndGroup();
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  window->WorkRect.Max.x = saved_work_max_;
  window->ContentRegionRect.Max.x = saved_content_max_;
}

}  // namespace

// Small bold heading, at the model-and-topic size of the header card.
void section_heading(Rgba colour, std::string_view s) { styled_text(Family::Bold, 11.5f, colour, s); }

// ---------------------------------------------------------------------------
// Pieces

std::string earlier_request_note(const CapPage& page) { return earlier_note_of(page); }

std::string solved_reading_note(std::string_view message) {
  return "When the question was first read: " + std::string(message);
}

// True while a question miss is shown, the page is the one that was open at the miss (same
// serial), and no request has run since (request counter unchanged).
bool answer_predates_miss(const App& app, const CapPage& page) {
  return app.ask_miss && page.answer && page.serial == app.miss_page_serial &&
         app.request_counter == app.miss_request;
}

// Maps the engine's outcome codes to card titles; any other code reads "Not computed".
std::string_view answer_title(std::string_view outcome) {
  if (outcome == "SOLVED") return "Answer";
  if (outcome == "NO_SOLUTION") return "No admissible answer";
  if (outcome == "UNRECOGNIZED_FORMAT") return "Not understood";
  if (outcome == "AMBIGUOUS") return "More than one reading";
  if (outcome == "OUT_OF_SCOPE") return "Outside this model";
  if (outcome == "MISSING_INPUT") return "A value is missing";
  if (outcome == "INVALID_INPUT") return "An input cannot be used";
  return "Not computed";
}

// Two decimals below 1 ms, one below 100 ms, none from there: 0.456 gives "0.46 ms", 12.34 gives
// "12.3 ms", 250.7 gives "251 ms".
std::string elapsed_text(double ms) {
  // printf rounds the exact binary value to nearest, an exact tie to even.
  const int decimals = ms < 1.0 ? 2 : ms < 100.0 ? 1 : 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f ms", decimals, ms);
  return buf;
}

// One column per 330 points, at most three: 329 gives 1, 700 gives 2, 1000 gives 3. The negated
// compare also gives 1 for NaN.
std::size_t input_columns(float width) {
  if (!(width >= 330.0f)) return 1;
  const float n = std::floor(width / 330.0f);
  return n >= 3.0f ? 3 : static_cast<std::size_t>(n);
}

// Counts base::next_char steps up to 1500; a longer value is cut there with " …" added. Copy and
// the tooltip still carry the exact value.
std::string shown_on_screen(std::string_view shown) {
  std::size_t i = 0;
  std::size_t count = 0;
  while (i < shown.size() && count < 1500) {
    base::next_char(shown, i);
    ++count;
  }
  if (i >= shown.size()) return std::string(shown);
  return std::string(shown.substr(0, i)) + " …";
}

// The exact value with its unit, or bare when the unit is empty.
std::string copy_text(const ValueLine& line) {
  return line.unit.empty() ? line.exact : line.exact + " " + line.unit;
}

// Indices of every input except the one being found; with no target all are shown.
std::vector<std::size_t> visible_fields(const CapForm& form) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < form.inputs.size(); ++i)
    if (!form.target || *form.target != form.inputs[i].symbol) out.push_back(i);
  return out;
}

// "symbol — label" of the target's input; a target matching no input shows bare, and no target
// gives an empty preview.
std::string target_preview(const CapForm& form) {
  if (!form.target) return {};
  for (const InputField& f : form.inputs)
    if (f.symbol == *form.target) return f.symbol + " — " + f.label;
  return *form.target;
}

// With 28 points added to the text: 50 points of text want 78 and get the 96 minimum; 150 points
// want 178, capped at half of a 300-point column, 150. A NaN width also gives 96.
float unit_editor_room(float unit_text_width, float column) {
  // Margins of 6 on each side, the 12 between the editors, and room for
  // the text cursor after the last character.
  const float wanted = unit_text_width + 6.0f * 2.0f + 12.0f + 4.0f;
  const float most = std::max(96.0f, column / 2.0f);
  if (!(wanted > 96.0f)) return 96.0f;
  return std::min(wanted, most);
}

namespace {

// The first taken entry with this name, or nullptr; the entry's second part is the reason shown in
// parentheses.
const std::pair<std::string, std::string>* taken_input(
    const std::vector<std::pair<std::string, std::string>>& taken, std::string_view name) {
  for (const auto& t : taken)
    if (t.first == name) return &t;
  return nullptr;
}

// "1" is the unit of a dimensionless value: it is not shown.
std::string value_with_unit(const ReadInput& in, std::string_view value) {
  std::string out = in.name + " = " + std::string(value);
  if (!in.unit.empty() && in.unit != "1") out += " " + in.unit;
  return out;
}

// "0.0" -> "0", "-2.0" -> "-2": a whole number the engine wrote as a float.
std::string whole_number_text(std::string_view value) {
  // Only a plain run of digits, with an optional leading minus, before ".0" is shortened: "1e5.0"
  // and "2.50" stay as they are, and "-0.0" becomes "0".
  if (!value.ends_with(".0")) return std::string(value);
  const std::string_view whole = value.substr(0, value.size() - 2);
  const std::string_view digits = whole.starts_with("-") ? whole.substr(1) : whole;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::string(value);
  return whole == "-0" ? std::string("0") : std::string(whole);
}

}  // namespace

// Lists, in the reading's order, the inputs that were not taken as known, each with its unit
// unless dimensionless; empty when every input was taken.
std::string read_values_text(const std::vector<ReadInput>& inputs,
                             const std::vector<std::pair<std::string, std::string>>& taken) {
  std::vector<std::string> parts;
  parts.reserve(inputs.size());
  for (const ReadInput& in : inputs)
    if (taken_input(taken, in.name) == nullptr) parts.push_back(value_with_unit(in, in.value));
  if (parts.empty()) return {};
  return "Read from the question: " + base::join(parts, ", ") + ".";
}

// The taken inputs, each with its value made whole where possible and its reason in parentheses
// when one is given.
std::string taken_values_text(const std::vector<ReadInput>& inputs,
                              const std::vector<std::pair<std::string, std::string>>& taken) {
  std::vector<std::string> parts;
  for (const ReadInput& in : inputs) {
    const auto* t = taken_input(taken, in.name);
    if (t == nullptr) continue;
    std::string part = value_with_unit(in, whole_number_text(in.value));
    if (!t->second.empty()) part += " (" + t->second + ")";
    parts.push_back(std::move(part));
  }
  if (parts.empty()) return {};
  return "Taken as known: " + base::join(parts, ", ") + ".";
}

namespace {

// The page's line of the reader's answer (by the asked symbol, else the
// first), with the value it shows and the reader's own value; none when the
// page holds no solved answer to the reader's question.
struct AnsweredLine {
  // line is a pointer into the AnswerView passed to answered_line and is valid only while that
  // answer stays unchanged.
  const ValueLine* line;
  double shown;
  double asked;
};

// Needs an answered reading with a value and a solved answer with values. The line is the last one
// named by the asked symbol, else the first; its exact text must parse to a finite number, as must
// the reader's value.
std::optional<AnsweredLine> answered_line(const AskReading& reading, const AnswerView& answer) {
  if (!reading.answered || !reading.answer_value || !answer.solved || answer.values.empty())
    return std::nullopt;
  const ValueLine* line = &answer.values.front();
  for (const ValueLine& v : answer.values)
    if (v.name == reading.answer_symbol) line = &v;
  const std::optional<double> shown = base::parse_float_text(line->exact);
  const double asked = *reading.answer_value;
  if (!shown || !std::isfinite(*shown) || !std::isfinite(asked)) return std::nullopt;
  return AnsweredLine{line, *shown, asked};
}

}  // namespace

std::string size_asked_text(const AskReading& reading, const AnswerView& answer) {
  const std::optional<AnsweredLine> a = answered_line(reading, answer);
  // Only when the shown value is the reader's negated, within a relative 1e-9: asked 3 and shown
  // −3 sum to 0, so the note gives the size with the sign stripped. Asked 0 is left out, since any
  // zero would match.
  if (!a || a->asked == 0.0 || std::fabs(a->shown + a->asked) > 1e-9 * std::fabs(a->asked)) return {};
  const ValueLine* line = a->line;
  std::string size = line->shown;
  // Strips either of the two minus forms listed, then a plus sign, from the shown text.
  for (std::string_view minus : {std::string_view("-"), std::string_view("\xE2\x88\x92")})
    if (size.starts_with(minus)) size.erase(0, minus.size());
  if (size.starts_with("+")) size.erase(0, 1);
  return "Your question asks for its size: " + size + (line->unit.empty() ? "" : " " + line->unit) +
         ".";
}

std::string unit_asked_text(const AskReading& reading, const AnswerView& answer) {
  if (reading.asked_unit.empty()) return {};
  const std::optional<AnsweredLine> a = answered_line(reading, answer);
  if (!a) return {};
  const double asked = a->asked;
  const double tolerance = 1e-9 * std::fabs(asked);
  // The shown value must equal the reader's value or its negation within a relative 1e-9, so the
  // conversion below is of the answer the page shows.
  if (std::fabs(a->shown - asked) > tolerance && std::fabs(a->shown + asked) > tolerance) return {};
  const auto unit = model::parse_unit(reading.asked_unit);
  // Only a unit with a positive factor and no offset is converted, by division: a reader's value
  // of 1500 and a factor of 1000 give 1.5.
  if (!unit || !(unit->factor > 0.0) || unit->offset != 0.0) return {};
  const std::optional<std::string> number = compute::format_value(base::Json(asked / unit->factor));
  if (!number) return {};
  return "Your question asks for it in " + reading.asked_unit + ": " + *number + " " +
         reading.asked_unit + ".";
}

// Puts back the worked example's values and units and the target the form opened with.
void reset_form(CapForm& form) {
  for (InputField& f : form.inputs) {
    f.value = f.example_value;
    f.unit = f.example_unit;
  }
  form.target = form.initial_target;
}

// ---------------------------------------------------------------------------
// The page

void draw_capability_page(App& app, const Palette& palette, float margin, float width) {
  // Cleared first so the frame's probe line holds only this frame's items.
  probe_line.clear();
  // The margin is rounded to the nearest 1/32 point: 10.01 gives 320.32, rounded to 320, so 10.0.
  const float column_left = ImGui::GetCursorScreenPos().x + std::round(margin * 32.0f) / 32.0f;
  ImGui::SetCursorScreenPos(ImVec2(column_left, ImGui::GetCursorScreenPos().y));
  // The page column spans `width` points from its left edge and is restored when this function
  // returns.
  ColumnScope column(column_left, column_left + width);

  // The not-read card comes first, above the capability page.
  if (app.ask_miss) {
    show_not_read(app, palette, width);
    space(kCardGap);
  }
  if (CapPage* page = capability_page(app)) show_capability(app, *page, palette, width);
  space(24.0f);
  // One line per frame: page key, busy flag, request counter, outcome, number of values, message
  // size and the first exact value, then the item probes gathered while drawing.
  if (probing()) {
    const CapPage* page = capability_page(app);
    std::string line = "cap: key=" + (page ? page->key : std::string("-"));
    line += " busy=" + std::to_string(page && page->busy ? 1 : 0);
    line += " request=" + std::to_string(app.request_counter);
    line += " outcome=" + (page && page->answer ? page->answer->outcome : std::string("-"));
    line += " values=" + std::to_string(page && page->answer ? page->answer->values.size() : 0);
    line += " message_bytes=" +
            std::to_string(page && page->answer ? page->answer->message.size() : 0);
    if (page && page->answer && !page->answer->values.empty())
      line += " first=" + page->answer->values.front().exact;
    std::fprintf(stderr, "%s%s\n", line.c_str(), probe_line.c_str());
  }
}

}  // namespace torven::desktop
