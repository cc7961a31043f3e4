// Metrics of the math layout: boxes and runs, group spacing, fractions,
// roots, accents, delimiters, scripts, big operators and matrices. Sizes are
// chosen so that the expected lengths are easy multiples; every comparison
// is to within 1e-4 of the size.

#include <cmath>
#include <numbers>

#include "desktop/tests/math_test_support.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {
namespace {

using base::Json;
using math_test::baseline_of;
using math_test::fonts;
using math_test::lay;
using math_test::texts;
using math_test::tree;
using math_test::W;

// At size 20 the layout's factors give round lengths, for example 0.28 s = 5.6. The tolerance is
// then 0.002.
constexpr float S = 20.0f;
constexpr float kTol = 1e-4f * S;
constexpr FontFamily Math = FontFamily::Math;
constexpr FontFamily Italic = FontFamily::MathItalic;

// Pointers to the items holding alternative T, in drawing order. They point into box.items, so the
// box must outlive them. This is why the tests below keep boxes in named variables such as r_box.
template <class T>
std::vector<const T*> items_of(const MathBox& box) {
  std::vector<const T*> out;
  for (const MathItem& it : box.items)
    if (const auto* t = std::get_if<T>(&it)) out.push_back(t);
  return out;
}

void expect_point(ImVec2 p, float x, float y, float tol = kTol) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

// ---------------------------------------------------------------------------
// Boxes and runs

TEST(MathRun, ExtentsComeFromCharacterClasses) {
  // Each run's extents come from its character classes. Small letters reach 0.54 s, while
  // capitals, digits, tall letters and brackets reach 0.74 s. Descent is 0.22 s for letters with
  // tails and brackets, and 0.02 s otherwise. A mixed run takes the larger value on each side, so
  // "ay" is 0.54/0.22. An empty run gets the small-letter values.
  const struct {
    const char* text;
    float ascent, descent;
  } cases[] = {
      {"", 0.54f, 0.02f},  {"x", 0.54f, 0.02f}, {"y", 0.54f, 0.22f}, {"A", 0.74f, 0.02f},
      {"2", 0.74f, 0.02f}, {"d", 0.74f, 0.02f}, {"Ω", 0.74f, 0.02f}, {"(", 0.74f, 0.22f},
      {"ay", 0.54f, 0.22f}, {"β", 0.54f, 0.22f}, {"∫", 0.74f, 0.22f}, {"É", 0.74f, 0.02f},
      {"xÿz", 0.54f, 0.02f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Every run yields exactly one item, even an empty one. Its width is the exact-metric width W.
    const MathBox b = shape_text_run(fonts(), c.text, "math", S, IM_COL32_WHITE);
    EXPECT_NEAR(b.ascent, c.ascent * S, kTol);
    EXPECT_NEAR(b.descent, c.descent * S, kTol);
    EXPECT_EQ(b.width, W(c.text, Math, S));
    // A run shaped in the "math" family never marks its box as a single italic letter.
    EXPECT_FALSE(b.single_italic);
    ASSERT_EQ(b.items.size(), 1u);
  }
}

TEST(MathRun, BaselineLiesOnTheBoxBaseline) {
  // The run's baseline is the family's baseline per size times the size, and it must land on the
  // box's own baseline at 0.
  const MathBox b = shape_text_run(fonts(), "x", "math-it", S, IM_COL32_WHITE);
  const auto t = texts(b);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->run.family, Italic);
  EXPECT_NEAR(t[0]->run.baseline, baseline_per_size(Italic) * S, kTol);
  EXPECT_NEAR(baseline_of(*t[0]), 0.0f, kTol);
  EXPECT_EQ(t[0]->position.x, 0.0f);
  // No glyph, no baseline to read: 0.93 of the size.
  const MathBox e = shape_text_run(fonts(), "", "math", S, IM_COL32_WHITE);
  EXPECT_EQ(e.width, 0.0f);
  EXPECT_NEAR(texts(e)[0]->run.baseline, 0.93f * S, kTol);
  // "prose" is the proportional family.
  const MathBox p = shape_text_run(fonts(), "ab", "prose", S, IM_COL32_WHITE);
  EXPECT_EQ(texts(p)[0]->run.family, FontFamily::Proportional);
  EXPECT_EQ(p.width, W("ab", FontFamily::Proportional, S));
}

// Moving by (2, −10) shifts every kind of item and raises the extents. The width stays 7, because
// translating does not add width.
TEST(MathBoxes, TranslateMovesItemsAndGrowsExtentsOnly) {
  MathBox dest;
  dest.width = 7.0f;
  MathBox src = shape_text_run(fonts(), "y", "math", S, IM_COL32_WHITE);
  src.items.emplace_back(MathFilledRect{ImVec2(1, 2), ImVec2(3, 4)});
  src.items.emplace_back(MathPolyline{{ImVec2(0, 0), ImVec2(1, 1)}, 0.0f});
  src.items.emplace_back(MathFilledCircle{ImVec2(5, 5), 1.0f});
  src.items.emplace_back(MathCircle{ImVec2(6, 6), 1.0f, 1.0f});
  // Read before src is moved into dest.
  const float a = src.ascent, d = src.descent;
  const ImVec2 text_pos = texts(src)[0]->position;
  translate_box(dest, std::move(src), 2.0f, -10.0f);
  EXPECT_EQ(dest.width, 7.0f);
  EXPECT_FLOAT_EQ(dest.ascent, a + 10.0f);
  // A descent of 4.4 for "y", shifted up by 10, falls below 0 and is clamped to 0.
  EXPECT_FLOAT_EQ(dest.descent, std::max(0.0f, d - 10.0f));
  ASSERT_EQ(dest.items.size(), 5u);
  expect_point(texts(dest)[0]->position, text_pos.x + 2.0f, text_pos.y - 10.0f);
  const auto* r = std::get_if<MathFilledRect>(&dest.items[1]);
  expect_point(r->min, 3, -8);
  expect_point(r->max, 5, -6);
  const auto* l = std::get_if<MathPolyline>(&dest.items[2]);
  expect_point(l->points[1], 3, -9);
  expect_point(std::get_if<MathFilledCircle>(&dest.items[3])->centre, 7, -5);
  expect_point(std::get_if<MathCircle>(&dest.items[4])->centre, 8, -4);
}

// math_max and math_min return the other operand when one is NaN. A NaN ascent therefore leaves
// dest's ascent at 0 instead of spreading.
TEST(MathBoxes, MaximaIgnoreNaN) {
  EXPECT_EQ(math_max(NAN, 2.0f), 2.0f);
  EXPECT_EQ(math_max(2.0f, NAN), 2.0f);
  EXPECT_EQ(math_min(NAN, 2.0f), 2.0f);
  MathBox dest;
  MathBox src;
  src.ascent = NAN;
  src.descent = 3.0f;
  translate_box(dest, std::move(src), 0.0f, 0.0f);
  EXPECT_EQ(dest.ascent, 0.0f);
  EXPECT_EQ(dest.descent, 3.0f);
}

// Display size 20 gives a script size of 0.71 × 20 = 14.2. Text size 12 over base 20 would give
// 8.52, which is raised to half the base, 10. A size counts as full from about 99% of the base,
// and display style always counts as full.
TEST(MathBoxes, ScriptSizeAndFullSize) {
  EXPECT_FLOAT_EQ(script_size({20.0f, 20.0f, true}), 14.2f);
  EXPECT_FLOAT_EQ(script_size({12.0f, 20.0f, false}), 10.0f);  // never below half the base
  EXPECT_TRUE(is_full_size({19.8f, 20.0f, false}));
  EXPECT_FALSE(is_full_size({19.7f, 20.0f, false}));
  EXPECT_TRUE(is_full_size({10.0f, 20.0f, true}));
}

// ---------------------------------------------------------------------------
// Dispatch

TEST(MathDispatch, LeavesUseTheirFamilies) {
  // Each leaf tag maps to a family. single_italic is true only for an "i" text of exactly one
  // character, counted in characters, not bytes. "t" is set at 0.94 s, which is 18.8.
  const struct {
    const char* node;
    FontFamily family;
    float size;
    bool single;
  } cases[] = {
      {R"(["i","x"])", Italic, S, true},
      {R"(["i","π"])", Italic, S, true},  // one character, two bytes
      {R"(["i","xy"])", Italic, S, false},
      {R"(["i",""])", Italic, S, false},
      {R"(["k","v"])", FontFamily::MathBold, S, false},
      {R"(["n","12"])", Math, S, false},
      {R"(["o","="])", Math, S, false},
      {R"(["p",","])", Math, S, false},
      {R"(["r","sin"])", Math, S, false},
      {R"(["t","if"])", FontFamily::Proportional, 0.94f * S, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node);
    const MathBox b = lay(c.node, S);
    ASSERT_EQ(texts(b).size(), 1u);
    EXPECT_EQ(texts(b)[0]->run.family, c.family);
    EXPECT_FLOAT_EQ(texts(b)[0]->run.size, c.size);
    EXPECT_EQ(b.single_italic, c.single);
    EXPECT_EQ(b.width, W(texts(b)[0]->run.text, c.family, c.size));
  }
}

TEST(MathDispatch, SpacesAndUnknownNodes) {
  // A space is its number times the size, and a negative number moves the pen back. A string such
  // as "2" is ignored.
  EXPECT_NEAR(lay(R"(["s",1.5])", S).width, 1.5f * S, kTol);
  EXPECT_NEAR(lay(R"(["s",-1])", S).width, -S, kTol);
  EXPECT_EQ(lay(R"(["s","2"])", S).width, 0.0f);
  EXPECT_TRUE(std::isinf(lay(R"(["s",1e300])", S).width));  // finite double, infinite float
  // Unknown tags, the misordered "_^", an empty array, a bare string, an empty group and a group
  // whose list is a string all give an empty box of size 0.
  for (const char* node : {R"(["x","a"])", R"(["_^",["i","a"],["i","b"],["i","c"]])", R"([])",
                           R"("text")", R"(["g",[]])", R"(["g","x"])"}) {
    const MathBox b = lay(node, S);
    EXPECT_TRUE(b.items.empty()) << node;
    EXPECT_EQ(b.width, 0.0f) << node;
    EXPECT_EQ(b.ascent, 0.0f) << node;
    EXPECT_EQ(b.descent, 0.0f) << node;
  }
}

// ---------------------------------------------------------------------------
// Groups

// x positions of the text items of a group.
std::vector<float> pens(const MathBox& b) {
  std::vector<float> out;
  for (const MathText* t : texts(b)) out.push_back(t->position.x);
  return out;
}

// A relation gets 0.28 s on each side and a binary operator 0.22 s. A minus right after a relation
// is unary, so in "x = −y" at 20 the only gaps are the two 5.6 around "=".
TEST(MathGroup, RelationsAndBinaryOperators) {
  const float wx = W("x", Italic, S), wy = W("y", Italic, S), weq = W("=", Math, S),
              wm = W("−", Math, S);
  {  // x = −y: the relation gets 0.28 s each side, the minus after it none
    const MathBox b = lay(R"(["g",[["i","x"],["o","="],["o","−"],["i","y"]]])", S);
    const auto p = pens(b);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NEAR(p[1], wx + 0.28f * S, kTol);
    EXPECT_NEAR(p[2], wx + weq + 0.56f * S, kTol);
    EXPECT_NEAR(p[3], wx + weq + wm + 0.56f * S, kTol);
    EXPECT_NEAR(b.width, wx + weq + wm + wy + 0.56f * S, kTol);
    EXPECT_FALSE(b.single_italic);
  }
  {  // x − y: binary, 0.22 s each side
    // Here the minus follows an operand, so it is binary: 4.4 on each side, 8.8 in all.
    const MathBox b = lay(R"(["g",[["i","x"],["o","−"],["i","y"]]])", S);
    EXPECT_NEAR(pens(b)[1], wx + 0.22f * S, kTol);
    EXPECT_NEAR(b.width, wx + wm + wy + 0.44f * S, kTol);
  }
  // Unary positions: first, after "(", after "," (which adds its 0.17 s), after "s".
  const struct {
    // A minus or plus counts as unary at the start of a row, after "(", after punctuation, or
    // after a relation. In those positions it gets no gap on either side.
    const char* row;
    int op_index;  // text item index of the operator
    float before;  // expected pen at the operator, beyond the widths before it
  } unary[] = {
      {R"(["g",[["o","−"],["i","y"]]])", 0, 0.0f},
      {R"(["g",[["r","("],["o","−"],["i","y"]]])", 1, 0.0f},
      {R"(["g",[["p",","],["o","−"],["i","y"]]])", 1, 0.17f * S},
      {R"(["g",[["o","="],["o","+"],["i","y"]]])", 1, 0.56f * S},
  };
  for (const auto& c : unary) {
    SCOPED_TRACE(c.row);
    const MathBox b = lay(c.row, S);
    const auto t = texts(b);
    // Sums the run widths before the operator, so that only the spacing is compared.
    float before = 0.0f;
    for (int i = 0; i < c.op_index; ++i) before += t[static_cast<std::size_t>(i)]->run.width;
    EXPECT_NEAR(t[static_cast<std::size_t>(c.op_index)]->position.x, before + c.before, kTol);
    // No space after a unary operator either.
    EXPECT_NEAR(t[static_cast<std::size_t>(c.op_index) + 1]->position.x,
                before + c.before + t[static_cast<std::size_t>(c.op_index)]->run.width, kTol);
  }
  // A relation (not a binary operator) gets its gaps even at the start.
  const MathBox le = lay(R"(["g",[["o","≤"],["i","y"]]])", S);
  // At the start of a row, a relation still gets 0.28 s (5.6) before it.
  EXPECT_NEAR(pens(le)[0], 0.28f * S, kTol);
  EXPECT_NEAR(le.width, W("≤", Math, S) + wy + 0.56f * S, kTol);
  // A text of several characters is not a binary operator.
  const MathBox pm = lay(R"(["g",[["i","x"],["o","+-"],["i","y"]]])", S);
  // A two-character operator text gets relation spacing (0.28 s), not binary spacing.
  EXPECT_NEAR(pens(pm)[1], wx + 0.28f * S, kTol);
}

// In text style at 14 with base 20, the size is not full. Operator gaps therefore shrink to 0.6 ×
// 0.28 × 14 = 2.352, while the comma keeps its full 0.17 s (2.38).
TEST(MathGroup, SmallStylesNarrowOperatorsButNotPunctuation) {
  // Size 14 with base 20 in text style: not full size.
  const float s = 14.0f;
  const MathBox b = lay(R"(["g",[["i","x"],["o","="],["i","y"],["p",","],["i","z"]]])", s, false, S);
  const auto p = pens(b);
  const float wx = W("x", Italic, s), weq = W("=", Math, s), wy = W("y", Italic, s),
              wc = W(",", Math, s);
  EXPECT_NEAR(p[1], wx + 0.6f * 0.28f * s, 1e-4f * s);
  EXPECT_NEAR(p[2], wx + weq + 2 * 0.6f * 0.28f * s, 1e-4f * s);
  EXPECT_NEAR(p[4], wx + weq + wy + wc + 2 * 0.6f * 0.28f * s + 0.17f * s, 1e-4f * s);
  // Display style is full size at any size.
  const MathBox d = lay(R"(["g",[["i","x"],["o","="],["i","y"]]])", s, true, S);
  // In display style the same size counts as full, so the gap is back to 0.28 s.
  EXPECT_NEAR(pens(d)[1], wx + 0.28f * s, 1e-4f * s);
}

// A word such as "sin" gets a 0.2 s thin space on each side (4 at size 20), so the italic x starts
// 8 beyond the two widths.
TEST(MathGroup, WordsGetThinSpaces) {
  const float wn = W("2", Math, S), wsin = W("sin", Math, S), wx = W("x", Italic, S);
  const MathBox b = lay(R"(["g",[["n","2"],["r","sin"],["i","x"]]])", S);
  const auto p = pens(b);
  EXPECT_NEAR(p[1], wn + 0.2f * S, kTol);
  EXPECT_NEAR(p[2], wn + wsin + 0.4f * S, kTol);
  EXPECT_NEAR(b.width, wn + wsin + wx + 0.4f * S, kTol);
  // After an operator and before punctuation: none; a single letter is no word;
  // a word with a digit is no word.
  for (const char* row : {R"(["g",[["o","="],["r","sin"],["p",","]]])",
                          R"(["g",[["n","2"],["r","d"],["i","x"]]])",
                          R"(["g",[["n","2"],["r","m2"],["i","x"]]])"}) {
    SCOPED_TRACE(row);
    const MathBox r = lay(row, S);
    float sum = 0.0f;
    for (const MathText* t : texts(r)) sum += t->run.width;
    // The expected width adds 0.56 s for a relation's two gaps and 0.17 s for a comma. These are
    // the only gaps when no word spacing applies.
    const bool op_first = std::string_view(row).find("\"o\"") != std::string_view::npos;
    const bool punct = std::string_view(row).find("\"p\"") != std::string_view::npos;
    EXPECT_NEAR(r.width, sum + (op_first ? 0.56f * S : 0.0f) + (punct ? 0.17f * S : 0.0f), kTol);
  }
  // After ")" (a closing bracket) a word gets its thin space; Greek words count.
  const MathBox c = lay(R"~(["g",[["r",")"],["r","αβ"]]])~", S);
  EXPECT_NEAR(pens(c)[1], W(")", Math, S) + 0.2f * S, kTol);
}

// Elements that are not nodes (a number, a string, [] and [1]) are dropped before spacing. Because
// of this, the minus after x stays binary exactly as in the clean row.
TEST(MathGroup, ElementsThatAreNotNodesAreSkipped) {
  const MathBox with = lay(R"(["g",[["i","x"],5,"junk",[],[1],["o","−"],["i","y"]]])", S);
  const MathBox without = lay(R"(["g",[["i","x"],["o","−"],["i","y"]]])", S);
  EXPECT_EQ(with.width, without.width);
  EXPECT_EQ(pens(with), pens(without));
}

// ---------------------------------------------------------------------------
// Fractions

TEST(MathFraction, DisplayGeometry) {
  const MathBox b = lay(R"(["f",["i","x"],["i","y"]])", S);
  // At size 20: bar thickness 1.1 (half 0.55), gap 3.2, side padding 2.4 and axis 6.
  const float t = 0.055f * S, h = t / 2, g = 0.16f * S, p = 0.12f * S, a = 0.3f * S;
  const float wx = W("x", Italic, S), wy = W("y", Italic, S);
  const float width = std::max(wx, wy) + 2 * p;
  EXPECT_NEAR(b.width, width, kTol);
  const auto tx = texts(b);
  ASSERT_EQ(tx.size(), 2u);
  // Numerator: centred, its baseline above the bar by the gap and its descent.
  const float num_base = -(a + h + g + 0.02f * S);
  EXPECT_NEAR(baseline_of(*tx[0]), num_base, kTol);
  EXPECT_NEAR(tx[0]->position.x, (width - wx) / 2, kTol);
  // The denominator's top is the gap below the bar, and y's 0.54 s ascent puts its baseline at 3.2
  // + 0.55 − 6 + 10.8 = 8.55.
  const float den_base = g + h - a + 0.54f * S;
  EXPECT_NEAR(baseline_of(*tx[1]), den_base, kTol);
  EXPECT_NEAR(tx[1]->position.x, (width - wy) / 2, kTol);
  const auto bars = items_of<MathFilledRect>(b);
  ASSERT_EQ(bars.size(), 1u);
  // The bar runs from half the padding at each side, that is 1.2 in from each edge.
  expect_point(bars[0]->min, p / 2, -a - h);
  expect_point(bars[0]->max, width - p / 2, -a + h);
  // Ascent 10.8 + 10.15 = 20.95. Descent 8.55 + 4.4 = 12.95.
  EXPECT_NEAR(b.ascent, 0.54f * S - num_base, kTol);
  EXPECT_NEAR(b.descent, den_base + 0.22f * S, kTol);
  EXPECT_FALSE(b.single_italic);
}

// In text style at 10, the parts are 7.1 and the gap is 0.1 s instead of 0.16 s. The bar would be
// 0.55 thick, so it is raised to 1, making its half 0.5. The numerator's baseline is then −(3 +
// 0.5 + 1 + 0.142).
TEST(MathFraction, TextStyleShrinksPartsAndThinBarsStayOnePoint) {
  const float s = 10.0f;
  const MathBox b = lay(R"(["f",["i","x"],["i","y"]])", s, false);
  const float ps = 0.71f * s;
  const auto tx = texts(b);
  EXPECT_FLOAT_EQ(tx[0]->run.size, ps);
  const float h = 0.5f;  // 0.055 × 10 < 1: the bar is 1 point thick
  EXPECT_NEAR(baseline_of(*tx[0]), -(0.3f * s + h + 0.1f * s + 0.02f * ps), 1e-4f * s);
  const auto bars = items_of<MathFilledRect>(b);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_NEAR(bars[0]->max.y - bars[0]->min.y, 1.0f, 1e-4f * s);
}

// A fourth element of integer 0 or −0 drops the bar. The literals 0.0 and 0e0, the string "0" and
// any other number all keep it.
TEST(MathFraction, BarSwitch) {
  const struct {
    const char* node;
    bool bar;
  } cases[] = {
      {R"(["f",["i","x"],["i","y"]])", true},     {R"(["f",["i","x"],["i","y"],0])", false},
      {R"(["f",["i","x"],["i","y"],-0])", false}, {R"(["f",["i","x"],["i","y"],0.0])", true},
      {R"(["f",["i","x"],["i","y"],1.5])", true}, {R"(["f",["i","x"],["i","y"],"0"])", true},
      {R"(["f",["i","x"],["i","y"],2])", true},   {R"(["f",["i","x"],["i","y"],0e0])", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(items_of<MathFilledRect>(lay(c.node, S)).size(), c.bar ? 1u : 0u) << c.node;
}

// ---------------------------------------------------------------------------
// Roots

TEST(MathRoot, FivePointRadical) {
  // The sign is 12.4 wide. A is x's ascent plus 3.2 clearance (14), and D is its descent plus 0.8
  // (1.2).
  const MathBox b = lay(R"(["q",["i","x"]])", S);
  const float Wr = 0.62f * S, A = 0.54f * S + 0.16f * S, D = 0.02f * S + 0.04f * S;
  const float wx = W("x", Italic, S);
  const auto lines = items_of<MathPolyline>(b);
  ASSERT_EQ(lines.size(), 1u);
  const auto& pts = lines[0]->points;
  // The five points go: a start 0.3 A up, a short rise, down to D, up to the top at the sign's
  // width, then across over the body plus 0.1 s.
  ASSERT_EQ(pts.size(), 5u);
  expect_point(pts[0], 0, -0.3f * A);
  expect_point(pts[1], 0.18f * Wr, -0.4f * A);
  expect_point(pts[2], 0.48f * Wr, D);
  expect_point(pts[3], Wr, -A);
  expect_point(pts[4], Wr + wx + 0.1f * S, -A);
  EXPECT_NEAR(lines[0]->stroke_width, 0.06f * S, kTol);
  // The body starts 0.05 s after the sign. The ascent gains the stroke width of 0.06 s.
  EXPECT_NEAR(texts(b)[0]->position.x, Wr + 0.05f * S, kTol);
  EXPECT_NEAR(b.width, Wr + wx + 0.16f * S, kTol);
  EXPECT_NEAR(b.ascent, A + 0.06f * S, kTol);
  EXPECT_NEAR(b.descent, D, kTol);
}

TEST(MathRoot, Index) {
  const float Wr = 0.62f * S;
  const float iss = std::max(0.71f * std::max(0.71f * S, 0.5f * S), 0.5f * S);  // 10.082
  // A narrow index leaves the sign at 0.
  const MathBox narrow = lay(R"(["q",["i","x"],["i","i"]])", S);
  const auto nt = texts(narrow);
  ASSERT_EQ(nt.size(), 2u);
  EXPECT_FLOAT_EQ(nt[0]->run.size, iss);
  EXPECT_LT(W("i", Italic, iss), 0.35f * Wr);
  EXPECT_EQ(items_of<MathPolyline>(narrow)[0]->points[0].x, 0.0f);
  const float A = 0.7f * S;  // x: 0.54 + 0.16
  EXPECT_NEAR(baseline_of(*nt[0]), -(0.15f * A + 0.02f * iss + 0.1f * S), kTol);
  // A wide index pushes the sign right.
  const MathBox wide = lay(R"(["q",["i","x"],["n","1234"]])", S);
  // A wider index shifts the whole sign right by the amount it exceeds 0.35 of the sign, and this
  // shift adds to the width.
  const float off = W("1234", Math, iss) - 0.35f * Wr;
  ASSERT_GT(off, 0.0f);
  EXPECT_NEAR(items_of<MathPolyline>(wide)[0]->points[0].x, off, kTol);
  EXPECT_NEAR(wide.width, off + Wr + W("x", Italic, S) + 0.16f * S, kTol);
}

// ---------------------------------------------------------------------------
// Accents

TEST(MathAccent, Shapes) {
  const float wx = W("x", Italic, S);
  // T is the body's ascent plus 0.1 s (12.8 for x). The half-width is 0.45 of the body, but never
  // less than 3.6 or more than 40. The stroke is 1.
  const float cx = wx / 2 + 0.08f * S;  // a single italic letter leans
  const float T = 0.54f * S + 0.1f * S;
  const float hw = std::min(std::max(wx * 0.45f, 0.18f * S), 2.0f * S);
  const float sw = 0.05f * S;
  {
    // The hat peaks 0.16 s above T. The box keeps the body's width and gains 0.22 s of ascent over
    // T. An accented letter no longer counts as a single italic.
    const MathBox b = lay(R"(["a","hat",["i","x"]])", S);
    const auto l = items_of<MathPolyline>(b);
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0]->points.size(), 3u);
    expect_point(l[0]->points[0], cx - hw, -T);
    expect_point(l[0]->points[1], cx, -T - 0.16f * S);
    expect_point(l[0]->points[2], cx + hw, -T);
    EXPECT_NEAR(l[0]->stroke_width, sw, kTol);
    EXPECT_NEAR(b.width, wx, kTol);
    EXPECT_NEAR(b.ascent, T + 0.22f * S, kTol);
    EXPECT_NEAR(b.descent, 0.02f * S, kTol);
    EXPECT_FALSE(b.single_italic);
  }
  {
    // The bar is a filled rectangle one stroke thick, resting on T.
    const MathBox r_box = lay(R"(["a","bar",["i","x"]])", S);
    const auto r = items_of<MathFilledRect>(r_box);
    ASSERT_EQ(r.size(), 1u);
    expect_point(r[0]->min, cx - hw, -T - sw);
    expect_point(r[0]->max, cx + hw, -T);
  }
  {
    // The arrow's shaft is 0.08 s above T. Its head is a second line whose ends sit 0.12 s back
    // and 0.08 s to either side of the tip.
    const MathBox l_box = lay(R"(["a","vec",["i","x"]])", S);
    const auto l = items_of<MathPolyline>(l_box);
    ASSERT_EQ(l.size(), 2u);
    const float Y = -(T + 0.08f * S);
    expect_point(l[0]->points[1], cx + hw, Y);
    ASSERT_EQ(l[1]->points.size(), 3u);
    expect_point(l[1]->points[0], cx + hw - 0.12f * S, Y - 0.08f * S);
    expect_point(l[1]->points[2], cx + hw - 0.12f * S, Y + 0.08f * S);
  }
  {
    // The dot has radius 0.055 s and sits 0.06 s above T. The two dots of "ddot" sit 0.12 s to
    // either side of the centre.
    const MathBox d_box = lay(R"(["a","dot",["i","x"]])", S);
    const auto d = items_of<MathFilledCircle>(d_box);
    ASSERT_EQ(d.size(), 1u);
    expect_point(d[0]->centre, cx, -T - 0.06f * S);
    EXPECT_NEAR(d[0]->radius, 0.055f * S, kTol);
    const MathBox dd_box = lay(R"(["a","ddot",["i","x"]])", S);
    const auto dd = items_of<MathFilledCircle>(dd_box);
    ASSERT_EQ(dd.size(), 2u);
    expect_point(dd[0]->centre, cx - 0.12f * S, -T - 0.06f * S);
    expect_point(dd[1]->centre, cx + 0.12f * S, -T - 0.06f * S);
  }
  {
    // The ring is an outlined circle of radius 0.08 s, drawn with 0.8 of the accent stroke.
    const MathBox c_box = lay(R"(["a","ring",["i","x"]])", S);
    const auto c = items_of<MathCircle>(c_box);
    ASSERT_EQ(c.size(), 1u);
    expect_point(c[0]->centre, cx, -T - 0.09f * S);
    EXPECT_NEAR(c[0]->radius, 0.08f * S, kTol);
    EXPECT_NEAR(c[0]->stroke_width, 0.8f * sw, kTol);
  }
  // Any other name: a 13-point wave that rises first. An upright body does
  // not lean.
  for (const char* node : {R"(["a","tilde",["n","2"]])", R"(["a","",["n","2"]])"}) {
    // The wave has 13 points, so it crosses twice the half-width in steps of a sixth of the
    // half-width. Its ±0.06 s swing goes up at point 3 and down at point 9. On an upright "2", T
    // uses the 0.74 s ascent and the centre does not lean.
    const MathBox b = lay(node, S);
    const auto l = items_of<MathPolyline>(b);
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0]->points.size(), 13u);
    const float w2 = W("2", Math, S);
    const float hw2 = std::min(std::max(w2 * 0.45f, 0.18f * S), 2.0f * S);
    const float T2 = 0.74f * S + 0.1f * S;
    expect_point(l[0]->points[0], w2 / 2 - hw2, -(T2 + 0.08f * S));
    expect_point(l[0]->points[3], w2 / 2 - hw2 + 3 * hw2 / 6, -(T2 + 0.08f * S) - 0.06f * S);
    expect_point(l[0]->points[9], w2 / 2 - hw2 + 9 * hw2 / 6, -(T2 + 0.08f * S) + 0.06f * S);
    expect_point(l[0]->points[12], w2 / 2 + hw2, -(T2 + 0.08f * S));
  }
  // The half-width is clamped: at most 2 s over a long body.
  const MathBox wide = lay(R"(["a","bar",["n","1234567890"]])", S);
  const auto r = items_of<MathFilledRect>(wide);
  EXPECT_NEAR(r[0]->max.x - r[0]->min.x, 4.0f * S, kTol);
}

