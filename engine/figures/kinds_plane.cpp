// The plane figure: the rows of a two-column matrix input as points (with
// labels, squares, stars and a separating line), or two-entry vectors as
// arrows from the origin. No evaluations.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/figures/kind_parts.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// Numbers shown in this figure use 4 significant digits.
std::string fmt(double v) { return model::format_significant(v, 4); }

// A two-entry vector from an input, where from_answer is false, or from a result, where it is
// true.
struct PlaneVector {
  std::string name;
  double x = 0;
  double y = 0;
  bool from_answer = false;
};

struct PointList {
  std::string name;
  std::vector<std::pair<double, double>> points;
};

// One text per point, used to colour it. The name also heads each legend entry.
struct Labels {
  std::string name;
  std::vector<std::string> texts;
};

// Stated inputs coerced by their procedure declaration, in order.
struct CoercedInput {
  std::string name;
  compute::CoercedValue value;
};

// Rows shorter than two entries are skipped, so out can hold fewer points than there are rows.
std::vector<std::pair<double, double>> row_points(const std::vector<std::vector<double>>& rows) {
  std::vector<std::pair<double, double>> out;
  for (const auto& row : rows)
    if (row.size() >= 2) out.emplace_back(row[0], row[1]);
  return out;
}

// The part of the segment inside the box, by Liang-Barsky clipping.
std::optional<std::array<double, 4>> clip_segment(double x1, double y1, double x2, double y2,
                                                   double xmin, double xmax, double ymin,
                                                   double ymax) {
  // t0 and t1 bound the visible part of the segment, measured from the first end (0) to the second
  // end (1).
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge of the box is dropped if it lies outside that edge.
    // Otherwise this edge puts no limit on it.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters across this edge and raises t0. A positive p means it
    // leaves across this edge and lowers t1.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  // Returns nothing when t0 > t1, which means the segment misses the box. A NaN also fails this
  // test.
  if (!(t0 <= t1)) return std::nullopt;
  // For example, (0,0) to (10,0) in a box with x from 2 to 5 gives t0 = 0.2 and t1 = 0.5, so the
  // part kept is (2,0) to (5,0).
  return std::array<double, 4>{x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy};
}

std::string dashed_line(double x1, double y1, double x2, double y2) {
  return "<line class=\"vqp-c4\" stroke-dasharray=\"6 4\" x1=\"" + one_decimal(x1) + "\" y1=\"" +
         one_decimal(y1) + "\" x2=\"" + one_decimal(x2) + "\" y2=\"" + one_decimal(y2) + "\"/>";
}

// The line w.x + b = 0 across the plot; far ends are cut to a margin around
// the frame so that every coordinate stays a modest number.
std::string separating_line(double w1, double w2, double b, const Axis& xa, const Axis& ya) {
  // The line may run one whole y range past the frame, above and below, before it is cut.
  const double margin_y = ya.hi - ya.lo;
  // A line that is not vertical is solved for y at both x ends of the axis.
  if (std::fabs(w2) > 1e-300) {
    const double y1 = -(w1 * xa.lo + b) / w2, y2 = -(w1 * xa.hi + b) / w2;
    if (!std::isfinite(y1) || !std::isfinite(y2)) return {};
    const auto c = clip_segment(xa.lo, y1, xa.hi, y2, xa.lo, xa.hi, ya.lo - margin_y,
                                ya.hi + margin_y);
    if (!c) return {};
    return dashed_line(xa.map((*c)[0]), ya.map((*c)[1]), xa.map((*c)[2]), ya.map((*c)[3]));
  }
  if (std::fabs(w1) > 1e-300) {
    const double x = -b / w1;
    if (!std::isfinite(x)) return {};
    // A vertical line's pixel x is clamped so that a far-off line still gives a bounded
    // coordinate.
    const double px = std::clamp(xa.map(x), -1000.0, 1520.0);
    if (std::isnan(px)) return {};
    return dashed_line(px, ya.map(ya.lo), px, ya.map(ya.hi));
  }
  // When both weights are zero, there is no line to draw.
  return {};
}

