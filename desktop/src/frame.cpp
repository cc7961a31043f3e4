/*
 * Builds each frame of the window and the drawing helpers its pages use. update first applies
 * waiting worker results, then reads the window-wide keys, then lays out three fixed borderless
 * panels: the top bar, whose measured height places the other two; the resizable side panel, whose
 * width places the central page; and the central page. The About window is drawn last, as a modal.
 * FontScope picks the installed raster nearest a size through a per-atlas cache. probe_marks is
 * one static record that the panels fill during a frame and that probe_state reports for window
 * tests.
 */
#include "desktop/src/frame.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "desktop/src/app_main.hpp"
#include "desktop/src/cap_screen.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/tab_ring.hpp"
#include "desktop/src/wrap.hpp"

namespace torven::desktop {

namespace {

ImU32 packed(Rgba c) { return c.packed(); }
ImVec4 vec4(Rgba c) { return ImGui::ColorConvertU32ToFloat4(c.packed()); }

// A panel of the window: a borderless GUI window at a fixed place with its
// own fill, border and margins.
struct PanelStyle {
  Rgba fill;
  std::optional<Rgba> border;
  ImVec2 padding;
};

// The panels are placed and sized anew by update every frame, so moving, collapsing, saved
// settings and raising on focus are turned off; scrolling belongs to child windows such as
// "main-scroll", not to the panels.
constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;

// The pushed styles only need to be in force at Begin, where the window takes its padding,
// rounding, border and background, so they are popped straight after and the panel's content keeps
// the outer style; without a border the border colour falls back to the fill at size 0.
void begin_panel(const char* id, const PanelStyle& style, ImGuiWindowFlags flags) {
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, style.padding);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, style.border ? 1.0f : 0.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, vec4(style.fill));
  ImGui::PushStyleColor(ImGuiCol_Border, vec4(style.border.value_or(style.fill)));
  ImGui::Begin(id, nullptr, kPanelFlags | flags);
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(3);
}

// An open capability page takes the whole column; otherwise the home page shows the model of a
// model home page, or "classical_physics" for any other page.
void content_column(App& app, const Palette& palette) {
  const ColumnGeometry column = column_geometry(ImGui::GetContentRegionAvail().x);
  if (capability_page(app) != nullptr) {
    draw_capability_page(app, palette, column.margin, column.width);
    return;
  }
  const std::string_view model = std::holds_alternative<ModelHomePage>(app.page)
                                     ? std::get<ModelHomePage>(app.page).model
                                     : std::string_view("classical_physics");
  home_page_body(app, palette, model, column.margin, column.width);
}

void central_panel(App& app, const Palette& palette) {
  // An x of -1 leaves the horizontal scroll alone and only the vertical one is reset; the flag is
  // cleared so the reset happens in one frame only.
  if (app.scroll_to_top) {
    ImGui::SetNextWindowScroll(ImVec2(-1.0f, 0.0f));
    app.scroll_to_top = false;
  }
  ImGui::BeginChild("main-scroll", ImVec2(0, 0), false, ImGuiWindowFlags_None);
  probe_marks().page_scroll = ImGui::GetScrollY();
  // Reset each frame, so the mark stays at -1,-1 unless the page content sets it again while
  // drawing.
  probe_marks().first_closest = ImVec2(-1, -1);
  content_column(app, palette);
  ImGui::EndChild();
}

// The widget that held keyboard focus as the last frame left it.
bool some_widget_has_focus() { return ImGui::GetIO().WantTextInput; }

}  // namespace

// Example: available 800 gives width 786 and margin 7; available 1400 gives width 1180 and margin
// 110.
ColumnGeometry column_geometry(float available) {
  ColumnGeometry g;
  g.width = std::min(available - 14.0f, 1180.0f);
  g.margin = std::max((available - g.width) / 2.0f, 0.0f);
  return g;
}