// ---------------------------------------------------------------------------
// Delimiters

TEST(MathDelimiter, DrawnShapes) {
  // The body spans 30 up and 10 down, and the shape is 9 wide. c = −10 is the middle of that span,
  // where the angle brackets turn.
  const float A = 30.0f, D = 10.0f, s = S, w = 0.45f * s, c = (D - A) / 2;
  const struct {
    const char* text;
    std::vector<std::vector<ImVec2>> points;  // checked fully; parens and braces: size only
    std::vector<std::size_t> sizes;
  } cases[] = {
      {"[", {{{0.8f * w, -A}, {0.35f * w, -A}, {0.35f * w, D}, {0.8f * w, D}}}, {4}},
      {"]", {{{0.2f * w, -A}, {0.65f * w, -A}, {0.65f * w, D}, {0.2f * w, D}}}, {4}},
      {"⌈", {{{0.8f * w, -A}, {0.35f * w, -A}, {0.35f * w, D}}}, {3}},
      {"⌊", {{{0.35f * w, -A}, {0.35f * w, D}, {0.8f * w, D}}}, {3}},
      {"⌉", {{{0.2f * w, -A}, {0.65f * w, -A}, {0.65f * w, D}}}, {3}},
      {"⌋", {{{0.65f * w, -A}, {0.65f * w, D}, {0.2f * w, D}}}, {3}},
      {"|", {{{0.5f * w, -A}, {0.5f * w, D}}}, {2}},
      {"‖", {{{0.35f * w, -A}, {0.35f * w, D}}, {{0.65f * w, -A}, {0.65f * w, D}}}, {2, 2}},
      {"⟨", {{{0.8f * w, -A}, {0.25f * w, c}, {0.8f * w, D}}}, {3}},
      {"⟩", {{{0.2f * w, -A}, {0.75f * w, c}, {0.2f * w, D}}}, {3}},
      {"(", {}, {17}},
      {")", {}, {17}},
      {"{", {}, {49}},
      {"}", {}, {49}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.text);
    // Drawn shapes are exactly the given extents wide and high, contain no text, and use a 1.5
    // stroke at size 20. Parentheses use 17 points and braces 49.
    const MathBox b = draw_delimiter(fonts(), IM_COL32_WHITE, k.text, A, D, s);
    EXPECT_NEAR(b.width, w, kTol);
    EXPECT_EQ(b.ascent, A);
    EXPECT_EQ(b.descent, D);
    const auto lines = items_of<MathPolyline>(b);
    ASSERT_EQ(lines.size(), k.sizes.size());
    EXPECT_TRUE(texts(b).empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(lines[i]->points.size(), k.sizes[i]);
      EXPECT_NEAR(lines[i]->stroke_width, 0.075f * s, kTol);
      if (i < k.points.size())
        for (std::size_t j = 0; j < k.sizes[i]; ++j)
          expect_point(lines[i]->points[j], k.points[i][j].x, k.points[i][j].y);
      // Every shape reaches from the top to the bottom.
      EXPECT_NEAR(lines[i]->points.front().y, -A, kTol);
      EXPECT_NEAR(lines[i]->points.back().y, D, kTol);
    }
  }
}