// Draws the points coloured by labels, squares for other two-column matrices, stars for two-entry
// vectors other than w, and the line w.x + b = 0 when both w and b are found.
std::optional<FigureDraft> points_form(const FigureContext& ctx, const std::vector<CoercedInput>& coerced,
                                       const PointList& points, const std::vector<PlaneVector>& vectors) {
  const std::size_t n = points.points.size();
  std::optional<Labels> labels;
  // Labels come from the first result array of n numbers or strings. Failing that, they come from
  // the first vector input with n entries.
  for (const ResultValue& r : ctx.results) {
    if (!r.value.is_array() || r.value.as_array().size() != n) continue;
    const auto& items = r.value.as_array();
    if (!std::all_of(items.begin(), items.end(),
                     [](const base::Json& j) { return j.is_number() || j.is_string(); }))
      continue;
    Labels l{r.name, {}};
    for (const base::Json& j : items)
      l.texts.push_back(j.is_string() ? j.as_string() : fmt(finite_number(j).value_or(0)));
    labels = std::move(l);
    break;
  }
  if (!labels)
    for (const CoercedInput& c : coerced) {
      const auto* v = c.value.get_if<compute::CoercedValue::Vector>();
      if (v && v->values.size() == n) {
        labels = Labels{c.name, number_texts(v->values)};
        break;
      }
    }

  std::vector<PointList> squares;
  for (const ResultValue& r : ctx.results) {
    auto m = matrix_value(r.value);
    // Every two-column matrix result is drawn as squares, with no limit on row count here.
    if (m && m->front().size() == 2) squares.push_back({r.name, row_points(*m)});
  }
  for (const CoercedInput& c : coerced) {
    const auto* m = c.value.get_if<compute::CoercedValue::Matrix>();
    // Another two-column matrix input with at most 20 rows also becomes squares. The points input
    // itself is excluded.
    if (m && c.name != points.name && !m->rows.empty() && m->rows.front().size() == 2 &&
        m->rows.size() <= 20)
      squares.push_back({c.name, row_points(m->rows)});
  }
  std::vector<const PlaneVector*> stars;
  const PlaneVector* w = nullptr;
  // The first vector named "w" gives the normal of the line. Any later "w" is neither the line nor
  // a star.
  for (const PlaneVector& v : vectors) {
    if (v.name != "w")
      stars.push_back(&v);
    else if (!w)
      w = &v;
  }
  std::optional<double> b;
  // Reads b only from the first input named "b". If that input does not read as a number, there is
  // no line.
  if (w)
    for (const auto& [name, value] : ctx.inputs)
      if (name == "b") {
        if (auto t = value_as_text(value))
          if (auto nu = read_number_and_unit(*t)) b = nu->first;
        break;
      }

  std::vector<double> xs, ys;
  auto gather = [&](double x, double y) {
    xs.push_back(x);
    ys.push_back(y);
  };
  // The axes cover the points, squares and stars but not the line. The line is cut to these axes
  // instead.
  for (const auto& [x, y] : points.points) gather(x, y);
  for (const PointList& s : squares)
    for (const auto& [x, y] : s.points) gather(x, y);
  for (const PlaneVector* s : stars) gather(s->x, s->y);
  const auto axes = equal_scale_axes(xs, ys);
  if (!axes) return std::nullopt;
  const auto& [xa, ya] = *axes;

  std::string body;
  draw_axes(body, xa, ya, "First column", "Second column", ctx.note);
  // The clip rectangle holds the line, dots, squares and stars inside the plot frame.
  body +=
      "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
      "<g clip-path=\"url(#CLIPID)\">";
  if (w && b) body += separating_line(w->x, w->y, *b, xa, ya);
  std::vector<std::string> distinct;
  // Colour index k follows the order in which each label first appears. Labels "a", "b", "a" give
  // 0, 1, 0.
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = 0;
    if (labels) {
      const std::string& t = labels->texts[i];
      auto it = std::find(distinct.begin(), distinct.end(), t);
      if (it == distinct.end()) {
        distinct.push_back(t);
        it = distinct.end() - 1;
      }
      k = static_cast<std::size_t>(it - distinct.begin());
    }
    body += "<circle class=\"" + std::string(dot_class(k)) + "\" cx=\"" +
            one_decimal(xa.map(points.points[i].first)) + "\" cy=\"" +
            one_decimal(ya.map(points.points[i].second)) + "\" r=\"5\"/>";
  }
  // At most 40 squares are drawn from each list. The description still gives the full count.
  for (const PointList& s : squares)
    for (std::size_t i = 0; i < std::min<std::size_t>(s.points.size(), 40); ++i)
      body += "<rect class=\"vqp-k\" x=\"" + one_decimal(xa.map(s.points[i].first) - 6) + "\" y=\"" +
              one_decimal(ya.map(s.points[i].second) - 6) + "\" width=\"12\" height=\"12\"/>";
  for (const PlaneVector* s : stars) {
    const double px = xa.map(s->x), py = ya.map(s->y);
    auto pt = [&](double dx, double dy) { return one_decimal(px + dx) + "," + one_decimal(py + dy); };
    // A five-pointed star drawn as one path around the point.
    body += "<path class=\"vqp-m\" d=\"M" + pt(0, -9) + " L" + pt(8, 6) + " L" + pt(-8, -3) + " L" +
            pt(8, -3) + " L" + pt(-8, 6) + " Z\"/>";
  }
  body += "</g>";
  // The legend appears only with at most 4 distinct labels. Points are still coloured when there
  // are more.
  if (labels && distinct.size() <= 4) {
    std::vector<LegendEntry> entries;
    for (std::size_t k = 0; k < distinct.size(); ++k)
      entries.push_back({labels->name + " " + distinct[k], dot_class(k)});
    legend_row(body, entries);
  }

  FigureDraft f;
  f.body = std::move(body);
  f.title = "The points of " + points.name + " in the plane";
  f.description = "The " + std::to_string(n) + " rows of " + points.name +
                  " as points (first column across, second up)" +
                  (labels ? ", coloured by " + labels->name : "") + ".";
  for (const PointList& s : squares)
    f.description += " Squares: " + s.name + " (" + std::to_string(s.points.size()) + " points).";
  for (const PlaneVector* s : stars)
    f.description += " Star: " + s->name + " = (" + fmt(s->x) + ", " + fmt(s->y) + ").";
  if (w && b) f.description += " Line: where w.x + b = 0.";
  return f;
}

