// Layout of display-math nodes: dispatch, groups, fractions, roots, accents,
// delimiters, scripts, big operators and matrices.

#include <cmath>
#include <numbers>
#include <string_view>

#include "desktop/src/math.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

using base::Json;
using base::JsonArray;

// Missing arguments return a reference to this static null, so callers always get a valid
// reference.
const Json& null_json() {
  static const Json n;
  return n;
}

// The tag of a node, or empty when the value is not a node.
std::string_view tag_of(const Json& v) {
  // A node is an array whose first element is a string tag; any other value gives an empty tag.
  if (!v.is_array()) return {};
  const JsonArray& a = v.as_array();
  if (a.empty() || !a[0].is_string()) return {};
  return a[0].as_string();
}

// Argument i of a node (from 1), or null when it has fewer.
const Json& arg(const Json& node, std::size_t i) {
  // Calls as_array unchecked. Every caller first sees a non-empty tag_of for the node, so the node
  // is an array.
  const JsonArray& a = node.as_array();
  return i < a.size() ? a[i] : null_json();
}

// The text of an argument: the string, else the empty text.
std::string_view text_arg(const Json& node, std::size_t i) {
  const Json& v = arg(node, i);
  return v.is_string() ? std::string_view(v.as_string()) : std::string_view();
}

std::size_t char_count(std::string_view s) { return base::count_chars(s); }

// The only character of a one-character text, or 0.
char32_t single_char(std::string_view s) {
  // Returns 0 for an empty text or one of two or more characters. For example, "ab" stops with i =
  // 1, which is not 2.
  if (s.empty()) return 0;
  std::size_t i = 0;
  const char32_t c = base::next_char(s, i);
  return i == s.size() ? c : 0;
}

bool one_of(std::string_view tag, std::initializer_list<std::string_view> tags) {
  for (std::string_view t : tags)
    if (tag == t) return true;
  return false;
}

// Tags after which, and before which, a word gets a thin space.
bool word_neighbour_tag(std::string_view tag) {
  return one_of(tag, {"^_", "^", "_", "a", "d", "f", "g", "i", "k", "n", "q"});
}

// A word: an "r" text of two or more characters, all alphabetic.
bool is_word(const Json& node) {
  if (tag_of(node) != "r") return false;
  const std::string_view text = text_arg(node, 1);
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = base::next_char(text, i);
    // ORing 0x20 folds ASCII capitals to lower case, so both cases fall in 'a'..'z'; other
    // characters use base::is_alphabetic.
    const bool alpha = (c < 0x80) ? ((c | 0x20) >= U'a' && (c | 0x20) <= U'z') : base::is_alphabetic(c);
    if (!alpha) return false;
    ++n;
  }
  // For example, "sin" is a word, while "x" and "x2" are not.
  return n >= 2;
}

constexpr std::u32string_view kBinaryOperators = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";
constexpr std::u32string_view kIntegrals = U"∫∬∭∮∯";

MathBox text_box(const MathContext& ctx, std::string_view text, std::string_view family,
                 float size) {
  return shape_text_run(ctx.fonts, text, family, size, ctx.math_color);
}

// The class of the element before the current one in a group.
struct PrevClass {
  enum Kind { None, Open, Close, Tag } kind = None;
  std::string_view tag;
};

// Depth guard around one nested layout.
struct Nesting {
  // Raises the shared depth for the lifetime of the guard and lowers it on every return path.
  explicit Nesting(MathContext& c) : ctx(c) { ++ctx.depth; }
  ~Nesting() { --ctx.depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  MathContext& ctx;
};

}  // namespace

// ---------------------------------------------------------------------------
// Dispatch

