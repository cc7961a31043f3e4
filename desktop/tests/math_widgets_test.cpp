// The formula widgets: line breaking and shrinking of equations, shrinking
// of conditions, the fallbacks, and what the widgets allocate and paint in a
// windowless frame. Also: every tree of the compiled-in display data
// typesets.

#include <cmath>
#include <string>

#include "desktop/src/data.hpp"
#include "desktop/tests/math_test_support.hpp"

namespace torven::desktop {
namespace {

using base::Json;
using math_test::baseline_of;
using math_test::fonts;
using math_test::lay_node;
using math_test::texts;
using math_test::tree;

constexpr float S = equation_size;
constexpr float kTol = 1e-4f * S;
constexpr ImU32 C = IM_COL32_WHITE;

// A row of `count` copies of one segment, `space` (a JSON number text)
// between them.
Json segments_row(int count, const std::string& space) {
  const std::string seg = R"(["i","a"],["o","+"],["n","1234567"])";
  std::string row = R"(["g",[)";
  for (int i = 0; i < count; ++i) {
    if (i > 0) row += R"(,["s",)" + space + "],";
    row += seg;
  }
  return tree(row + "]]");
}

float segment_width() {
  MathContext ctx{fonts(), C, C};
  const Json seg = tree(R"([["i","a"],["o","+"],["n","1234567"]])");
  return layout_group(ctx, seg.as_array(), MathStyle{S, S, true}).width;
}

TEST(EquationLines, ANarrowEquationIsOneLineAt21) {
  const Json t = tree(R"(["g",[["i","X"],["o","="],["f",["n","1"],["i","C"]]]])");
  const auto lines = equation_lines(fonts(), t, 1000.0f, C);
  ASSERT_EQ(lines.size(), 1u);
  const MathBox whole = layout_math_with_fonts(fonts(), t, S, C);
  EXPECT_EQ(lines[0].width, whole.width);
  EXPECT_EQ(lines[0].ascent, whole.ascent);
  EXPECT_EQ(lines[0].items.size(), whole.items.size());
  EXPECT_FLOAT_EQ(texts(lines[0])[0]->run.size, S);
}

TEST(EquationLines, WideGroupsBreakAtSpacesSeparatedByOneEm) {
  const float ws = segment_width();
  const float avail = 2 * ws + S + 1.0f;  // two segments and a 1-em space fit
  // Break spaces of 2 em: on a line the segments are 1 em apart all the same.
  const auto lines = equation_lines(fonts(), segments_row(3, "2.0"), avail, C);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].width, 2 * ws + S, kTol);
  EXPECT_NEAR(lines[1].width, ws, kTol);
  const auto t = texts(lines[0]);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_NEAR(t[3]->position.x, ws + S, kTol);
  EXPECT_FLOAT_EQ(t[3]->run.size, S);
  // The space at the break is gone: the third segment starts its line.
  EXPECT_NEAR(texts(lines[1])[0]->position.x, 0.0f, kTol);

  // Too narrow even for two: one segment per line.
  EXPECT_EQ(equation_lines(fonts(), segments_row(3, "1"), ws + S, C).size(), 3u);
}

TEST(EquationLines, OnlySpacesOfAtLeast099AreBreaks) {
  const float ws = segment_width();
  const float avail = 2 * ws;
  EXPECT_EQ(equation_lines(fonts(), segments_row(2, "0.99"), avail, C).size(), 2u);
  EXPECT_EQ(equation_lines(fonts(), segments_row(2, "1e0"), avail, C).size(), 2u);
  const auto one = equation_lines(fonts(), segments_row(2, "0.98"), avail, C);
  ASSERT_EQ(one.size(), 1u);
  // That line is shrunk to fit.
  const float natural = 2 * ws + 0.98f * S;
  EXPECT_NEAR(texts(one[0])[0]->run.size, S * avail / natural, kTol);
  EXPECT_LE(one[0].width, avail + kTol);
}

