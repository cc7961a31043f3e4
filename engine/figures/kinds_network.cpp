// The network figure: the edges of an input (or of the answer) as a graph,
// with the nodes the answer names filled, the nodes named in the other
// inputs ringed, and a value under each node when the answer gives one.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/unicode.hpp"
#include "engine/figures/kind_parts.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// Limits that keep the graph readable. More edges or more distinct nodes than these give no
// figure.
constexpr std::size_t kMaxEdges = 60;
constexpr std::size_t kMaxNodes = 32;

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A node name that is a row number: ASCII digits after at most one "+".
std::optional<std::uint64_t> row_number(std::string_view name) {
  // Strips only one leading plus sign: "+12" gives 12, while "++1" fails at the second '+'.
  if (!name.empty() && name.front() == '+') name.remove_prefix(1);
  if (name.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return std::nullopt;
    // A value past 2^64 - 1 gives no number instead of wrapping round.
    if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, std::uint64_t(c - '0'), &v))
      return std::nullopt;
  }
  return v;
}

// A string itself, or a number written as a whole 64-bit integer.
std::optional<std::string> item_text(const base::Json& item) {
  if (item.is_string()) return item.as_string();
  if (auto i = item.to_int64()) return std::to_string(*i);
  return std::nullopt;
}

bool name_has(std::string_view name, std::string_view piece) {
  return name.find(piece) != std::string_view::npos;
}

}  // namespace

