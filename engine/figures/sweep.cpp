/*
 * Builds the sweep figure: evaluates the model at values of one input around the user's value and
 * draws the chosen results as lines against it. The Sweep class gathers points and the values that
 * hit the budget's cut-off. Its sample method evaluates a given set in coarse-to-fine order, and
 * its walk method steps outward by one from the user's value for stepped variables. sweep_figure
 * runs one of these, may sample again between answered points when most gave no answer, then
 * decides whether there is anything to draw and assembles the chart, title and description. Every
 * evaluation goes through the shared FigureBudget, which decides when no more are run.
 */
#include "engine/figures/sweep.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/unicode.hpp"
#include "engine/figures/chart.hpp"
#include "engine/figures/sampling.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// One sample: its x, one optional value per entry of var.series in the same order, and an optional
// shade text.
struct SweepPoint {
  std::vector<std::optional<double>> values;
  double x = 0.0;
  std::optional<std::string> shade;

  // A point with no series value and no shade stands for an input value that admits no answer.
  bool useful() const {
    return shade || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  }
};

// Entries are shown 1-based: entry 0 of "F" reads "F[1]".
std::string selector_name(const ResultSelector& s) {
  if (!s.entry) return s.name;
  return s.name + "[" + std::to_string(*s.entry + 1) + "]";
}

std::string fmt(double v) { return model::format_significant(v, 4); }

class Sweep {
 public:
  Sweep(FigureBudget& budget, const FigureContext& ctx, const SweepVariable& var)
      : budget_(budget), ctx_(ctx), var_(var) {}

  std::vector<SweepPoint> points;
  std::vector<double> timed_out;

  // Each selector contributes exactly one entry, absent where selector_value yields nothing, so
  // values stays parallel to var_.series.
  SweepPoint point_from(const std::vector<ResultValue>& results, double x) const {
    SweepPoint p;
    p.x = x;
    for (const ResultSelector& s : var_.series) p.values.push_back(selector_value(results, s));
    if (var_.text_result)
      if (const ResultValue* r = find_result(results, *var_.text_result)) p.shade = value_text(r->value);
    return p;
  }

  // The user's point comes from the results already in ctx_, so it spends no budget.
  void add_user_point() { points.push_back(point_from(ctx_.results, var_.value)); }

  // A failed evaluation after the budget's cut-off goes to timed_out and adds no point; any other
  // failure adds a point with every series absent, which counts as not useful.
  void evaluate(double x) {
    auto answer = budgeted_evaluation(budget_, sample_input_value(ctx_.inputs, var_, x));
    if (!answer) {
      if (budget_.cut_off) {
        timed_out.push_back(x);
        return;
      }
      SweepPoint p;
      p.x = x;
      p.values.assign(var_.series.size(), std::nullopt);
      points.push_back(std::move(p));
      return;
    }
    points.push_back(point_from(answer_results(*budget_.model, budget_.key, *answer), x));
  }

  // Values already present as points or already timed out are skipped, so a second call with
  // overlapping values evaluates nothing twice. The tolerance matches sample_values, so the
  // current value it inserts is taken from the user's own results.
  void sample(const std::vector<double>& xs) {
    const double x0 = var_.value;
    const double tol = std::max(std::fabs(x0), 1e-300) * 1e-12;
    for (std::uint64_t i : coarse_to_fine_order(xs.size())) {
      const double x = xs[i];
      if (std::any_of(points.begin(), points.end(), [&](const SweepPoint& p) { return p.x == x; }) ||
          std::find(timed_out.begin(), timed_out.end(), x) != timed_out.end())
        continue;
      if (std::fabs(x - x0) <= tol) {
        add_user_point();
        continue;
      }
      // Once the budget refuses, the remaining values are skipped rather than evaluated.
      if (!budget_.admits()) continue;
      evaluate(x);
    }
    // Coarse-to-fine order adds points out of x order, so they are sorted at the end.
    sort_points();
  }

  // Example: asked 10 gives at most max(10, 24) * 4 = 96 evaluations; the walk also stops once 16
  // useful points exist, the user's point included, or when the budget refuses. Out-of-bounds or
  // non-admissible x are skipped without counting toward made.
  void walk(std::uint64_t asked) {
    add_user_point();
    const double x0 = var_.value;
    const std::uint64_t most = std::max<std::uint64_t>(asked, 24) * 4;
    std::uint64_t made = 0;
    for (int k = 1; k <= 400; ++k) {
      for (double x : {x0 - k, x0 + k}) {
        if (made >= most || useful_count() > 15 || !budget_.admits()) {
          sort_points();
          return;
        }
        if ((var_.min && x < *var_.min) || (var_.max && x > *var_.max) || !admissible(var_, x))
          continue;
        evaluate(x);
        ++made;
      }
    }
    sort_points();
  }