// Adds every result that is an array of exactly two finite numbers as an answer vector. Then it
// keeps the vectors that share the unit of the first answer vector.
std::optional<FigureDraft> vectors_form(const FigureContext& ctx, std::vector<PlaneVector> vectors) {
  for (const ResultValue& r : ctx.results) {
    if (!r.value.is_array()) continue;
    const auto& items = r.value.as_array();
    if (items.empty() || items.size() > 400) continue;
    auto nums = finite_numbers(items);
    if (nums && nums->size() == 2) vectors.push_back({r.name, (*nums)[0], (*nums)[1], true});
  }
  const auto first_answer = std::find_if(vectors.begin(), vectors.end(),
                                         [](const PlaneVector& v) { return v.from_answer; });
  // Without an answer vector there is no figure.
  if (first_answer == vectors.end()) return std::nullopt;
  const ResultValue* reference = find_result(ctx.results, first_answer->name);
  // An empty unit is used when the first answer's result is not found.
  const std::string unit = reference ? reference->unit : std::string();
  std::vector<PlaneVector> kept;
  std::vector<std::string> zero;
  for (PlaneVector& v : vectors) {
    if (!same_unit(ctx.results, ctx.declared, unit, {v.name, v.from_answer})) continue;
    // A zero vector has no arrow, so it is only named in the description.
    if (v.x == 0 && v.y == 0)
      zero.push_back(v.name);
    else
      kept.push_back(std::move(v));
  }
  // Needs at least two vectors that can be drawn, and at least one of them from the answer.
  if (kept.size() < 2 || std::none_of(kept.begin(), kept.end(),
                                      [](const PlaneVector& v) { return v.from_answer; }))
    return std::nullopt;
  // Input vectors come before answer vectors in kept, so trimming to five drops answer vectors
  // first.
  if (kept.size() > 5) kept.resize(5);

  // The origin is included so that every arrow's start lies inside the axes.
  std::vector<double> xs{0.0}, ys{0.0};
  for (const PlaneVector& v : kept) {
    xs.push_back(v.x);
    ys.push_back(v.y);
  }
  const auto axes = equal_scale_axes(xs, ys);
  if (!axes) return std::nullopt;
  const auto& [xa, ya] = *axes;
  std::string body;
  draw_axes(body, xa, ya, "First entry", "Second entry", ctx.note);
  const std::string ox = one_decimal(xa.map(0)), oy = one_decimal(ya.map(0));
  std::vector<std::string> described;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const PlaneVector& v = kept[i];
    const double px = xa.map(v.x), py = ya.map(v.y);
    // Answer vectors cycle through three colour classes, while all input vectors share one class.
    const std::string line = v.from_answer ? std::string(line_class(i % 3)) : "vqp-c4";
    const std::string dot = v.from_answer ? std::string(dot_class(i % 3)) : "vqp-d4";
    body += "<line class=\"" + line + "\" x1=\"" + ox + "\" y1=\"" + oy + "\" x2=\"" +
            one_decimal(px) + "\" y2=\"" + one_decimal(py) + "\"/><circle class=\"" + dot +
            "\" cx=\"" + one_decimal(px) + "\" cy=\"" + one_decimal(py) +
            "\" r=\"4.5\"/><text class=\"vqp-bt\" x=\"" + one_decimal(px + 7) + "\" y=\"" +
            one_decimal(py - 7) + "\">" +
            xml_escape(v.name + " (" + fmt(v.x) + ", " + fmt(v.y) + ")") + "</text>";
    described.push_back(v.name + " = (" + fmt(v.x) + ", " + fmt(v.y) + ")");
  }
  FigureDraft f;
  f.body = std::move(body);
  f.title = "The vectors in the plane";
  f.description = "Each vector drawn from the origin: " + join(described, ", ") +
                  " (answers drawn bold).";
  if (!zero.empty()) f.description += " Zero (not drawn): " + join(zero, ", ") + ".";
  return f;
}

}  // namespace

