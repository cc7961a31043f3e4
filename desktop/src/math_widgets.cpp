// The formula widgets: the equation block of a capability page and the rows
// of its conditions.

#include <cmath>
#include <string>
#include <vector>

#include <imgui_internal.h>

#include "desktop/src/data.hpp"
#include "desktop/src/math.hpp"

namespace torven::desktop {

namespace {

using base::Json;
using base::JsonArray;

// Spaces of at least this many em in the equation's top-level group are
// where its lines may break.
constexpr double kBreakSpace = 0.99;
// Fallback equation text: the plain pieces and the raised or lowered ones.
constexpr float kPlainSize = 20.0f;
constexpr float kScriptSize = 13.2f;
// No rectangle taller or wider than this is allocated, whatever the tree.
constexpr float kMaxExtent = 100000.0f;

bool is_break_space(const Json& el) {
  if (!el.is_array()) return false;
  const JsonArray& a = el.as_array();
  if (a.size() < 2 || !a[0].is_string() || a[0].as_string() != "s") return false;
  const auto v = a[1].to_double();
  return v && *v >= kBreakSpace;
}

// A finite, non-negative length no larger than kMaxExtent.
float sane_extent(float v) {
  if (!(v > 0.0f)) return 0.0f;
  return std::fmin(v, kMaxExtent);
}

MathStyle condition_style(float size) { return MathStyle{size, condition_size, false}; }

// Allocates a rectangle in the window's flow and paints the box into it with
// the clip rectangle narrowed to the rectangle grown by 2 points; `inset` is
// the space above the box's top inside the rectangle.
void place_box(const FontSet& fonts, const MathBox& box, float available, float inset,
               ImU32 colour) {
  const float width = sane_extent(math_min(box.width, available));
  const float ascent = std::isfinite(box.ascent) ? box.ascent : 0.0f;
  const float height = sane_extent(ascent + box.descent + 2.0f * inset);
  const ImVec2 min = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(width, height));
  if (!ImGui::IsItemVisible()) return;
  ImDrawList* painter = ImGui::GetWindowDrawList();
  painter->PushClipRect(ImVec2(min.x - 2.0f, min.y - 2.0f),
                        ImVec2(min.x + width + 2.0f, min.y + height + 2.0f), true);
  paint_math_box(*painter, fonts, box.items, colour, ImVec2(min.x, min.y + inset + ascent));
  painter->PopClipRect();
}

// The one-line equation text: pieces in the proportional family, plain ones
// centred on the line, superscripts at its top and subscripts at its bottom,
// wrapped at spaces to the available width.
void show_equation_text(const FontSet& fonts, const std::vector<EqPiece>& pieces, ImU32 colour,
                        float available) {
  struct Word {
    std::string_view text;
    float size = kPlainSize;
    float drop = 0.0f;  // the text's top below the line's top
    float x = 0.0f;
    int line = 0;
  };
  std::vector<Word> words;
  for (const EqPiece& p : pieces) {
    Word w;
    if (p.style == 1) w.size = kScriptSize;
    if (p.style == 2) w.size = kScriptSize, w.drop = kPlainSize - kScriptSize;
    // Words keep their trailing spaces, so wrapping happens after a space.
    std::string_view rest = p.text;
    while (!rest.empty()) {
      std::size_t end = rest.find(' ');
      end = end == std::string_view::npos ? rest.size() : rest.find_first_not_of(' ', end);
      if (end == std::string_view::npos) end = rest.size();
      w.text = rest.substr(0, end);
      words.push_back(w);
      rest.remove_prefix(end);
    }
  }
  const FontFamily fam = FontFamily::Proportional;
  float x = 0.0f, widest = 0.0f;
  int line = 0;
  for (Word& w : words) {
    const float width = text_advance(fam, w.text, w.size);
    if (x > 0.0f && x + width > available && w.text.front() != ' ') {
      ++line;
      x = 0.0f;
    }
    w.x = x;
    w.line = line;
    x += width;
    widest = std::fmax(widest, x);
  }
  const float line_height = kPlainSize;
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  const float height = static_cast<float>(line + 1) * line_height + static_cast<float>(line) * spacing;
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 size(sane_extent(std::fmin(widest, available)), sane_extent(height));
  ImGui::Dummy(size);
  if (!ImGui::IsItemVisible()) return;
  ImDrawList* painter = ImGui::GetWindowDrawList();
  // A word longer than the width overflows into the margin and no further.
  painter->PushClipRect(ImVec2(min.x - 2.0f, min.y - 2.0f),
                        ImVec2(min.x + size.x + 2.0f, min.y + size.y + 2.0f), true);
  const float b = baseline_per_size(fam);
  for (const Word& w : words) {
    const float top = min.y + static_cast<float>(w.line) * (line_height + spacing) + w.drop;
    fonts.draw_text(*painter, fam, w.size, ImVec2(min.x + w.x, top + b * w.size), colour, w.text);
  }
  painter->PopClipRect();
}

}  // namespace

