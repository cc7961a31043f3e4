// The top bar and the About window's body.

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "desktop/src/app_main.hpp"
#include "desktop/src/figures_view.hpp"
#include "desktop/src/frame.hpp"
#include "desktop/src/panels.hpp"
#include "desktop/src/tab_ring.hpp"
#include "desktop/src/theme.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

bool enter_pressed() {
  // Passing false counts only the first press, not key repeat; keypad Enter counts too.
  return ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
         ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false);
}

// Centre of the last item drawn; probe_marks stores it so the window probe knows where that
// control is.
ImVec2 centre_of_item() {
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  return ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
}

void top_right_buttons(App& app) {
  const char* theme_label = app.dark ? "☀ Light" : "☾ Dark";
  const ImGuiStyle& style = ImGui::GetStyle();
  // Each button's width is its label plus frame padding on both sides, matching how ImGui sizes a
  // plain button.
  const float about_w = ImGui::CalcTextSize("About").x + style.FramePadding.x * 2.0f;
  const float theme_w = ImGui::CalcTextSize(theme_label).x + style.FramePadding.x * 2.0f;
  const float right = ImGui::GetWindowContentRegionMax().x;
  ImGui::SameLine();
  // Places both buttons flush right: with right 1000, widths 60 and 80 and spacing 8, x becomes
  // 852. The max keeps them after the question row when the window is too narrow, so they never
  // overlap it.
  ImGui::SetCursorPosX(
      std::max(ImGui::GetCursorPosX(), right - about_w - theme_w - style.ItemSpacing.x));
  if (ImGui::Button(theme_label)) {
    app.dark = !app.dark;
    apply_theme(app.dark);
    start_redraw(app);
  }
  tab_stop(StopKind::button);
  probe_marks().theme_button = centre_of_item();
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Switch theme");
  ImGui::SameLine();
  if (ImGui::Button("About")) app.about_open = true;
  tab_stop(StopKind::button);
  probe_marks().about_button = centre_of_item();
}

}  // namespace

void top_bar(Rgba accent, App& app) {
  {
    FontScope bold(Family::Bold, 19.0f);
    // Transparent button colours and zero horizontal padding make the title look like plain accent
    // text while still clicking; the four colours and one variable are popped together below.
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(accent.packed()));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0.0f, ImGui::GetStyle().FramePadding.y));
    if (ImGui::Button("TORVEN")) {
      app.page = HomePage{};
      app.reading.reset();
    }
    tab_stop(StopKind::button);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
  }
  // The title button is still the last item here, so the tooltip belongs to it.
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Home");
  ImGui::SameLine(0.0f, 10.0f);

  // Leaves 190 pixels for the right-hand buttons, but never less than 160 for the row; the box is
  // 70 narrower to fit Ask. For an available width of 1000 the box is 740; at 300 it is 90.
  const float w = std::max(ImGui::GetContentRegionAvail().x - 190.0f, 160.0f);
  ImGui::SetNextItemWidth(w - 70.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(8.0f, std::max(5.0f, ImGui::GetStyle().FramePadding.y)));
  ImGui::InputTextWithHint(
      "##question", "Ask in words, e.g. A 3 kg object moves at 4 m/s. What is its kinetic energy?",
      &app.question);
  tab_stop(StopKind::text);
  ImGui::PopStyleVar();
  probe_marks().question_box = centre_of_item();
  // Must be read straight after the input, since IsItemDeactivated refers to the last item: Enter
  // counts only when it ended editing this frame.
  const bool entered = ImGui::IsItemDeactivated() && enter_pressed();
  ImGui::SameLine();
  // Ask is disabled while the question is empty or only spaces.
  ImGui::BeginDisabled(base::trim(app.question).empty());
  const bool asked = ImGui::Button("Ask");
  tab_stop(StopKind::button);
  ImGui::EndDisabled();
  if (asked || entered) ask_and_open(app);

  top_right_buttons(app);
}

void about_window(Rgba weak_text, Rgba accent) {
  {
    FontScope bold(Family::Bold, 24.0f);
    colored_text(accent, product_title());
  }
  colored_text(weak_text, "Version 1.2.0");
  const auto& entries = catalogue_index();
  // One model shows its own counts and version; any other number, including none, shows totals
  // summed over all models.
  if (entries.size() == 1) {
    const IndexModel& entry = entries.front();
    colored_text(weak_text, std::to_string(capability_count(entry)) + " capabilities in " +
                                std::to_string(entry.topics.size()) + " topics (model version " +
                                entry.version +
                                "). More models are listed on the maker's web site.");
  } else {
    std::size_t caps = 0;
    for (const IndexModel& entry : entries) caps += capability_count(entry);
    colored_text(weak_text, std::to_string(entries.size()) + " models, " + std::to_string(caps) +
                                " capabilities.");
  }
  add_space(6.0f);
  colored_text(weak_text,
               "Everything is computed on this computer. The app makes no network connection.");
  add_space(6.0f);
  {
    FontScope small(Family::Proportional, kSmallSize);
    colored_text(weak_text,
                 "Keyboard: Ctrl+K search · Enter compute · ↑ ↓ choose a search result · Esc "
                 "clear the search");
  }
  add_space(6.0f);
  {
    FontScope small(Family::Proportional, kSmallSize);
    colored_text(weak_text, "Web site and contact: see the notes that came with this program.");
  }
}

}  // namespace torven::desktop
