// The side panel: the search box, its results, and the model's navigation.

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "desktop/src/frame.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/tab_ring.hpp"
#include "desktop/src/wrap.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

// Draws the side panel's search box and, under it in a child window, either the ranked hits for
// the query or, when the query is blank, the overview link and topic tree of the single model
// kModelId. search_panel runs every frame: it handles focus, Escape, the arrow keys and Enter
// against App's search_query and selected_hit, gets up to 60 hits from search_capabilities, then
// hands them to show_search_results. A clicked hit, Enter on the selected hit and a clicked tree
// entry each open their page through open_chosen_capability. App::last_opened is taken once per
// frame so the topic holding the page just opened is expanded and scrolled to. probe_marks
// receives the centres of the box and of the first row, and the first hit's key.
constexpr std::string_view kModelId = "classical_physics";
// Written by search_panel from IsItemActive each frame, so search_box_active reports the state
// after the latest frame.
bool g_search_box_active = false;

bool key_pressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), true); }

// One result: its title, and below it the model and topic; the whole row
// is one click target. True when clicked.
bool search_hit_row(const SearchHit& hit, const Palette& palette, bool selected, bool dark,
                    bool scroll_into_view, bool is_first) {
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 20.0f);
  // The text is drawn first on channel 1 so the row's height is known, then the fill goes on
  // channel 0; Merge puts channel 0 underneath.
  ImDrawListSplitter splitter;  // the fill goes behind the text
  splitter.Split(draw, 2);
  splitter.SetCurrentChannel(draw, 1);
  ImGui::SetCursorScreenPos(ImVec2(start.x + 8.0f, start.y + 5.0f));
  ImGui::BeginGroup();
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 16.0f);
  colored_text(palette.strong_text, hit.title);
  {
    FontScope small(Family::Proportional, kSmallSize);
    colored_text(palette.weak_text, hit.model_display + " · " + hit.topic);
  }
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  // The bottom pads the group by 5, matching the 5 added above the text at the start.
  const ImVec2 end(start.x + width, ImGui::GetItemRectMax().y + 5.0f);
  splitter.SetCurrentChannel(draw, 0);
  if (selected) {
    draw->AddRectFilled(start, end, selected_row_fill(palette, dark).packed(), 6.0f);
    draw->AddRectFilled(start, ImVec2(start.x + 3.0f, end.y), palette.accent.packed(), 1.5f);
  }
  splitter.Merge(draw);
  // Moving the cursor back to the top-left makes the invisible button cover the text already
  // drawn, so the whole row is the click target.
  ImGui::SetCursorScreenPos(start);
  const bool clicked = ImGui::InvisibleButton("##row", ImVec2(width, end.y - start.y));
  if (is_first) {
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    probe_marks().first_row = ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  }
  // The caller passes hits.size() > 1, so a single hit never scrolls the list.
  if (selected && scroll_into_view)
    ImGui::ScrollToBringRectIntoView(ImGui::GetCurrentWindow(), ImRect(start, end));
  return clicked;
}

