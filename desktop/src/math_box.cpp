// Math boxes: merging, text runs with estimated extents, and painting.

#include <algorithm>
#include <cmath>
#include <string_view>

#include "desktop/src/math.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

// Characters that reach the height of a capital, and those that reach below
// the baseline.
constexpr std::u32string_view kTall = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
// Brackets, bars, the slash and the integral appear in both lists, so a run containing one is
// estimated both tall and deep.
constexpr std::u32string_view kDeep = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";

// ASCII digits and capitals are tested directly; other capitals are accepted only through
// base::is_uppercase.
bool is_tall(char32_t c) {
  if (c >= U'0' && c <= U'9') return true;
  if (c >= U'A' && c <= U'Z') return true;
  if (kTall.find(c) != std::u32string_view::npos) return true;
  return c >= 0x80 && base::is_uppercase(c);
}

bool is_deep(char32_t c) { return kDeep.find(c) != std::u32string_view::npos; }

bool finite(ImVec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

ImVec2 add(ImVec2 a, ImVec2 b) { return ImVec2(a.x + b.x, a.y + b.y); }

// Whether a screen rectangle (possibly inverted) meets the clip rectangle.
bool meets(const ImVec4& clip, float x0, float y0, float x1, float y1) {
  // Swapping the corners normalises an inverted rectangle. The clip rectangle follows ImGui's
  // layout, with x and y as the minimum corner and z and w as the maximum corner; touching edges
  // count as meeting.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  return x1 >= clip.x && x0 <= clip.z && y1 >= clip.y && y0 <= clip.w;
}

}  // namespace

// std::fmax and std::fmin return the other operand when one is NaN, and NaN only when both are.
float math_max(float a, float b) { return std::fmax(a, b); }
float math_min(float a, float b) { return std::fmin(a, b); }

// Each script level shrinks by 0.71 down to a floor of half the base. For example, with base 21:
// 21 → 14.91 → 10.59 → 10.5, since 7.52 is below the floor.
float script_size(const MathStyle& style) {
  return math_max(0.71f * style.size, 0.5f * style.base_size);
}

bool is_full_size(const MathStyle& style) {
  // The 0.99 factor absorbs rounding in sizes that equal the base. Display style counts as full
  // size whatever the size.
  return style.size >= 0.99f * style.base_size || style.display;
}

namespace {

// Both circle kinds fall into the final branch, since each has only a centre to move.
void move_item(MathItem& item, ImVec2 d) {
  std::visit(
      [&](auto& it) {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, MathText>) {
          it.position = add(it.position, d);
        } else if constexpr (std::is_same_v<T, MathFilledRect>) {
          it.min = add(it.min, d);
          it.max = add(it.max, d);
        } else if constexpr (std::is_same_v<T, MathPolyline>) {
          for (ImVec2& p : it.points) p = add(p, d);
        } else {
          it.centre = add(it.centre, d);
        }
      },
      item);
}

}  // namespace

void translate_box(MathBox& dest, MathBox&& source, float dx, float dy) {
  const ImVec2 d(dx, dy);
  // Zero offsets skip the per-item walk entirely.
  const bool moves = dx != 0.0f || dy != 0.0f;
  if (dest.items.empty()) {
    // Take the source's list whole: boxes nest deeply, and moving items one
    // by one at every level would cost a copy per level.
    dest.items.swap(source.items);
    if (moves)
      for (MathItem& item : dest.items) move_item(item, d);
  } else {
    const std::size_t needed = dest.items.size() + source.items.size();
    // Growing to at least double the capacity keeps repeated appends amortised when many boxes are
    // merged into one row.
    if (needed > dest.items.capacity()) dest.items.reserve(std::max(needed, 2 * dest.items.capacity()));
    for (MathItem& item : source.items) {
      if (moves) move_item(item, d);
      dest.items.push_back(std::move(item));
    }
  }
  // Source extents are measured from the source's own baseline. For example, a source with ascent
  // 10 moved up by dy = −5 reaches 15 above dest's baseline, and its descent shrinks by 5.
  dest.ascent = math_max(dest.ascent, source.ascent - dy);
  dest.descent = math_max(dest.descent, source.descent + dy);
  // The source is left empty; widths are never changed here, so callers set dest.width themselves.
  source.items.clear();
}