// Takes edges from the first edges-declared input, or else from the first array result whose name
// contains "edge". It lays the nodes out by coordinates or on a circle, marks filled, ringed and
// valued nodes from results and other inputs, and writes the SVG body.
std::optional<FigureDraft> network_figure(const FigureContext& ctx) {
  std::vector<compute::Edge> edges;
  std::string source;
  bool from_answer = false;
  for (const auto& [name, value] : ctx.inputs) {
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d || d->type != "edges") continue;
    auto c = coerced_input(*d, value);
    const auto* list = c ? c->get_if<compute::CoercedValue::Edges>() : nullptr;
    if (!list) continue;
    if (!list->edges.empty()) {
      edges = list->edges;
      source = name;
    }
    // Stops at the first edges input that coerces, even when its list is empty. An empty list
    // falls through to the answer's edges.
    break;
  }
  if (edges.empty()) {
    const ResultValue* r = nullptr;
    for (const ResultValue& x : ctx.results)
      if (x.name.find("edge") != std::string::npos && x.value.is_array()) {
        r = &x;
        break;
      }
    if (!r) return std::nullopt;
    const auto& items = r->value.as_array();
    // Reads at most kMaxEdges items. Any item that is not an array of at least two entries cancels
    // the whole figure.
    for (std::size_t i = 0; i < std::min(items.size(), kMaxEdges); ++i) {
      if (!items[i].is_array() || items[i].as_array().size() < 2) return std::nullopt;
      const auto& pair = items[i].as_array();
      // Writes an endpoint that is not a string as its JSON text, so the number 3 becomes the node
      // "3".
      auto text = [](const base::Json& j) { return j.is_string() ? j.as_string() : base::write_json(j); };
      edges.push_back({text(pair[0]), text(pair[1]), std::nullopt});
    }
    source = r->name;
    from_answer = true;
  }
  // Catches input edge lists longer than kMaxEdges. The answer path was already cut to that length
  // above.
  if (edges.empty() || edges.size() > kMaxEdges) return std::nullopt;
  std::vector<std::string> nodes;
  for (const compute::Edge& e : edges)
    for (const std::string* n : {&e.u, &e.v}) {
      if (contains(nodes, *n)) continue;
      // Nodes keep the order in which they first appear in the edges. This order decides both the
      // circle positions and which node values pair with which node.
      if (nodes.size() >= kMaxNodes) return std::nullopt;
      nodes.push_back(*n);
    }
  const std::size_t count = nodes.size();

  // Coordinates from a two-column matrix input indexed by the node names.
  std::optional<std::vector<std::pair<double, double>>> coordinates;
  // Tries every two-column matrix input. A later one that covers all nodes replaces an earlier
  // one.
  for (const auto& [name, value] : ctx.inputs) {
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d || d->type != "matrix") continue;
    auto c = coerced_input(*d, value);
    const auto* m = c ? c->get_if<compute::CoercedValue::Matrix>() : nullptr;
    if (!m || m->rows.empty() || m->rows.front().size() != 2) continue;
    std::vector<std::pair<double, double>> at;
    for (const std::string& node : nodes) {
      // Node names are zero-based row indexes, so node "2" reads the third row. Any node that
      // fails stops the loop, and at stays too short to be used.
      const auto row = row_number(node);
      if (!row || *row >= m->rows.size() || m->rows[*row].size() < 2) break;
      at.emplace_back(m->rows[*row][0], m->rows[*row][1]);
    }
    if (at.size() == count) coordinates = std::move(at);
  }

  std::vector<std::string> filled;
  std::optional<std::pair<std::string, std::vector<std::string>>> node_values;
  for (const ResultValue& r : ctx.results) {
    if (r.value.is_array()) {
      const auto& items = r.value.as_array();
      if (items.empty() || items.size() > 64) continue;
      std::vector<std::optional<std::string>> texts;
      for (const base::Json& item : items) texts.push_back(item_text(item));
      const bool all_numbers = std::all_of(items.begin(), items.end(),
                                           [](const base::Json& j) { return finite_number(j).has_value(); });
      const bool all_nodes = std::all_of(texts.begin(), texts.end(), [&](const auto& t) {
        return t && contains(nodes, *t);
      });
      // Takes the first array result with one finite number per node that is not itself a list of
      // node names. Its values become the labels under the nodes, paired with the nodes by
      // position.
      if (items.size() == count && all_numbers && !node_values && !all_nodes) {
        std::vector<std::string> shown;
        for (const base::Json& item : items)
          shown.push_back(model::format_significant(*finite_number(item), 3));
        node_values = std::pair{r.name, std::move(shown)};
        continue;
      }
      // An array of node names shorter than the node count, such as a path, marks each of those
      // nodes filled.
      if (all_nodes && items.size() < count)
        for (const auto& t : texts)
          if (!contains(filled, *t)) filled.push_back(*t);
      continue;
    }
    // Fills a node when a single string or integer result names it and the result's name contains
    // "best", "most", "node", "nearest" or "farthest".
    if (r.value.is_string() || r.value.to_int64()) {
      const std::string t = *item_text(r.value);
      if (contains(nodes, t) &&
          (name_has(r.name, "best") || name_has(r.name, "most") || name_has(r.name, "node") ||
           name_has(r.name, "nearest") || name_has(r.name, "farthest")))
        filled.push_back(t);
    }
  }

  std::vector<std::string> ringed;
  for (const auto& [name, value] : ctx.inputs) {
    // Skips the input the edges came from, so only the other inputs can ring nodes.
    if (name == source) continue;
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d) continue;
    const std::string t = value_as_text(value).value_or("");
    std::vector<std::string> words;
    if (d->type == "text" || d->type == "integer" || d->type == "vector")
      words = split_names(t);
    else if (d->type == "number")
      words.emplace_back(base::trim(t));
    else
      continue;
    // A list that names as many words as there are nodes, or more, rings nothing. So does a list
    // with any word that is not a node.
    if (words.size() >= count) continue;
    if (!std::all_of(words.begin(), words.end(), [&](const std::string& w) { return contains(nodes, w); }))
      continue;
    for (const std::string& w : words)
      if (!contains(ringed, w)) ringed.push_back(w);
  }

  std::vector<std::pair<double, double>> at;
  if (coordinates) {
    std::vector<double> xs, ys;
    for (const auto& [x, y] : *coordinates) {
      xs.push_back(x);
      ys.push_back(y);
    }
    // Fits both axes to the given coordinates at the same scale. If no axes can be made, there is
    // no figure.
    const auto axes = equal_scale_axes(xs, ys);
    if (!axes) return std::nullopt;
    for (const auto& [x, y] : *coordinates) at.emplace_back(axes->first.map(x), axes->second.map(y));
  } else {
    // Places the nodes on an ellipse centred at (300, 165). Node 0 starts at the top, where t is
    // -pi/2 and y is 165 - 109 = 56, and the rest follow clockwise because SVG y grows downward.
    for (std::size_t k = 0; k < count; ++k) {
      const double t = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(count) -
                       std::numbers::pi / 2;
      at.emplace_back(300 + 136.25 * std::cos(t), 165 + 109 * std::sin(t));
    }
  }
  // Every edge endpoint was added to nodes above, so this search always finds the node.
  auto position = [&](const std::string& node) {
    return at[static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), node) - nodes.begin())];
  };

  std::string body;
  note_text(body, ctx.note);
  // Weights are written only when there are at most 30 edges and at least one edge carries a
  // weight.
  const bool weights_shown =
      edges.size() <= 30 && std::any_of(edges.begin(), edges.end(),
                                        [](const compute::Edge& e) { return e.weight.has_value(); });
  for (const compute::Edge& e : edges) {
    const auto [x1, y1] = position(e.u);
    const auto [x2, y2] = position(e.v);
    body += "<line class=\"vqp-k\" x1=\"" + one_decimal(x1) + "\" y1=\"" + one_decimal(y1) +
            "\" x2=\"" + one_decimal(x2) + "\" y2=\"" + one_decimal(y2) + "\"/>";
    if (edges.size() <= 30 && e.weight)
      body += "<text class=\"vqp-vt\" x=\"" + one_decimal((x1 + x2) / 2 + 4) + "\" y=\"" +
              one_decimal((y1 + y2) / 2 - 4) + "\" text-anchor=\"middle\">" +
              xml_escape(model::format_significant(*e.weight, 4)) + "</text>";
  }
  // Uses smaller circles for more than 16 nodes. r_text must match radius, because the ring and
  // the value label are placed from radius.
  const double radius = count <= 16 ? 13 : 9;
  const std::string r_text = count <= 16 ? "13" : "9";
  for (std::size_t k = 0; k < count; ++k) {
    const auto [x, y] = at[k];
    const std::string cx = one_decimal(x), cy = one_decimal(y);
    // The ring is drawn first, 5 units outside the node, so the node circle paints over its
    // inside.
    if (contains(ringed, nodes[k]))
      body += "<circle class=\"vqp-k\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" +
              one_decimal(radius + 5) + "\"/>";
    body += "<circle class=\"" + std::string(contains(filled, nodes[k]) ? "vqp-d" : "vqp-d4") +
            "\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"" + r_text +
            "\"/><text class=\"vqp-bt\" x=\"" + cx + "\" y=\"" + one_decimal(y + 4.5) +
            "\" text-anchor=\"middle\">" + xml_escape(shorten_text(nodes[k], 4)) + "</text>";
    if (node_values)
      body += "<text class=\"vqp-vt\" x=\"" + cx + "\" y=\"" + one_decimal(y + radius + 15) +
              "\" text-anchor=\"middle\">" + xml_escape(node_values->second[k]) + "</text>";
  }

  FigureDraft f;
  f.body = std::move(body);
  f.title = from_answer ? "The computed " + source + " as a graph"
                        : "The network of " + source + " (" + std::to_string(count) + " nodes, " +
                              std::to_string(edges.size()) + " edges)";
  f.description = "The " + std::to_string(edges.size()) + " edges as given" +
                  (weights_shown ? " (weights written on them)" : "") + ", drawn " +
                  (coordinates ? "at the given coordinates" : "with the nodes on a circle") + ".";
  if (!filled.empty()) f.description += " Filled: nodes named by the answer (" + join(filled, ", ") + ").";
  if (!ringed.empty()) f.description += " Ringed: nodes named in the inputs (" + join(ringed, ", ") + ").";
  if (node_values) f.description += " Under each node: its " + node_values->first + ".";
  return f;
}

}  // namespace torven::figures
