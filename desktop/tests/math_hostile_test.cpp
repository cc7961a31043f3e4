// Trees no display data holds: very deep, very wide, empty, with huge or
// unreadable numbers, unknown tags, missing arguments. None may crash or hang
// the typesetter, and the widgets paint none of them outside their clip
// rectangles.

#include <cmath>
#include <functional>
#include <string>

#include <imgui_internal.h>

#include "desktop/src/data.hpp"
#include "desktop/tests/math_test_support.hpp"

namespace torven::desktop {
namespace {

using base::Json;
using base::JsonArray;
using math_test::fonts;
using math_test::tree;

constexpr ImU32 C = IM_COL32_WHITE;

// An array of the values, moved in (a braced list would copy them, and a copy
// of a deep tree recurses).
template <class... T>
Json arr(T&&... values) {
  JsonArray a;
  a.reserve(sizeof...(values));
  (a.push_back(Json(std::forward<T>(values))), ...);
  return Json(std::move(a));
}
Json node2(const char* tag, Json a) { return arr(Json(tag), std::move(a)); }
Json node3(const char* tag, Json a, Json b) { return arr(Json(tag), std::move(a), std::move(b)); }

// A tree nested `depth` times by `wrap`, built by moving (never copying)
// so that building it does not recurse.
Json nested(int depth, const std::function<Json(Json)>& wrap) {
  Json node = tree(R"(["i","x"])");
  for (int i = 0; i < depth; ++i) node = wrap(std::move(node));
  return node;
}

Json group_of(Json n) { return node2("g", arr(std::move(n))); }
Json fraction_of(Json n) { return node3("f", std::move(n), tree(R"(["n","1"])")); }
Json power_of(Json n) { return node3("^", tree(R"(["i","e"])"), std::move(n)); }
Json root_of(Json n) { return node2("q", std::move(n)); }
Json accent_of(Json n) { return node3("a", Json("vec"), std::move(n)); }
Json delimited_of(Json n) {
  return arr(Json("d"), Json("("), Json(")"), std::move(n));
}
Json prime_power_of(Json n) {
  // A superscript group that starts with a prime: the rest is laid out
  // without copying it.
  return node3("^", tree(R"(["i","f"])"),
               node2("g", arr(tree(R"(["r","′"])"), std::move(n))));
}

Json wide_row(int n) {
  JsonArray row;
  row.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) row.push_back(tree(i % 2 ? R"(["o","+"])" : R"(["i","x"])"));
  return node2("g", Json(std::move(row)));
}

struct Hostile {
  std::string name;
  Json tree;
};

std::vector<Hostile> hostile_trees() {
  std::vector<Hostile> h;
  for (int depth : {1000, 100000}) {
    const std::string d = std::to_string(depth);
    h.push_back({"groups " + d, nested(depth, group_of)});
    h.push_back({"fractions " + d, nested(depth, fraction_of)});
    h.push_back({"powers " + d, nested(depth, power_of)});
    h.push_back({"roots " + d, nested(depth, root_of)});
    h.push_back({"accents " + d, nested(depth, accent_of)});
    h.push_back({"delimiters " + d, nested(depth, delimited_of)});
    h.push_back({"prime powers " + d, nested(depth, prime_power_of)});
  }
  h.push_back({"row of 10000", wide_row(10000)});
  JsonArray cells;
  for (int i = 0; i < 10000; ++i) cells.push_back(tree(R"(["n","7"])"));
  h.push_back({"matrix row of 10000",
               Json(JsonArray{Json("m"), Json(JsonArray{Json(std::move(cells))}), Json("["),
                              Json("]")})});
  const char* texts[] = {
      R"(["g",[]])",
      R"(["g",[["g",[]],["g",[["g",[]]]]]])",
      R"(["g",[["s",1e30],["i","x"],["s",-1e30],["i","y"]]])",
      R"(["g",[["s",1e300],["i","x"]]])",
      R"(["g",[["s",-1e300],["i","x"]]])",
      R"(["s",1e38])",
      R"(["f",["s",1e30],["s",-1e30]])",
      R"~(["d","(",")",["s",1e30]])~",
      R"(["m",[[["s",1e30],["s",-1e30]],[["i","x"]]],"{","}","rl"])",
      R"(["a","hat",["s",1e30]])",
      R"(["q",["s",1e30],["s",1e30]])",
      R"(["^_",["s",1e30],["s",1e30],["s",-1e30]])",
      R"(["L","∫",["s",1e30],["s",1e30]])",
      R"(["zz",["i","x"]])",
      R"(["g",[["zz"],["i","x"],["Q",1],["",2]]])",
      R"(["f"])",
      R"(["^"])",
      R"(["^_",["L"]])",
      R"(["d"])",
      R"(["m"])",
      R"(["m",5,6,7,8])",
      R"(["q"])",
      R"(["a"])",
      R"(["L"])",
      R"(["i"])",
      R"(["s"])",
      R"(["g",[["o"],["p"],["r"]]])",
      R"(["i","\u0000\u0001\t\n"])",
      R"(["i","😀𝄞"])",
      R"(["g",[["m",[],"",""],["d","","",["g",[]]],["L","",null,null]]])",
  };
  for (const char* t : texts) h.push_back({t, tree(t)});
  // Number texts that do not read as finite numbers.
  for (const char* n : {"nan", "inf", "-inf", "1e999999", "x"})
    h.push_back({std::string("space ") + n,
                 node2("g", Json(JsonArray{node2("s", Json::number_from_text(n)), tree(R"(["i","x"])")}))});
  // Invalid UTF-8 in a text.
  h.push_back({"invalid utf-8", Json(JsonArray{Json("i"), Json(std::string("\xff\xc3(\xe2\x82"))})});
  return h;
}

TEST(MathHostile, LayoutNeverCrashesAndSizesStayReadable) {
  for (const Hostile& h : hostile_trees()) {
    SCOPED_TRACE(h.name);
    MathContext ctx{fonts(), C, C};
    for (bool display : {true, false}) {
      const MathBox box = typeset_node(ctx, h.tree, MathStyle{21.0f, 21.0f, display});
      EXPECT_EQ(ctx.depth, 0);
      EXPECT_FALSE(std::isnan(box.ascent));
      EXPECT_FALSE(std::isnan(box.descent));
    }
    // The size check answers with a size or a message, never anything else.
    const auto r = check_formula_size(fonts(), h.tree, 21.0f);
    if (!r) {
      EXPECT_FALSE(r.error().empty());
    }
  }
}

TEST(MathHostile, DeepTreesAreCutAtTheDepthLimit) {
  // Within the limit everything is laid out ...
  const MathBox shallow = math_test::lay_node(nested(max_math_depth - 1, group_of), 21.0f);
  EXPECT_EQ(shallow.items.size(), 1u);
  // ... beyond it the deeper nodes are empty boxes.
  const MathBox deep = math_test::lay_node(nested(max_math_depth + 10, group_of), 21.0f);
  EXPECT_TRUE(deep.items.empty());
}

TEST(MathHostile, WidgetsPaintInsideTheirClipRectangles) {
  WindowlessGui gui(ImVec2(320.0f, 4000.0f));
  for (Hostile& h : hostile_trees()) {
    SCOPED_TRACE(h.name);
    CapData cap;
    cap.math = std::move(h.tree);  // a copy of a very deep tree would recurse
    cap.eq = {{"x", 0}};
    gui.frame([&] {
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const int first = dl->CmdBuffer.Size - 1;
      const unsigned before = dl->CmdBuffer.back().ElemCount;
      const int vtx_before = dl->VtxBuffer.Size;
      const ImVec2 start = ImGui::GetCursorScreenPos();
      const float avail = std::max(ImGui::GetContentRegionAvail().x, 80.0f);
      typeset_formula_block(cap, C);
      typeset_formula(C, C, &*cap.math, Json("text"));
      const ImVec2 end = ImGui::GetCursorScreenPos();
      EXPECT_TRUE(std::isfinite(end.y));
      // The bullet is drawn in the window's own clip rectangle, everything
      // else inside the widgets' rectangles grown by 2.
      const ImVec4 window_clip = ImGui::GetCurrentWindow()->ClipRect.ToVec4();
      for (int i = first; i < dl->CmdBuffer.Size; ++i) {
        const ImDrawCmd& cmd = dl->CmdBuffer[i];
        if (cmd.ElemCount <= (i == first ? before : 0u)) continue;
        const ImVec4 c = cmd.ClipRect;
        const bool in_widgets = c.x >= start.x - 2.01f && c.z <= start.x + avail + 2.01f &&
                                c.y >= start.y - 2.01f && c.w <= end.y + 2.01f;
        const bool window = c.x == window_clip.x && c.y == window_clip.y &&
                            c.z == window_clip.z && c.w == window_clip.w;
        EXPECT_TRUE(in_widgets || window) << c.x << " " << c.y << " " << c.z << " " << c.w;
      }
      for (int i = vtx_before; i < dl->VtxBuffer.Size; ++i) {
        ASSERT_TRUE(std::isfinite(dl->VtxBuffer[i].pos.x));
        ASSERT_TRUE(std::isfinite(dl->VtxBuffer[i].pos.y));
      }
    });
  }
}

}  // namespace
}  // namespace torven::desktop