void drain_results(App& app) {
  // What the messages are checked against, read once before any applies.
  CapPage* const page = capability_page(app);
  // Snapshots taken before the loop, so every message of this drain is compared with the same
  // request and page.
  const std::uint64_t counter = app.request_counter;
  const std::uint64_t serial = page ? page->serial : 0;
  bool other_theme = false;
  while (std::optional<WorkerMessage> message = app.results->try_receive()) {
    // With no capability page the messages are still received, which empties the channel, but none
    // is applied.
    if (page == nullptr) continue;
    if (auto* redrawn = std::get_if<Redrawn>(&message->body)) {
      if (redrawn->request_id != counter || redrawn->page_serial != serial) continue;
      // A redraw for a theme that was switched away from again meanwhile.
      if (redrawn->dark != app.dark) continue;
      page->figures = figure_textures(std::move(redrawn->figures));
      page->figures_dark = redrawn->dark;
    } else if (auto* computed = std::get_if<Computed>(&message->body)) {
      if (computed->request_id != counter || computed->page_serial != serial) continue;
      page->busy = false;
      page->answer = std::move(computed->answer);
      page->request_text = std::move(computed->request_text);
      page->figures = figure_textures(std::move(computed->figures));
      page->figures_dark = computed->dark;
      other_theme = computed->dark != app.dark;
    }
  }
  // Figures computed in the theme the window had when Compute was pressed.
  if (other_theme) start_redraw(app);
}

