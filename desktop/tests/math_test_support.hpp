#pragma once
// Shared by the math tests: trees from JSON text, one windowless GUI for the
// whole test program, and widths of text runs as the layout measures them.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "desktop/src/fonts.hpp"
#include "desktop/src/math.hpp"
#include "engine/base/json.hpp"

namespace torven::desktop::math_test {

inline base::Json tree(std::string_view text) {
  auto j = base::parse_json(text);
  if (!j) ADD_FAILURE() << "fixture does not parse: " << text << ": " << j.error();
  return j ? *j : base::Json();
}

// Building the glyphs is the slow part; the atlas is shared by every
// windowless context, so one per test is cheap.
inline const FontSet& fonts() {
  static const FontSet set = WindowlessGui().fonts();
  return set;
}

// Width of a run in a family at a size, as the layout measures it.
inline float W(std::string_view text, FontFamily family, float size) {
  return text_advance(family, text, size);
}

// Lays a node out at size s (base size s) in a style.
inline MathBox lay_node(const base::Json& node, float s, bool display = true, float base = 0.0f) {
  MathContext ctx{fonts(), IM_COL32_WHITE, IM_COL32_WHITE};
  return typeset_node(ctx, node, MathStyle{s, base > 0.0f ? base : s, display});
}
inline MathBox lay(std::string_view json, float s, bool display = true, float base = 0.0f) {
  return lay_node(tree(json), s, display, base);
}

// The text items of a box, in order.
inline std::vector<const MathText*> texts(const MathBox& box) {
  std::vector<const MathText*> out;
  for (const MathItem& it : box.items)
    if (const auto* t = std::get_if<MathText>(&it)) out.push_back(t);
  return out;
}

// The baseline of a text item (the run's baseline in box coordinates).
inline float baseline_of(const MathText& t) { return t.position.y + t.run.baseline; }

}  // namespace torven::desktop::math_test