TEST(MathDelimiter, ParenthesesAndBracesCurve) {
  const float A = 30.0f, D = 10.0f, w = 0.45f * S;
  // The opening arc's ends sit at 0.7 w and its midpoint (point 8) bulges to 0.25 w. The closing
  // arc mirrors this at 0.3 w and 0.75 w.
  const auto open = sample_paren_arc(false, w, A, D);
  ASSERT_EQ(open.size(), 17u);
  expect_point(open[0], 0.7f * w, -A);
  expect_point(open[8], 0.25f * w, -A + 0.5f * (A + D));
  expect_point(open[16], 0.7f * w, D);
  const auto close = sample_paren_arc(true, w, A, D);
  expect_point(close[8], 0.75f * w, -A + 0.5f * (A + D));
  expect_point(close[0], 0.3f * w, -A);

  // The brace ends sit at 0.82 w and its tip at 0.08 w halfway down, at point 24. Point 12, a
  // quarter of the way down, lies on the straight part at 0.45 w. The closing tip is at 0.92 w.
  const MathBox brace_box = draw_delimiter(fonts(), 0, "{", A, D, S);
  const auto brace = items_of<MathPolyline>(brace_box);
  const auto& b = brace[0]->points;
  expect_point(b[0], 0.82f * w, -A);
  expect_point(b[48], 0.82f * w, D);
  expect_point(b[24], 0.08f * w, -A + 0.5f * (A + D));
  expect_point(b[12], 0.45f * w, -A + 0.25f * (A + D));  // the straight part
  const MathBox rbrace_box = draw_delimiter(fonts(), 0, "}", A, D, S);
  const auto rbrace = items_of<MathPolyline>(rbrace_box);
  expect_point(rbrace[0]->points[24], 0.92f * w, -A + 0.5f * (A + D));
}