MathBox typeset_node(MathContext& ctx, const MathNode& node, MathStyle style) {
  const std::string_view tag = tag_of(node);
  // Non-nodes and nodes at depth max_math_depth or deeper give an empty box with zero width and
  // extents.
  if (tag.empty() || ctx.depth >= max_math_depth) return {};
  Nesting nesting(ctx);
  const float s = style.size;

  if (tag.size() == 1) {
    switch (tag[0]) {
      case 'i': {
        const std::string_view text = text_arg(node, 1);
        MathBox box = text_box(ctx, text, "math-it", s);
        // single_italic is set only for a one-character identifier; accents and scripts read it to
        // shift right for the slant.
        box.single_italic = char_count(text) == 1;
        return box;
      }
      case 'k': return text_box(ctx, text_arg(node, 1), "math-bf", s);
      case 'n':
      case 'o':
      case 'p':
      case 'r': return text_box(ctx, text_arg(node, 1), "math", s);
      case 't':
        // Prose text is set at 0.94 of the size in the prose colour, not the math colour.
        return shape_text_run(ctx.fonts, text_arg(node, 1), "prose", 0.94f * s, ctx.prose_color);
      case 'g': {
        const Json& list = arg(node, 1);
        // A group whose list is not an array lays out as an empty row of width 0.
        if (!list.is_array()) return layout_group(ctx, {}, style);
        return layout_group(ctx, list.as_array(), style);
      }
      case 'f': {
        bool bar = true;
        // Only an integer third argument equal to 0 removes the bar; a missing or non-integer
        // argument keeps it.
        if (const auto whole = arg(node, 3).to_int64()) bar = *whole != 0;
        return layout_fraction(ctx, arg(node, 1), arg(node, 2), bar, style);
      }
      case '^': return layout_scripts(ctx, arg(node, 1), nullptr, &arg(node, 2), style);
      case '_': return layout_scripts(ctx, arg(node, 1), &arg(node, 2), nullptr, style);
      case 'a': return layout_accent(ctx, text_arg(node, 1), arg(node, 2), style);
      case 'd': {
        // The body is laid out first, at the same style, so the delimiters can be sized to it.
        MathBox body = typeset_node(ctx, arg(node, 3), style);
        return layout_delimited(ctx.fonts, ctx.math_color, text_arg(node, 1), text_arg(node, 2), s,
                                std::move(body));
      }
      case 'L':
        return layout_big_operator(ctx, text_arg(node, 1), arg(node, 2), arg(node, 3), style);
      case 'q': {
        // An index exists only when the node has a third element. A JSON null there typesets as an
        // empty box but still shifts the radical by nothing.
        const Json* index = node.as_array().size() > 2 ? &arg(node, 2) : nullptr;
        return layout_root(ctx, arg(node, 1), index, style);
      }
      case 's': {
        const auto v = arg(node, 1).to_double();
        // A space of em widths: 0.5 at s = 20 gives a width of 10. A missing, NaN or infinite
        // value gives a zero-width box.
        const float em = (v && std::isfinite(*v)) ? static_cast<float>(*v) : 0.0f;
        MathBox box;
        box.width = em * s;
        return box;
      }
      case 'm': {
        // A matrix is set at the current size, with "c" alignment when the fourth argument is not
        // a string.
        const Json& align = arg(node, 4);
        return layout_matrix(ctx, arg(node, 1), text_arg(node, 2), text_arg(node, 3),
                             align.is_string() ? std::string_view(align.as_string()) : "c", s,
                             style.base_size);
      }
      default: return {};
    }
  }
  // The two-character tag carries the base, the subscript and the superscript, in that order.
  if (tag == "^_") return layout_scripts(ctx, arg(node, 1), &arg(node, 2), &arg(node, 3), style);
  return {};
}

// ---------------------------------------------------------------------------
// Groups

MathBox layout_group(MathContext& ctx, std::span<const MathNode> elements, MathStyle style) {
  const float s = style.size;
  const float thin = 0.2f * s;
  const bool full = is_full_size(style);
  MathBox row;
  float pen = 0.0f;
  PrevClass prev;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const Json& el = elements[i];
    const std::string_view tag = tag_of(el);
    if (tag.empty()) continue;

    if (tag == "o") {
      // An operator counts as unary at the start of a row, after an opening bracket, or after an
      // operator, punctuation or a space.
      const bool unary = prev.kind == PrevClass::None || prev.kind == PrevClass::Open ||
                         (prev.kind == PrevClass::Tag && one_of(prev.tag, {"o", "p", "s"}));
      const std::string_view text = text_arg(el, 1);
      const char32_t c = single_char(text);
      // Spacing on each side: binary operators get 0.22 s, or none when unary, and any other
      // operator text gets 0.28 s. Outside full size it is scaled by 0.6; for example, a binary
      // operator at s = 20 gets 2.64 per side.
      float k = 0.28f;
      if (c != 0 && kBinaryOperators.find(c) != std::u32string_view::npos) k = unary ? 0.0f : 0.22f;
      float g = k * s;
      if (!full) g *= 0.6f;
      pen += g;
      MathBox op = text_box(ctx, text, "math", s);
      const float w = op.width;
      translate_box(row, std::move(op), pen, 0.0f);
      pen += w;
      pen += g;
      prev = {PrevClass::Tag, tag};
      continue;
    }

    const bool word = is_word(el);
    // A word gets a thin space before it when it follows a closing bracket or one of the neighbour
    // tags.
    if (word && (prev.kind == PrevClass::Close ||
                 (prev.kind == PrevClass::Tag && word_neighbour_tag(prev.tag))))
      pen += thin;
    MathBox box = typeset_node(ctx, el, style);
    const float w = box.width;
    translate_box(row, std::move(box), pen, 0.0f);
    pen += w;
    // Punctuation is followed by 0.17 s.
    if (tag == "p") pen += 0.17f * s;
    // A word gets a thin space after it when the next element has a neighbour tag.
    if (word && i + 1 < elements.size() && word_neighbour_tag(tag_of(elements[i + 1]))) pen += thin;

    prev = {PrevClass::Tag, tag};
    // Single-character "r" brackets set the previous class, which decides unary operators and word
    // spacing for the next element.
    if (tag == "r") {
      const char32_t c = single_char(text_arg(el, 1));
      if (c == U'(' || c == U'[' || c == U'{') prev = {PrevClass::Open, {}};
      if (c == U')' || c == U']' || c == U'}') prev = {PrevClass::Close, {}};
    }
  }
  // The row's width comes from the pen, so trailing gaps count and the width is not taken from the
  // merged boxes.
  row.width = pen;
  row.single_italic = false;
  return row;
}