void update(App& app, const FrameKeys& keys) {
  drain_results(app);
  const Palette palette = palette_for(app.dark);

  // Tab does nothing behind the About window.
  tab_ring_begin_frame(app.about_open ? 0 : keys.tab_steps);
  if (keys.ctrl_k) app.focus_search = true;
  // Read before any key handling, so a text field being edited keeps Enter and Space for itself.
  const bool focused = some_widget_has_focus();
  // Enter or Space on a button reached with Tab presses that button.
  const bool space = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Space), false);
  // Because && stops at the first false term, tab_ring_press_focused is only reached when About is
  // closed, no Ctrl+Enter came, no text field is edited and Enter or Space was pressed.
  const bool pressed_focused = !app.about_open && !keys.ctrl_enter && !focused &&
                               (keys.enter_presses > 0 || space) && tab_ring_press_focused();
  // Ctrl+Enter computes in every case; a plain Enter computes only on a capability page, with no
  // text field edited, About closed, and when it did not press a Tab-focused button.
  if (keys.ctrl_enter)
    start_compute(app);
  else if (capability_page(app) != nullptr && !focused && !app.about_open &&
           keys.enter_presses > 0 && !pressed_focused)
    start_compute(app);

  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  const ImVec2 origin = viewport->WorkPos;
  const ImVec2 size = viewport->WorkSize;

  // Top bar: full width, as high as its row.
  ImGui::SetNextWindowPos(origin);
  // A height of 0 lets the window fit its height to its content; that height is read back after
  // the bar is drawn.
  ImGui::SetNextWindowSize(ImVec2(size.x, 0.0f));
  begin_panel("top", {palette.panel_fill, palette.border, ImVec2(14.0f, 9.0f)}, 0);
  top_bar(palette.accent, app);
  const float top_height = ImGui::GetWindowHeight();
  ImGui::End();

  // Side panel: resizable from its inner edge between 250 and 560.
  const float side_height = std::max(size.y - top_height, 1.0f);
  // Example: a display 1000 wide allows 560; 600 wide allows 400; 300 wide gives 100, raised to
  // the minimum 250.
  const float widest = std::max(250.0f, std::min(560.0f, size.x - 200.0f));
  // The GUI layer would keep the width a small window forced on the panel;
  // the width chosen by dragging comes back when the window grows again.
  const float shown_width = std::clamp(app.nav_width, 250.0f, widest);
  ImGui::SetNextWindowPos(ImVec2(origin.x, origin.y + top_height));
  ImGui::SetNextWindowSize(ImVec2(shown_width, side_height), ImGuiCond_Always);
  ImGui::SetNextWindowSizeConstraints(ImVec2(250.0f, side_height), ImVec2(widest, side_height));
  begin_panel("nav", {palette.panel_fill, palette.border, ImVec2(12.0f, 12.0f)}, 0);
  search_panel(app, palette);
  const float side_width = ImGui::GetWindowWidth();
  // A width equal to the shown one (within half a point) is left alone, so a clamp forced by a
  // narrow window never overwrites the width the user dragged.
  if (std::fabs(side_width - shown_width) >= 0.5f) app.nav_width = side_width;
  probe_marks().side_width = side_width;
  ImGui::End();

  // Central panel: what is left.
  ImGui::SetNextWindowPos(ImVec2(origin.x + side_width, origin.y + top_height));
  // The central panel gets the rest of the width and the side panel's height, never less than 1.
  ImGui::SetNextWindowSize(ImVec2(std::max(size.x - side_width, 1.0f), side_height));
  begin_panel("central", {palette.page_fill, std::nullopt, ImVec2(20.0f, 14.0f)},
              ImGuiWindowFlags_NoResize);
  central_panel(app, palette);
  ImGui::End();

  // About window: centred, fixed, 420 wide. Modal, so that keys and clicks
  // meant for it never reach the page or the question box behind it; Escape
  // closes it like its close button.
  const std::string title = "About " + product_title();
  // The title is also the popup's ID, so OpenPopup and BeginPopupModal must get the same string;
  // the popup is opened again in any frame where app.about_open holds but it is not open.
  if (app.about_open && !ImGui::IsPopupOpen(title.c_str())) ImGui::OpenPopup(title.c_str());
  if (app.about_open) {
    bool open = true;
    ImGui::SetNextWindowPos(ImVec2(origin.x + size.x * 0.5f, origin.y + size.y * 0.5f),
                            ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(420.0f, 0.0f), ImGuiCond_Always);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(12.0f, 10.0f));
    const bool shown = ImGui::BeginPopupModal(
        title.c_str(), &open,
        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
            ImGuiWindowFlags_NoSavedSettings);
    // The padding is taken at Begin, so it can be popped before the content.
    ImGui::PopStyleVar();
    if (shown) {
      ImGui::PushTextWrapPos(0.0f);
      about_window(palette.weak_text, palette.accent);
      ImGui::PopTextWrapPos();
      ImGuiWindow* about = ImGui::GetCurrentWindow();
      const ImRect bar = about->TitleBarRect();
      const ImGuiStyle& style = ImGui::GetStyle();
      const float button = ImGui::GetFontSize();
      // The close button's centre is derived from the title bar rectangle, the frame padding and a
      // button side equal to the font size.
      probe_marks().about_close = ImVec2(bar.Max.x - style.FramePadding.x - button * 0.5f,
                                         bar.Min.y + style.FramePadding.y + button * 0.5f);
      if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) open = false;
      if (!open) ImGui::CloseCurrentPopup();
      ImGui::EndPopup();
    }
    // app.about_open follows the close button and Escape, so the modal is not reopened next frame
    // once either closed it.
    app.about_open = open;
  }
}

// The card's height is known only after its body is drawn, so the body goes to channel 1 and the
// fill and border, added afterwards to channel 0, end up beneath it when merged. Example: width
// 300 gives an inner width of 268.
void draw_card(const Palette& palette, float width, const std::function<void(float)>& body) {
  if (width <= 0.0f) width = ImGui::GetContentRegionAvail().x;
  width = std::max(width, 40.0f);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImDrawListSplitter splitter;
  splitter.Split(draw, 2);
  splitter.SetCurrentChannel(draw, 1);
  ImGui::SetCursorScreenPos(ImVec2(start.x + 16.0f, start.y + 16.0f));
  ImGui::BeginGroup();
  const float inner = width - 32.0f;
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner);
  body(inner);
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  const ImVec2 end(start.x + width, ImGui::GetItemRectMax().y + 16.0f);
  splitter.SetCurrentChannel(draw, 0);
  draw->AddRectFilled(start, end, packed(palette.card_fill), 10.0f);
  draw->AddRect(start, end, packed(palette.border), 10.0f, 0, 1.0f);
  splitter.Merge(draw);
  ImGui::SetCursorScreenPos(start);
  // The cursor returns to the card's top and a Dummy of the card's full size makes the layout
  // treat the card as one item.
  ImGui::Dummy(ImVec2(width, end.y - start.y));
}