// At size 10 the stroke would be 0.75, so it is raised to the 1.3 minimum. At 21 it is 0.075 × 21
// = 1.575.
TEST(MathDelimiter, StrokeWidthHasAMinimum) {
  EXPECT_NEAR(items_of<MathPolyline>(draw_delimiter(fonts(), 0, "|", 5, 5, 10.0f))[0]->stroke_width,
              1.3f, 1e-4f);
  EXPECT_NEAR(items_of<MathPolyline>(draw_delimiter(fonts(), 0, "|", 5, 5, 21.0f))[0]->stroke_width,
              1.575f, 1e-4f);
}

TEST(MathDelimiter, OtherTextsAreGlyphs) {
  // A text with no drawn shape, even an empty one, becomes a "math" text run with that run's own
  // width and extents. The requested height is ignored.
  for (const char* text : {"⟪", "/", "", "abc"}) {
    SCOPED_TRACE(text);
    const MathBox b = draw_delimiter(fonts(), 0, text, 100.0f, 100.0f, S);
    const MathBox run = shape_text_run(fonts(), text, "math", S, 0);
    EXPECT_TRUE(items_of<MathPolyline>(b).empty());
    EXPECT_EQ(b.width, run.width);
    EXPECT_EQ(b.ascent, run.ascent);
    EXPECT_EQ(b.descent, run.descent);
  }
}