// Coerces each declared input and keeps only the matrices and vectors. Any edges input gives no
// figure. The first matrix with 3 to 400 rows of two columns selects the points form, and
// otherwise the vectors form is tried.
std::optional<FigureDraft> plane_figure(const FigureContext& ctx) {
  std::vector<CoercedInput> coerced;
  std::optional<PointList> points;
  std::vector<PlaneVector> vectors;
  if (!ctx.inputs.empty() && !ctx.declared.empty()) {
    for (const auto& [name, value] : ctx.inputs) {
      const DeclaredInput* d = find_declared(ctx.declared, name);
      if (!d) continue;
      if (d->type == "edges") return std::nullopt;
      auto c = coerced_input(*d, value);
      if (!c) continue;
      if (const auto* m = c->get_if<compute::CoercedValue::Matrix>()) {
        // Only the first qualifying matrix becomes the points. Any other matrix input is still
        // kept in coerced for squares and labels.
        if (!points && m->rows.size() >= 3 && m->rows.size() <= 400 && m->rows.front().size() == 2)
          points = PointList{name, row_points(m->rows)};
      } else if (const auto* v = c->get_if<compute::CoercedValue::Vector>()) {
        if (v->values.size() == 2) vectors.push_back({name, v->values[0], v->values[1], false});
      } else {
        // Coerced kinds other than matrix and vector are left out of coerced.
        continue;
      }
      coerced.push_back({name, std::move(*c)});
    }
  }
  if (points) return points_form(ctx, coerced, *points, vectors);
  return vectors_form(ctx, std::move(vectors));
}

}  // namespace torven::figures