MathBox shape_text_run(const FontSet& /*fonts*/, std::string_view text, std::string_view family,
                       float size, ImU32 colour) {
  // An unknown family name falls back to Math.
  const FontFamily fam = font_family_named(family).value_or(FontFamily::Math);
  bool tall = false, deep = false;
  // The scan stops once both flags are set, since neither can change afterwards.
  for (std::size_t i = 0; i < text.size() && !(tall && deep);) {
    const char32_t c = base::next_char(text, i);
    tall = tall || is_tall(c);
    deep = deep || is_deep(c);
  }
  MathTextRun run;
  run.text = std::string(text);
  run.family = fam;
  run.size = size;
  run.colour = colour;
  run.width = text_advance(fam, text, size);
  // Without a glyph there is no baseline to read: the usual place.
  run.baseline = text.empty() ? 0.93f * size : baseline_per_size(fam) * size;

  MathBox box;
  box.width = run.width;
  // For example, at size 20, "x" gives ascent 10.8 and descent 0.4, and "y" gives ascent 10.8 and
  // descent 4.4.
  box.ascent = (tall ? 0.74f : 0.54f) * size;
  box.descent = (deep ? 0.22f : 0.02f) * size;
  const float b = run.baseline;
  // The run's top-left corner is placed at −baseline, so its baseline falls on the box's baseline
  // at y = 0.
  box.items.emplace_back(MathText{std::move(run), ImVec2(0.0f, -b)});
  return box;
}

void paint_math_box(ImDrawList& painter, const FontSet& fonts, std::span<const MathItem> items,
                    ImU32 colour, ImVec2 origin) {
  if (!finite(origin)) return;
  // Reads the clip rectangle currently in effect on the draw list, used to cull items that would
  // not show.
  const ImVec4 clip = painter._CmdHeader.ClipRect;
  // The point buffer is reused for every polyline, so painting does not allocate per line.
  std::vector<ImVec2> path;
  for (const MathItem& item : items) {
    if (const auto* t = std::get_if<MathText>(&item)) {
      const ImVec2 top = add(origin, t->position);
      if (t->run.text.empty() || !finite(top)) continue;
      // The text's height is estimated as 1.2 × its size for culling only.
      if (!meets(clip, top.x, top.y, top.x + t->run.width, top.y + 1.2f * t->run.size)) continue;
      fonts.draw_text(painter, t->run.family, t->run.size, ImVec2(top.x, top.y + t->run.baseline),
                      t->run.colour, t->run.text);
    } else if (const auto* r = std::get_if<MathFilledRect>(&item)) {
      const ImVec2 a = add(origin, r->min), b = add(origin, r->max);
      if (!finite(a) || !finite(b) || !meets(clip, a.x, a.y, b.x, b.y)) continue;
      painter.AddRectFilled(a, b, colour, 0.0f);
    } else if (const auto* l = std::get_if<MathPolyline>(&item)) {
      // Skips lines with a non-positive, NaN or infinite stroke and lines with fewer than two
      // points.
      if (!(l->stroke_width > 0.0f) || !std::isfinite(l->stroke_width) || l->points.size() < 2)
        continue;
      path.clear();
      float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      bool ok = true;
      for (ImVec2 p : l->points) {
        p = add(origin, p);
        if (!finite(p)) {
          ok = false;
          break;
        }
        x0 = std::fmin(x0, p.x), y0 = std::fmin(y0, p.y);
        x1 = std::fmax(x1, p.x), y1 = std::fmax(y1, p.y);
        path.push_back(p);
      }
      const float m = l->stroke_width;
      // The bounding box is widened by the stroke width so thick lines just outside the clip edge
      // are still drawn.
      if (!ok || !meets(clip, x0 - m, y0 - m, x1 + m, y1 + m)) continue;
      painter.AddPolyline(path.data(), static_cast<int>(path.size()), colour, ImDrawFlags_None,
                          l->stroke_width);
    } else if (const auto* fc = std::get_if<MathFilledCircle>(&item)) {
      const ImVec2 c = add(origin, fc->centre);
      const float rr = fc->radius;
      if (!finite(c) || !(rr > 0.0f) || !std::isfinite(rr)) continue;
      if (!meets(clip, c.x - rr, c.y - rr, c.x + rr, c.y + rr)) continue;
      // A segment count of 0 lets ImGui choose the circle's tessellation.
      painter.AddCircleFilled(c, rr, colour, 0);
    } else if (const auto* ci = std::get_if<MathCircle>(&item)) {
      const ImVec2 c = add(origin, ci->centre);
      const float rr = ci->radius;
      if (!finite(c) || !(rr > 0.0f) || !std::isfinite(rr)) continue;
      if (!(ci->stroke_width > 0.0f) || !std::isfinite(ci->stroke_width)) continue;
      const float m = rr + ci->stroke_width;
      if (!meets(clip, c.x - m, c.y - m, c.x + m, c.y + m)) continue;
      painter.AddCircle(c, rr, colour, 0, ci->stroke_width);
    }
  }
}

}  // namespace torven::desktop