TEST(MathDelimited, ShortBodiesUseGlyphsTallOnesStrokes) {
  // One line of text (0.74 + 0.22 = 0.96 s) is not tall.
  const MathBox line = lay(R"~(["d","(",")",["r","(y)"]])~", S);
  EXPECT_TRUE(items_of<MathPolyline>(line).empty());
  const float wp = W("(", Math, S), wq = W(")", Math, S), wb = W("(y)", Math, S);
  EXPECT_NEAR(line.width, wp + 0.04f * S + wb + 0.04f * S + wq, kTol);
  EXPECT_NEAR(texts(line)[1]->position.x, wp + 0.04f * S, kTol);

  // A fraction is tall: drawn parentheses 0.08 s beyond its extents, gaps 0.1 s.
  const MathBox frac = lay(R"(["f",["i","x"],["i","y"]])", S);
  // For a fraction, drawn parentheses reach 0.08 s beyond its extents with 0.1 s gaps. The closing
  // shape's first point lies 0.3 w into its own cell.
  const MathBox b = lay(R"~(["d","(",")",["f",["i","x"],["i","y"]]])~", S);
  const auto lines = items_of<MathPolyline>(b);
  ASSERT_EQ(lines.size(), 2u);
  const float w = 0.45f * S;
  EXPECT_NEAR(lines[0]->points.front().y, -(frac.ascent + 0.08f * S), kTol);
  EXPECT_NEAR(lines[0]->points.back().y, frac.descent + 0.08f * S, kTol);
  EXPECT_NEAR(lines[1]->points.front().x, w + 0.1f * S + frac.width + 0.1f * S + 0.3f * w, kTol);
  EXPECT_NEAR(b.width, 2 * w + 0.2f * S + frac.width, kTol);
  EXPECT_NEAR(b.ascent, frac.ascent + 0.08f * S, kTol);

  // An empty opening text is a 0.05 s space.
  const MathBox half = lay(R"~(["d","",")",["i","x"]])~", S);
  EXPECT_NEAR(texts(half)[0]->position.x, 0.05f * S + 0.04f * S, kTol);
  EXPECT_NEAR(half.width, 0.05f * S + 0.08f * S + W("x", Italic, S) + wq, kTol);
  // A tall body with "⟪" still gets the glyph.
  const MathBox odd = lay(R"(["d","⟪","⟫",["f",["i","x"],["i","y"]]])", S);
  EXPECT_TRUE(items_of<MathPolyline>(odd).empty());
}

