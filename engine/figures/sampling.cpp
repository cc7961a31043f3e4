/*
 * Chooses the values a swept input takes and names the swept input for figure text. sweep_range
 * sets a range around the current value, clipped by the variable's min and max. sample_values
 * fills that range with evenly spaced or integer-stride samples, or uses preset samples, drops
 * values admissible rejects, makes sure the current value is present, and sorts the result.
 * coarse_to_fine_order gives an evaluation order of ends first, then midpoints, so a run stopped
 * early still spans the range. matching_list_inputs picks list candidates that pair with a
 * reference list.
 */
#include "engine/figures/sampling.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/base/unicode.hpp"
#include "engine/figures/text.hpp"

namespace torven::figures {

// Worked cases: integer v = 3 gives s = max(ceil(2.25), 4) = 4, so (0, 7) with lo held at 0; real
// v = 2 gives (0.5, 3.5); real v = -2 gives (-3.5, -0.5), which is why min and max of the two
// products are taken.
std::pair<double, double> sweep_range(const SweepVariable& var) {
  const double v = var.value;
  double lo, hi;
  if (var.integer && v >= 10) {
    lo = v - 20;
    hi = v + 20;
  } else if (var.integer) {
    const double s = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
    hi = v + s;
    lo = v < 0 ? v - s : std::max(v - s, 0.0);
  } else if (v == 0) {
    lo = -1;
    hi = 1;
  } else {
    lo = std::min(0.25 * v, 1.75 * v);
    hi = std::max(0.25 * v, 1.75 * v);
  }
  // A NaN bound is ignored, as if it were not set.
  if (var.min && !std::isnan(*var.min)) lo = std::max(lo, *var.min);
  if (var.max && !std::isnan(*var.max)) hi = std::min(hi, *var.max);
  // Clipping can leave lo at or above hi, for example when min exceeds the computed hi; the range
  // is then rebuilt upward from lo.
  if (!(lo < hi)) hi = lo + (var.integer ? 4 : 1);
  return {lo, hi};
}

bool admissible(const SweepVariable& var, double x) {
  // fmod keeps the sign of x, so -3 gives -1; fabs lets negative odd numbers pass, while any
  // fractional x fails.
  return !var.odd || std::fabs(std::fmod(x, 2.0)) == 1.0;
}

void sort_samples(std::vector<double>& values) {
  std::stable_sort(values.begin(), values.end(), [](double a, double b) { return a < b; });
}

// Preset samples replace the computed range entirely but still go through the admissible filter
// and the current-value check below.
std::vector<double> sample_values(const SweepVariable& var, std::uint64_t n) {
  std::vector<double> out;
  if (var.preset_samples) {
    out = *var.preset_samples;
  } else {
    const auto [lo, hi] = sweep_range(var);
    // n = 0 is treated as 1 so the stride division below has a nonzero divisor.
    if (n == 0) n = 1;
    if (var.integer) {
      // Example: lo 0, hi 7, n 3 gives span 8, count 8, stride k = ceil(8 / 3) = 3, samples 0, 3,
      // 6; count is capped at 1e9.
      const double span = std::floor(hi - lo) + 1;
      const std::uint64_t count = span > 0 ? to_u64(std::min(span, 1e9)) : 1;
      std::uint64_t k = std::max<std::uint64_t>((count + n - 1) / n, 1);
      // Odd values only: start on one and keep the stride even.
      const double first = var.odd && !admissible(var, lo) ? lo + 1 : lo;
      // Odd example: lo 0 becomes first 1 and stride 3 becomes 4, giving 1 and 5; the current
      // value 3 is added afterwards.
      if (var.odd) k += k % 2;
      for (std::uint64_t off = 0; off < count && first + double(off) <= hi; off += k)
        out.push_back(first + double(off));
    } else if (n == 1) {
      out.push_back(lo);
    } else {
      // With n of at least 2, i = n - 1 lands exactly on hi, so both ends are sampled.
      for (std::uint64_t i = 0; i < n; ++i)
        out.push_back(lo + double(i) * (hi - lo) / double(n - 1));
    }
  }
  std::erase_if(out, [&](double x) { return !admissible(var, x); });
  const double v = var.value;
  // The relative tolerance matches the one Sweep::sample uses; for v = 0 it shrinks to 1e-312.
  const double tol = std::max(std::fabs(v), 1e-300) * 1e-12;
  const bool has = std::any_of(out.begin(), out.end(),
                               [&](double s) { return std::fabs(s - v) <= tol; });
  // Appended after the filter, so the current value stays even where admissible would reject it.
  if (!has) out.push_back(v);
  sort_samples(out);
  return out;
}

// Example: 10 values and count 4 give last 9 and indices 0, 3, 6, 9. An empty input always returns
// early, since its size 0 is at most count.
std::vector<double> thin_evenly(const std::vector<double>& values, std::uint64_t count) {
  if (values.size() <= count) return values;
  if (count < 2) return {values.front()};
  std::vector<double> out;
  const std::uint64_t last = values.size() - 1;
  for (std::uint64_t i = 0; i < count; ++i) out.push_back(values[i * last / (count - 1)]);
  return out;
}

// Intervals share only their ends and each midpoint is strictly inside its interval, so each index
// 0 to n - 1 appears once; n = 2 yields 0, 1.
std::vector<std::uint64_t> coarse_to_fine_order(std::uint64_t n) {
  std::vector<std::uint64_t> out;
  if (n == 0) return out;
  out.push_back(0);
  if (n == 1) return out;
  out.push_back(n - 1);
  std::deque<std::pair<std::uint64_t, std::uint64_t>> queue{{0, n - 1}};
  while (!queue.empty()) {
    const auto [a, b] = queue.front();
    queue.pop_front();
    const std::uint64_t m = a + (b - a) / 2;
    if (m != a && m != b) {
      out.push_back(m);
      queue.emplace_back(a, m);
      queue.emplace_back(m, b);
    }
  }
  return out;
}

std::string axis_title_with_unit(const SweepVariable& var) {
  // A unit of "1" counts as dimensionless and is left off the title.
  std::string title = shorten_phrase(capitalize_first(var.label), 52);
  if (!var.unit.empty() && var.unit != "1") title += " (" + var.unit + ")";
  return title;
}

std::string entry_name(const SweepVariable& var) {
  if (var.text_span) return "the number in " + var.input;
  if (var.place == Place::whole) return var.input;
  if (var.cell_of_matrix) {
    // Zero columns are treated as one to keep the division defined; index 5 with 3 columns gives
    // "[2,3]".
    const std::uint64_t c = var.columns == 0 ? 1 : var.columns;
    return var.input + "[" + std::to_string(var.index / c + 1) + "," +
           std::to_string(var.index % c + 1) + "]";
  }
  return var.input + "[" + std::to_string(var.index + 1) + "]";
}

namespace {

bool all_whole(const std::vector<double>& v) {
  return std::all_of(v.begin(), v.end(),
                     [](double x) { return std::isfinite(x) && x - std::trunc(x) == 0; });
}

bool related_names(const std::string& a, const std::string& b) {
  if (a == b) return true;
  // The size test counts bytes; the prefix and suffix tests below count decoded code points.
  if (a.size() < 3 && b.size() < 3) return true;
  const std::u32string x = base::decode_utf8(a), y = base::decode_utf8(b);
  std::size_t head = 0;
  while (head < x.size() && head < y.size() && x[head] == y[head]) ++head;
  std::size_t tail = 0;
  while (tail < x.size() && tail < y.size() && x[x.size() - 1 - tail] == y[y.size() - 1 - tail])
    ++tail;
  // Names are related when they share more than two leading or trailing code points, for example
  // "force_a" and "force_b" through "for".
  return head > 2 || tail > 2;
}

}  // namespace

// The returned pointers point into candidates and stay valid only while that vector is left
// unchanged.
std::vector<const NamedList*> matching_list_inputs(const std::vector<NamedList>& candidates,
                                                   const NamedList& reference, std::size_t limit) {
  std::vector<const NamedList*> out;
  const bool whole = all_whole(reference.numbers);
  for (const NamedList& c : candidates) {
    if (out.size() >= limit) break;
    if (c.numbers.size() != reference.numbers.size() || c.unit != reference.unit ||
        all_whole(c.numbers) != whole || !related_names(c.name, reference.name))
      continue;
    out.push_back(&c);
  }
  return out;
}

}  // namespace torven::figures
