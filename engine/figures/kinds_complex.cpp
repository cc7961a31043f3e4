// Complex roots in the complex plane on axes of equal scale, each traced
// while the first sweep candidate runs over its range.

#include <algorithm>
#include <cmath>

#include "engine/figures/kind_parts.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/sampling.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// A root read at the user's own inputs.
struct Root {
  std::string name;
  double re = 0;
  double im = 0;
};

// One sweep value with, per root name, its point, or nothing where that result is missing or not
// complex there.
struct TraceSample {
  double x = 0;
  std::vector<std::optional<std::pair<double, double>>> points;
};

std::optional<std::pair<double, double>> root_value(const std::vector<ResultValue>& results,
                                                    const std::string& name) {
  const ResultValue* r = find_result(results, name);
  return r ? read_complex(r->value) : std::nullopt;
}

}  // namespace

std::optional<FigureDraft> complex_roots_figure(FigureBudget& budget, const FigureContext& ctx,
                                                const std::vector<SweepVariable>& candidates) {
  std::vector<std::string> names;
  // Only the first four results whose objects carry both "re" and "im" are named. A name whose
  // value read_complex rejects still gets a trace but no marker.
  for (const ResultValue& r : ctx.results) {
    if (names.size() >= 4) break;
    if (r.value.is_object() && r.value.find("re") && r.value.find("im")) names.push_back(r.name);
  }
  if (names.empty()) return std::nullopt;

  std::vector<Root> roots;
  for (const std::string& name : names)
    if (auto z = root_value(ctx.results, name)) roots.push_back({name, z->first, z->second});
  // The unit circle is drawn when any result's meaning contains "radius" or a result is named
  // "radius".
  const bool circle = std::any_of(ctx.results.begin(), ctx.results.end(), [](const ResultValue& r) {
    return r.meaning.find("radius") != std::string::npos || r.name == "radius";
  });

  std::vector<std::vector<PlotPoint>> traces(names.size());
  const SweepVariable* s = candidates.empty() ? nullptr : &candidates.front();
  if (s) {
    const std::uint64_t r = remaining_samples(budget);
    // The sweep takes at least min(r, 9) samples or 30% of r, at least 2 and at most 31. For
    // example, r = 50 gives 15 samples and r = 0 gives 2.
    const std::uint64_t v =
        std::max<std::uint64_t>(std::min<std::uint64_t>(r, 9), to_u64(0.3 * static_cast<double>(r)));
    const std::uint64_t n = std::min<std::uint64_t>(v >= 3 ? v : 2, 31);
    const std::vector<double> xs = sample_values(*s, n);
    std::vector<TraceSample> kept;
    // Sampling coarse to fine means that if the budget runs out, the kept samples still spread
    // over the range.
    for (std::uint64_t k : coarse_to_fine_order(xs.size())) {
      if (!budget.admits()) break;
      auto answer = budgeted_evaluation(budget, sample_input_value(ctx.inputs, *s, xs[k]));
      if (!answer) continue;
      const auto results = answer_results(*budget.model, budget.key, *answer);
      TraceSample sample{xs[k], {}};
      for (const std::string& name : names) sample.points.push_back(root_value(results, name));
      kept.push_back(std::move(sample));
    }
    // Sorting back by the sweep value makes each path follow the sweep in order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const TraceSample& a, const TraceSample& b) { return a.x < b.x; });
    for (const TraceSample& sample : kept)
      for (std::size_t j = 0; j < names.size(); ++j)
        if (sample.points[j])
          traces[j].push_back({true, sample.points[j]->first, sample.points[j]->second});
  }

  // The origin is always included so the axes show zero. With the circle, ±1 is added so the whole
  // circle fits.
  std::vector<double> xs{0.0}, ys{0.0};
  for (const Root& root : roots) {
    xs.push_back(root.re);
    ys.push_back(root.im);
  }
  for (const auto& trace : traces)
    for (const PlotPoint& p : trace) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
  if (circle) {
    xs.insert(xs.end(), {-1.0, 1.0});
    ys.insert(ys.end(), {-1.0, 1.0});
  }
  const auto axes = equal_scale_axes(xs, ys);
  if (!axes) return std::nullopt;
  const auto& [xa, ya] = *axes;

  std::string body;
  draw_axes(body, xa, ya, "Real part", "Imaginary part", ctx.note);
  // The clip keeps the circle and the traces inside the plot area; the root markers drawn after it
  // are not clipped.
  body +=
      "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
      "<g clip-path=\"url(#CLIPID)\">";
  if (circle)
    body += "<circle class=\"vqp-c4\" stroke-dasharray=\"5 4\" cx=\"" + one_decimal(xa.map(0)) +
            "\" cy=\"" + one_decimal(ya.map(0)) + "\" r=\"" +
            one_decimal(std::fabs(xa.map(1) - xa.map(0))) + "\"/>";
  for (std::size_t j = 0; j < traces.size(); ++j) {
    const std::string d = path_data(traces[j], xa, ya);
    if (!d.empty()) body += "<path class=\"" + std::string(line_class(j)) + "\" d=\"" + d + "\"/>";
  }
  body += "</g>";
  std::vector<std::string> listed;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const double px = xa.map(roots[i].re), py = ya.map(roots[i].im);
    const std::string text = roots[i].name + " = " + complex_text(roots[i].re, roots[i].im);
    body += "<circle class=\"vqp-m\" cx=\"" + one_decimal(px) + "\" cy=\"" + one_decimal(py) +
            "\" r=\"6\"/><text class=\"vqp-mt\" x=\"" + one_decimal(px + 9) + "\" y=\"" +
            one_decimal(py - 8 + 16 * static_cast<double>(i)) + "\">" + xml_escape(text) + "</text>";
    listed.push_back(text);
  }

  FigureDraft f;
  f.body = std::move(body);
  f.title = s ? "The roots in the complex plane as " + entry_name(*s) + " varies"
              : "The roots in the complex plane";
  // Only roots that read as complex at the user's inputs are listed.
  f.description = "Your inputs give " + join(listed, ", ") + ".";
  if (s) {
    const auto [lo, hi] = sweep_range(*s);
    f.description += " The lines trace each root as " + entry_name(*s) + " runs from " +
                     model::format_significant(lo, 4) + " to " + model::format_significant(hi, 4) +
                     " (the other inputs as entered).";
  }
  if (circle) f.description += " Dashed: the unit circle.";
  return f;
}

}  // namespace torven::figures