// ---------------------------------------------------------------------------
// Scripts and primes

TEST(MathScripts, SubscriptAndSuperscriptOffsets) {
  const float wx = W("x", Italic, S), ss = 0.71f * S, w2 = W("2", Math, ss);
  // The subscript follows italic x at 0.02 s. Its drop is the larger of 3.6 and 0.74 × 14.2 − 11 =
  // −0.492, which gives 3.6. A trailing 0.04 s is added.
  const MathBox sub = lay(R"(["_",["i","x"],["n","2"]])", S);
  EXPECT_NEAR(texts(sub)[1]->position.x, wx + 0.02f * S, kTol);
  // d = max(0.18 s, 0.02 s + 0.06 s, 0.74 ss − 0.55 s)
  EXPECT_NEAR(baseline_of(*texts(sub)[1]), std::max(0.18f * S, 0.74f * ss - 0.55f * S), kTol);
  EXPECT_NEAR(sub.width, wx + 0.02f * S + w2 + 0.04f * S, kTol);
  EXPECT_FALSE(sub.single_italic);

  // The superscript follows italic x at 0.06 s and is raised 0.42 s (8.4). The other two rules
  // give 4.8 and 5.284.
  const MathBox sup = lay(R"(["^",["i","x"],["n","2"]])", S);
  EXPECT_NEAR(texts(sup)[1]->position.x, wx + 0.06f * S, kTol);
  // u = max(0.42 s, 0.54 s − 0.3 s, 0.02 ss + 0.25 s)
  EXPECT_NEAR(baseline_of(*texts(sup)[1]), -0.42f * S, kTol);
  EXPECT_NEAR(sup.width, wx + 0.06f * S + w2 + 0.04f * S, kTol);

  // An upright base: 0.02 s.
  const MathBox up = lay(R"(["^",["n","10"],["n","2"]])", S);
  EXPECT_NEAR(texts(up)[1]->position.x, W("10", Math, S) + 0.02f * S, kTol);
  EXPECT_FLOAT_EQ(texts(up)[1]->run.size, ss);
}

TEST(MathScripts, BothScriptsKeepTheirGap) {
  // A tall base: a fraction.
  const char* node = R"(["^_",["f",["i","x"],["i","y"]],["g",[["i","Ab"]]],["g",[["i","gy"]]]])";
  const MathBox base = lay(R"(["f",["i","x"],["i","y"]])", S);
  const MathBox b = lay(node, S);
  const auto t = texts(b);
  ASSERT_EQ(t.size(), 4u);
  const float ss = 0.71f * S;
  // The superscript goes in before the subscript.
  const float sup_base = baseline_of(*t[2]);
  const float sub_base = baseline_of(*t[3]);
  const float u = -sup_base, d = sub_base;
  EXPECT_NEAR(u, std::max({0.42f * S, base.ascent - 0.3f * S, 0.22f * ss + 0.25f * S}), kTol);
  EXPECT_GE(d, 0.25f * S - kTol);
  // The superscript's bottom and the subscript's top are at least 0.12 s apart.
  const float gap = (u - 0.22f * ss) - (0.74f * ss - d);
  EXPECT_GE(gap, 0.12f * S - kTol);

  // Two short scripts on a letter: the gap rule moves the subscript down.
  const MathBox xs = lay(R"(["^_",["i","x"],["n","2"],["n","3"]])", S);
  const float u2 = -baseline_of(*texts(xs)[1]), d2 = baseline_of(*texts(xs)[2]);
  EXPECT_NEAR((u2 - 0.02f * ss) - (0.74f * ss - d2), std::max(0.12f * S, (0.42f * S - 0.02f * ss) - (0.74f * ss - 0.25f * S)), kTol);
}