TEST(EquationLines, LeadingAndRepeatedBreakSpacesJoinTheirSegment) {
  const float ws = segment_width();
  const Json t = tree(R"(["g",[["s",1],["i","a"],["o","+"],["n","1234567"],["s",1],["s",1],)"
                      R"(["i","a"],["o","+"],["n","1234567"]]])");
  const auto lines = equation_lines(fonts(), t, ws + 3 * S, C);
  ASSERT_EQ(lines.size(), 2u);
  // Each segment begins with the space that could not end an empty one.
  EXPECT_NEAR(texts(lines[0])[0]->position.x, S, kTol);
  EXPECT_NEAR(texts(lines[1])[0]->position.x, S, kTol);
  EXPECT_NEAR(lines[1].width, ws + S, kTol);
}

TEST(EquationLines, WithoutBreaksOneLineShrinksButNotBelow07) {
  // Not a group: a fraction of a long row.
  std::string row = R"(["f",["g",[)";
  for (int i = 0; i < 40; ++i) row += std::string(i ? "," : "") + R"(["i","x"],["o","+"])";
  const Json t = tree(row + R"(]],["n","2"]])");
  const float natural = layout_math_with_fonts(fonts(), t, S, C).width;
  {
    const float avail = 0.8f * natural;
    const auto lines = equation_lines(fonts(), t, avail, C);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(texts(lines[0])[0]->run.size, S * (avail / natural), kTol);
  }
  {
    const auto lines = equation_lines(fonts(), t, 0.5f * natural, C);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(texts(lines[0])[0]->run.size, 0.7f * S, kTol);  // 14.7 points
    EXPECT_GT(lines[0].width, 0.5f * natural);
  }
}

TEST(EquationLines, WidthsBelow80CountAs80AndInvalidTreesGiveNoLines) {
  const Json t = segments_row(4, "1");
  const auto a = equation_lines(fonts(), t, 10.0f, C);
  const auto b = equation_lines(fonts(), t, 80.0f, C);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].width, b[i].width);
  EXPECT_TRUE(equation_lines(fonts(), tree(R"(["q"])"), 500.0f, C).empty());
  EXPECT_TRUE(equation_lines(fonts(), tree(R"(["g",[["i",1]]])"), 500.0f, C).empty());
}

TEST(ConditionBox, TextStyleAt155AndShrinksTo11625) {
  const Json frac = tree(R"(["g",[["f",["i","a"],["i","b"]],["o",">"],["n","0"]]])");
  const MathBox fits = condition_box(fonts(), frac, 1000.0f, C);
  // Text style: the fraction's parts at the script size.
  EXPECT_FLOAT_EQ(texts(fits)[0]->run.size, 0.71f * condition_size);
  EXPECT_FLOAT_EQ(texts(fits)[2]->run.size, condition_size);

  std::string row = R"(["g",[)";
  for (int i = 0; i < 12; ++i) row += std::string(i ? "," : "") + R"(["i","r"],["o","<"])";
  const Json wide = tree(row + R"(,["n","1"]]])");
  const float natural = lay_node(wide, condition_size, false).width;
  const MathBox some = condition_box(fonts(), wide, 0.9f * natural, C);
  EXPECT_NEAR(texts(some)[0]->run.size, condition_size * 0.9f, 1e-4f * condition_size);
  const MathBox most = condition_box(fonts(), wide, 0.5f * natural, C);
  EXPECT_FLOAT_EQ(texts(most)[0]->run.size, condition_min_size);
}

// ---------------------------------------------------------------------------
// The widgets in a frame

// Runs one windowless frame of a widget and reports the space it took and
// whether everything it painted stays inside its clip rectangles, which lie
// within the widget's allocation grown by 2 points.
struct WidgetRun {
  ImVec2 start, end;
  float available = 0.0f;
  int vertices = 0;
  bool clipped = true;
  bool finite = true;
};

