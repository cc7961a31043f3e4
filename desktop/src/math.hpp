#pragma once
// Math typesetting: display-math trees (math_tree.hpp) laid out into boxes of
// positioned text runs and vector shapes, and the two widgets that show a
// capability's equation and its conditions.
//
// Coordinates are points, x to the right, y downwards; a box's origin is the
// left end of its baseline. Every length is a multiple of the current size s
// and all arithmetic is in single precision. Ascents and descents of text are
// estimates from character classes, not the fonts' metrics; every placement
// builds on them.

#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <imgui.h>

#include "desktop/src/fonts.hpp"
#include "desktop/src/math_tree.hpp"

namespace torven::desktop {

struct CapData;

// Layout parameters of one step, passed by value.
struct MathStyle {
  float size = 0.0f;       // font size s of this part of the formula
  float base_size = 0.0f;  // the size the formula was started with
  bool display = false;    // display style (equations) or text style (conditions)
};

// Scripts shrink by 0.71 per level, never below half the base size.
float script_size(const MathStyle& style);
// Full-size styles get the whole group spacing.
bool is_full_size(const MathStyle& style);

// Shared by reference during one layout.
struct MathContext {
  const FontSet& fonts;
  ImU32 math_color = IM_COL32_WHITE;
  ImU32 prose_color = IM_COL32_WHITE;
  // Nesting depth of the node being laid out: a tree nested deeper than
  // max_math_depth lays out its deeper nodes as empty boxes, so that no tree
  // can exhaust the stack.
  int depth = 0;
};
inline constexpr int max_math_depth = 400;

// A text run as laid out: the text in a family at a size and colour, its
// width and the distance from its top to its baseline.
struct MathTextRun {
  std::string text;
  FontFamily family = FontFamily::Math;
  float size = 0.0f;
  ImU32 colour = IM_COL32_WHITE;
  float width = 0.0f;
  float baseline = 0.0f;
};

// The five drawables; points are relative to the box origin.
struct MathText {
  MathTextRun run;
  ImVec2 position;  // top-left corner of the run
};
struct MathFilledRect {
  ImVec2 min, max;
};
struct MathPolyline {
  std::vector<ImVec2> points;
  float stroke_width = 0.0f;  // 0 or less draws nothing
};
struct MathFilledCircle {
  ImVec2 centre;
  float radius = 0.0f;
};
struct MathCircle {
  ImVec2 centre;
  float radius = 0.0f;
  float stroke_width = 0.0f;
};
using MathItem = std::variant<MathText, MathFilledRect, MathPolyline, MathFilledCircle, MathCircle>;

struct MathBox {
  std::vector<MathItem> items;
  float width = 0.0f;
  float ascent = 0.0f;   // above the baseline, positive upwards
  float descent = 0.0f;  // below the baseline, positive downwards
  bool single_italic = false;  // the box of a one-character identifier
};

// Maximum and minimum that ignore a NaN operand.
float math_max(float a, float b);
float math_min(float a, float b);

// Moves every item of `source` by (dx, dy) into `dest`; dest's ascent and
// descent grow to cover the source's, its width stays.
void translate_box(MathBox& dest, MathBox&& source, float dx, float dy);

// One text run in a family ("prose" is the proportional family; "math",
// "math-it", "math-bf"; an unknown name is "math"): a box with one text item
// whose baseline lies on the box's, the run's width, and the estimated
// ascent (0.74 × s with a tall character, else 0.54 × s) and descent
// (0.22 × s with a descender, else 0.02 × s).
MathBox shape_text_run(const FontSet& fonts, std::string_view text, std::string_view family,
                       float size, ImU32 colour);

// Adds one shape per item to the painter, at `origin` (screen coordinates);
// text keeps the colour it was laid out with, shapes take `colour`. Items
// with coordinates that are not finite, and items wholly outside the
// painter's clip rectangle, are left out.
void paint_math_box(ImDrawList& painter, const FontSet& fonts, std::span<const MathItem> items,
                    ImU32 colour, ImVec2 origin);

// ---------------------------------------------------------------------------
// Layout of nodes

// Any node (validated or not: what does not read lays out as an empty box).
MathBox typeset_node(MathContext& ctx, const MathNode& node, MathStyle style);
// A row of nodes with operator, word and punctuation spacing.
MathBox layout_group(MathContext& ctx, std::span<const MathNode> elements, MathStyle style);
MathBox layout_fraction(MathContext& ctx, const MathNode& numerator, const MathNode& denominator,
                        bool bar, MathStyle style);
// "hat", "bar", "vec", "dot", "ddot", "ring"; any other name draws a tilde.
MathBox layout_accent(MathContext& ctx, std::string_view accent, const MathNode& body,
                      MathStyle style);
// Root of a body, with an index when `index` is not null.
MathBox layout_root(MathContext& ctx, const MathNode& body, const MathNode* index,
                    MathStyle style);

// One delimiter drawn to reach `ascent` above and `descent` below the
// baseline: "(" ")" "[" "]" "⌈" "⌉" "⌊" "⌋" "{" "}" "|" "‖" "⟨" "⟩" are
// stroked; any other text is its glyph in "math" at s.
MathBox draw_delimiter(const FontSet& fonts, ImU32 colour, std::string_view text, float ascent,
                       float descent, float size);
// The 17 points of a parenthesis of width w from -ascent to descent; the
// closing one mirrors the opening one.
std::vector<ImVec2> sample_paren_arc(bool closing, float w, float ascent, float descent);
// Opening delimiter, the already laid-out body, closing delimiter; drawn
// delimiters only around a body taller than 1.15 × s.
MathBox layout_delimited(const FontSet& fonts, ImU32 colour, std::string_view open,
                         std::string_view close, float size, MathBox&& body);

// A base with an optional subscript and superscript (nullptr when absent);
// primes in the superscript sit close to the base; a big-operator base takes
// the scripts as limits.
MathBox layout_scripts(MathContext& ctx, const MathNode& base, const MathNode* subscript,
                       const MathNode* superscript, MathStyle style);
// A big operator with limits; a limit that is JSON null is absent.
MathBox layout_big_operator(MathContext& ctx, std::string_view op, const MathNode& lower,
                            const MathNode& upper, MathStyle style);
// Rows of cells in columns; alignment "l", "rl", anything else centred.
MathBox layout_matrix(MathContext& ctx, const base::Json& rows, std::string_view left,
                      std::string_view right, std::string_view alignment, float size,
                      float base_size);

// ---------------------------------------------------------------------------
// Whole formulas

// Lays a tree out at size = base size = `size`, display style on, in one
// colour.
MathBox layout_math_with_fonts(const FontSet& fonts, const MathNode& node, float size,
                               ImU32 colour);
// The same with the current GUI context's fonts.
MathBox layout_math_with_fonts(const MathNode& node, float size, ImU32 colour);

// The typesetter as the size check's layout.
FormulaLayout formula_layout(const FontSet& fonts);
// Validates and typesets the tree: its width, ascent and descent, or the
// validation failure, or "empty or not finite: {w} x {a}+{d}".
std::expected<FormulaSize, std::string> check_formula_size(const FontSet& fonts,
                                                          const MathNode& node, float size);

// ---------------------------------------------------------------------------
// Widgets, drawn into the current GUI window

// Sizes of the widgets.
inline constexpr float equation_size = 21.0f;
inline constexpr float equation_min_scale = 0.7f;
inline constexpr float condition_size = 15.5f;
inline constexpr float condition_min_size = 11.625f;

// The lines an equation is shown in at a given available width: the tree as
// one line when it fits, else its segments between break spaces filled
// greedily into lines, each shrunk to fit but not below 0.7 of the size.
// Empty when the tree is not valid.
std::vector<MathBox> equation_lines(const FontSet& fonts, const MathNode& node, float available,
                                    ImU32 colour);
// The laid-out condition at a given available width: at 15.5 points, shrunk
// to fit but not below 11.625.
MathBox condition_box(const FontSet& fonts, const MathNode& node, float available, ImU32 colour);

// The equation block's content: the capability's equation at 21 points over
// the whole available width, broken into lines and shrunk as needed; without
// a valid tree, the one-line equation text with raised and lowered pieces.
void typeset_formula_block(const CapData& cap, ImU32 colour);
// One condition row: a bullet, then the condition's tree at 15.5 points
// (shrunk to fit) or, with no tree (nullptr), the condition's text (a string
// as is, any other value as compact JSON).
void typeset_formula(ImU32 formula_colour, ImU32 bullet_colour, const MathNode* math,
                     const base::Json& condition);

}  // namespace torven::desktop