TEST(MathScripts, Primes) {
  // A lone prime is set at 0.92 s (18.4), placed 0.17 s after an italic base and raised 0.06 s,
  // with no trailing space. Wrapping it in a group changes nothing.
  const float wx = W("x", Italic, S), wp = W("′", Math, 0.92f * S);
  // A prime alone: close to the base, no trailing space.
  for (const char* node : {R"(["^",["i","x"],["r","′"]])", R"(["^",["i","x"],["g",[["r","′"]]]])"}) {
    SCOPED_TRACE(node);
    const MathBox b = lay(node, S);
    const auto t = texts(b);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[1]->run.size, 0.92f * S);
    EXPECT_NEAR(t[1]->position.x, wx + 0.17f * S, kTol);
    EXPECT_NEAR(baseline_of(*t[1]), -0.06f * S, kTol);
    EXPECT_NEAR(b.width, wx + 0.17f * S + wp, kTol);
    EXPECT_FALSE(b.single_italic);
  }
  // On an upright base the prime sits 0.04 s away.
  const MathBox f = lay(R"(["^",["r","f"],["r","″"]])", S);
  EXPECT_NEAR(texts(f)[1]->position.x, W("f", Math, S) + 0.04f * S, kTol);
  // A prime then "2": the rest is a superscript after the prime at 0.02 s.
  const MathBox p2 = lay(R"(["^",["i","x"],["g",[["r","′"],["n","2"]]]])", S);
  const auto t = texts(p2);
  ASSERT_EQ(t.size(), 3u);
  const float after_prime = wx + 0.17f * S + wp;
  EXPECT_NEAR(t[2]->position.x, after_prime + 0.02f * S, kTol);
  EXPECT_NEAR(p2.width, after_prime + 0.02f * S + W("2", Math, 0.71f * S) + 0.04f * S, kTol);
  // A prime with a subscript: the subscript follows the prime.
  const MathBox ps = lay(R"(["^_",["i","x"],["n","1"],["r","′"]])", S);
  EXPECT_NEAR(texts(ps)[2]->position.x, after_prime + 0.02f * S, kTol);
  // "′" inside a longer "r" text is no prime.
  const MathBox np = lay(R"(["^",["i","x"],["r","′′′′"]])", S);
  EXPECT_FLOAT_EQ(texts(np)[1]->run.size, 0.71f * S);
}

TEST(MathScripts, BigOperatorBaseTakesScriptsAsLimits) {
  // Scripts on a big operator with null limits become its limits. The operator's own lower limit
  // "q" is replaced, and the result is identical to writing the limits directly.
  const char* scripts = R"(["^_",["L","∑",["i","q"],null],["i","i"],["n","n"]])";
  const char* big = R"(["L","∑",["i","i"],["n","n"]])";
  const MathBox a = lay(scripts, S), b = lay(big, S);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.ascent, b.ascent);
  EXPECT_EQ(a.descent, b.descent);
  ASSERT_EQ(texts(a).size(), texts(b).size());
  for (std::size_t i = 0; i < texts(a).size(); ++i) {
    EXPECT_EQ(texts(a)[i]->run.text, texts(b)[i]->run.text);
    EXPECT_EQ(texts(a)[i]->position.x, texts(b)[i]->position.x);
    EXPECT_EQ(texts(a)[i]->position.y, texts(b)[i]->position.y);
  }
}

// ---------------------------------------------------------------------------
// Big operators

TEST(MathBigOperator, SumInDisplayStyleStacksItsLimits) {
  // In display style the sum is 29 tall. A = 22.33 and D = 7.25, and c = 7.54 − 6 = 1.54 centres
  // it on the axis. The limits are stacked 0.12 s away, centred in the widest of the three, and
  // 0.1 s trails.
  const MathBox b = lay(R"(["L","∑",["i","k"],["i","n"]])", S);
  const auto t = texts(b);
  ASSERT_EQ(t.size(), 3u);  // operator, upper, lower
  const float f = 1.45f, ss = 0.71f * S;
  EXPECT_FLOAT_EQ(t[0]->run.size, f * S);
  const float A = 0.77f * S * f, D = 0.25f * S * f, c = (A - D) / 2 - 0.3f * S;
  const float ow = W("∑", Math, f * S), wn = W("n", Italic, ss), wk = W("k", Italic, ss);
  const float Wd = std::max({ow, wn, wk});
  EXPECT_NEAR(baseline_of(*t[0]), c, kTol);
  EXPECT_NEAR(t[0]->position.x, (Wd - ow) / 2, kTol);
  EXPECT_NEAR(t[1]->position.x, (Wd - wn) / 2, kTol);
  EXPECT_NEAR(baseline_of(*t[1]), -((A - c) + 0.12f * S + 0.02f * ss), kTol);
  EXPECT_NEAR(t[2]->position.x, (Wd - wk) / 2, kTol);
  EXPECT_NEAR(baseline_of(*t[2]), 0.12f * S + (D + c) + 0.74f * ss, kTol);
  EXPECT_NEAR(b.width, Wd + 0.1f * S, kTol);
}

TEST(MathBigOperator, IntegralTakesItsLimitsAtTheSide) {
  // The integral is 35 tall. A = 32.55, D = 9.1 and c = 5.725. Its limits go at the side: the
  // upper one at the sign's edge, the lower one 0.18 s further in.
  const MathBox b = lay(R"(["L","∫",["n","0"],["n","1"]])", S);
  const auto t = texts(b);
  ASSERT_EQ(t.size(), 3u);
  const float f = 1.75f, ss = 0.71f * S;
  EXPECT_FLOAT_EQ(t[0]->run.size, f * S);
  const float A = 0.93f * S * f, D = 0.26f * S * f, c = (A - D) / 2 - 0.3f * S;
  const float ow = W("∫", Math, f * S);
  EXPECT_NEAR(t[0]->position.x, 0.0f, kTol);
  EXPECT_NEAR(t[1]->position.x, ow, kTol);  // no 0.04 s for integrals
  EXPECT_NEAR(baseline_of(*t[1]), -((A - c) - 0.35f * S + std::min(0.02f * ss, 0.1f * S)), kTol);
  EXPECT_NEAR(t[2]->position.x, ow - 0.18f * S, kTol);  // tucked under the slant
  EXPECT_NEAR(baseline_of(*t[2]), (D + c) - 0.1f * S + 0.5f * 0.74f * ss, kTol);
  const float w0 = W("0", Math, ss), w1 = W("1", Math, ss);
  // The width is the sign plus the wider limit plus 0.12 s.
  EXPECT_NEAR(b.width, ow + std::max(w0, w1) + 0.12f * S, kTol);
  EXPECT_NEAR(b.ascent, std::max(A - c, -(baseline_of(*t[1])) + 0.74f * ss), kTol);
}

// In text style the sum is 1.1 s with side limits 0.04 s after it, and "∮" is 1.25 s.
TEST(MathBigOperator, TextStyleAndWordOperators) {
  // Text style: the sum at 1.1 s with side limits, 0.04 s after the sign.
  const MathBox sum = lay(R"(["L","∑",null,["i","n"]])", S, false);
  EXPECT_FLOAT_EQ(texts(sum)[0]->run.size, 1.1f * S);
  EXPECT_NEAR(texts(sum)[1]->position.x, W("∑", Math, 1.1f * S) + 0.04f * S, kTol);
  EXPECT_FLOAT_EQ(texts(lay(R"(["L","∮",null,null])", S, false))[0]->run.size, 1.25f * S);
  // A word keeps the size in every style and always has its limits under it.
  for (bool display : {true, false}) {
    // A word operator stays at full size on the baseline in both styles. Its lower limit's
    // baseline is 0.12 s, plus the word's 0.02 s descent, plus x's script ascent.
    const MathBox lim = lay(R"(["L","lim",["i","x"],null])", S, display);
    const auto t = texts(lim);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FLOAT_EQ(t[0]->run.size, S);
    EXPECT_NEAR(baseline_of(*t[0]), 0.0f, kTol);
    EXPECT_NEAR(baseline_of(*t[1]), 0.12f * S + 0.02f * S + 0.54f * 0.71f * S, kTol);
    EXPECT_NEAR(lim.width, W("lim", Math, S) + 0.1f * S, kTol);
  }
}