void add_space(float amount) {
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  // The Dummy is itself followed by the item spacing, so that spacing is subtracted; an amount
  // below the spacing gives a zero-height Dummy. Example: amount 12 with spacing 4 gives a Dummy 8
  // high.
  ImGui::Dummy(ImVec2(0.0f, std::max(amount - spacing, 0.0f)));
}

void wrapped_text(std::string_view text) {
  // Wrapped at the wrap position in force, else at the window's edge, by
  // our own line breaking (the GUI layer's also breaks after "." and ",",
  // which splits numbers); drawn unformatted, so no length limit and no
  // format characters.
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // A negative wrap position means no wrapping in the GUI layer; mapping it to 0 makes
  // CalcWrapWidthForPos wrap at the window's edge.
  const float wrap_pos = std::max(window->DC.TextWrapPos, 0.0f);
  const float width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, wrap_pos);
  const std::string lines = wrap_text(text, width, [](std::string_view s) {
    return ImGui::CalcTextSize(s.data(), s.data() + s.size()).x;
  });
  // Wrapping in the GUI layer is turned off so the lines stay exactly as wrap_text broke them.
  ImGui::PushTextWrapPos(-1.0f);
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  ImGui::PopTextWrapPos();
}

void colored_text(Rgba colour, std::string_view text) {
  ImGui::PushStyleColor(ImGuiCol_Text, vec4(colour));
  wrapped_text(text);
  ImGui::PopStyleColor();
}

bool link(std::string_view text, Rgba colour) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const ImVec2 size = ImGui::CalcTextSize(begin, end);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::PushID(begin, end);
  // The ID comes from the text itself; the button is at least 1 wide so an empty text still makes
  // a valid item.
  const bool clicked = ImGui::InvisibleButton("##link", ImVec2(std::max(size.x, 1.0f), size.y));
  ImGui::PopID();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddText(pos, packed(colour), begin, end);
  if (ImGui::IsItemHovered()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    draw->AddLine(ImVec2(pos.x, pos.y + size.y), ImVec2(pos.x + size.x, pos.y + size.y),
                  packed(colour), 1.0f);
  }
  return clicked;
}

namespace {

// The installed fonts of the current context's atlas, found once per atlas.
const FontSet* installed_fonts() {
  static const ImFontAtlas* atlas = nullptr;
  static const ImFont* first = nullptr;
  static int count = -1;
  static FontSet fonts;
  const ImFontAtlas* now = ImGui::GetIO().Fonts;
  const ImFont* now_first = now->Fonts.Size > 0 ? now->Fonts[0] : nullptr;
  // The set is rebuilt whenever the atlas, its first font or its font count changes, as after
  // install_fonts replaces the fonts; the cache is static, shared by every context in the process.
  if (now != atlas || now_first != first || now->Fonts.Size != count) {
    fonts = FontSet(*now);
    atlas = now;
    first = now_first;
    count = now->Fonts.Size;
  }
  return fonts.valid() ? &fonts : nullptr;
}

}  // namespace