// ---------------------------------------------------------------------------
// Fractions, roots, accents

MathBox layout_fraction(MathContext& ctx, const MathNode& numerator, const MathNode& denominator,
                        bool bar, MathStyle style) {
  const float s = style.size;
  // In display style the parts keep the full size; otherwise they drop to script size. The parts
  // are always text style, so a fraction nested inside shrinks.
  const MathStyle parts{style.display ? s : script_size(style), style.base_size, false};
  MathBox num = typeset_node(ctx, numerator, parts);
  MathBox den = typeset_node(ctx, denominator, parts);

  // The bar is at least 1 point thick; at s = 21 it is 1.155.
  const float t = math_max(0.055f * s, 1.0f);
  const float h = t / 2.0f;
  const float g = style.display ? 0.16f * s : 0.1f * s;
  const float p = 0.12f * s;
  // The bar is centred on the axis 0.3 s above the baseline.
  const float a = 0.3f * s;
  const float w = math_max(num.width, den.width);

  MathBox box;
  box.width = w + 2.0f * p;
  const float nw = num.width, nd = num.descent, dw = den.width, da = den.ascent;
  // Raises the numerator so its descent ends g above the bar's top. At display size 21 with
  // descent 0.42 this gives −(6.3 + 0.5775 + 3.36 + 0.42) = −10.66.
  translate_box(box, std::move(num), (box.width - nw) / 2.0f, -(a + h + g + nd));
  // Lowers the denominator so its ascent starts g below the bar's bottom.
  translate_box(box, std::move(den), (box.width - dw) / 2.0f, g + h - a + da);
  if (bar)
    box.items.emplace_back(
        MathFilledRect{ImVec2(p / 2.0f, -a - h), ImVec2(box.width - p / 2.0f, -a + h)});
  box.single_italic = false;
  return box;
}

MathBox layout_root(MathContext& ctx, const MathNode& body_node, const MathNode* index_node,
                    MathStyle style) {
  const float s = style.size;
  MathBox body = typeset_node(ctx, body_node, style);
  // W is the width of the radical sign. A and D are the body's extents plus clearance, 0.16 s
  // above and 0.04 s below.
  const float W = 0.62f * s;
  const float A = body.ascent + 0.16f * s;
  const float D = body.descent + 0.04f * s;

  MathBox box;
  float off = 0.0f;
  if (index_node != nullptr) {
    const float ss = script_size(style);
    // The index is two script levels down, floored at half the base. At base 21 this is 0.71 ×
    // 14.91 = 10.59.
    const MathStyle index_style{math_max(0.71f * ss, 0.5f * style.base_size), style.base_size,
                                false};
    MathBox index = typeset_node(ctx, *index_node, index_style);
    const float iw = index.width, id = index.descent;
    // Raises the index so its descent ends 0.15 A + 0.1 s above the baseline.
    translate_box(box, std::move(index), 0.0f, -(0.15f * A + id + 0.1f * s));
    // The sign and body move right only when the index is wider than 0.35 W.
    off = math_max(iw - 0.35f * W, 0.0f);
  }
  const float stroke = math_max(0.06f * s, 1.0f);
  const float bw = body.width;
  // Five points draw the sign: a short rising tick, a descent to D, a rise to −A, then the overbar
  // across the body plus 0.1 s.
  box.items.emplace_back(MathPolyline{{ImVec2(off, -0.3f * A), ImVec2(off + 0.18f * W, -0.4f * A),
                                       ImVec2(off + 0.48f * W, D), ImVec2(off + W, -A),
                                       ImVec2(off + W + bw + 0.1f * s, -A)},
                                      stroke});
  translate_box(box, std::move(body), off + W + 0.05f * s, 0.0f);
  box.width = off + W + bw + 0.16f * s;
  // The ascent covers the overbar's stroke above A.
  box.ascent = math_max(box.ascent, A + stroke);
  box.descent = math_max(box.descent, D);
  box.single_italic = false;
  return box;
}