// Null limits leave only the trailing space: 0.1 s for the sum, 0.12 s for the integral. An empty
// operator keeps just its 0.1 s.
TEST(MathBigOperator, NullLimitsLeaveNoGap) {
  const float ws = W("∑", Math, 1.45f * S), wi = W("∫", Math, 1.75f * S);
  EXPECT_NEAR(lay(R"(["L","∑",null,null])", S).width, ws + 0.1f * S, kTol);
  EXPECT_NEAR(lay(R"(["L","∫",null,null])", S).width, wi + 0.12f * S, kTol);
  const MathBox e = lay(R"(["L","",null,null])", S);
  EXPECT_NEAR(e.width, 0.1f * S, kTol);
}

// ---------------------------------------------------------------------------
// Matrices

TEST(MathMatrix, EmptyGrid) {
  // With no rows, only the 0.3 s axis remains as ascent.
  const MathBox b = lay(R"(["m",[],"",""])", S);
  EXPECT_EQ(b.width, 0.0f);
  EXPECT_NEAR(b.ascent, 0.3f * S, kTol);
  EXPECT_EQ(b.descent, 0.0f);
  EXPECT_TRUE(b.items.empty());
}

TEST(MathMatrix, OneCellBetweenParentheses) {
  // The row of x is 0.9 s tall, centred on the 0.3 s axis, which puts its baseline at −0.05 s. The
  // parentheses reach 0.06 s beyond, to −0.81 s and 0.21 s. The grid sits 0.18 s inside each
  // delimiter.
  const MathBox b = lay(R"~(["m",[[["i","x"]]],"(",")"])~", S);
  const auto t = texts(b);
  ASSERT_EQ(t.size(), 1u);
  const float w = 0.45f * S, wx = W("x", Italic, S);
  EXPECT_NEAR(baseline_of(*t[0]), -0.05f * S, kTol);
  EXPECT_NEAR(t[0]->position.x, w + 0.18f * S, kTol);  // centred in its own column
  const auto lines = items_of<MathPolyline>(b);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0]->points.front().y, -0.81f * S, kTol);
  EXPECT_NEAR(lines[0]->points.back().y, 0.21f * S, kTol);
  EXPECT_NEAR(b.ascent, 0.81f * S, kTol);
  EXPECT_NEAR(b.descent, 0.21f * S, kTol);
  EXPECT_NEAR(b.width, 2 * w + 0.36f * S + wx, kTol);
  // Without delimiters: the grid itself.
  const MathBox g = lay(R"(["m",[[["i","x"]]],"",""])", S);
  EXPECT_NEAR(g.ascent, 0.75f * S, kTol);
  EXPECT_NEAR(g.descent, 0.15f * S, kTol);
  EXPECT_NEAR(g.width, wx, kTol);
}

// Column widths come from the widest cell of each column: "55555", "22", "333" and "8888".
TEST(MathMatrix, AlignmentsAndGaps) {
  const char* cells = R"([[["n","1"],["n","22"],["n","333"],["n","4"]],[["n","55555"],["n","6"],["n","7"],["n","8888"]]])";
  const float w1 = W("55555", Math, S), w2 = W("22", Math, S), w3 = W("333", Math, S),
              w4 = W("8888", Math, S);
  auto node = [&](const char* align) {
    return std::string(R"(["m",)") + cells + ",\"\",\"\",\"" + align + "\"]";
  };
  {  // "rl": gaps s, 0.8 s, s; even columns right, odd ones left
    const MathBox b = lay(node("rl"), S);
    const auto t = texts(b);
    ASSERT_EQ(t.size(), 8u);
    EXPECT_NEAR(b.width, w1 + w2 + w3 + w4 + S + 0.8f * S + S, kTol);
    EXPECT_NEAR(t[0]->position.x, w1 - W("1", Math, S), kTol);           // right
    EXPECT_NEAR(t[1]->position.x, w1 + S, kTol);                          // left
    EXPECT_NEAR(t[2]->position.x, w1 + S + w2 + 0.8f * S, kTol);         // right, full width
    EXPECT_NEAR(t[3]->position.x, w1 + S + w2 + 0.8f * S + w3 + S, kTol);  // left
  }
  {  // "l": everything left, gaps s
    const MathBox b = lay(node("l"), S);
    const auto t = texts(b);
    EXPECT_NEAR(t[0]->position.x, 0.0f, kTol);
    EXPECT_NEAR(t[1]->position.x, w1 + S, kTol);
    EXPECT_NEAR(b.width, w1 + w2 + w3 + w4 + 3 * S, kTol);
  }
  {  // anything else: centred, gaps 0.8 s
    const MathBox b = lay(node("x"), S);
    const auto t = texts(b);
    EXPECT_NEAR(t[0]->position.x, (w1 - W("1", Math, S)) / 2, kTol);
    EXPECT_NEAR(b.width, w1 + w2 + w3 + w4 + 2.4f * S, kTol);
    // Rows of digits: 0.74 s up and the row minimum 0.2 s down, 0.28 s apart;
    // the grid centred on the axis.
    const float H = 2 * 0.94f * S + 0.28f * S, top = 0.3f * S + H / 2;
    EXPECT_NEAR(baseline_of(*t[0]), -top + 0.74f * S, kTol);
    EXPECT_NEAR(baseline_of(*t[4]), -top + 0.94f * S + 0.28f * S + 0.74f * S, kTol);
    EXPECT_NEAR(b.ascent, top, kTol);
    EXPECT_NEAR(b.descent, H - top, kTol);
  }
}

TEST(MathMatrix, OddRowsAndDelimiters) {
  // A row given as a string takes a row's height and shows nothing.
  const MathBox b = lay(R"(["m",["row"],"",""])", S);
  EXPECT_TRUE(b.items.empty());
  EXPECT_NEAR(b.ascent, 0.3f * S + 0.45f * S, kTol);
  EXPECT_NEAR(b.descent, 0.45f * S - 0.3f * S, kTol);
  // Short rows fill the first columns.
  const MathBox r = lay(R"(["m",[[["n","1"],["n","2"]],[["n","3"]]],"",""])", S);
  EXPECT_NEAR(r.width, W("1", Math, S) + 0.8f * S + W("2", Math, S), kTol);
  // Only a right delimiter: the grid starts at 0.18 s.
  const MathBox right = lay(R"(["m",[[["i","x"]]],"","]"])", S);
  EXPECT_NEAR(texts(right)[0]->position.x, 0.18f * S, kTol);
  EXPECT_NEAR(right.width, 0.36f * S + W("x", Italic, S) + 0.45f * S, kTol);
  // A delimiter without a shape is its glyph.
  const MathBox glyph = lay(R"(["m",[[["i","x"]]],"⟪",""])", S);
  EXPECT_EQ(texts(glyph).size(), 2u);
}

}  // namespace
}  // namespace torven::desktop
