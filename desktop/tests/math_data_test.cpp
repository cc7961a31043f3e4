// Every display-math tree of the compiled-in model's display data must be one
// the window can typeset: it validates and lays out to a finite box with width.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/src/math_tree.hpp"
#include "engine/base/json.hpp"


namespace torven::desktop {
namespace {

using base::Json;
using base::JsonArray;

// Reads the whole file as bytes. A path that cannot be opened yields an empty string, which the
// test below reports as "cannot read" together with the path.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Counts UTF-8 characters by skipping continuation bytes (those of the form 10xxxxxx), so a
// two-byte "π" counts once. Every other byte, including a stray invalid one, counts as a
// character.
std::size_t char_count(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Element i of an array node when it is a string, otherwise a static empty string, so the caller
// can always bind a reference. The node must already be an array.
const std::string& text_of(const Json& node, std::size_t i) {
  static const std::string empty;
  const JsonArray& a = node.as_array();
  return i < a.size() && a[i].is_string() ? a[i].as_string() : empty;
}

// A rough stand-in for the typesetter's box: half an em per character, the
// typesetter's script and fraction sizes, spaces narrowed to float as the
// layout does. Enough to tell an empty or non-finite formula from a real one.
FormulaSize estimate(const Json& node, float s) {
  // Anything that is not a non-empty array with a string tag becomes a zero box, so a malformed
  // node reads as empty.
  if (!node.is_array() || node.as_array().empty() || !node.as_array()[0].is_string()) return {};
  const JsonArray& a = node.as_array();
  const std::string& tag = a[0].as_string();
  // Scripts and fraction parts are 0.71 of the current size. Here there is no lower bound, so two
  // levels of nesting give 0.71² of the size.
  const float script = 0.71f * s;
  // A leaf is half an em wide per character, 0.74 em up and 0.22 em down. For example, ["i","xy"]
  // at 21 gives width 21, ascent 15.54 and descent 4.62.
  auto leaf = [&](float size) {
    return FormulaSize{0.5f * size * static_cast<float>(char_count(text_of(node, 1))),
                       0.74f * size, 0.22f * size};
  };
  // Boxes set side by side: the widths add and each extent takes the larger of the two.
  auto beside = [](FormulaSize a, FormulaSize b) {
    return FormulaSize{a.width + b.width, std::max(a.ascent, b.ascent),
                       std::max(a.descent, b.descent)};
  };
  if (tag.size() == 1 && std::string("iknopr").find(tag[0]) != std::string::npos) return leaf(s);
  if (tag == "t") return leaf(0.94f * s);
  if (tag == "g") {
    FormulaSize row;
    if (a[1].is_array())
      for (const Json& e : a[1].as_array()) row = beside(row, estimate(e, s));
    return row;
  }
  // Both parts are at script size and the wider one sets the width. The ascent stacks the whole
  // numerator over a 0.3 em axis. For x over y at 21, the parts are 14.91, giving ascent 14.3136 +
  // 6.3 = 20.6136.
  if (tag == "f") {
    const FormulaSize num = estimate(a[1], script), den = estimate(a[2], script);
    return {std::max(num.width, den.width), num.ascent + num.descent + 0.3f * s,
            den.ascent + den.descent};
  }
  if (tag == "^" || tag == "_") return beside(estimate(a[1], s), estimate(a[2], script));
  // The sub- and superscript share one column as wide as the wider of them. The superscript gives
  // the ascent and the subscript the descent.
  if (tag == "^_") {
    const FormulaSize sub = estimate(a[2], script), sup = estimate(a[3], script);
    return beside(estimate(a[1], s), {std::max(sub.width, sup.width), sup.ascent, sub.descent});
  }
  if (tag == "a") return estimate(a[2], s);
  // Each non-empty delimiter text adds 0.4 em, so "(" and ")" at 21 add 16.8.
  if (tag == "d") {
    const FormulaSize body = estimate(a[3], s);
    const float delimiters = 0.4f * s * static_cast<float>(!text_of(node, 1).empty() +
                                                           !text_of(node, 2).empty());
    return {body.width + delimiters, body.ascent, body.descent};
  }
  // An operator box of fixed size. A non-null lower limit (a[2]) deepens it by that limit's
  // ascent, and a non-null upper limit (a[3]) raises it by that limit's descent.
  if (tag == "L") {
    FormulaSize op = {1.0f * s, 0.9f * s, 0.3f * s};
    if (!a[2].is_null()) op.descent += estimate(a[2], script).ascent;
    if (!a[3].is_null()) op.ascent += estimate(a[3], script).descent;
    return op;
  }
  // Adds 0.8 em for the sign, plus the width of an optional index set at half size.
  if (tag == "q") {
    FormulaSize body = estimate(a[1], s);
    body.width += 0.8f * s;
    if (a.size() > 2) body.width += estimate(a[2], 0.5f * s).width;
    return body;
  }
  // Gives the number times the size. A non-number or a non-finite double gives 0. For example,
  // ["s",1.5] at 21 is 31.5 wide.
  if (tag == "s") {
    const auto v = a[1].to_double();
    return {static_cast<float>(v && std::isfinite(*v) ? *v : 0.0) * s, 0, 0};
  }
  // The width is the widest row. Every row's full height is summed into the ascent, and the
  // descent stays 0.
  if (tag == "m") {
    FormulaSize m;
    for (const Json& row : a[1].as_array()) {
      FormulaSize r;
      for (const Json& cell : row.as_array()) r = beside(r, estimate(cell, s));
      m.width = std::max(m.width, r.width);
      m.ascent += r.ascent + r.descent;
    }
    return m;
  }
  return {};
}

// Adapts the estimate to the layout callback that check_formula_size takes, so these checks need
// no fonts or GUI context.
const FormulaLayout estimated_layout = [](const MathNode& node, float size) {
  return estimate(node, size);
};

TEST(MathData, EstimateTellsEmptyFromRealFormulas) {
  const auto parse = [](const char* text) { return *base::parse_json(text); };
  EXPECT_TRUE(check_formula_size(estimated_layout, parse(R"(["i","x"])"), 21.0f));
  EXPECT_FALSE(check_formula_size(estimated_layout, parse(R"(["g",[]])"), 21.0f));
  EXPECT_FALSE(check_formula_size(estimated_layout, parse(R"(["g",[["i",""]]])"), 21.0f));
  // Finite as a double, infinite once narrowed to the layout's float.
  EXPECT_FALSE(check_formula_size(estimated_layout, parse(R"(["s",1e300])"), 21.0f));
}

TEST(MathData, EveryTreeOfTheDisplayDataValidatesAndHasASize) {
  // The path is built from the source directory given at build time, so the test reads the
  // checked-in data rather than the compiled-in copy.
  const std::string path =
      std::string(TORVEN_SOURCE_DIR) + "/classical-physics/data/classical_physics.display.json";
  const std::string text = read_file(path);
  ASSERT_FALSE(text.empty()) << "cannot read " << path;
  const auto doc = base::parse_json(text);
  ASSERT_TRUE(doc.has_value()) << path << ": " << doc.error();
  const Json* caps = doc->find("caps");
  ASSERT_TRUE(caps != nullptr && caps->is_object()) << "no \"caps\" object";

  std::size_t equations = 0, conditions = 0;
  for (const auto& [key, cap] : caps->as_object()) {
    ASSERT_TRUE(cap.is_object()) << key << ": capability is not an object";
    const Json* math = cap.find("math");
    // A capability without a "math" tree is reported without stopping, so one run lists every
    // faulty capability.
    if (math == nullptr || math->is_null()) {
      ADD_FAILURE() << key << ": no \"math\" tree";
    } else {
      ++equations;
      // Equations are checked at 21 and condition trees at the smaller 15.5.
      if (auto r = check_formula_size(estimated_layout, *math, 21.0f); !r)
        ADD_FAILURE() << key << ": math: " << r.error() << "\n  tree: " << base::write_json(*math);
    }
    const Json* cond_math = cap.find("cond_math");
    // "cond_math" is optional. When present it must be a list, and null entries in it are skipped.
    if (cond_math == nullptr || cond_math->is_null()) continue;
    ASSERT_TRUE(cond_math->is_array()) << key << ": \"cond_math\" is not a list";
    const JsonArray& trees = cond_math->as_array();
    for (std::size_t i = 0; i < trees.size(); ++i) {
      if (trees[i].is_null()) continue;
      ++conditions;
      if (auto r = check_formula_size(estimated_layout, trees[i], 15.5f); !r)
        ADD_FAILURE() << key << ": cond_math[" << i << "]: " << r.error()
                      << "\n  tree: " << base::write_json(trees[i]);
    }
  }
  // "equations" only counts non-null trees, so this equality holds only if every capability has
  // one.
  EXPECT_EQ(equations, caps->as_object().size());
  // At least one condition tree was checked, so a renamed or emptied key cannot let the loop pass
  // vacuously.
  EXPECT_GT(conditions, 0u);
  std::printf("checked %zu equation trees and %zu condition trees\n", equations, conditions);
}

}  // namespace
}  // namespace torven::desktop
