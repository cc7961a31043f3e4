#include "desktop/src/tab_ring.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace torven::desktop {

namespace {

struct Stop {
  ImGuiID id = 0;
  StopKind kind = StopKind::text;
  ImGuiWindow* window = nullptr;
  ImRect rect;
};

// The order being registered this frame, and the one the last frame left.
std::vector<Stop> g_building;
std::vector<Stop> g_last;
// The button or drop-down that Tab gave the focus to, with its focus frame
// drawn here (the GUI layer draws its own only under its keyboard
// navigation, which would also take the arrow keys and Space everywhere).
ImGuiID g_focus = 0;
// The GUI context the lists belong to: their window pointers mean nothing in
// another (tests make several, one after the other).
const ImGuiContext* g_context = nullptr;
int g_frame = -1;

// A new context may take the address of one destroyed before it: its frame
// count starting again tells it apart.
void follow_context() {
  const ImGuiContext* now = ImGui::GetCurrentContext();
  if (now == g_context && now->FrameCount >= g_frame) {
    g_frame = now->FrameCount;
    return;
  }
  g_context = now;
  g_frame = now->FrameCount;
  g_building.clear();
  g_last.clear();
  g_focus = 0;
}

std::ptrdiff_t index_of(const std::vector<Stop>& stops, ImGuiID id) {
  if (id == 0) return -1;
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i].id == id) return std::ptrdiff_t(i);
  return -1;
}

// The stop that holds the focus: the text box being edited, else the item
// the GUI layer keeps the keyboard focus on (the last one clicked or
// reached from the keyboard).
std::ptrdiff_t current_stop(const std::vector<Stop>& stops) {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const std::ptrdiff_t active = index_of(stops, g.ActiveId);
  if (active >= 0) return active;
  const std::ptrdiff_t focused = index_of(stops, g_focus);
  if (focused >= 0) return focused;
  return index_of(stops, g.NavId);
}

// The focus frame goes with a click anywhere, with another widget taking
// the keys, and with the GUI layer's focus moving elsewhere.
void drop_focus_frame_if_left() {
  if (g_focus == 0) return;
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  bool clicked = false;
  for (bool c : g.IO.MouseClicked) clicked = clicked || c;
  if (clicked || g.NavId != g_focus || (g.ActiveId != 0 && g.ActiveId != g_focus)) g_focus = 0;
}

void move_focus_to(const Stop& stop) {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  if (g.ActiveId != 0) ImGui::ClearActiveID();
  ImGui::FocusWindow(stop.window);
  if (stop.kind == StopKind::text) {
    // Edited from the next frame on, with its text selected, as the GUI
    // layer's own tabbing does.
    g.NavNextActivateId = stop.id;
    g.NavNextActivateFlags = ImGuiActivateFlags_PreferInput;
    g_focus = 0;
  } else {
    ImGui::SetFocusID(stop.id, stop.window);
    g_focus = stop.id;
  }
  ImGui::ScrollToBringRectIntoView(stop.window, stop.rect);
}

}  // namespace

std::ptrdiff_t tab_ring_next(std::ptrdiff_t current, int steps, std::size_t count,
                             std::size_t first_forward, std::size_t first_backward) {
  if (count == 0) return -1;
  const auto n = std::ptrdiff_t(count);
  std::ptrdiff_t at = current;
  if (at < 0 || at >= n) {
    if (steps == 0) return -1;
    at = steps > 0 ? std::ptrdiff_t(std::min(first_forward, count - 1))
                   : std::ptrdiff_t(std::min(first_backward, count - 1));
    steps += steps > 0 ? -1 : 1;
  }
  return ((at + steps) % n + n) % n;
}

void tab_stop(StopKind kind) {
  if (ImGui::GetCurrentContext() == nullptr) return;
  follow_context();
  ImGuiContext& g = *ImGui::GetCurrentContext();
  if (g.LastItemData.ID == 0 || (g.LastItemData.InFlags & ImGuiItemFlags_Disabled) != 0) return;
  g_building.push_back({g.LastItemData.ID, kind, g.CurrentWindow, g.LastItemData.Rect});
  if (g.LastItemData.ID == g_focus) {
    const ImRect r = g.LastItemData.Rect;
    // In the text colour, a little apart from the widget: it must show on
    // the accent-filled Compute button too.
    g.CurrentWindow->DrawList->AddRect(ImVec2(r.Min.x - 3.0f, r.Min.y - 3.0f),
                                       ImVec2(r.Max.x + 3.0f, r.Max.y + 3.0f),
                                       ImGui::GetColorU32(ImGuiCol_Text),
                                       g.Style.FrameRounding + 3.0f, 0, 2.0f);
  }
}

void tab_ring_begin_frame(int steps) {
  if (ImGui::GetCurrentContext() == nullptr) return;
  follow_context();
  g_last = std::move(g_building);
  g_building.clear();
  drop_focus_frame_if_left();
  if (index_of(g_last, g_focus) < 0) g_focus = 0;
  if (steps == 0 || g_last.empty() || ImGui::GetCurrentContext() == nullptr) return;
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  // Nothing of the order holds the focus: start in the panel that has it
  // (a click on the page, then Tab, reaches the page's first field).
  std::size_t first = 0, last = g_last.size() - 1;
  if (g.NavWindow != nullptr) {
    const ImGuiWindow* root = g.NavWindow->RootWindow;
    bool found = false;
    for (std::size_t i = 0; i < g_last.size(); ++i) {
      if (g_last[i].window == nullptr || g_last[i].window->RootWindow != root) continue;
      if (!found) first = i;
      last = i;
      found = true;
    }
    if (!found) last = g_last.size() - 1;
  }
  const std::ptrdiff_t to = tab_ring_next(current_stop(g_last), steps, g_last.size(), first, last);
  if (to >= 0) move_focus_to(g_last[std::size_t(to)]);
}

bool tab_ring_button_focused() {
  if (ImGui::GetCurrentContext() == nullptr) return false;
  follow_context();
  if (g_focus == 0) return false;
  if (ImGui::GetCurrentContext()->ActiveId != 0) return false;
  const std::ptrdiff_t i = index_of(g_last, g_focus);
  return i >= 0 && g_last[std::size_t(i)].kind == StopKind::button;
}

bool tab_ring_press_focused() {
  if (!tab_ring_button_focused()) return false;
  ImGui::ActivateItem(g_focus);
  return true;
}

int tab_ring_choice_step() {
  if (ImGui::GetCurrentContext() == nullptr) return 0;
  follow_context();
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  if (g_focus == 0 || g.LastItemData.ID != g_focus || g.ActiveId != 0) return 0;
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_DownArrow), true)) return 1;
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_UpArrow), true)) return -1;
  return 0;
}

TabRingState tab_ring_state() {
  TabRingState s;
  if (ImGui::GetCurrentContext() == nullptr) return s;
  follow_context();
  s.stops = g_last.size();
  s.focused = current_stop(g_last);
  return s;
}

}  // namespace torven::desktop