MathBox layout_accent(MathContext& ctx, std::string_view accent, const MathNode& body_node,
                      MathStyle style) {
  const float s = style.size;
  MathBox box = typeset_node(ctx, body_node, style);
  const bool italic = box.single_italic;
  // Over a single italic letter the accent moves 0.08 s right, following the slant.
  const float cx = box.width / 2.0f + (italic ? 0.08f * s : 0.0f);
  const float T = box.ascent + 0.1f * s;
  // The half-width is 0.45 of the body width, clamped to 0.18 s..2 s. For example, a body 10 wide
  // at s = 20 gives 4.5.
  const float hw = math_min(math_max(box.width * 0.45f, 0.18f * s), 2.0f * s);
  const float sw = math_max(0.05f * s, 1.0f);

  auto& items = box.items;
  if (accent == "hat") {
    items.emplace_back(MathPolyline{
        {ImVec2(cx - hw, -T), ImVec2(cx, -T - 0.16f * s), ImVec2(cx + hw, -T)}, sw});
  } else if (accent == "bar") {
    items.emplace_back(MathFilledRect{ImVec2(cx - hw, -T - sw), ImVec2(cx + hw, -T)});
  } else if (accent == "vec") {
    const float y = -(T + 0.08f * s);
    items.emplace_back(MathPolyline{{ImVec2(cx - hw, y), ImVec2(cx + hw, y)}, sw});
    items.emplace_back(MathPolyline{{ImVec2(cx + hw - 0.12f * s, y - 0.08f * s), ImVec2(cx + hw, y),
                                     ImVec2(cx + hw - 0.12f * s, y + 0.08f * s)},
                                    sw});
  } else if (accent == "dot") {
    items.emplace_back(MathFilledCircle{ImVec2(cx, -T - 0.06f * s), 0.055f * s});
  } else if (accent == "ddot") {
    items.emplace_back(MathFilledCircle{ImVec2(cx - 0.12f * s, -T - 0.06f * s), 0.055f * s});
    items.emplace_back(MathFilledCircle{ImVec2(cx + 0.12f * s, -T - 0.06f * s), 0.055f * s});
  } else if (accent == "ring") {
    items.emplace_back(MathCircle{ImVec2(cx, -T - 0.09f * s), 0.08f * s, 0.8f * sw});
  } else {
    // A tilde: one period of a sine wave, rising first.
    MathPolyline wave{{}, sw};
    wave.points.reserve(13);
    const float two_pi = 2.0f * std::numbers::pi_v<float>;
    for (int i = 0; i <= 12; ++i) {
      const float fi = static_cast<float>(i);
      wave.points.emplace_back(cx - hw + fi * hw / 6.0f,
                               -(T + 0.08f * s) - 0.06f * s * std::sin(two_pi * fi / 12.0f));
    }
    items.emplace_back(std::move(wave));
  }
  // Reserves 0.22 s above T whichever accent was drawn.
  box.ascent = math_max(box.ascent, T + 0.22f * s);
  box.single_italic = false;
  return box;
}

// ---------------------------------------------------------------------------
// Delimiters

std::vector<ImVec2> sample_paren_arc(bool closing, float w, float ascent, float descent) {
  std::vector<ImVec2> pts;
  pts.reserve(17);
  const float pi = std::numbers::pi_v<float>;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16.0f;
    // The bow is 0 at both ends and 0.45 w at mid-height. An opening parenthesis therefore runs
    // from x = 0.7 w to 0.25 w and back, and a closing one runs from 0.3 w to 0.75 w.
    const float bow = 0.45f * w * std::sin(pi * t);
    const float x = closing ? 0.3f * w + bow : 0.7f * w - bow;
    // y steps linearly from −ascent down to descent in 16 equal parts.
    pts.emplace_back(x, -ascent + t * (ascent + descent));
  }
  return pts;
}

namespace {

// The curly brace's x as a fraction of the width, for the opening brace.
std::vector<ImVec2> sample_brace(bool closing, float w, float A, float D) {
  std::vector<ImVec2> pts;
  pts.reserve(49);
  // c is the vertical middle of the span from −A to D, and half is half its height, so u runs from
  // 0 at the middle to 1 at either end.
  const float c = (D - A) / 2.0f;
  const float half = (A + D) / 2.0f;
  // The usual smoothstep curve, 3v² − 2v³, easing from 0 to 1.
  auto S = [](float v) { return v * v * (3.0f - 2.0f * v); };
  for (int i = 0; i <= 48; ++i) {
    const float y = -A + (static_cast<float>(i) / 48.0f) * (A + D);
    const float u = math_min(std::fabs(y - c) / half, 1.0f);
    float f = 0.45f;
    // Off the middle and the ends, x stays at 0.45 w. Near the ends it eases out to 0.82 w for the
    // tips, and near the middle it eases in to 0.08 w for the point; the closing brace mirrors
    // this as 1 − f.
    if (u > 0.82f) f = 0.45f + 0.37f * S((u - 0.82f) / 0.18f);
    else if (u < 0.18f) f = 0.45f - 0.37f * S((0.18f - u) / 0.18f);
    pts.emplace_back((closing ? 1.0f - f : f) * w, y);
  }
  return pts;
}

}  // namespace

