// Figures drawn from the first answer alone: list entries, the numeric
// entries of an object result, and numeric results of one unit side by side.

#include <algorithm>
#include <cmath>

#include "engine/figures/chart.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/sampling.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

std::string fmt(double v) { return model::format_significant(v, 4); }

// Pairs a result with its numbers. The pointer refers into ctx.results, so a ListResult must not
// outlive that vector.
struct ListResult {
  const ResultValue* result;
  std::vector<double> numbers;
};

// Accepts only arrays of 1 to 400 entries. finite_numbers is all or nothing, so one non-numeric or
// non-finite entry rejects the whole list.
std::optional<std::vector<double>> list_numbers(const ResultValue& r) {
  if (!r.value.is_array()) return std::nullopt;
  const auto& a = r.value.as_array();
  if (a.empty() || a.size() > 400) return std::nullopt;
  return finite_numbers(a);
}

// Non-finite values count as not whole, so a list containing them is never treated as all whole.
bool whole(double v) { return std::isfinite(v) && v - std::trunc(v) == 0; }

bool strictly_increasing(const std::vector<double>& v) {
  // Written as a negated greater-than, so equal neighbours also fail the test. A list with fewer
  // than two values passes.
  for (std::size_t i = 1; i < v.size(); ++i)
    if (!(v[i] > v[i - 1])) return false;
  return true;
}

std::optional<FigureDraft> against_figure(const FigureContext& ctx, const ListResult& x,
                                          const std::vector<const ListResult*>& ys) {
  std::vector<LineSeries> series;
  // The y range starts at 0 rather than at infinity, so zero always lies inside it. This keeps the
  // stem baseline y0 on the plot.
  double xlo = INFINITY, xhi = -INFINITY, ylo = 0, yhi = 0;
  for (double v : x.numbers) {
    xlo = std::min(xlo, v);
    xhi = std::max(xhi, v);
  }
  for (const ListResult* y : ys) {
    LineSeries s{y->result->name, {}};
    // Points pair up by index only as far as the shorter list reaches.
    for (std::size_t k = 0; k < std::min(x.numbers.size(), y->numbers.size()); ++k) {
      s.values.push_back({true, x.numbers[k], y->numbers[k]});
      ylo = std::min(ylo, y->numbers[k]);
      yhi = std::max(yhi, y->numbers[k]);
    }
    series.push_back(std::move(s));
  }
  pad_range(xlo, xhi);
  pad_range(ylo, yhi);
  const Axis xa{xlo, xhi, 96, 504, false}, ya{ylo, yhi, 278, 44, false};
  const double y0 = ya.map(0);
  const std::string x_title = result_label(ctx.results, {x.result->name, std::nullopt});
  const std::string y_title =
      ys.size() == 1 ? result_label(ctx.results, {ys.front()->result->name, std::nullopt}) : "Value";
  std::string body;
  draw_axes(body, xa, ya, x_title, y_title, ctx.note);
  for (std::size_t s = 0; s < series.size(); ++s) {
    body += "<path class=\"" + std::string(line_class(s)) + "\" d=\"" +
            path_data(series[s].values, xa, ya) + "\"/>";
    // Stems from zero are drawn only for series of up to 40 points.
    const bool stems = series[s].values.size() <= 40;
    std::size_t taken = 0;
    for (const PlotPoint& p : series[s].values) {
      if (!p.present) continue;
      // At most 200 present points per series get a dot; the path itself still uses every point.
      if (taken++ >= 200) break;
      const std::string px = one_decimal(xa.map(p.x)), py = one_decimal(ya.map(p.y));
      if (stems)
        body += "<line class=\"vqp-g\" x1=\"" + px + "\" y1=\"" + one_decimal(y0) + "\" x2=\"" + px +
                "\" y2=\"" + py + "\"/>";
      body += "<circle class=\"" + std::string(dot_class(s)) + "\" cx=\"" + px + "\" cy=\"" + py +
              "\" r=\"3.5\"/>";
    }
  }
  // A legend appears only when more than one series shares the plot.
  if (series.size() > 1) {
    std::vector<LegendEntry> entries;
    for (std::size_t s = 0; s < series.size(); ++s) entries.push_back({series[s].name, bar_class(s)});
    legend_row(body, entries);
  }
  std::vector<std::string> names;
  for (const ListResult* y : ys) names.push_back(y->result->name);
  FigureDraft d;
  // The title reads as the y quantity against the x quantity, each shortened to 50 characters.
  d.title = shorten_phrase(strip_unit_suffix(y_title), 50) + " against " +
            clean_label(shorten_phrase(strip_unit_suffix(x_title), 50));
  d.body = std::move(body);
  // The point count is the length of x. The caller only accepts partners of that same length.
  d.description = "The computed " + join(names, " and ") + " plotted against " + x.result->name +
                  " (" + std::to_string(x.numbers.size()) + " points, from your inputs).";
  return d;
}

}  // namespace