WidgetRun run_widget(WindowlessGui& gui, const std::function<void()>& widget) {
  WidgetRun r;
  gui.frame([&] {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const int first = dl->CmdBuffer.Size - 1;
    const unsigned before = dl->CmdBuffer.back().ElemCount;
    const int vtx_before = dl->VtxBuffer.Size;
    r.start = ImGui::GetCursorScreenPos();
    r.available = ImGui::GetContentRegionAvail().x;
    widget();
    r.end = ImGui::GetCursorScreenPos();
    r.vertices = dl->VtxBuffer.Size - vtx_before;
    const ImVec4 allowed(r.start.x - 2.0f, r.start.y - 2.0f,
                         r.start.x + std::max(r.available, 80.0f) + 2.0f, r.end.y + 2.0f);
    for (int i = first; i < dl->CmdBuffer.Size; ++i) {
      const ImDrawCmd& cmd = dl->CmdBuffer[i];
      if (cmd.ElemCount <= (i == first ? before : 0u)) continue;
      const ImVec4 c = cmd.ClipRect;
      if (c.x < allowed.x - 0.01f || c.y < allowed.y - 0.01f || c.z > allowed.z + 0.01f ||
          c.w > allowed.w + 0.01f)
        r.clipped = false;
    }
    for (int i = vtx_before; i < dl->VtxBuffer.Size; ++i)
      if (!std::isfinite(dl->VtxBuffer[i].pos.x) || !std::isfinite(dl->VtxBuffer[i].pos.y))
        r.finite = false;
  });
  return r;
}

TEST(FormulaBlock, OneLineTakesItsExtentsPlus4) {
  WindowlessGui gui(ImVec2(600.0f, 900.0f));
  CapData cap;
  cap.math = tree(R"(["g",[["i","X"],["o","="],["f",["n","1"],["g",[["n","2"],["i","π"],["i","f"],["i","C"]]]]]])");
  const MathBox box = layout_math_with_fonts(fonts(), *cap.math, S, C);
  const WidgetRun r = run_widget(gui, [&] { typeset_formula_block(cap, C); });
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  EXPECT_NEAR(r.end.y - r.start.y, std::floor(box.ascent + box.descent + 4.0f + spacing), 1.0f);
  EXPECT_EQ(r.vertices, 4 * 8);  // seven glyphs and the bar
  EXPECT_TRUE(r.clipped);
  EXPECT_TRUE(r.finite);
}

TEST(FormulaBlock, BrokenEquationTakesOneRectanglePerLine) {
  WindowlessGui gui(ImVec2(400.0f, 900.0f));
  CapData cap;
  cap.math = segments_row(6, "1.0");
  const WidgetRun r = run_widget(gui, [&] { typeset_formula_block(cap, C); });
  const auto lines = equation_lines(fonts(), *cap.math, r.available, C);
  ASSERT_GT(lines.size(), 1u);
  float expected = 0.0f;
  for (const MathBox& l : lines)
    expected += std::floor(l.ascent + l.descent + 4.0f + ImGui::GetStyle().ItemSpacing.y);
  EXPECT_NEAR(r.end.y - r.start.y, expected, static_cast<float>(lines.size()));
  EXPECT_TRUE(r.clipped);
}

TEST(FormulaBlock, WithoutAValidTreeShowsTheEquationText) {
  WindowlessGui gui(ImVec2(600.0f, 900.0f));
  CapData cap;
  cap.eq = {{"E = (C V", 0}, {"2", 1}, {")/2 x", 0}, {"i", 2}, {"?", 9}};
  for (const std::optional<Json>& math : {std::optional<Json>(), std::optional<Json>(tree(R"(["q"])"))}) {
    cap.math = math;
    const WidgetRun r = run_widget(gui, [&] { typeset_formula_block(cap, C); });
    EXPECT_NEAR(r.end.y - r.start.y, 20.0f + ImGui::GetStyle().ItemSpacing.y, 1.0f);
    // One quad per visible glyph: "E=(CV" "2" ")/2x" "i" "?".
    EXPECT_EQ(r.vertices, 4 * 12);
    EXPECT_TRUE(r.clipped);
  }
  // A narrow area wraps the text at its spaces.
  WindowlessGui narrow(ImVec2(100.0f, 900.0f));
  cap.math.reset();
  cap.eq = {{"Aaaa Bbbb Cccc Dddd Eeee Ffff", 0}};
  const WidgetRun w = run_widget(narrow, [&] { typeset_formula_block(cap, C); });
  EXPECT_GT(w.end.y - w.start.y, 2 * 20.0f);
  EXPECT_TRUE(w.clipped);
}