void show_model_overview_and_topics(App& app, const Palette& palette, const IndexModel& entry,
                                    const std::optional<PageRef>& last,
                                    const std::optional<PageRef>& current,
                                    std::optional<PageRef>& clicked) {
  if (link("Overview · " + std::to_string(capability_count(entry)) + " capabilities",
           palette.accent)) {
    app.page = ModelHomePage{kModelId};
    app.scroll_to_top = true;
  }
  for (std::size_t t = 0; t < entry.topics.size(); ++t) {
    const IndexTopic& topic = entry.topics[t];
    // True when this topic lists the capability opened last frame; forcing the node open lets that
    // row exist so it can be scrolled to below.
    const bool holds_last =
        last && last->first == kModelId &&
        std::any_of(topic.caps.begin(), topic.caps.end(),
                    [&](const CapTriple& c) { return c.id == last->second; });
    if (holds_last) ImGui::SetNextItemOpen(true);
    ImGui::PushID(entry.id.c_str());
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(palette.weak_text.packed()));
    bool open;
    {
      FontScope size(Family::Proportional, 13.5f);
      open = ImGui::TreeNodeEx(topic.name.c_str(), ImGuiTreeNodeFlags_SpanAvailWidth);
    }
    ImGui::PopStyleColor();
    if (open) {
      for (std::size_t c = 0; c < topic.caps.size(); ++c) {
        const CapTriple& cap = topic.caps[c];
        const bool marked = current && current->first == kModelId && current->second == cap.id;
        ImGui::PushID(int(c));
        FontScope size(Family::Proportional, 13.5f);
        // A name wider than the panel ends in "…"; hovering shows it whole.
        const std::string shown =
            ellipsize(cap.title, ImGui::GetContentRegionAvail().x, [](std::string_view t) {
              return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x;
            });
        if (ImGui::Selectable(shown.c_str(), marked)) clicked.emplace(kModelId, cap.id);
        if (shown != cap.title && ImGui::IsItemHovered()) {
          ImGui::BeginTooltip();
          ImGui::TextUnformatted(cap.title.data(), cap.title.data() + cap.title.size());
          ImGui::EndTooltip();
        }
        // last is non-empty only in the one frame after an open, so the marked row is centred once
        // and the user can scroll freely afterwards.
        if (marked && last) ImGui::SetScrollHereY(0.5f);
        ImGui::PopID();
      }
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

void show_search_results(App& app, const Palette& palette, const std::vector<SearchHit>& hits) {
  // A query of only spaces counts as empty and shows the navigation instead of "Nothing matches".
  if (!base::trim(app.search_query).empty()) {
    if (hits.empty()) {
      colored_text(palette.weak_text, "Nothing matches. Try fewer or shorter words.");
      return;
    }
    std::optional<std::size_t> clicked;
    for (std::size_t i = 0; i < hits.size(); ++i) {
      ImGui::PushID(int(i));
      if (search_hit_row(hits[i], palette, i == app.selected_hit, app.dark, hits.size() > 1,
                         i == 0))
        clicked = i;
      ImGui::PopID();
    }
    // The click is acted on after the loop so every row is drawn and its ID scope closed before
    // the page changes.
    if (clicked) open_chosen_capability(app, hits[*clicked].model, hits[*clicked].key);
    return;
  }

  // exchange clears last_opened, which limits the forced open and the scroll to this frame.
  const std::optional<PageRef> last = std::exchange(app.last_opened, std::nullopt);
  std::optional<PageRef> current;
  if (const CapPage* page = capability_page(app))
    current.emplace(page->model ? page->model->id : kModelId, page->key);
  std::optional<PageRef> clicked;
  if (const IndexModel* entry = find_index_model(catalogue_index(), kModelId))
    show_model_overview_and_topics(app, palette, *entry, last, current, clicked);
  if (clicked) {
    open_chosen_capability(app, clicked->first, clicked->second);
    // Clears whatever open_chosen_capability may have left in last_opened, so a click in the tree
    // does not force a scroll to the row just clicked.
    app.last_opened.reset();
  }
}

}  // namespace

bool search_box_active() { return g_search_box_active; }

void search_panel(App& app, const Palette& palette) {
  ImGui::SetNextItemWidth(-FLT_MIN);
  if (app.focus_search) {
    ImGui::SetKeyboardFocusHere();
    app.focus_search = false;
  }
  const ImGuiID box = ImGui::GetID("##search");
  // Read before InputText runs, because Escape ends the edit during that call; checking afterwards
  // would miss it.
  const bool was_active = ImGui::GetActiveID() == box;
  const bool escape = was_active && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(8.0f, std::max(5.0f, ImGui::GetStyle().FramePadding.y)));
  const bool changed =
      ImGui::InputTextWithHint("##search", "Search this model  (Ctrl+K)", &app.search_query);
  tab_stop(StopKind::text);
  ImGui::PopStyleVar();
  {
    const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
    probe_marks().search_box = ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  }
  const bool active = ImGui::IsItemActive();
  const bool deactivated = ImGui::IsItemDeactivated();
  g_search_box_active = active;
  // Typing resets the selection to the first hit; on an Escape frame the selection is left alone.
  if (changed && !escape) app.selected_hit = 0;

  const std::vector<SearchHit> hits = search_capabilities(app.search_query, 60);
  probe_marks().first_hit = hits.empty() ? std::string() : hits.front().key;
  if (hits.empty()) probe_marks().first_row = ImVec2(-1, -1);
  if (active || was_active) {
    // Bounded by the hit count: with 3 hits, selected_hit stops at 2 and at 0 going up.
    if (key_pressed(ImGuiKey_DownArrow) && app.selected_hit + 1 < hits.size()) ++app.selected_hit;
    if (key_pressed(ImGuiKey_UpArrow) && app.selected_hit > 0) --app.selected_hit;
  }
  if (escape) app.search_query.clear();
  const bool enter = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                     ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
  // Enter ends editing of a single-line box, so deactivated together with Enter means the user
  // confirmed; an out-of-range selection, as with no hits, opens nothing.
  if (deactivated && enter && app.selected_hit < hits.size()) {
    const SearchHit& hit = hits[app.selected_hit];
    open_chosen_capability(app, hit.model, hit.key);
  }

  add_space(6.0f);
  ImGui::BeginChild("results", ImVec2(0, 0), false);
  show_search_results(app, palette, hits);
  ImGui::EndChild();
}

}  // namespace torven::desktop