std::optional<FigureDraft> entries_figure(const FigureContext& ctx) {
  std::vector<ListResult> collection;
  for (const ResultValue& r : ctx.results) {
    auto nums = list_numbers(r);
    if (!nums) continue;
    // The first list kept must have at least two entries; later lists may be shorter.
    if (collection.empty() && nums->size() < 2) continue;
    collection.push_back({&r, std::move(*nums)});
  }
  if (collection.empty()) return std::nullopt;

  // A strictly increasing list with a partner of fractional values is an x
  // axis for the others.
  for (const ListResult& x : collection) {
    // A candidate x list needs more than three entries and must strictly increase. For example [0,
    // 0.5, 1, 1.5] qualifies.
    if (x.numbers.size() <= 3 || !strictly_increasing(x.numbers)) continue;
    std::vector<const ListResult*> partners;
    for (const ListResult& y : collection) {
      if (partners.size() >= 3) break;
      if (y.result->name == x.result->name || y.numbers.size() != x.numbers.size()) continue;
      // A partner made only of whole numbers is skipped. With x [0, 0.5, 1, 1.5], a y of [1, 2, 3,
      // 4] is skipped, while [1, 2.5, 3, 4] is kept.
      if (std::all_of(y.numbers.begin(), y.numbers.end(), whole)) continue;
      partners.push_back(&y);
    }
    // The first x list that finds any partner decides the figure. Up to three partners are drawn
    // against it.
    if (!partners.empty()) return against_figure(ctx, x, partners);
  }

  const ListResult& primary = collection.front();
  std::vector<NamedList> named;
  for (const ListResult& l : collection) named.push_back({l.result->name, l.result->unit, l.numbers});
  const auto matched = matching_list_inputs(named, named.front(), 3);
  const std::size_t n = primary.numbers.size();
  std::string y_title;
  // One matched list gets its own labelled axis. Several lists share a generic "Value" axis, which
  // carries the primary list's unit unless that unit is empty or "1".
  if (matched.size() == 1) {
    y_title = result_label(ctx.results, {primary.result->name, std::nullopt});
  } else {
    y_title = "Value";
    if (!primary.result->unit.empty() && primary.result->unit != "1")
      y_title += " (" + primary.result->unit + ")";
  }
  std::vector<std::string> names;
  for (const NamedList* l : matched) names.push_back(l->name);

  FigureDraft d;
  // More than 40 entries are drawn as lines over entry numbers starting at 1; otherwise they
  // become bars.
  if (n > 40) {
    LineChart chart;
    for (const NamedList* l : matched) {
      LineSeries s{l->name, {}};
      for (std::size_t k = 0; k < l->numbers.size(); ++k)
        s.values.push_back({true, double(k + 1), l->numbers[k]});
      chart.series.push_back(std::move(s));
    }
    chart.x_lo = 1;
    chart.x_hi = double(n);
    chart.x_title = "Entry";
    chart.y_title = y_title;
    chart.note = ctx.note;
    chart.discrete_x = true;
    d.body = draw_lines(chart);
  } else {
    std::vector<std::string> categories;
    // The first result that is an array of exactly n strings names the bars, each name shortened
    // to 10 characters. If there is none, the bars are numbered 1 to n.
    for (const ResultValue& r : ctx.results) {
      if (!r.value.is_array() || r.value.as_array().size() != n) continue;
      const auto& a = r.value.as_array();
      if (!std::all_of(a.begin(), a.end(), [](const base::Json& e) { return e.is_string(); })) continue;
      for (const base::Json& e : a) categories.push_back(shorten_text(e.as_string(), 10));
      break;
    }
    if (categories.empty())
      for (std::size_t k = 1; k <= n; ++k) categories.push_back(std::to_string(k));
    std::vector<BarSeries> series;
    for (const NamedList* l : matched) {
      BarSeries s{l->name, {}};
      for (double v : l->numbers) s.values.emplace_back(v);
      series.push_back(std::move(s));
    }
    d.body = draw_bars(categories, series, {}, "Entry", y_title, ctx.note);
  }
  d.title = matched.size() == 1 ? computed_caption(strip_unit_suffix(y_title))
                                : "The computed " + join(names, ", ");
  // The description quotes at most the first eight values of the primary list and adds ", ..."
  // when there are more.
  std::vector<double> first(primary.numbers.begin(),
                            primary.numbers.begin() + std::min<std::size_t>(n, 8));
  d.description = "Every entry of " + join(names, ", ") + " as computed for your inputs (" +
                  std::to_string(n) + " entries" +
                  (matched.size() > 1 ? ", " + primary.result->name + " first" : "") + ": " +
                  join(number_texts(first), ", ") + (n > 8 ? ", ..." : "") + ").";
  return d;
}

