/*
 * Turns a compute request into at most four figures. figures_for_answer takes the first answer
 * from a solved cache entry or from a budgeted evaluation and builds the context. It then tries
 * the figure kinds in a fixed priority order: a first sweep, choice bars, truth table, genotype
 * figures, up to two structural kinds, a grid, further sweeps, and then the fallbacks. One
 * FigureBudget is shared by every step, so earlier sweeps leave fewer samples for later ones.
 * read_figure_request reads the optional budget and ms fields, and request_fingerprint keys a
 * request by its key, inputs and target.
 */
#include "engine/figures/figures.hpp"

#include <algorithm>
#include <charconv>

#include "engine/figures/budget.hpp"
#include "engine/figures/candidates.hpp"
#include "engine/figures/context.hpp"
#include "engine/figures/kinds.hpp"
#include "engine/figures/sweep.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

namespace {

// Example: inputs R and V become " Your inputs: R = …, V = …." using value_as_text, and "(list)"
// for a value it cannot give as text. Only the first eight inputs are used, each piece limited to
// 28 through shorten_text. No inputs give an empty suffix.
std::string input_suffix(const compute::InputList& inputs) {
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < std::min<std::size_t>(8, inputs.size()); ++i)
    pieces.push_back(shorten_text(
        inputs[i].first + " = " + value_as_text(inputs[i].second).value_or("(list)"), 28));
  if (pieces.empty()) return {};
  return " Your inputs: " + join(pieces, ", ") + ".";
}

std::string key_slug(std::string_view key) {
  std::string s(key);
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}

}  // namespace

std::vector<Figure> figures_for_answer(const model::ModelPack& model, std::string_view key,
                                       const compute::InputList& inputs,
                                       const std::optional<std::string>& target,
                                       std::optional<std::uint64_t> budget_arg,
                                       std::optional<double> ms,
                                       std::optional<CachedAnswer> cached) {
  FigureBudget budget(model, std::string(key), target, budget_arg, ms);

  std::optional<compute::Answer> first;
  // A cached answer is used only when solved, and its cost is charged to the budget. Otherwise the
  // first answer is evaluated under the budget, and no answer means no figures.
  if (cached && cached->answer.outcome == compute::kSolved) {
    budget.take_cached(cached->cost);
    first = std::move(cached->answer);
  } else {
    first = budgeted_evaluation(budget, inputs);
  }
  cached.reset();
  if (!first) return {};
  std::vector<ResultValue> results = answer_results(model, key, *first);
  if (results.empty()) return {};
  const FigureContext ctx = make_context(model, key, *first, std::move(results), inputs, target);
  first.reset();

  const std::string slug = key_slug(key);
  const std::string suffix = input_suffix(inputs);
  std::vector<Figure> figures;
  auto push = [&](std::optional<FigureDraft> d) { push_figure(suffix, slug, figures, std::move(d)); };

  std::vector<SweepVariable> candidates = sweep_candidates(budget, ctx);

  // The first sweep, over the candidate whose results moved most.
  bool first_swept = false;
  // With the budget spent, the candidates are cleared, so complex_roots, the grid and the later
  // sweeps all see none.
  if (!budget.admits()) {
    candidates.clear();
  } else if (!candidates.empty()) {
    const std::uint64_t r = remaining_samples(budget);
    // points = min(max(min(r, 9), 0.4·r), 41). Example: r = 100 gives max(9, 40) = 40; r = 5 gives
    // 5; r = 200 gives 80, capped to 41.
    const std::uint64_t points =
        std::min<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(r, 9),
                                                        to_u64(0.4 * static_cast<double>(r))),
                                41);
    auto d = sweep_figure(budget, ctx, candidates.front(), points);
    first_swept = d.has_value();
    push(std::move(d));
  }

  if (!ctx.plotted.empty()) push(choice_bars_figure(budget, ctx));
  push(truth_table_figure(budget, ctx));
  // Genotype drafts are pushed in order until the first absent one.
  for (auto& d : genotype_figures(budget, ctx)) {
    if (!d) break;
    push(std::move(d));
  }

  // Of these structural kinds at most two are shown.
  {
    // Every kind in the group is computed, but only the first two present drafts, in this order,
    // are pushed.
    std::vector<std::optional<FigureDraft>> group;
    group.push_back(network_figure(ctx));
    group.push_back(plane_figure(ctx));
    group.push_back(complex_roots_figure(budget, ctx, candidates));
    group.push_back(entries_figure(ctx));
    group.push_back(matrix_heat_figure(ctx));
    group.push_back(values_figure(ctx, 2));
    group.push_back(letter_shift_figure(ctx));
    int pushed = 0;
    for (auto& d : group) {
      if (!d || pushed >= 2) continue;
      push(std::move(d));
      ++pushed;
    }
  }

  // The grid needs the two leading candidates both in Place::whole with no text span, and a text
  // result on the first.
  if (candidates.size() >= 2 && candidates[0].place == Place::whole &&
      candidates[1].place == Place::whole && !candidates[0].text_span &&
      !candidates[1].text_span && candidates[0].text_result)
    push(grid_figure(budget, ctx, candidates[0], candidates[1]));

  if (candidates.size() > (first_swept ? 1u : 0u)) {
    // With three figures already, no further sweep is tried.
    if (figures.size() >= 3) return figures;
    const std::size_t a = first_swept ? 1 : 0;
    auto further_points = [&]() {
      const std::uint64_t r = remaining_samples(budget);
      // max(min(r, 9), 0.6·r), later capped at 29 and required to reach 5. Example: r = 20 gives
      // 12; r = 4 gives 4, so no sweep.
      return std::max<std::uint64_t>(std::min<std::uint64_t>(r, 9),
                                     to_u64(0.6 * static_cast<double>(r)));
    };
    const std::uint64_t points = further_points();
    if (points >= 5) {
      auto d = sweep_figure(budget, ctx, candidates[a], std::min<std::uint64_t>(points, 29));
      const bool done = d.has_value();
      push(std::move(d));
      // Only if that sweep drew nothing, another candidate exists and at most two figures are
      // shown is the next candidate tried. Its points are read again after the failed attempt.
      if (!done && a + 1 < candidates.size() && figures.size() <= 2) {
        const std::uint64_t again = further_points();
        if (again >= 5)
          push(sweep_figure(budget, ctx, candidates[a + 1], std::min<std::uint64_t>(again, 29)));
      }
    }
  }

  // The fallbacks fill in only thin lists: the prefix kind and side_by_side(2) while fewer than
  // two figures exist, and values(1) and side_by_side(1) only while none does.
  if (figures.size() >= 2) return figures;
  push(prefix_figure(budget, ctx));

  if (figures.size() < 2) push(side_by_side_figure(ctx, 2));
  if (figures.empty()) push(values_figure(ctx, 1));
  if (figures.empty()) push(side_by_side_figure(ctx, 1));
  return figures;
}

