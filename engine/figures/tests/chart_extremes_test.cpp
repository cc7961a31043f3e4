// Line and bar charts of values anywhere in the range of a double, up to the
// largest: every coordinate and every label is a finite number.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/figures/chart.hpp"
#include "engine/figures/tests/svg_check.hpp"

namespace torven::figures {
namespace {

// A "nan" or "inf" written as a number anywhere in a document, not inside a
// word.
bool has_non_finite(const std::string& doc) {
  return torven::figures::testing::non_finite_attribute(doc);
}

// A value of random sign and magnitude, often near the largest double.
double extreme(std::mt19937_64& rng) {
  constexpr double top = std::numeric_limits<double>::max();
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double sign = rng() % 2 ? 1.0 : -1.0;
  switch (rng() % 4) {
    case 0: return sign * top * (0.5 + 0.5 * unit(rng));
    case 1: return sign * std::pow(10.0, 300 + 8 * unit(rng));
    case 2: return sign * std::pow(10.0, -310 + 617 * unit(rng));
    default: return sign * unit(rng) * 10;
  }
}

TEST(ChartExtremes, LinesAndBarsStayFinite) {
  std::mt19937_64 rng(3);
  for (int round = 0; round < 2000; ++round) {
    const std::size_t n = 1 + rng() % 12;
    LineChart chart;
    chart.series.resize(1 + rng() % 2);
    double lo = extreme(rng), hi = extreme(rng);
    if (lo > hi) std::swap(lo, hi);
    chart.x_lo = lo;
    chart.x_hi = rng() % 5 == 0 ? lo : hi;
    chart.allow_log_x = rng() % 2;
    chart.discrete_x = rng() % 3 == 0;
    for (LineSeries& s : chart.series)
      for (std::size_t i = 0; i < n; ++i) {
        const double t = n == 1 ? 0.0 : static_cast<double>(i) / static_cast<double>(n - 1);
        s.values.push_back({rng() % 7 != 0, lo * (1 - t) + chart.x_hi * t, extreme(rng)});
      }
    if (rng() % 2) chart.marker = Marker{chart.x_lo, extreme(rng)};
    const std::string lines = draw_lines(chart);
    EXPECT_FALSE(has_non_finite(lines)) << "lines, round " << round << "\n" << lines;

    std::vector<std::string> categories;
    std::vector<BarSeries> bars(1 + rng() % 3);
    for (std::size_t i = 0; i < n; ++i) categories.push_back(std::to_string(i));
    for (BarSeries& s : bars)
      for (std::size_t i = 0; i < n; ++i)
        s.values.push_back(rng() % 6 ? std::optional<double>(extreme(rng)) : std::nullopt);
    const std::string body = draw_bars(categories, bars, {}, "x", "y", "");
    EXPECT_FALSE(has_non_finite(body)) << "bars, round " << round << "\n" << body;
  }
}

}  // namespace
}  // namespace torven::figures