std::optional<FigureDraft> values_figure(const FigureContext& ctx, std::uint64_t least) {
  for (const ResultValue& r : ctx.results) {
    if (!r.value.is_object()) continue;
    const auto& o = r.value.as_object();
    // An object holding both "re" and "im" is read elsewhere as a complex number, so it is not
    // drawn as bars here.
    if (r.value.find("re") && r.value.find("im")) continue;
    // The object must have between least and 30 keys. Non-numeric members are then dropped, and
    // what remains must still number at least least.
    if (o.size() > 30 || o.size() < least) continue;
    std::vector<std::pair<std::string, double>> entries;
    for (const auto& [k, v] : o)
      if (auto x = finite_number(v)) entries.emplace_back(k, *x);
    if (entries.size() < least) continue;

    const std::string y_title = result_label(ctx.results, {r.name, std::nullopt});
    std::vector<std::string> categories;
    BarSeries series{r.name, {}};
    std::vector<std::string> parts;
    for (const auto& [k, v] : entries) {
      categories.push_back(shorten_text(k, 10));
      series.values.emplace_back(v);
      parts.push_back(k + " " + fmt(v));
    }
    FigureDraft d;
    d.body = draw_bars(categories, {series}, {}, "", y_title, ctx.note);
    d.title = computed_caption(strip_unit_suffix(y_title));
    d.description = capitalize_first(strip_unit_suffix(y_title)) + " for your inputs: " +
                    join(parts, ", ") + ".";
    // The first object result that qualifies makes the figure; later ones are not considered.
    return d;
  }
  return std::nullopt;
}

std::optional<FigureDraft> side_by_side_figure(const FigureContext& ctx, std::uint64_t least) {
  std::vector<std::pair<const ResultValue*, double>> numeric;
  for (const ResultValue& r : ctx.results)
    if (auto x = finite_number(r.value)) numeric.emplace_back(&r, *x);
  if (numeric.empty()) return std::nullopt;
  std::vector<std::pair<const ResultValue*, double>> group;
  // For each numeric result, collects every result with the same unit, including itself. Only a
  // strictly larger group replaces the current one, so ties keep the unit seen first. With units
  // m, s and m, the two m results win.
  for (const auto& [r, x] : numeric) {
    std::vector<std::pair<const ResultValue*, double>> g;
    for (const auto& other : numeric)
      if (other.first->unit == r->unit) g.push_back(other);
    if (g.size() > group.size()) group = std::move(g);
  }
  if (group.size() < least) return std::nullopt;
  const std::size_t whole_group = group.size();
  // At most 12 bars are drawn. The title still depends on the full group size kept in whole_group.
  if (group.size() > 12) group.resize(12);

  std::vector<std::string> categories;
  BarSeries series{"", {}};
  std::vector<std::string> parts;
  for (const auto& [r, x] : group) {
    categories.push_back(shorten_text(r->name, 12));
    series.values.emplace_back(x);
    // Each part of the description shows the meaning in brackets, or the name again when there is
    // no meaning.
    parts.push_back(r->name + " (" + (r->meaning.empty() ? r->name : r->meaning) + ") = " + fmt(x));
  }
  const std::string& unit = group.front().first->unit;
  const std::string y_title = unit.empty() || unit == "1" ? "Value" : "Value (" + unit + ")";
  FigureDraft d;
  d.body = draw_bars(categories, {series}, {}, "", y_title, ctx.note);
  std::string beginning;
  if (whole_group == 1) {
    d.title = computed_caption(
        strip_unit_suffix(result_label(ctx.results, {group.front().first->name, std::nullopt})));
    beginning = "The answer";
  } else {
    d.title = "The computed values side by side";
    beginning = "Every answer of one unit";
  }
  d.description = beginning + " for your inputs: " + join(parts, "; ") + ".";
  return d;
}

}  // namespace torven::figures