FontScope::FontScope(Family family, float size) {
  // With no context, or a size that is zero, negative or NaN, nothing is pushed and the destructor
  // does nothing.
  if (ImGui::GetCurrentContext() == nullptr || !(size > 0.0f)) return;
  const FontSet* fonts = installed_fonts();
  if (fonts == nullptr) return;
  // The raster nearest the size, preferring a larger one (scaled down).
  std::vector<ImFont*> candidates;
  switch (family) {
    case Family::Proportional:
      candidates = {fonts->text_style(TextStyle::Small), fonts->text_style(TextStyle::Body)};
      for (const auto& r : fonts->rasters(FontFamily::Proportional)) candidates.push_back(r.font);
      break;
    case Family::Bold:
      candidates = {fonts->text_style(TextStyle::Heading)};
      for (const auto& r : fonts->rasters(FontFamily::Bold)) candidates.push_back(r.font);
      break;
    case Family::Monospace:
      candidates = {fonts->text_style(TextStyle::Monospace)};
      break;
    case Family::Italic:
      for (const auto& r : fonts->rasters(FontFamily::MathItalic)) candidates.push_back(r.font);
      break;
  }
  ImFont* best = nullptr;
  float best_cost = 0.0f;
  for (ImFont* f : candidates) {
    if (f == nullptr) continue;
    const float d = f->FontSize - size;
    // A larger raster costs its excess, a smaller one twice its shortfall. Example: size 16 with
    // rasters 14.5 and 21 costs 3 and 5, picking 14.5; size 13 with 12 and 14.5 costs 2 and 1.5,
    // picking 14.5. On equal costs the earlier candidate stays.
    const float cost = d >= 0.0f ? d : -2.0f * d;
    if (best == nullptr || cost < best_cost) {
      best = f;
      best_cost = cost;
    }
  }
  if (best == nullptr) return;
  ImGui::PushFont(best);
  pushed_ = true;
  // PushFont sets the sizes to the raster's own; overwriting the context's base size, window font
  // size and shared draw size scales the raster to the asked size until PopFont.
  if (best->FontSize != size) {
    // Draw this raster at the asked size.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    g.FontBaseSize = size * g.IO.FontGlobalScale;
    g.FontSize = g.CurrentWindow ? g.CurrentWindow->CalcFontSize() : g.FontBaseSize;
    g.DrawListSharedData.FontSize = g.FontSize;
  }
}

FontScope::~FontScope() {
  if (pushed_) ImGui::PopFont();
}

ProbeMarks& probe_marks() {
  static ProbeMarks marks;
  return marks;
}

std::string probe_state(const App& app) {
  std::string page = "home";
  // A capability page held by a null pointer is reported as "cap:" with an empty key.
  if (std::holds_alternative<ModelHomePage>(app.page))
    page = "model:" + std::string(std::get<ModelHomePage>(app.page).model);
  else if (const auto* cap = std::get_if<std::unique_ptr<CapPage>>(&app.page))
    page = "cap:" + (*cap ? (*cap)->key : std::string());
  const ProbeMarks& m = probe_marks();
  // Coordinates are cut to whole numbers; a mark never set prints as "-1,-1", and an empty
  // first_hit as "-".
  const auto at = [](ImVec2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
  char line[256];
  std::snprintf(line, sizeof line,
                "page=%s dark=%d about=%d text_focus=%d search_focus=%d query_bytes=%zu miss=%d "
                "closest=%zu reading=%d selected=%llu side=%d warm=%d question_bytes=%zu "
                "tab_stops=%zu tab_focus=%td scroll=%d",
                page.c_str(), int(app.dark), int(app.about_open),
                int(ImGui::GetCurrentContext() && ImGui::GetIO().WantTextInput),
                int(search_box_active()), app.search_query.size(), int(app.ask_miss.has_value()),
                app.ask_miss ? app.ask_miss->closest.size() : std::size_t(0),
                int(app.reading.has_value()), (unsigned long long)app.selected_hit,
                int(m.side_width), int(warmed_up()), app.question.size(), tab_ring_state().stops,
                tab_ring_state().focused, int(m.page_scroll));
  return std::string(line) + " first_hit=" + (m.first_hit.empty() ? "-" : m.first_hit) +
         " theme_button=" + at(m.theme_button) + " about_button=" + at(m.about_button) +
         " about_close=" + at(m.about_close) + " search_box=" + at(m.search_box) +
         " question_box=" + at(m.question_box) + " first_row=" + at(m.first_row) +
         " first_closest=" + at(m.first_closest);
}

}  // namespace torven::desktop