std::vector<MathBox> equation_lines(const FontSet& fonts, const MathNode& node, float available,
                                    ImU32 colour) {
  std::vector<MathBox> lines;
  if (!validate_formula(node)) return lines;
  const float s = equation_size;
  const float avail = math_max(available, 80.0f);
  MathBox whole = layout_math_with_fonts(fonts, node, s, colour);
  if (whole.width <= avail) {
    lines.push_back(std::move(whole));
    return lines;
  }

  // Segments between break spaces of the top-level group, each a run of its
  // elements (laid out as their own group); a tree that is not a group is one
  // segment. The tree is never copied: it may be arbitrarily deep.
  using Segment = std::span<const Json>;
  std::vector<Segment> segments;
  const JsonArray& top = node.as_array();
  const bool is_group = top[0].as_string() == "g";
  if (is_group) {
    const std::span<const Json> list(top[1].as_array());
    std::size_t begin = 0, count = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (is_break_space(list[i]) && count > 0) {
        segments.push_back(list.subspan(begin, count));
        begin = i + 1;
        count = 0;
      } else {
        ++count;
      }
    }
    if (count > 0) segments.push_back(list.subspan(begin, count));
  } else {
    segments.push_back(Segment(&node, 1));
  }

  MathContext ctx{fonts, colour, colour};
  auto layout_segment = [&](Segment seg, float size) {
    const MathStyle style{size, size, true};
    // A tree that is not a group is measured as itself; a segment of a group
    // as the group of its elements.
    if (!is_group) return typeset_node(ctx, seg.front(), style);
    return layout_group(ctx, seg, style);
  };
  // A line: the group of its segments with a 1-em space between them.
  auto layout_line = [&](std::span<const Segment> line, float size) {
    MathBox box;
    float pen = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) pen += 1.0f * size;
      MathBox part = is_group ? layout_segment(line[i], size)
                              : layout_group(ctx, line[i], MathStyle{size, size, true});
      const float w = part.width;
      translate_box(box, std::move(part), pen, 0.0f);
      pen += w;
    }
    box.width = pen;
    return box;
  };

  // Lines filled greedily.
  std::vector<std::vector<Segment>> line_segments(1);
  float L = 0.0f;
  for (Segment seg : segments) {
    const float w = layout_segment(seg, s).width;
    if (!line_segments.back().empty() && avail < s + L + w) {
      line_segments.emplace_back();
      L = 0.0f;
    }
    if (!line_segments.back().empty()) L += s;
    line_segments.back().push_back(seg);
    L += w;
  }

  for (const auto& line : line_segments) {
    MathBox box = layout_line(line, s);
    if (box.width > avail) {
      const float scale = math_max(avail / box.width, equation_min_scale);
      box = layout_line(line, scale * s);
    }
    lines.push_back(std::move(box));
  }
  return lines;
}

MathBox condition_box(const FontSet& fonts, const MathNode& node, float available, ImU32 colour) {
  const float avail = math_max(available, 80.0f);
  MathContext ctx{fonts, colour, colour};
  MathBox box = typeset_node(ctx, node, condition_style(condition_size));
  if (box.width > avail) {
    const float size = math_max(condition_size * avail / box.width, condition_min_size);
    box = typeset_node(ctx, node, condition_style(size));
  }
  return box;
}

void typeset_formula_block(const CapData& cap, ImU32 colour) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float available = ImGui::GetContentRegionAvail().x;
  // The block spans the whole width, whatever the formula's.
  window->DC.CursorMaxPos.x = std::fmax(window->DC.CursorMaxPos.x, window->DC.CursorPos.x + available);
  const FontSet fonts(*ImGui::GetIO().Fonts);
  if (!cap.math || !validate_formula(*cap.math)) {
    show_equation_text(fonts, cap.eq, colour, math_max(available, 80.0f));
    return;
  }
  const float avail = math_max(available, 80.0f);
  for (const MathBox& line : equation_lines(fonts, *cap.math, avail, colour))
    place_box(fonts, line, avail, 2.0f, colour);
}

void typeset_formula(ImU32 formula_colour, ImU32 bullet_colour, const MathNode* math,
                     const base::Json& condition) {
  ImGui::PushStyleColor(ImGuiCol_Text, bullet_colour);
  ImGui::TextUnformatted("•");
  ImGui::PopStyleColor();
  ImGui::SameLine();
  if (math == nullptr) {
    const std::string text =
        condition.is_string() ? condition.as_string() : base::write_json(condition);
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    return;
  }
  const FontSet fonts(*ImGui::GetIO().Fonts);
  const float avail = math_max(ImGui::GetContentRegionAvail().x, 80.0f);
  const MathBox box = condition_box(fonts, *math, avail, formula_colour);
  place_box(fonts, box, avail, 1.0f, formula_colour);
}

}  // namespace torven::desktop