FigureRequest read_figure_request(const base::Json& request) {
  FigureRequest r;
  compute::ComputeRequest c = compute::read_compute_request(request, 64);
  r.key = std::move(c.key);
  r.inputs = std::move(c.inputs);
  r.target = std::move(c.target);
  if (!request.is_object()) return r;
  // Only plain digits, with an optional leading '+', set the budget. Example: "12" gives 12, while
  // "1.5", "-3" and "1e3" are ignored, as is a value too large for 64 bits.
  if (const base::Json* b = request.find("budget"); b && b->is_number()) {
    std::string_view text = b->number_text();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::uint64_t n = 0;
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char ch) { return ch >= '0' && ch <= '9'; });
    if (digits) {
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
      if (ec == std::errc() && end == text.data() + text.size()) r.budget = n;
    }
  }
  if (const base::Json* m = request.find("ms"))
    if (auto v = finite_number(*m); v && *v > 0) r.ms = *v;
  return r;
}

std::vector<Figure> figures_for_request(const model::ModelPack& model, std::string_view text,
                                        std::optional<CachedAnswer> cached) {
  auto parsed = base::parse_json(text);
  // Unparsable text gives no figures, and the cached answer is discarded.
  if (!parsed) return {};
  FigureRequest r = read_figure_request(*parsed);
  return figures_for_answer(model, r.key, r.inputs, r.target, r.budget, r.ms, std::move(cached));
}

// Budget and ms are left out, so requests that differ only in those get the same fingerprint. A
// missing field, or a non-object request, contributes a default Json.
std::string request_fingerprint(const base::Json& request) {
  base::JsonArray parts;
  for (std::string_view name : {"key", "inputs", "target"}) {
    const base::Json* v = request.is_object() ? request.find(name) : nullptr;
    parts.push_back(v ? *v : base::Json());
  }
  return base::write_json(base::Json(std::move(parts)));
}

}  // namespace torven::figures