MathBox draw_delimiter(const FontSet& fonts, ImU32 colour, std::string_view text, float A,
                       float D, float s) {
  // Drawn delimiters are 0.45 s wide, with a stroke of at least 1.3 points.
  const float w = 0.45f * s;
  const float sw = math_max(0.075f * s, 1.3f);
  // c is the vertical middle, where the angle brackets have their point.
  const float c = (D - A) / 2.0f;
  std::vector<std::vector<ImVec2>> lines;
  auto P = [w](float fx, float y) { return ImVec2(fx * w, y); };
  if (text == "(") lines.push_back(sample_paren_arc(false, w, A, D));
  else if (text == ")") lines.push_back(sample_paren_arc(true, w, A, D));
  else if (text == "[") lines.push_back({P(0.8f, -A), P(0.35f, -A), P(0.35f, D), P(0.8f, D)});
  else if (text == "]") lines.push_back({P(0.2f, -A), P(0.65f, -A), P(0.65f, D), P(0.2f, D)});
  else if (text == "⌈") lines.push_back({P(0.8f, -A), P(0.35f, -A), P(0.35f, D)});
  else if (text == "⌊") lines.push_back({P(0.35f, -A), P(0.35f, D), P(0.8f, D)});
  else if (text == "⌉") lines.push_back({P(0.2f, -A), P(0.65f, -A), P(0.65f, D)});
  else if (text == "⌋") lines.push_back({P(0.65f, -A), P(0.65f, D), P(0.2f, D)});
  else if (text == "{") lines.push_back(sample_brace(false, w, A, D));
  else if (text == "}") lines.push_back(sample_brace(true, w, A, D));
  else if (text == "|") lines.push_back({P(0.5f, -A), P(0.5f, D)});
  else if (text == "‖") {
    lines.push_back({P(0.35f, -A), P(0.35f, D)});
    lines.push_back({P(0.65f, -A), P(0.65f, D)});
  } else if (text == "⟨") lines.push_back({P(0.8f, -A), P(0.25f, c), P(0.8f, D)});
  else if (text == "⟩") lines.push_back({P(0.2f, -A), P(0.75f, c), P(0.2f, D)});
  else return shape_text_run(fonts, text, "math", s, colour);

  // The box's extents are exactly A and D, with no allowance for the stroke.
  MathBox box;
  box.width = w;
  box.ascent = A;
  box.descent = D;
  for (auto& pts : lines) box.items.emplace_back(MathPolyline{std::move(pts), sw});
  return box;
}

MathBox layout_delimited(const FontSet& fonts, ImU32 colour, std::string_view open,
                         std::string_view close, float s, MathBox&& body) {
  // For example, at s = 20 a plain "x" is 11.2 tall, which is under 23, so it keeps glyph
  // delimiters.
  const bool tall = (body.ascent + body.descent) > 1.15f * s;
  // The floors keep drawn delimiters at least as tall as a tall glyph's estimate.
  const float A = math_max(body.ascent, 0.74f * s);
  const float D = math_max(body.descent, 0.22f * s);
  auto delimiter = [&](std::string_view text) {
    // An empty side has no delimiter, only a 0.05 s gap.
    if (text.empty()) {
      MathBox gap;
      gap.width = 0.05f * s;
      return gap;
    }
    // Drawn delimiters reach 0.08 s beyond the floored extents at each end.
    if (tall) return draw_delimiter(fonts, colour, text, A + 0.08f * s, D + 0.08f * s, s);
    return shape_text_run(fonts, text, "math", s, colour);
  };
  const float g = tall ? 0.1f * s : 0.04f * s;
  MathBox box;
  float x = 0.0f;
  MathBox left = delimiter(open);
  const float lw = left.width;
  translate_box(box, std::move(left), x, 0.0f);
  x += lw + g;
  const float bw = body.width;
  translate_box(box, std::move(body), x, 0.0f);
  x += bw + g;
  MathBox right = delimiter(close);
  const float rw = right.width;
  translate_box(box, std::move(right), x, 0.0f);
  box.width = x + rw;
  box.single_italic = false;
  return box;
}

// ---------------------------------------------------------------------------
// Scripts and big operators