  std::size_t useful_count() const {
    return static_cast<std::size_t>(
        std::count_if(points.begin(), points.end(), [](const SweepPoint& p) { return p.useful(); }));
  }

 private:
  // Stable, so points with equal x keep their insertion order.
  void sort_points() {
    std::stable_sort(points.begin(), points.end(),
                     [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; });
  }

  // Held by reference: the budget, context and variable must outlive the Sweep, which sweep_figure
  // keeps local.
  FigureBudget& budget_;
  const FigureContext& ctx_;
  const SweepVariable& var_;
};

}  // namespace

std::optional<FigureDraft> sweep_figure(FigureBudget& budget, const FigureContext& ctx,
                                        const SweepVariable& var, std::uint64_t points) {
  // Without a plotted series or a text result there is nothing to show.
  if (var.series.empty() && !var.text_result) return std::nullopt;
  const double x0 = var.value;
  Sweep sweep(budget, ctx, var);

  if (var.stepped) {
    sweep.walk(points);
  } else {
    // At least three samples are asked for, so a continuous range has both ends and a middle.
    sweep.sample(sample_values(var, std::max<std::uint64_t>(points, 3)));
    // Where most of the range gave no answer, sample again between the
    // answered points' neighbours.
    const std::size_t useful = sweep.useful_count();
    // Resampling only runs for continuous, unstepped variables without presets, when at least one
    // but fewer than half of the points are useful and the budget has at least 8 evaluations left.
    if (!var.integer && !var.step && !var.preset_samples && useful >= 1 &&
        2 * useful < sweep.points.size() && remaining_samples(budget) >= 8) {
      const auto& ps = sweep.points;
      std::size_t first = 0, last = 0;
      bool seen = false;
      for (std::size_t i = 0; i < ps.size(); ++i)
        if (ps[i].useful()) {
          if (!seen) first = i;
          last = i;
          seen = true;
        }
      // a and b are the neighbours just outside the useful span, clamped to the ends; points at x
      // = 0 to 9 useful from 4 to 6 give a = 3 and b = 7.
      const double a = ps[first == 0 ? 0 : first - 1].x;
      const double b = ps[last + 1 < ps.size() ? last + 1 : last].x;
      const std::uint64_t r = remaining_samples(budget);
      // r = 10 gives max(8, 5) = 8, so 7 values strictly between a and b; r = 60 gives 30, capped
      // to 25, so 24 values.
      const std::uint64_t n =
          std::min<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(r, 8), r / 2), 25);
      std::vector<double> more;
      for (std::uint64_t i = 1; i < n; ++i) more.push_back(a + (b - a) * double(i) / double(n));
      sweep.sample(more);
    }
  }

  std::vector<const SweepPoint*> useful;
  for (const SweepPoint& p : sweep.points)
    if (p.useful()) useful.push_back(&p);
  // Discrete variables need two useful points, continuous ones three.
  const std::size_t needed = (var.integer || var.step) ? 2 : 3;
  if (useful.size() < needed) return std::nullopt;

  // Shading by a short text result that takes 2 to 4 values along the range.
  std::vector<std::string> shades;
  for (const SweepPoint* p : useful)
    if (p->shade && std::find(shades.begin(), shades.end(), *p->shade) == shades.end())
      shades.push_back(*p->shade);
  // Shading needs 2 to 4 distinct texts among the useful points.
  const bool shading = shades.size() >= 2 && shades.size() <= 4;

  double vmin = INFINITY, vmax = -INFINITY;
  bool any_value = false;
  for (const SweepPoint* p : useful)
    for (const auto& v : p->values)
      if (v) {
        any_value = true;
        vmin = std::min(vmin, *v);
        vmax = std::max(vmax, *v);
      }
  // Flat when no value exists or the spread is within 1e-12 of the largest magnitude; all values
  // equal to 5 is flat, and a flat sweep is drawn only when shading.
  const bool flat =
      !any_value || vmax - vmin <= std::max(std::fabs(vmax), std::fabs(vmin)) * 1e-12;
  if (flat && !shading) return std::nullopt;

  double lo = useful.front()->x, hi = useful.front()->x;
  for (const SweepPoint* p : useful) {
    lo = std::min(lo, p->x);
    hi = std::max(hi, p->x);
  }
  // The useful span is kept for the description before the range is widened to hold a non-NaN user
  // value.
  const double useful_lo = lo, useful_hi = hi;
  if (!std::isnan(x0)) {
    lo = std::min(lo, x0);
    hi = std::max(hi, x0);
  }
  // Points without an answer inside the range are kept too; they become gaps in the lines and are
  // counted in the description.
  std::vector<const SweepPoint*> kept;
  for (const SweepPoint& p : sweep.points)
    if (p.x >= lo && p.x <= hi) kept.push_back(&p);
  const std::size_t m_count = kept.size();

  LineChart chart;
  if (!flat) {
    for (std::size_t s = 0; s < var.series.size(); ++s) {
      LineSeries line{selector_name(var.series[s]), {}};
      int present = 0;
      for (const SweepPoint* p : kept) {
        const auto& v = s < p->values.size() ? p->values[s] : std::nullopt;
        // Every kept point gets an entry; an absent value is flagged false with a placeholder 0.
        line.values.push_back({v.has_value(), p->x, v.value_or(0.0)});
        present += v ? 1 : 0;
      }
      // A series with at most one present value adds no line.
      if (present > 1) chart.series.push_back(std::move(line));
    }
  }
  if (shading)
    for (const SweepPoint* p : kept) chart.bands.push_back({p->x, p->shade});

  const ResultSelector* first = var.series.empty() ? nullptr : &var.series.front();
  double y0 = 0.0;
  bool has_y0 = false;
  // The marker's y is read from the user's own results, not from a sample.
  if (first)
    if (auto v = selector_value(ctx.results, *first)) {
      y0 = *v;
      has_y0 = true;
    }
  const std::string unit_text = var.unit.empty() || var.unit == "1" ? "" : " " + var.unit;
  // A marker appears only when lines are drawn and the first series has a value at the user's
  // input.
  if (!flat && has_y0) {
    chart.marker = Marker{x0, y0};
    chart.marker_label = selector_name(*first) + " = " + fmt(y0) + " at " + entry_name(var) +
                         " = " + fmt(x0);
  }

  chart.x_title = axis_title_with_unit(var);
  // No lines means no vertical title; one series uses the first selector's label cut to fit;
  // several share "Value", with the unit only when the first selector names a whole result that
  // has one.
  if (chart.series.empty()) {
    chart.y_title = "";
  } else if (var.series.size() == 1 || chart.series.size() == 1) {
    // The vertical axis has room for 34 characters.
    chart.y_title = short_result_label(ctx.results, *first, 34);
  } else {
    chart.y_title = "Value";
    if (!first->entry)
      if (const ResultValue* r = find_result(ctx.results, first->name))
        if (!r->unit.empty() && r->unit != "1") chart.y_title = "Value (" + r->unit + ")";
  }
  chart.x_lo = lo;
  chart.x_hi = hi;
  chart.note = ctx.note;
  chart.discrete_x = var.integer || var.step.has_value();
  chart.allow_log_x = var.log_scale;

  // The main label follows the first series when lines are drawn, else the text result; its
  // unit-stripped form feeds both title and description.
  std::string main_label;
  if (!flat && first)
    main_label = result_label(ctx.results, *first);
  else if (var.text_result)
    main_label = display_label(ctx.results, *var.text_result);
  const std::string bare = strip_unit_suffix(main_label);

  FigureDraft draft;
  draft.title = capitalize_first(shorten_phrase(bare, 60)) + " as " +
                clean_label(shorten_phrase(var.label, 50)) + " varies";
  draft.body = draw_lines(chart);

  // The range stated is the useful span and the count is of useful points, so neither includes the
  // widening to the user's value.
  std::string d = capitalize_first(bare) + " as " + entry_name(var) + " runs from " +
                  fmt(useful_lo) + " to " + fmt(useful_hi) + unit_text +
                  ", every other input as you entered it (" + std::to_string(useful.size()) +
                  " solutions).";
  std::size_t empty_points = 0;
  for (const SweepPoint* p : kept) empty_points += p->useful() ? 0 : 1;
  // Empty points are counted among kept only, so values outside the drawn range are not reported.
  if (empty_points > 0)
    d += " Values in this range where the inputs admit no answer (" + std::to_string(empty_points) +
         " of " + std::to_string(m_count) + ") are left out.";
  std::size_t slow = 0;
  // Timed-out values count only when they fall inside the drawn range.
  for (double x : sweep.timed_out) slow += (x >= lo && x <= hi) ? 1 : 0;
  if (slow > 0)
    d += " " + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") +
         " that would take too long to compute here " + (slow == 1 ? "is" : "are") + " left out.";
  if (chart.marker)
    d += " Marked: your " + entry_name(var) + " = " + fmt(x0) + unit_text + " gives " +
         selector_name(*first) + " = " + fmt(y0) + ".";
  if (shading) {
    std::vector<std::string> shown(shades.begin(), shades.begin() + std::min<std::size_t>(4, shades.size()));
    d += " Shaded by " + clean_label(display_label(ctx.results, *var.text_result)) + ": " +
         join(shown, ", ") + ".";
  }
  draft.description = std::move(d);
  return draft;
}

}  // namespace torven::figures
