#pragma once
// Chart drawing: every figure body is drawn on one 520 x 340 canvas with the
// plot frame at x 96..504, y 44..278. The drawers append SVG fragments to one
// growing text; computed coordinates are written with one decimal, fixed
// geometry constants as plain numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torven::figures {

// One chart axis: data range [lo, hi] mapped onto canvas [px_from, px_to].
struct Axis {
  double lo = 0.0;
  double hi = 1.0;
  double px_from = 0.0;
  double px_to = 1.0;
  bool log = false;

  // Canvas coordinate of a data value; nothing is clamped.
  double map(double v) const;
};

// A point of a line series; an absent point is a gap in the line.
struct PlotPoint {
  bool present = false;
  double x = 0.0;
  double y = 0.0;
};

// One data series: its name (shown in the legend) and its values; its
// position in the drawer's list, modulo 4, picks its classes.
template <class V>
struct Series {
  std::string name;
  std::vector<V> values;
};
using LineSeries = Series<PlotPoint>;
// One value per category; an absent value draws no bar.
using BarSeries = Series<std::optional<double>>;

struct LegendEntry {
  std::string name;
  std::string_view swatch_class;
};

// A sample position of a line chart and why it is shaded (nothing: not shaded).
struct BandSample {
  double x = 0.0;
  std::optional<std::string> label;
};

// Number styles of the fragments.
std::string one_decimal(double v);  // "%.1f": "-0.0" for negative zero
std::string plain_number(double v); // shortest round-trip, no exponent: "44", "10.144000000000002"

// "&", "<", ">" and '"' replaced, in this order; apostrophes stay.
std::string xml_escape(std::string_view text);

// The text unchanged when it has at most n characters, else ".." and its
// last n - 2 characters.
std::string tail_label(std::string_view text, std::size_t n);

std::vector<double> nice_ticks(const Axis& axis);

// Widens [lo, hi] by 6% on each side, first opening an empty or
// non-finite span so that a single value still gets an axis.
void pad_range(double& lo, double& hi);

// Grid lines with tick labels for each present axis, the frame, the
// non-empty titles and the note.
void draw_axes(std::string& body, const std::optional<Axis>& x, const std::optional<Axis>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note);

// The "d" attribute of a polyline through the drawable points; empty when
// none is drawn.
std::string path_data(const std::vector<PlotPoint>& points, const Axis& x, const Axis& y);

// One row of legend entries above the plot, right-aligned at x 504.
void legend_row(std::string& body, const std::vector<LegendEntry>& entries);

// The note at the top left (nothing for an empty note).
void note_text(std::string& body, std::string_view note);

// Class names by series position modulo 4.
std::string_view line_class(std::size_t i);
std::string_view dot_class(std::size_t i);
std::string_view bar_class(std::size_t i);
std::string_view band_class(std::size_t i);

struct Marker {
  double x = 0.0;
  double y = 0.0;
};

struct LineChart {
  std::vector<LineSeries> series;
  std::vector<BandSample> bands;
  double x_lo = 0.0;
  double x_hi = 1.0;
  std::string x_title;
  std::string y_title;
  std::optional<Marker> marker;
  std::string marker_label;
  std::string note;
  bool discrete_x = false;
  bool allow_log_x = false;
};

// The body of a line chart; it holds the clip placeholder "CLIPID" whenever
// any value is plotted.
std::string draw_lines(const LineChart& chart);

// The body of a grouped bar chart; empty when there are no categories or no
// present value.
std::string draw_bars(const std::vector<std::string>& categories,
                      const std::vector<BarSeries>& series,
                      const std::vector<std::uint64_t>& highlight, std::string_view x_title,
                      std::string_view y_title, std::string_view note);

// The body of a heat map (rows must not be empty); a non-finite value is an
// empty outlined cell.
std::string draw_heat_grid(const std::vector<std::vector<double>>& rows,
                           const std::vector<std::string>& row_labels,
                           const std::vector<std::string>& column_labels, std::string_view note);

}  // namespace torven::figures