TEST(ConditionRow, TreeOrText) {
  WindowlessGui gui(ImVec2(600.0f, 900.0f));
  const Json cond = tree(R"(["g",[["_",["i","r"],["g",[["n","1"]]]],["o",">"],["n","0"]]])");
  const MathBox box = condition_box(fonts(), cond, 500.0f, C);
  const WidgetRun r =
      run_widget(gui, [&] { typeset_formula(C, IM_COL32(255, 0, 0, 255), &cond, Json("r1 > 0")); });
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  EXPECT_NEAR(r.end.y - r.start.y,
              std::max(ImGui::GetTextLineHeight(), std::floor(box.ascent + box.descent + 2.0f)) + spacing,
              1.0f);
  EXPECT_EQ(r.vertices, 4 * 5);  // the bullet, "r", "1", ">", "0"
  EXPECT_TRUE(r.finite);

  // Without a tree: the text, or the JSON of a value that is not a text.
  for (const Json& value : {Json("constant velocity"), tree(R"({"a":[1,2]})")}) {
    const WidgetRun t = run_widget(gui, [&] { typeset_formula(C, C, nullptr, value); });
    EXPECT_NEAR(t.end.y - t.start.y, ImGui::GetTextLineHeight() + spacing, 1.0f);
    EXPECT_GT(t.vertices, 4 * 8);
  }
}

// ---------------------------------------------------------------------------
// The compiled-in display data

TEST(MathDisplayData, EveryTreeTypesetsToAFiniteBoxWithWidth) {
  const ModelData* data = model_data("classical_physics");
  ASSERT_NE(data, nullptr);
  std::size_t equations = 0, conditions = 0;
  for (const auto& [key, cap] : data->caps) {
    if (cap.math) {
      ++equations;
      const auto r = check_formula_size(fonts(), *cap.math, 21.0f);
      EXPECT_TRUE(r.has_value()) << key << ": " << (r ? "" : r.error());
      // And the widget's lines at a page's width are finite too.
      for (const MathBox& line : equation_lines(fonts(), *cap.math, 700.0f, C)) {
        EXPECT_TRUE(std::isfinite(line.width) && line.width > 0.0f) << key;
        EXPECT_TRUE(std::isfinite(line.ascent) && std::isfinite(line.descent)) << key;
      }
    }
    for (std::size_t i = 0; i < cap.conditions.size(); ++i) {
      const Json* m = cap.condition_math(i);
      if (m == nullptr) continue;
      ++conditions;
      const auto r = check_formula_size(fonts(), *m, 15.5f);
      EXPECT_TRUE(r.has_value()) << key << " condition " << i << ": " << (r ? "" : r.error());
    }
  }
  EXPECT_EQ(equations, 134u);
  EXPECT_EQ(conditions, 11u);  // every condition written as a comparison
}

TEST(MathDisplayData, SizeCheckMessages) {
  const auto empty = check_formula_size(fonts(), tree(R"(["g",[]])"), 21.0f);
  ASSERT_FALSE(empty);
  EXPECT_EQ(empty.error(), "empty or not finite: 0 x 0+0");
  const auto bad = check_formula_size(fonts(), tree(R"(["i"])"), 21.0f);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error(), "i: text");
  const auto huge = check_formula_size(fonts(), tree(R"(["s",1e300])"), 21.0f);
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error(), "empty or not finite: inf x 0+0");
  const auto ok = check_formula_size(fonts(), tree(R"(["i","x"])"), 21.0f);
  ASSERT_TRUE(ok);
  EXPECT_NEAR(ok->ascent, 0.54f * 21.0f, 1e-4f * 21.0f);
}

}  // namespace
}  // namespace torven::desktop
