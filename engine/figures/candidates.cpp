/*
 * Chooses which inputs a figure should sweep, and how. collect_candidates turns declared number,
 * integer, vector, matrix and text inputs into SweepVariable entries. sweep_candidates drops whole
 * numbers that name network nodes, cuts the list to what the budget can cover, then probes each
 * remaining candidate with budgeted evaluations around its value. probe tries groups of sample
 * points in order and keeps the first group that moves a watched result, recording its step, scale
 * and the series to plot. Candidates come back ordered by score, largest effect first, or unprobed
 * with fallback settings when the budget is too small.
 */
#include "engine/figures/candidates.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/compute/coerce.hpp"
#include "engine/figures/logic.hpp"
#include "engine/figures/sampling.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/units.hpp"

namespace torven::figures {

namespace {

// Labels prefer the declared meaning and fall back to the input's name.
std::string label_source(const DeclaredInput& d) { return d.meaning.empty() ? d.name : d.meaning; }

// A declared bound (in SI) in the unit the value was typed in: an emissivity
// of "80 %" may go up to 100 %, not to 1 %. Zero reads the same in every unit;
// another bound is dropped when the unit does not scale plainly.
std::optional<double> bound_in_unit(std::optional<double> bound, const std::string& unit) {
  // Absent, zero or unitless bounds pass unchanged. A unit with an offset, or with a non-finite or
  // non-positive factor, drops the bound.
  if (!bound || *bound == 0 || unit.empty()) return bound;
  const auto parsed = model::parse_unit(unit);
  if (!parsed || parsed->offset != 0 || !std::isfinite(parsed->factor) || !(parsed->factor > 0))
    return std::nullopt;
  // SI is divided by the unit factor: a bound of 1 with a factor of 0.01 becomes 100.
  const double x = *bound / parsed->factor;
  return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The first two whole numbers written in a text: digit runs that are not
// part of a decimal and have at most 6 digits.
std::vector<std::pair<std::size_t, std::size_t>> whole_number_runs(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t i = 0;
  while (i < text.size() && runs.size() < 2) {
    if (!is_digit(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && is_digit(text[j])) ++j;
    // Digits right after a point, or followed by a point and a digit, belong to a decimal and are
    // skipped, and so are runs of seven or more digits. In "2.5 and 12" only 12 is taken.
    const bool after_point = i > 0 && text[i - 1] == '.';
    const bool before_decimals = j + 1 < text.size() && text[j] == '.' && is_digit(text[j + 1]);
    if (!after_point && !before_decimals && j - i < 7) runs.emplace_back(i, j);
    // Jumps past the whole run, so a long run is never split into shorter numbers.
    i = j;
  }
  return runs;
}

// NaN becomes 0, and values past the int64 range clamp to its ends before the cast, which would
// otherwise be undefined.
std::int64_t saturating_i64(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

struct ProbeGroup {
  std::optional<double> step;
  std::vector<double> values;
  int kind = 0;  // 0 near, 1 wide, 2 logarithmic, 3 whole steps
};

// Groups run in this order: near pairs, half or whole steps for small multiples of 0.5, a wide
// pair, a log group, and single steps for large whole integers.
std::vector<ProbeGroup> probe_groups(const SweepVariable& c) {
  std::vector<ProbeGroup> g;
  const double v = c.value;
  if (c.integer) {
    // Integers step by 40 % of their size, rounded and at least 1, then by 1, 2, 3, 4 and 6. v =
    // 10 gives the pairs 6/14, 9/11, 8/12, 7/13, 6/14 and 4/16.
    const double d = std::max(std::round(0.4 * std::fabs(v)), 1.0);
    for (double w : {d, 1.0, 2.0, 3.0, 4.0, 6.0}) g.push_back({std::nullopt, {v - w, v + w}, 0});
  } else if (v != 0) {
    // Other values try ±40 %, ±10 % and ±1 % around the value. Zero cannot scale, so it gets the
    // fixed pairs ±0.5 and ±0.05.
    for (double f : {0.4, 0.1, 0.01}) g.push_back({std::nullopt, {(1 - f) * v, (1 + f) * v}, 0});
  } else {
    g.push_back({std::nullopt, {-0.5, 0.5}, 0});
    g.push_back({std::nullopt, {-0.05, 0.05}, 0});
  }
  // A multiple of 0.5 of magnitude at most 50, not taken from text, also gets steps of 0.5 and 1,
  // which become the sweep step.
  if (!c.integer && c.place == Place::whole && !c.text_span && std::fabs(v) <= 50 &&
      std::trunc(2 * v) == 2 * v) {
    g.push_back({0.5, {v - 0.5, v + 0.5}, 0});
    g.push_back({1.0, {v - 1, v + 1}, 0});
  }
  if (!c.integer) {
    // The wide group spans twice the magnitude on each side, or ±3 for zero: v = 5 gives -5 and
    // 15.
    const double w = v == 0 ? 3 : 2 * std::fabs(v);
    g.push_back({std::nullopt, {v - w, v + w}, 1});
    // The log group (a tenth, ten times, a third, three times) is used only for positive values
    // that come neither from text nor from a matrix cell.
    if (v > 0 && !c.text_span && !c.cell_of_matrix)
      g.push_back({std::nullopt, {v / 10, 10 * v, v / 3, 3 * v}, 2});
  }
  // Whole integers of magnitude 10 or more, not taken from text, also get single steps out to ±40.
  if (c.integer && c.place == Place::whole && !c.text_span && std::fabs(v) >= 10) {
    ProbeGroup steps{std::nullopt, {}, 3};
    for (int k = 1; k <= 40; ++k) {
      steps.values.push_back(v - k);
      steps.values.push_back(v + k);
    }
    g.push_back(std::move(steps));
  }
  return g;
}

struct Watch {
  std::vector<ResultSelector> selectors;
  std::vector<std::optional<double>> base_values;
  std::vector<std::string> texts;
  std::vector<std::optional<std::string>> base_texts;
};

// Watches the plotted selectors when the first one names an entry, and otherwise up to 12 results
// with finite numbers. It also watches up to 4 text results, the context's own first, skipping
// names that end in _exact.
Watch watch_lists(const FigureContext& ctx) {
  Watch w;
  if (!ctx.plotted.empty() && ctx.plotted.front().entry) {
    w.selectors = ctx.plotted;
  } else {
    for (const ResultValue& r : ctx.results) {
      if (w.selectors.size() >= 12) break;
      if (finite_number(r.value)) w.selectors.push_back({r.name, std::nullopt});
    }
  }
  for (const ResultSelector& s : w.selectors) w.base_values.push_back(selector_value(ctx.results, s));
  if (ctx.text_result) w.texts.push_back(*ctx.text_result);
  for (const ResultValue& r : ctx.results) {
    if (w.texts.size() >= 4) break;
    if (r.name.ends_with("_exact") || !value_text(r.value)) continue;
    if (std::find(w.texts.begin(), w.texts.end(), r.name) == w.texts.end()) w.texts.push_back(r.name);
  }
  for (const std::string& t : w.texts) w.base_texts.push_back(value_text_by_name(ctx.results, t));
  return w;
}

double relative_change(double base, double now) {
  // A symmetric relative change between 0 and 1, where the tiny term prevents 0/0 when both values
  // are zero: base 2 and now 3 give 1/5.
  return std::fabs(now - base) / (std::fabs(base) + std::fabs(now) + 1e-300);
}

// Probes one candidate; its score, or nothing when the results never moved.
std::optional<double> probe(FigureBudget& budget, const FigureContext& ctx, const Watch& watch,
                            SweepVariable& c) {
  // Integer near-group samples outside this range are skipped below.
  const auto [lo, hi] = sweep_range(c);
  int evaluations = 0;
  for (const ProbeGroup& group : probe_groups(c)) {
    // Each group needs at least three samples left, or probing stops without a score.
    if (remaining_samples(budget) < 3) return std::nullopt;
    // After 14 evaluations only the whole-step group may still run.
    if (evaluations >= 14 && group.kind != 3) return std::nullopt;
    std::vector<double> change(watch.selectors.size(), 0.0);
    std::vector<bool> text_changed(watch.texts.size(), false);
    int answered = 0;
    for (double x : group.values) {
      if (!admissible(c, x)) continue;
      // Integer near samples must lie in range and differ from the current value.
      if (c.integer && group.kind == 0 && (x < lo || x > hi || x == c.value)) continue;
      if (group.kind == 3) {
        if ((c.min && x < *c.min) || (c.max && x > *c.max)) continue;
        // Whole steps outside min and max are skipped without using budget, and stepping stops
        // after 8 answers or when the budget runs low.
        if (answered >= 8 || !budget.admits() || remaining_samples(budget) < 3) break;
      }
      ++evaluations;
      auto answer = budgeted_evaluation(budget, sample_input_value(ctx.inputs, c, x));
      // Refused, cut-off or unsolved samples count as evaluations but add no change.
      if (!answer) continue;
      ++answered;
      const auto results = answer_results(*budget.model, budget.key, *answer);
      for (std::size_t i = 0; i < watch.selectors.size(); ++i) {
        const auto now = selector_value(results, watch.selectors[i]);
        // A change counts only when both the base and the new value exist, and each selector keeps
        // its largest change across the group.
        if (now && watch.base_values[i])
          change[i] = std::max(change[i], relative_change(*watch.base_values[i], *now));
      }
      for (std::size_t i = 0; i < watch.texts.size(); ++i)
        if (value_text_by_name(results, watch.texts[i]) != watch.base_texts[i])
          text_changed[i] = true;
    }
    double effect = 0;
    for (double ch : change) effect = std::max(effect, ch);
    const bool any_text = std::find(text_changed.begin(), text_changed.end(), true) !=
                          text_changed.end();
    // A text change adds 1, which lifts the score to at least the highest value a numeric change
    // can reach.
    if (any_text) effect += 1.0;
    // A group that moved nothing by more than 1e-9, including a NaN effect, falls through to the
    // next group.
    if (!(effect > 1e-9)) continue;

    // The first group that moves a result decides the sweep's step and scale flags.
    c.step = group.step;
    c.wide = group.kind == 1;
    c.log_scale = group.kind == 2;
    c.stepped = group.kind == 3;
    // What the sweep of this candidate plots.
    c.series.clear();
    bool plotted_moved = false;
    if (!ctx.plotted.empty()) {
      for (std::size_t i = 0; i < watch.selectors.size(); ++i)
        if (watch.selectors[i] == ctx.plotted.front() && change[i] > 1e-9) plotted_moved = true;
    }
    // Plots the requested series when its first selector names an entry or itself moved; otherwise
    // it plots the selector that moved most, with later selectors winning ties.
    if (!ctx.plotted.empty() && (ctx.plotted.front().entry || plotted_moved)) {
      c.series = ctx.plotted;
    } else {
      std::optional<std::size_t> best;
      for (std::size_t i = 0; i < watch.selectors.size(); ++i)
        if (change[i] > 1e-9 && (!best || change[i] >= change[*best])) best = i;
      if (best) c.series = {watch.selectors[*best]};
    }
    c.text_result = ctx.text_result;
    // The first changed text result replaces the context's one.
    for (std::size_t i = 0; i < watch.texts.size(); ++i)
      if (text_changed[i]) {
        c.text_result = watch.texts[i];
        break;
      }
    return effect;
  }
  return std::nullopt;
}

}  // namespace

// Number and integer inputs come first, then up to 8 vector entries and text numbers, up to 10
// candidates in all. Matrix cells are used only when nothing else was found.
std::vector<SweepVariable> collect_candidates(const FigureContext& ctx) {
  std::vector<SweepVariable> a, b, c;
  for (const auto& [name, value] : ctx.inputs) {
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d) continue;
    SweepVariable v;
    v.input = name;
    const std::string source = label_source(*d);
    if (d->type == "number" || d->type == "integer") {
      auto text = value_as_text(value);
      if (!text) continue;
      auto read = read_number_and_unit(*text);
      if (!read) continue;
      v.place = Place::whole;
      v.value = read->first;
      v.min = d->min;
      v.max = d->max;
      v.label = source;
      if (d->type == "number") {
        v.typed_unit = read->second;
        // A number typed with its own unit is swept in that unit, with its bounds converted to it;
        // otherwise the declared unit applies.
        v.unit = v.typed_unit.empty() ? d->unit : v.typed_unit;
        v.min = bound_in_unit(d->min, v.typed_unit);
        v.max = bound_in_unit(d->max, v.typed_unit);
      } else {
        const double x = read->first;
        // Integer inputs must be unitless, whole and at most 1e15 in magnitude, or they are not
        // swept.
        if (!read->second.empty() || std::fabs(x) > 1e15 || x - std::trunc(x) != 0) continue;
        v.integer = true;
        v.odd = d->odd;
      }
      a.push_back(std::move(v));
    } else if (d->type == "vector") {
      if (!d->input_spec) continue;
      const auto coerced = compute::coerce_input(*d->input_spec, value);
      const auto* vec = coerced.get_if<compute::CoercedValue::Vector>();
      // Only vectors of 1 to 64 values are swept, and their first six entries become candidates.
      if (!vec || vec->values.empty() || vec->values.size() > 64) continue;
      for (std::size_t i = 0; i < std::min<std::size_t>(6, vec->values.size()); ++i) {
        SweepVariable e = v;
        e.place = Place::entry;
        e.index = i;
        e.values = vec->values;
        e.value = vec->values[i];
        e.unit = d->unit;
        e.label = source + ", entry " + std::to_string(i + 1);
        b.push_back(std::move(e));
      }
    } else if (d->type == "matrix") {
      if (!d->input_spec) continue;
      const auto coerced = compute::coerce_input(*d->input_spec, value);
      const auto* m = coerced.get_if<compute::CoercedValue::Matrix>();
      if (!m || m->rows.empty()) continue;
      std::vector<double> cells;
      for (const auto& row : m->rows) cells.insert(cells.end(), row.begin(), row.end());
      // Up to 400 cells, flattened row by row. The first four cells become candidates, labelled
      // using the first row's length: with 3 columns, k = 3 is row 2 column 1.
      if (cells.empty() || cells.size() > 400) continue;
      const std::uint64_t columns = m->rows.front().size();
      for (std::size_t k = 0; k < std::min<std::size_t>(4, cells.size()); ++k) {
        SweepVariable e = v;
        e.place = Place::entry;
        e.index = k;
        e.cell_of_matrix = true;
        e.columns = columns;
        e.values = cells;
        e.value = cells[k];
        e.unit = d->unit;
        // Zero columns are read as one, avoiding a division by zero.
        const std::uint64_t cols = columns == 0 ? 1 : columns;
        e.label = source + ", row " + std::to_string(k / cols + 1) + " column " +
                  std::to_string(k % cols + 1);
        c.push_back(std::move(e));
      }
    } else if (d->type == "text") {
      auto text = value_as_text(value);
      // Logic texts belong to the truth table, not to sweeps.
      if (!text || text->size() > 400 || reads_as_logic(*text)) continue;
      for (const auto& [start, end] : whole_number_runs(*text)) {
        SweepVariable t = v;
        t.place = Place::whole;
        std::int64_t n = 0;
        // Runs have at most six digits, so n cannot overflow.
        for (std::size_t k = start; k < end; ++k) n = n * 10 + ((*text)[k] - '0');
        t.value = static_cast<double>(n);
        t.integer = true;
        // Numbers found in text are swept as whole numbers from 0 up.
        t.min = 0.0;
        t.text_span = TextSpan{*text, start, end};
        t.label = "the number " + std::to_string(n) + " in " + name + " (" +
                  shorten_text(*text, 24) + ")";
        b.push_back(std::move(t));
      }
    }
  }
  std::vector<SweepVariable> merged = std::move(a);
  if (merged.size() < 10) {
    const std::size_t room = 10 - merged.size();
    const std::size_t take = std::min({room, std::size_t{8}, b.size()});
    for (std::size_t i = 0; i < take; ++i) merged.push_back(std::move(b[i]));
  }
  if (merged.empty()) merged = std::move(c);
  if (merged.size() > 10) merged.resize(10);
  return merged;
}

std::vector<std::string> network_nodes(const FigureContext& ctx) {
  std::vector<std::string> nodes;
  auto add = [&](const std::string& n) {
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  for (const auto& [name, value] : ctx.inputs) {
    const DeclaredInput* d = find_declared(ctx.declared, name);
    if (!d || d->type != "edges" || !d->input_spec) continue;
    const auto coerced = compute::coerce_input(*d->input_spec, value);
    const auto* edges = coerced.get_if<compute::CoercedValue::Edges>();
    if (!edges) continue;
    // At most 200 edges are read per input, and both ends become node names in first-seen order.
    for (std::size_t i = 0; i < std::min<std::size_t>(200, edges->edges.size()); ++i) {
      add(edges->edges[i].u);
      add(edges->edges[i].v);
    }
  }
  return nodes;
}

// A candidate is kept unless it is a whole value of a number or vector input whose decimal text
// equals a node name.
bool candidate_filter(const std::vector<std::string>& nodes,
                      const std::vector<DeclaredInput>& declared, const SweepVariable& c) {
  const DeclaredInput* d = find_declared(declared, c.input);
  if (!d) return true;
  if (d->type != "number" && d->type != "vector") return true;
  if (c.value - std::trunc(c.value) != 0) return true;
  // saturating_i64 keeps huge values from overflowing the conversion.
  const std::string text = std::to_string(saturating_i64(c.value));
  return std::find(nodes.begin(), nodes.end(), text) == nodes.end();
}

std::vector<SweepVariable> sweep_candidates(FigureBudget& budget, const FigureContext& ctx) {
  std::vector<SweepVariable> list = collect_candidates(ctx);
  const std::vector<std::string> nodes = network_nodes(ctx);
  std::erase_if(list, [&](const SweepVariable& c) { return !candidate_filter(nodes, ctx.declared, c); });
  const std::uint64_t r = remaining_samples(budget);
  // Keeps about one candidate per ten remaining samples, at least one: 45 samples left keep 4.
  const std::uint64_t keep = std::max<std::uint64_t>(r / 10, 1);
  if (list.size() > keep) list.resize(keep);

  const Watch watch = watch_lists(ctx);
  std::vector<std::pair<double, SweepVariable>> scored;
  // Below 10 remaining samples, no probing takes place.
  if (remaining_samples(budget) < 10) {
    // Too little budget to probe: take the candidates as they are.
    for (SweepVariable& c : list) {
      c.series = ctx.plotted;
      c.text_result = ctx.text_result;
      // With fewer than 6 samples left, non-zero non-integers get two preset samples at 70 % and
      // 130 % of their value.
      if (!c.integer && c.value != 0 && remaining_samples(budget) < 6)
        c.preset_samples = std::vector<double>{0.7 * c.value, 1.3 * c.value};
      // Whole integers of 16 or more, with at most two samples left, get rounded fractions of
      // their value as presets on a log scale. Duplicates are skipped, and each preset must lie
      // from the minimum (0 if unset) up to below the value. 16 gives 8, 4, 12, 2, 6, 1, 14, and
      // the last fraction rounds to a duplicate 1.
      if (c.place == Place::whole && c.integer && !c.text_span && c.value >= 16 &&
          remaining_samples(budget) <= 2) {
        const double lower = c.min.value_or(0.0);
        std::vector<double> presets;
        for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
          const double x = std::round(f * c.value);
          if (lower <= x && x < c.value &&
              std::find(presets.begin(), presets.end(), x) == presets.end())
            presets.push_back(x);
        }
        c.preset_samples = std::move(presets);
        c.log_scale = true;
      }
      // Every unprobed candidate scores 1, so the stable sort keeps their collection order.
      scored.emplace_back(1.0, std::move(c));
    }
  } else {
    for (SweepVariable& c : list) {
      // Candidates are skipped once two or fewer samples remain, and probe itself stops below
      // three.
      if (remaining_samples(budget) <= 2) continue;
      // A candidate none of whose groups moved a result is dropped.
      if (auto score = probe(budget, ctx, watch, c)) scored.emplace_back(*score, std::move(c));
    }
  }
  // Stable, so candidates with equal scores keep their collection order.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<SweepVariable> out;
  out.reserve(scored.size());
  for (auto& [score, c] : scored) out.push_back(std::move(c));
  return out;
}

}  // namespace torven::figures
