#pragma once
// Display-math trees: the equations and conditions of the display data come as
// ready-made trees of nodes, ["tag", arg1, arg2, ...]. A tree is typeset only
// after validate_formula has accepted it; the layout reads arguments by
// position and relies on that.

#include <expected>
#include <functional>
#include <span>
#include <string>

#include "engine/base/json.hpp"

namespace torven::desktop {

// A non-empty JSON array whose first element is the tag (a string); the
// elements after the tag are its arguments.
using MathNode = base::Json;

// Checks the whole tree depth first and returns the first failure in document
// order. Never changes the tree and never fails otherwise, however deep it is.
std::expected<void, std::string> validate_formula(const MathNode& node);

// Width, ascent and descent of a laid-out formula, in points.
struct FormulaSize {
  float width = 0.0f;
  float ascent = 0.0f;
  float descent = 0.0f;
};

// Lays out an already validated tree with size = base size = the given size
// and display style on, and gives the box's extents. This is where the
// typesetter and the GUI layer's fonts come in.
using FormulaLayout = std::function<FormulaSize(const MathNode& node, float size)>;

// Validates the tree, lays it out and accepts the box only when its width is
// above 0 and all three extents are finite; otherwise
// "empty or not finite: {w} x {a}+{d}". A validation failure comes back
// unchanged and the layout is then not called.
std::expected<FormulaSize, std::string> check_formula_size(const FormulaLayout& layout,
                                                          const MathNode& node, float size);

// One JSON array holding copies of the values.
base::Json json_array_of(std::span<const base::Json> values);

// The group node ["g", [copies of the nodes]].
MathNode math_group_node(std::span<const MathNode> nodes);

}  // namespace torven::desktop