MathBox layout_scripts(MathContext& ctx, const MathNode& base, const MathNode* sub,
                       const MathNode* sup, MathStyle style) {
  // A big-operator base takes its scripts as limits. An absent script is passed as JSON null,
  // which layout_big_operator treats as absent.
  if (tag_of(base) == "L") {
    return layout_big_operator(ctx, text_arg(base, 1), sub ? *sub : null_json(),
                               sup ? *sup : null_json(), style);
  }
  const float s = style.size;
  MathBox B = typeset_node(ctx, base, style);
  bool single = B.single_italic;

  // Primes sit close to the base instead of being scripts.
  auto prime_text = [](const Json& v) -> std::string_view {
    if (tag_of(v) != "r") return {};
    const std::string_view t = text_arg(v, 1);
    return (t == "′" || t == "″" || t == "‴") ? t : std::string_view();
  };
  std::string_view prime;
  // What the superscript is after a leading prime: none, or the elements
  // that follow the prime, laid out as their group (the group is not copied).
  std::span<const Json> rest;
  if (sup != nullptr) {
    prime = prime_text(*sup);
    // Also accepts a superscript group whose first element is a prime.
    if (prime.empty() && tag_of(*sup) == "g" && arg(*sup, 1).is_array()) {
      const JsonArray& list = arg(*sup, 1).as_array();
      if (!list.empty()) {
        prime = prime_text(list.front());
        // rest may be empty when the group holds only the prime.
        if (!prime.empty()) rest = std::span<const Json>(list).subspan(1);
      }
    }
  }
  bool sup_is_rest = false;
  if (!prime.empty()) {
    MathBox p = text_box(ctx, prime, "math", 0.92f * s);
    // The prime is set at 0.92 s, raised 0.06 s, and sits 0.17 s after a single italic letter or
    // 0.04 s after anything else.
    const float k = single ? 0.17f : 0.04f;
    const float pw = p.width;
    translate_box(B, std::move(p), B.width + k * s, -0.06f * s);
    B.width = B.width + k * s + pw;
    // After a prime the base is no longer a single letter, so a remaining superscript uses the
    // smaller offset.
    single = false;
    sup_is_rest = !rest.empty();
    if (!sup_is_rest) sup = nullptr;
    // With only primes and no subscript, the primed base is the result.
    if (sup == nullptr && sub == nullptr) {
      B.single_italic = false;
      return B;
    }
  }

  const MathStyle script{script_size(style), style.base_size, false};
  MathBox S, P;
  if (sub != nullptr) S = typeset_node(ctx, *sub, script);
  if (sup_is_rest) {
    // As the group node of the remaining elements would be.
    if (ctx.depth < max_math_depth) {
      Nesting nesting(ctx);
      P = layout_group(ctx, rest, script);
    }
  } else if (sup != nullptr) {
    P = typeset_node(ctx, *sup, script);
  }

  // u raises the superscript by at least 0.42 s, stays no more than 0.3 s below the base's top,
  // and keeps the superscript's descent 0.25 s above the baseline.
  const float u = math_max(math_max(0.42f * s, B.ascent - 0.3f * s), P.descent + 0.25f * s);
  float d = math_max(math_max(0.18f * s, B.descent + 0.06f * s), S.ascent - 0.55f * s);
  if (sub != nullptr && sup != nullptr) {
    d = math_max(d, 0.25f * s);
    // The gap runs from the superscript's bottom to the subscript's top; a gap under 0.12 s is
    // made up by lowering the subscript.
    const float gap = (u - P.descent) - (S.ascent - d);
    if (gap < 0.12f * s) d += 0.12f * s - gap;
  }

  // A single italic base pushes the superscript 0.06 s right for the slant; the subscript always
  // uses 0.02 s.
  const float k = single ? 0.06f : 0.02f;
  const float sup_right = sup != nullptr ? math_max(k * s + P.width, 0.0f) : 0.0f;
  const float sub_right = sub != nullptr ? 0.02f * s + S.width : 0.0f;
  const float bw = B.width;
  if (sup != nullptr) translate_box(B, std::move(P), bw + k * s, -u);
  if (sub != nullptr) translate_box(B, std::move(S), bw + 0.02f * s, d);
  // The width extends past the wider script by 0.04 s.
  B.width = bw + math_max(sup_right, sub_right) + 0.04f * s;
  B.single_italic = false;
  return B;
}

