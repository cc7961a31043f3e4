// The home page of a model and the card of a question nothing read.

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "desktop/src/frame.hpp"
#include "desktop/src/panels.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

// Sums the capabilities over all topics of the entry; an entry with no topics gives 0.
std::size_t capability_count(const IndexModel& entry) {
  std::size_t n = 0;
  for (const IndexTopic& topic : entry.topics) n += topic.caps.size();
  return n;
}

// For example, two topics holding 3 and 4 capabilities give "7 capabilities in 2 topics · version
// " followed by the entry's version text.
std::string counts_line(const IndexModel& entry) {
  return std::to_string(capability_count(entry)) + " capabilities in " +
         std::to_string(entry.topics.size()) + " topics · version " + entry.version;
}

std::string earlier_page_note(std::string_view title) {
  return "The page below, " + std::string(title) +
         ", was open before this question and does not answer it.";
}

// Allows one column per full 360 points of width, capped at three. For example, 800 gives
// floor(2.22) = 2 columns, and 1500 gives 4, which is capped to 3.
int topic_columns(float available) {
  // NaN and negative widths give one column.
  const float n = std::floor(available / 360.0f);
  // A NaN quotient fails every comparison, so this test catches NaN as well as widths under 360
  // points, where the floor is 0.
  if (!(n >= 1.0f)) return 1;
  return n >= 3.0f ? 3 : int(n);
}

void show_not_read(App& app, const Palette& palette, float width) {
  // Without a recorded miss the card is not drawn at all.
  if (!app.ask_miss) return;
  // A local copy of the miss is needed because the clicked pair keeps a string_view of hit.model.
  // That view points into this copy, which still lives after app.ask_miss is reset below.
  const AskMiss miss = *app.ask_miss;
  // The choice is only recorded while drawing and acted on after the card is finished, so app
  // state does not change in the middle of the card.
  std::optional<std::pair<std::string_view, std::string>> clicked;
  draw_card(palette, width, [&](float inner) {
    // The card's inner right edge: links of the row stay inside it.
    const float right = ImGui::GetCursorScreenPos().x + inner;
    {
      FontScope bold(Family::Bold, kBodySize);
      ImGui::TextUnformatted("Not read");
    }
    {
      FontScope italic(Family::Italic, kBodySize);
      // A pasted page of text would push the reason below the fold.
      colored_text(palette.weak_text, "Your question: " + question_echo(base::trim(app.question)));
    }
    colored_text(palette.bad, miss.message);
    if (!miss.detail.empty()) colored_text(palette.strong_text, miss.detail);
    if (const CapPage* page = capability_page(app))
      colored_text(palette.weak_text, earlier_page_note(page->title));
    if (!miss.closest.empty()) {
      colored_text(palette.weak_text, "Closest capabilities:");
      // SameLine before every link, the first one included, puts the links on the label's line;
      // the check before each link wraps them.
      for (std::size_t i = 0; i < miss.closest.size(); ++i) {
        const SearchHit& hit = miss.closest[i];
        // Scoping each link by its index keeps links with the same text from sharing an ImGui ID.
        ImGui::PushID(int(i));
        ImGui::SameLine();
        // Wrap the row: start a new line when the link would not fit.
        const std::string text = hit.title + " (" + hit.model_display + ")";
        const float need = ImGui::CalcTextSize(text.c_str()).x;
        if (ImGui::GetCursorScreenPos().x + need > right) ImGui::NewLine();
        if (link(text, palette.accent)) clicked.emplace(hit.model, hit.key);
        // Stores the centre of the first closest link's rectangle in probe_marks().first_closest.
        if (i == 0) {
          const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
          probe_marks().first_closest = ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        }
        ImGui::PopID();
      }
    }
  });
  if (clicked) {
    // The miss is cleared before the capability opens, so the card is not drawn on the next frame.
    app.ask_miss.reset();
    open_chosen_capability(app, clicked->first, clicked->second);
  }
}

void model_home(App& app, const Palette& palette, std::string_view model, float width) {
  const IndexModel* entry = find_index_model(catalogue_index(), model);
  // A model that is not in the catalogue index draws nothing.
  if (entry == nullptr) return;

  draw_card(palette, width, [&](float) {
    {
      FontScope bold(Family::Bold, 11.5f);
      colored_text(palette.weak_text, entry->field);
    }
    {
      FontScope bold(Family::Bold, 24.0f);
      wrapped_text(entry->display);
    }
    colored_text(palette.weak_text, entry->summary);
    // This scope stays open until the lambda returns, so only the counts line is drawn at the
    // small size.
    FontScope small(Family::Proportional, kSmallSize);
    colored_text(palette.accent, counts_line(*entry));
  });
  add_space(10.0f);

  // The split follows topic_columns. For example, width 800 with a gap of 8 gives 2 columns of
  // (800 − 8) / 2 = 396 points.
  const int columns = topic_columns(width);
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const float column_width = (width - gap * float(columns - 1)) / float(columns);
  // Points into the catalogue entry's capability list; it is read only after every card has been
  // drawn.
  const std::string* clicked = nullptr;
  const float left = ImGui::GetCursorScreenPos().x;
  // Lays the topics out in rows of `columns` cards. Each card in a row starts at the row's top,
  // and the next row starts below the tallest card.
  for (std::size_t first = 0; first < entry->topics.size(); first += std::size_t(columns)) {
    const float top = ImGui::GetCursorScreenPos().y;
    float bottom = top;
    const std::size_t last = std::min(entry->topics.size(), first + std::size_t(columns));
    for (std::size_t t = first; t < last; ++t) {
      const IndexTopic& topic = entry->topics[t];
      // Cards are placed by absolute screen position, so the row layout does not depend on where
      // ImGui's cursor was left by the previous card.
      ImGui::SetCursorScreenPos(
          ImVec2(left + float(t - first) * (column_width + gap), top));
      // Scoping by topic index, and by capability index inside it, keeps identical capability
      // titles in different topics from colliding.
      ImGui::PushID(int(t));
      draw_card(palette, column_width, [&](float) {
        {
          FontScope bold(Family::Bold, 15.0f);
          wrapped_text(topic.name);
        }
        add_space(2.0f);
        for (std::size_t c = 0; c < topic.caps.size(); ++c) {
          ImGui::PushID(int(c));
          if (link(topic.caps[c].title, palette.accent)) clicked = &topic.caps[c].id;
          ImGui::PopID();
        }
      });
      ImGui::PopID();
      // Takes the bottom of the last item submitted, so `bottom` ends as the lowest card edge in
      // the row.
      bottom = std::max(bottom, ImGui::GetItemRectMax().y);
    }
    // Returns to the left edge and leaves 6 points under the row's tallest card.
    ImGui::SetCursorScreenPos(ImVec2(left, bottom + 6.0f));
  }
  if (clicked != nullptr) open_chosen_capability(app, model, *clicked);
}

void home_page_body(App& app, const Palette& palette, std::string_view model, float margin,
                    float width) {
  // Rounds the margin to a multiple of 1/32 point. For example, 10.01 becomes round(320.32) / 32 =
  // 10.0.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::round(margin * 32.0f) / 32.0f);
  ImGui::BeginGroup();
  // Text wraps at the column's right edge, so wrapped text in every card stays within `width`.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
  if (app.ask_miss) {
    show_not_read(app, palette, width);
    add_space(10.0f);
  }
  model_home(app, palette, model, width);
  // Leaves 24 points below the page and makes the group at least `width` wide.
  ImGui::Dummy(ImVec2(width, 24.0f));
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
}

}  // namespace torven::desktop
