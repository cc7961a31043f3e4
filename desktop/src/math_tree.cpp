#include "desktop/src/math_tree.hpp"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <system_error>
#include <vector>

namespace torven::desktop {

namespace {

using base::Json;
using base::JsonArray;

// What is left to examine, kept on an explicit stack so that a tree of any
// depth is checked without deep recursion.
struct Pending {
  enum class Kind {
    Node,            // validate a node
    MatrixRow,       // a matrix row must be a list; then its cells
    MatrixDelimiters  // after all cells: the matrix's two delimiter texts
  };
  Kind kind;
  const Json* value;
};

std::string not_a_node(const Json& value) { return "not a node: " + base::write_json(value); }

std::string unknown_node(std::string_view tag, std::size_t n) {
  return "unknown node " + std::string(tag) + " with " + std::to_string(n) + " arguments";
}

std::string text_expected(std::string_view tag) { return std::string(tag) + ": text"; }

bool is_text_tag(std::string_view tag) {
  return tag.size() == 1 && std::string_view("iknoprt").find(tag[0]) != std::string_view::npos;
}

// Examines one node: returns its own failure, or pushes its nested parts in
// reverse so that they come off the stack in document order.
std::expected<void, std::string> examine_node(const Json& value, std::vector<Pending>& stack) {
  if (!value.is_array() || value.as_array().empty() || !value.as_array()[0].is_string())
    return std::unexpected(not_a_node(value));
  const JsonArray& a = value.as_array();
  const std::string& tag = a[0].as_string();
  const std::size_t n = a.size() - 1;
  auto push = [&stack](const Json& v) { stack.push_back({Pending::Kind::Node, &v}); };

  if (is_text_tag(tag)) {
    if (n == 0 || !a[1].is_string()) return std::unexpected(text_expected(tag));
    return {};
  }
  if (tag == "g") {
    if (n == 0 || !a[1].is_array()) return std::unexpected(std::string("g: row"));
    const JsonArray& row = a[1].as_array();
    for (auto it = row.rbegin(); it != row.rend(); ++it) push(*it);
    return {};
  }
  if (tag == "s") {
    if (n == 0) return std::unexpected(std::string("s: em"));
    const auto v = a[1].to_double();
    if (!v || !std::isfinite(*v)) return std::unexpected(std::string("s: em"));
    return {};
  }
  if (tag == "f") {
    if (n < 2) return std::unexpected(unknown_node(tag, n));
    // The bar switch and anything after it are not examined.
    push(a[2]);
    push(a[1]);
    return {};
  }
  if (tag == "^" || tag == "_") {
    if (n != 2) return std::unexpected(unknown_node(tag, n));
    push(a[2]);
    push(a[1]);
    return {};
  }
  if (tag == "^_") {
    if (n != 3) return std::unexpected(unknown_node(tag, n));
    push(a[3]);
    push(a[2]);
    push(a[1]);
    return {};
  }
  if (tag == "a") {
    if (n != 2) return std::unexpected(unknown_node(tag, n));
    if (!a[1].is_string()) return std::unexpected(text_expected(tag));
    push(a[2]);
    return {};
  }
  if (tag == "d") {
    if (n != 3) return std::unexpected(unknown_node(tag, n));
    if (!a[1].is_string() || !a[2].is_string()) return std::unexpected(text_expected(tag));
    push(a[3]);
    return {};
  }
  if (tag == "L") {
    if (n != 3) return std::unexpected(unknown_node(tag, n));
    if (!a[1].is_string()) return std::unexpected(text_expected(tag));
    // A null limit is an absent one.
    if (!a[3].is_null()) push(a[3]);
    if (!a[2].is_null()) push(a[2]);
    return {};
  }
  if (tag == "q") {
    if (n < 1) return std::unexpected(unknown_node(tag, n));
    if (n >= 2) push(a[2]);  // the index
    push(a[1]);
    return {};
  }
  if (tag == "m") {
    if (n < 3) return std::unexpected(unknown_node(tag, n));
    if (!a[1].is_array()) return std::unexpected(std::string("m: rows"));
    // The delimiters are looked at only after every cell; the alignment never.
    stack.push_back({Pending::Kind::MatrixDelimiters, &value});
    const JsonArray& rows = a[1].as_array();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
      stack.push_back({Pending::Kind::MatrixRow, &*it});
    return {};
  }
  return std::unexpected(unknown_node(tag, n));
}

// Shortest text that reads back to the same float ("0", "12.5", "inf").
std::string float_text(float v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  if (r.ec != std::errc()) return "?";
  return std::string(buf, r.ptr);
}

}  // namespace

std::expected<void, std::string> validate_formula(const MathNode& node) {
  std::vector<Pending> stack;
  stack.push_back({Pending::Kind::Node, &node});
  while (!stack.empty()) {
    const Pending p = stack.back();
    stack.pop_back();
    switch (p.kind) {
      case Pending::Kind::Node:
        if (auto r = examine_node(*p.value, stack); !r) return r;
        break;
      case Pending::Kind::MatrixRow: {
        if (!p.value->is_array()) return std::unexpected(std::string("m: row"));
        const JsonArray& cells = p.value->as_array();
        for (auto it = cells.rbegin(); it != cells.rend(); ++it)
          stack.push_back({Pending::Kind::Node, &*it});
        break;
      }
      case Pending::Kind::MatrixDelimiters: {
        const JsonArray& a = p.value->as_array();
        if (!a[2].is_string() || !a[3].is_string()) return std::unexpected(text_expected("m"));
        break;
      }
    }
  }
  return {};
}

std::expected<FormulaSize, std::string> check_formula_size(const FormulaLayout& layout,
                                                          const MathNode& node, float size) {
  if (auto valid = validate_formula(node); !valid) return std::unexpected(valid.error());
  const FormulaSize box = layout(node, size);
  // !(width > 0) also catches a NaN width.
  if (!std::isfinite(box.width) || !std::isfinite(box.ascent) || !std::isfinite(box.descent) ||
      !(box.width > 0.0f)) {
    return std::unexpected("empty or not finite: " + float_text(box.width) + " x " +
                           float_text(box.ascent) + "+" + float_text(box.descent));
  }
  return box;
}

base::Json json_array_of(std::span<const base::Json> values) {
  return base::Json(base::JsonArray(values.begin(), values.end()));
}

MathNode math_group_node(std::span<const MathNode> nodes) {
  return base::Json(base::JsonArray{base::Json("g"), json_array_of(nodes)});
}

}  // namespace torven::desktop