MathBox layout_big_operator(MathContext& ctx, std::string_view op, const MathNode& lower_node,
                            const MathNode& upper_node, MathStyle style) {
  const float s = style.size;
  const MathStyle script{script_size(style), style.base_size, false};
  // A limit is absent only when it is JSON null; any other value, even a non-node, takes the
  // limit's place.
  const bool has_lower = !lower_node.is_null();
  const bool has_upper = !upper_node.is_null();
  MathBox lower, upper;
  if (has_lower) lower = typeset_node(ctx, lower_node, script);
  if (has_upper) upper = typeset_node(ctx, upper_node, script);

  MathBox O;
  bool stacked = true;
  bool integral = false;
  // An operator of two or more characters, such as a name, is set at the plain size. stacked stays
  // true for it, so its limits go above and below even in text style.
  if (char_count(op) >= 2) {
    O = text_box(ctx, op, "math", s);
  } else {
    const char32_t c = single_char(op);
    integral = c != 0 && kIntegrals.find(c) != std::u32string_view::npos;
    // Single-character operators are enlarged: integrals by 1.75 in display and 1.25 in text, and
    // the others by 1.45 and 1.1.
    const float f = style.display ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.1f);
    MathBox glyph = text_box(ctx, op, "math", f * s);
    const float A = (integral ? 0.93f : 0.77f) * s * f;
    const float D = (integral ? 0.26f : 0.25f) * s * f;
    // Moves the middle of the glyph's estimated extents onto the axis 0.3 s above the baseline.
    // For a display sum at s = 20 this gives A = 22.33, D = 7.25 and a shift of 1.54 downwards.
    const float shift = (A - D) / 2.0f - 0.3f * s;
    O.width = glyph.width;
    translate_box(O, std::move(glyph), 0.0f, shift);
    // The operator's extents are replaced by the estimate for the enlarged glyph and its shift.
    O.ascent = A - shift;
    O.descent = D + shift;
    // A single-character operator stacks its limits only in display style and only when it is not
    // an integral.
    stacked = style.display && !integral;
  }

  MathBox box;
  const float ow = O.width, oa = O.ascent, od = O.descent;
  const float lw = lower.width, la = lower.ascent, uw = upper.width, ud = upper.descent;
  if (stacked) {
    const float W = math_max(math_max(ow, has_lower ? lw : 0.0f), has_upper ? uw : 0.0f);
    translate_box(box, std::move(O), (W - ow) / 2.0f, 0.0f);
    // The upper limit's descent ends 0.12 s above the operator's top, and the lower limit's ascent
    // starts 0.12 s below its bottom.
    if (has_upper) translate_box(box, std::move(upper), (W - uw) / 2.0f, -(oa + 0.12f * s + ud));
    if (has_lower) translate_box(box, std::move(lower), (W - lw) / 2.0f, 0.12f * s + od + la);
    box.width = W + 0.1f * s;
  } else {
    translate_box(box, std::move(O), 0.0f, 0.0f);
    // Side limits: the upper one starts flush with an integral or 0.04 s after other operators,
    // and an integral's lower limit is pulled 0.18 s left under its slant.
    if (has_upper)
      translate_box(box, std::move(upper), ow + (integral ? 0.0f : 0.04f * s),
                    -(oa - 0.35f * s + math_min(ud, 0.1f * s)));
    if (has_lower)
      translate_box(box, std::move(lower), ow - (integral ? 0.18f * s : 0.0f),
                    od - 0.1f * s + 0.5f * la);
    box.width = ow + math_max(has_upper ? uw : 0.0f, has_lower ? lw : 0.0f) + 0.12f * s;
  }
  box.single_italic = false;
  return box;
}

// ---------------------------------------------------------------------------
// Matrices

MathBox layout_matrix(MathContext& ctx, const base::Json& rows, std::string_view left,
                      std::string_view right, std::string_view alignment, float s,
                      float base_size) {
  // Every cell is set at the matrix size in text style.
  const MathStyle cell_style{s, base_size, false};
  struct Row {
    std::vector<MathBox> cells;
    float ascent = 0.0f, descent = 0.0f;
  };
  std::vector<Row> grid;
  if (rows.is_array()) {
    grid.reserve(rows.as_array().size());
    for (const Json& r : rows.as_array()) {
      Row row;
      if (r.is_array()) {
        row.cells.reserve(r.as_array().size());
        for (const Json& cell : r.as_array()) row.cells.push_back(typeset_node(ctx, cell, cell_style));
      }
      // Each row is at least 0.7 s above and 0.2 s below its baseline, so an empty row still takes
      // height.
      row.ascent = 0.7f * s;
      row.descent = 0.2f * s;
      for (const MathBox& c : row.cells) {
        row.ascent = math_max(row.ascent, c.ascent);
        row.descent = math_max(row.descent, c.descent);
      }
      grid.push_back(std::move(row));
    }
  }

  float H = 0.0f;
  for (const Row& r : grid) H += r.ascent + r.descent;
  // H adds 0.28 s between rows.
  if (!grid.empty()) H += static_cast<float>(grid.size() - 1) * 0.28f * s;
  // Centres the grid on the axis 0.3 s above the baseline. For example, two rows of 14 + 4 at s =
  // 20 give H = 41.6 and top = 26.8.
  const float top = 0.3f * s + H / 2.0f;

  std::size_t columns = 0;
  // Rows may be ragged; the column count is the longest row's, and shorter rows leave their last
  // columns empty.
  for (const Row& r : grid) columns = std::max(columns, r.cells.size());
  std::vector<float> col_width(columns, 0.0f);
  for (const Row& r : grid)
    for (std::size_t j = 0; j < r.cells.size(); ++j)
      col_width[j] = math_max(col_width[j], r.cells[j].width);

  const bool left_aligned = alignment == "l";
  const bool right_left = alignment == "rl";
  auto gap_after = [&](std::size_t j) {
    if (left_aligned) return s;
    // With "rl", columns 0, 2, 4… are followed by s, and columns 1, 3, 5… by 0.8 s.
    if (right_left) return j % 2 == 0 ? s : 0.8f * s;
    return 0.8f * s;
  };
  std::vector<float> col_start(columns, 0.0f);
  float x = 0.0f;
  for (std::size_t j = 0; j < columns; ++j) {
    col_start[j] = x;
    x += col_width[j];
    if (j + 1 < columns) x += gap_after(j);
  }

  MathBox gridbox;
  gridbox.width = x;
  float y = 0.0f;
  for (std::size_t r = 0; r < grid.size(); ++r) {
    Row& row = grid[r];
    // y is the distance from the grid's top to the row's top; subtracting top turns it into a
    // baseline offset in the grid box.
    const float baseline = y - top + row.ascent;
    for (std::size_t j = 0; j < row.cells.size(); ++j) {
      MathBox& cell = row.cells[j];
      float offset;
      if (left_aligned) offset = 0.0f;
      else if (right_left) offset = j % 2 == 0 ? col_width[j] - cell.width : 0.0f;
      else offset = (col_width[j] - cell.width) / 2.0f;
      translate_box(gridbox, std::move(cell), col_start[j] + offset, baseline);
    }
    y += row.ascent + row.descent + 0.28f * s;
  }
  // The extents are set from top and H, since cells shorter than their row would otherwise leave
  // them short.
  gridbox.ascent = math_max(gridbox.ascent, top);
  gridbox.descent = math_max(gridbox.descent, H - top);
  gridbox.single_italic = false;
  if (left.empty() && right.empty()) return gridbox;

  // Delimiters reach 0.06 s beyond the grid at both ends.
  const float Ae = gridbox.ascent + 0.06f * s;
  const float De = gridbox.descent + 0.06f * s;
  MathBox box;
  float pen = 0.0f;
  if (!left.empty()) {
    MathBox l = draw_delimiter(ctx.fonts, ctx.math_color, left, Ae, De, s);
    const float w = l.width;
    translate_box(box, std::move(l), pen, 0.0f);
    pen += w;
  }
  // Padding of 0.18 s goes on both sides of the grid, even when only one delimiter is present.
  pen += 0.18f * s;
  const float gw = gridbox.width;
  translate_box(box, std::move(gridbox), pen, 0.0f);
  pen += gw + 0.18f * s;
  if (!right.empty()) {
    MathBox r = draw_delimiter(ctx.fonts, ctx.math_color, right, Ae, De, s);
    const float w = r.width;
    translate_box(box, std::move(r), pen, 0.0f);
    pen += w;
  }
  box.width = pen;
  box.single_italic = false;
  return box;
}

// ---------------------------------------------------------------------------
// Whole formulas

MathBox layout_math_with_fonts(const FontSet& fonts, const MathNode& node, float size,
                               ImU32 colour) {
  // Math and prose text share the one colour.
  MathContext ctx{fonts, colour, colour};
  // The size is both the current size and the base size, in display style.
  return typeset_node(ctx, node, MathStyle{size, size, true});
}

MathBox layout_math_with_fonts(const MathNode& node, float size, ImU32 colour) {
  // The font set exists only inside a frame of a context.
  IM_ASSERT(ImGui::GetCurrentContext() != nullptr);
  // A FontSet is built from the context's font atlas on every call.
  const FontSet fonts(*ImGui::GetIO().Fonts);
  return layout_math_with_fonts(fonts, node, size, colour);
}

FormulaLayout formula_layout(const FontSet& fonts) {
  // The lambda keeps a reference to `fonts`, so the FontSet must outlive the returned layout.
  return [&fonts](const MathNode& node, float size) {
    // The colour has no effect on the measured extents.
    const MathBox box = layout_math_with_fonts(fonts, node, size, IM_COL32_WHITE);
    return FormulaSize{box.width, box.ascent, box.descent};
  };
}

std::expected<FormulaSize, std::string> check_formula_size(const FontSet& fonts,
                                                          const MathNode& node, float size) {
  // Delegates to the check_formula_size overload that takes a FormulaLayout, with this typesetter
  // as the layout.
  return check_formula_size(formula_layout(fonts), node, size);
}

}  // namespace torven::desktop
