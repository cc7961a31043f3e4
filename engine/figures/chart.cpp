/*
 * Builds SVG markup fragments for line charts, bar charts and heat grids drawn in a figure 520
 * units wide, whose plot frame spans x 96 to 504 and y 44 to 278. Each drawer first derives its
 * axis ranges from the data: it widens empty ranges, pads them, switches to a log scale when
 * positive values spread far, or trims far outliers. It then maps values to positions through
 * Axis::map and appends elements to a string body. draw_axes adds the gridlines, tick labels,
 * frame and titles that line and bar charts share, and legend_row and note_text fill the strip
 * above the frame. All user text passes through xml_escape, usually after being shortened.
 */
#include "engine/figures/chart.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/unicode.hpp"
#include "engine/figures/text.hpp"
#include "engine/model/num.hpp"

namespace torven::figures {

namespace {

// The plot frame's edges. Y axes map lo to kBottom and hi to kTop, so larger values sit higher.
constexpr double kLeft = 96, kRight = 504, kTop = 44, kBottom = 278;

// Log10 of an extreme or zero bound can be infinite. This clamps to the int32 limits and turns NaN
// into 0, so later arithmetic on exponents stays defined.
std::int32_t saturating_i32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Multiplies up to 10^|e| and stops once the product reaches infinity. e = -3 gives 1/1000 =
// 0.001, while e = 400 gives infinity and e = -400 gives 0.
double power_of_ten(std::int64_t e) {
  double p = 1.0;
  for (std::int64_t k = 0; k < (e < 0 ? -e : e); ++k) {
    p *= 10.0;
    if (std::isinf(p)) break;
  }
  return e < 0 ? 1.0 / p : p;
}

std::string tick_label(double v) { return xml_escape(model::format_significant(v, 4)); }

// A tick value in e-notation with at most 4 significant digits and no
// trailing zeros ("4e-05", "1.2e-04"); 0 stays "0".
std::string exponent_label(double v) {
  // Zero and non-finite values keep the ordinary significant-digit form.
  if (v == 0 || !std::isfinite(v)) return tick_label(v);
  char buf[64];
  const int n = std::snprintf(buf, sizeof buf, "%.3e", v);
  std::string t(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
  const std::size_t e = t.find('e');
  if (e == std::string::npos) return t;
  // Walks back from the 'e' over zeros and a bare point: "1.200e-04" keeps "1.2" and "e-04", and
  // "4.000e-05" becomes "4e-05".
  std::size_t cut = e;
  while (cut > 0 && t[cut - 1] == '0') --cut;
  if (cut > 0 && t[cut - 1] == '.') --cut;
  return t.substr(0, cut) + t.substr(e);
}

// Tick labels are set in a 14-unit monospaced face: 0.6 em per character.
constexpr double kTickCharWidth = 8.4;

// Counts code points, not bytes, so a multi-byte character takes one character's width.
double label_width(std::string_view label) {
  return kTickCharWidth * static_cast<double>(base::count_chars(label));
}

// The figure's width in its own units.
constexpr double kFigureWidth = 520.0;

// Axis titles are set at 15 units in a proportional bold face, about 0.62 em
// a character: a title wider than `room` gets a smaller size (not below 10)
// so it is not cut at the figure's edge.
std::string title_fit_style(std::string_view title, double room) {
  // For example, a 50-character title is 465 units wide against an x-title room of 432. It gets
  // size max(10, 15·432/465) ≈ 13.9, written as "13.9px". A 40-character title (372) keeps the
  // default size.
  const double width = 15.0 * 0.62 * static_cast<double>(base::count_chars(title));
  if (width <= room) return {};
  const double size = std::max(10.0, 15.0 * room / width);
  return " style=\"font-size:" + one_decimal(size) + "px\"";
}

// Whether neighbouring labels of the ticks at `px` leave less than one
// character of space between them.
bool labels_collide(const std::vector<double>& px, const std::vector<std::string>& labels,
                    std::size_t every) {
  // Compares ticks i and i + every. Each label extends half its width toward the other, and one
  // extra character must fit between them. Ticks 40 units apart labelled "0.0001" and "0.0002"
  // need 50.4 + 8.4 = 58.8, so they collide.
  for (std::size_t i = 0; i + every < px.size(); i += every) {
    const double room = std::fabs(px[i + every] - px[i]);
    if (room < (label_width(labels[i]) + label_width(labels[i + every])) / 2 + kTickCharWidth)
      return true;
  }
  return false;
}

// The x tick labels, with empty texts for ticks left unlabelled. Labels that
// would run together are first written in one notation (when the axis mixes
// e-notation and decimals) and then shown on every second, third ... tick.
std::vector<std::string> x_tick_labels(const std::vector<double>& ticks, const std::vector<double>& px) {
  std::vector<std::string> labels;
  labels.reserve(ticks.size());
  for (double v : ticks) labels.push_back(tick_label(v));
  if (!labels_collide(px, labels, 1)) return labels;
  bool with_exponent = false, without = false;
  // Sets whichever flag matches the label, so both end up true only when the axis mixes notations.
  for (const std::string& l : labels) (l.find('e') != std::string::npos ? with_exponent : without) = true;
  // Rewrites every label in e-notation so that neighbouring widths are alike before thinning
  // starts.
  if (with_exponent && without)
    for (std::size_t i = 0; i < ticks.size(); ++i) labels[i] = exponent_label(ticks[i]);
  std::size_t every = 1;
  while (every < ticks.size() && labels_collide(px, labels, every)) ++every;
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (i % every != 0) labels[i].clear();
  return labels;
}

bool finite(double v) { return std::isfinite(v); }

constexpr double kLargest = std::numeric_limits<double>::max();

// Padding a range near the largest double overflows: keep its ends finite.
void keep_finite(double& lo, double& hi) {
  // Padding can push an end past the largest double to infinity; this clamps it back.
  if (lo < -kLargest) lo = -kLargest;
  if (hi > kLargest) hi = kLargest;
}

// Widens a degenerate range: by 1 around 0, else by a tenth of |lo|.
void widen_degenerate(double& lo, double& hi) {
  // !(hi > lo) also catches equal, reversed and NaN bounds. For example, [5, 5] becomes [4.5, 5.5]
  // and [0, 0] becomes [-1, 1]. A span that overflows is widened the same way and then clamped.
  if (!(hi > lo) || !finite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
  }
  keep_finite(lo, hi);
}

void widen_six_percent(double& lo, double& hi) {
  // [0, 10] gets p = 0.6 and becomes [-0.6, 10.6]. When hi - lo overflows, 0.12 of the half-span
  // gives the same 6% without overflow.
  const double p = finite(hi - lo) ? 0.06 * (hi - lo) : 0.12 * (hi / 2 - lo / 2);
  lo -= p;
  hi += p;
  keep_finite(lo, hi);
}

}  // namespace

// Interpolates linearly from [lo, hi] to [px_from, px_to], in log10 space when log is set. Values
// outside the range map outside the pixel span and rely on the caller's clipping. A log axis needs
// positive v, lo and hi.
double Axis::map(double v) const {
  double t;
  if (log) {
    t = (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  } else {
    t = (v - lo) / (hi - lo);
    // A range wider than the largest double: the same ratio from halves.
    if (!std::isfinite(hi - lo) || !std::isfinite(v - lo)) t = (v / 2 - lo / 2) / (hi / 2 - lo / 2);
  }
  return px_from + t * (px_to - px_from);
}

std::string one_decimal(double v) {
  // %.1f of the largest double prints over 300 digits, which fits in 400.
  char buf[400];
  const int n = std::snprintf(buf, sizeof buf, "%.1f", v);
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

// Produces the shortest fixed-notation text that reads back as the same double: 12.8 gives "12.8"
// and 8 gives "8". Non-finite values use the printf form instead.
std::string plain_number(double v) {
  if (!finite(v)) return one_decimal(v);
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}

// Escapes the characters that matter inside element text and the double-quoted attributes this
// file writes.
std::string xml_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Keeps the last n-2 code points behind "..". For example, "temperature" with n = 6 gives
// "..ture". Text of at most n code points is returned unchanged.
std::string tail_label(std::string_view text, std::size_t n) {
  const std::u32string chars = base::decode_utf8(text);
  if (chars.size() <= n) return std::string(text);
  const std::size_t keep = n >= 2 ? n - 2 : 0;
  return ".." + base::encode_utf8(std::u32string_view(chars).substr(chars.size() - keep));
}

// Widens a degenerate range like widen_degenerate, then pads 6% of the span on both sides. [0, 0]
// becomes [-1, 1] and then [-1.12, 1.12].
void pad_range(double& lo, double& hi) {
  if (!(hi > lo) || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
  }
  const double p = 0.06 * (hi - lo);
  lo -= p;
  hi += p;
}

std::vector<double> nice_ticks(const Axis& axis) {
  std::vector<double> ticks;
  const double lo = axis.lo, hi = axis.hi;
  // On a log axis, ticks are powers of ten inside [lo, hi], stepped m exponents apart so that
  // about six remain. For 1e-3..1e9, g = -3, f = 9, n = 13 and m = 3, giving 1e-3, 1, 1e3, 1e6 and
  // 1e9.
  if (axis.log) {
    const std::int32_t g = saturating_i32(std::ceil(std::log10(lo)));
    const std::int32_t f = saturating_i32(std::floor(std::log10(hi)));
    std::int64_t n = static_cast<std::int64_t>(f) - g + 1;
    if (n < 2) n = 1;
    const std::int64_t m = std::max<std::int64_t>((n + 5) / 6, 1);
    // No power of ten lies inside the range: one tick goes at the geometric midpoint.
    if (f < g) return {std::sqrt(hi / lo) * lo};
    for (std::int64_t e = g; e <= f; e += m) ticks.push_back(power_of_ten(e));
    return ticks;
  }
  const double span = hi - lo;
  // The span overflows while both ends are finite. Halves are used below so the step stays finite.
  const bool wide = std::isinf(span) && finite(lo) && finite(hi);  // halves fit
  if (!(finite(span) && span > 0) && !wide) return {lo};
  // Aims at five intervals; the halved form equals span/5 without overflow.
  const double raw = wide ? (hi / 2 - lo / 2) / 2.5 : span / 5;
  const double e = std::pow(10.0, std::floor(std::log10(raw)));
  const double r = raw / e;
  // Rounds the raw step to 1, 2, 5 or 10 times a power of ten. For [0, 23], raw = 4.6, e = 1 and r
  // = 4.6, so the step is 5 and the ticks are 0, 5, 10, 15 and 20.
  const double mult = r < 1.5 ? 1 : r < 3 ? 2 : r < 7 ? 5 : 10;
  const double step = e * mult;
  // The tolerance keeps a tick that lands on hi despite rounding, and snaps accumulated near-zero
  // values to exactly 0.
  const double eps = 1e-9 * step;
  double v = std::ceil(lo / step) * step;
  // At most 12 ticks are emitted whatever the range.
  while (v <= hi + eps && ticks.size() < 12) {
    if (!finite(v) || (wide && v > hi)) break;
    ticks.push_back(std::fabs(v) < eps ? 0.0 : v);
    v += step;
  }
  return ticks;
}

// Bar charts pass no x axis. X ticks get vertical gridlines with labels at y 298. Y ticks get
// horizontal gridlines with labels ending at x 90. The frame is drawn after the gridlines,
// followed by the titles and the note.
void draw_axes(std::string& body, const std::optional<Axis>& x, const std::optional<Axis>& y,
               std::string_view x_title, std::string_view y_title, std::string_view note) {
  if (x) {
    const std::vector<double> ticks = nice_ticks(*x);
    std::vector<double> at;
    at.reserve(ticks.size());
    for (double v : ticks) at.push_back(x->map(v));
    const std::vector<std::string> labels = x_tick_labels(ticks, at);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const std::string px = one_decimal(at[i]);
      // Each tick keeps its gridline even when thinning has cleared its label.
      body += "<line class=\"vqp-g\" x1=\"" + px + "\" y1=\"44\" x2=\"" + px + "\" y2=\"278\"/>";
      if (labels[i].empty()) continue;
      // A label centred on a tick near the right edge would run out of the
      // figure ("1.2e+04" at the frame's end): it ends at the edge instead.
      if (at[i] + label_width(labels[i]) / 2 > kFigureWidth - 2)
        body += "<text class=\"vqp-t\" x=\"" + one_decimal(kFigureWidth - 2) +
                "\" y=\"298\" text-anchor=\"end\">" + labels[i] + "</text>";
      else
        body += "<text class=\"vqp-t\" x=\"" + px + "\" y=\"298\" text-anchor=\"middle\">" +
                labels[i] + "</text>";
    }
  }
  if (y) {
    for (double v : nice_ticks(*y)) {
      const double py = y->map(v);
      const std::string p = one_decimal(py);
      body += "<line class=\"vqp-g\" x1=\"96\" y1=\"" + p + "\" x2=\"504\" y2=\"" + p +
              "\"/><text class=\"vqp-t\" x=\"90\" y=\"" + one_decimal(py + 5) +
              "\" text-anchor=\"end\">" + tick_label(v) + "</text>";
    }
  }
  body += "<rect class=\"vqp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>";
  if (!x_title.empty()) {
    // The x title is shortened to 62 characters. The size check uses a room of twice the distance
    // from its centre at 300 to the figure edge less 4, which is 432.
    const std::string title = shorten_phrase(x_title, 62);
    body += "<text class=\"vqp-l\" x=\"300.0\" y=\"326\" text-anchor=\"middle\"" +
            title_fit_style(title, 2 * (kFigureWidth - 300.0 - 4)) + ">" + xml_escape(title) +
            "</text>";
  }
  if (!y_title.empty())
    body +=
        "<text class=\"vqp-l\" transform=\"translate(16,161.0) rotate(-90)\" "
        "text-anchor=\"middle\">" +
        xml_escape(shorten_phrase(y_title, 34)) + "</text>";
  note_text(body, note);
}

// Emits "M x,y" to start a subpath and "L x,y" to continue one. Points that are absent,
// non-positive on a log axis, or mapped off the number line lift the pen, so the next drawn point
// starts anew. Present, absent, present therefore gives two separate "M" moves.
std::string path_data(const std::vector<PlotPoint>& points, const Axis& x, const Axis& y) {
  std::string d;
  bool pen_down = false;
  bool drawn_before = false;
  double last_y = 0, last_py = 0;
  for (const PlotPoint& p : points) {
    if (!p.present || (x.log && !(p.x > 0)) || (y.log && !(p.y > 0))) {
      pen_down = false;
      continue;
    }
    const double px = x.map(p.x), py = y.map(p.y);
    if (!finite(px) || !finite(py)) {
      pen_down = false;
      continue;
    }
    // A change of sign across a long vertical jump is a pole, not a line.
    const bool jump = drawn_before && last_y * p.y < 0 && std::fabs(py - last_py) > 140.4;
    d += (!pen_down || jump) ? 'M' : 'L';
    d += one_decimal(px);
    d += ',';
    d += one_decimal(py);
    d += ' ';
    pen_down = true;
    drawn_before = true;
    last_y = p.y;
    last_py = py;
  }
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}

// Lays out from the right edge at 504 toward the left, walking the entries backwards so the last
// entry sits rightmost. Each takes 7 units per character plus 22 for the swatch and gap. Unnamed
// entries are skipped and not counted toward the limit of four.
void legend_row(std::string& body, const std::vector<LegendEntry>& entries) {
  double x = 504;
  int drawn = 0;
  for (auto it = entries.rbegin(); it != entries.rend() && drawn < 4; ++it) {
    if (it->name.empty()) continue;
    const std::string name = shorten_text(it->name, 22);
    x -= 7.0 * static_cast<double>(base::count_chars(name)) + 22;
    body += "<rect class=\"" + std::string(it->swatch_class) + "\" x=\"" + one_decimal(x) +
            "\" y=\"28\" width=\"12\" height=\"10\"/><text class=\"vqp-lt\" x=\"" +
            one_decimal(x + 16) + "\" y=\"37\">" + xml_escape(name) + "</text>";
    ++drawn;
  }
}

void note_text(std::string& body, std::string_view note) {
  if (note.empty()) return;
  // The note sits at the top left, above the frame.
  body += "<text class=\"vqp-mt\" x=\"96\" y=\"20\">" + xml_escape(note) + "</text>";
}

// Series classes repeat every four: series 4 gets the same class as series 0.
std::string_view line_class(std::size_t i) {
  static constexpr std::string_view k[] = {"vqp-c", "vqp-c2", "vqp-c3", "vqp-c4"};
  return k[i % 4];
}
std::string_view dot_class(std::size_t i) {
  static constexpr std::string_view k[] = {"vqp-d", "vqp-d2", "vqp-d3", "vqp-d4"};
  return k[i % 4];
}
std::string_view bar_class(std::size_t i) {
  static constexpr std::string_view k[] = {"vqp-b", "vqp-b2", "vqp-b3", "vqp-b4"};
  return k[i % 4];
}
std::string_view band_class(std::size_t i) {
  static constexpr std::string_view k[] = {"vqp-s", "vqp-s2", "vqp-s3", "vqp-s4"};
  return k[i % 4];
}

// Settles the x axis, then the y axis, then draws bands and their legend, the axes, the clipped
// lines and dots, the series legend and finally the marker with its label.
std::string draw_lines(const LineChart& c) {
  // The x axis.
  double xlo = c.x_lo, xhi = c.x_hi;
  const bool equal = xlo == xhi;
  // A log x needs a positive, strictly increasing range. Discrete x values are padded by a factor
  // of 1.3, so 1..100 becomes about 0.77..130.
  const bool log_x = c.allow_log_x && xlo > 0 && xhi > xlo;
  if (log_x) {
    if (equal || c.discrete_x) {
      xlo /= 1.3;
      xhi = std::min(xhi * 1.3, kLargest);
    }
  } else {
    widen_degenerate(xlo, xhi);
    // A continuous linear x axis gets no 6% padding, so its line meets the frame edges. Single
    // values and discrete ones are padded.
    if (equal || c.discrete_x) widen_six_percent(xlo, xhi);
  }
  const Axis x_axis{xlo, xhi, kLeft, kRight, log_x};

  // The y axis, from every present value and the marker.
  std::vector<double> values;
  for (const LineSeries& s : c.series)
    for (const PlotPoint& p : s.values)
      if (p.present) values.push_back(p.y);
  // The marker's y joins the values so the range always holds it.
  if (c.marker) values.push_back(c.marker->y);
  std::optional<Axis> y_axis;
  if (!values.empty()) {
    double mn = std::numeric_limits<double>::infinity();
    double mx = -std::numeric_limits<double>::infinity();
    for (double v : values) {
      if (std::isnan(v)) continue;
      mn = std::min(mn, v);
      mx = std::max(mx, v);
    }
    if (mn > mx) mn = mx = 0;  // nothing but NaN
    // All values positive and spread over more than a thousandfold switch to log y. mn = 2 and mx
    // = 5000 give a range of about 1.54..6500.
    if (mx / mn > 1000 && mn > 0) {
      y_axis = Axis{mn / 1.3, std::min((mx > mn ? mx : 10 * mn) * 1.3, kLargest), kBottom, kTop,
                    true};
    } else {
      double lo = mn, hi = mx;
      // With ten or more values, when the full range exceeds eight interdecile widths, the range
      // is cut to p10 - r .. p90 + r, but never past the data. For 19 values 1..19 plus 1000: p10
      // = 3, p90 = 19, r = 16, giving [1, 35]. Points beyond that are clipped.
      if (values.size() >= 10) {
        // Cut far outliers away so that the bulk of the line stays readable.
        std::vector<double> sorted;
        for (double v : values)
          if (!std::isnan(v)) sorted.push_back(v);
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = values.size();
        // n counts NaN values too, so the indices are clamped into the sorted list of non-NaN
        // values.
        const std::size_t i10 = std::min(n / 10, sorted.size() - 1);
        const std::size_t i90 = std::min(9 * n / 10, sorted.size() - 1);
        const double p10 = sorted[i10], p90 = sorted[i90];
        if (p10 < p90 && mx - mn > 8 * (p90 - p10)) {
          const double r = p90 - p10;
          lo = std::max(mn, p10 - r);
          hi = std::min(mx, p90 + r);
          // The trimmed range is stretched again so that the marker stays visible.
          if (c.marker && !std::isnan(c.marker->y)) {
            lo = std::min(lo, c.marker->y);
            hi = std::max(hi, c.marker->y);
          }
        }
      }
      widen_degenerate(lo, hi);
      widen_six_percent(lo, hi);
      y_axis = Axis{lo, hi, kBottom, kTop, false};
    }
  }

  std::string body;
  // Bands, then their legend in the lower left corner.
  if (!c.bands.empty()) {
    std::vector<std::string> labels;
    // A label seen again in a later run reuses its index, and so its colour.
    auto label_index = [&](const std::string& l) {
      for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k] == l) return k;
      labels.push_back(l);
      return labels.size() - 1;
    };
    const std::size_t n = c.bands.size();
    std::size_t i = 0;
    while (i < n) {
      if (!c.bands[i].label) {
        ++i;
        continue;
      }
      const std::string& label = *c.bands[i].label;
      std::size_t j = i + 1;
      while (j < n && c.bands[j].label && *c.bands[j].label == label) ++j;
      const std::size_t k = label_index(label);
      const double left_x = i == 0 ? c.bands[i].x : (c.bands[i - 1].x + c.bands[i].x) / 2;
      const double right_x = j < n ? (c.bands[j - 1].x + c.bands[j].x) / 2 : c.bands[j - 1].x;
      // Band edges are clamped to the frame; a run that lies wholly outside yields right <= left
      // and is skipped.
      const double left = std::max(x_axis.map(left_x), kLeft);
      const double right = std::min(x_axis.map(right_x), kRight);
      if (right > left)
        body += "<rect class=\"" + std::string(band_class(k)) + "\" x=\"" + one_decimal(left) +
                "\" y=\"44\" width=\"" + one_decimal(right - left) + "\" height=\"234\"/>";
      i = j;
    }
    if (!labels.empty()) {
      // At most four labels are listed, stacked upward from y 270 so the last ends at the lower
      // left. Further labels still colour their bands through the cycling classes.
      const std::size_t k = std::min<std::size_t>(labels.size(), 4);
      double y = 270 - 16.0 * static_cast<double>(k - 1);
      for (std::size_t m = 0; m < k; ++m) {
        body += "<rect class=\"" + std::string(band_class(m)) + "\" x=\"104\" y=\"" +
                one_decimal(y - 9) + "\" width=\"12\" height=\"10\"/><text class=\"vqp-lt\" x=\"120\" y=\"" +
                one_decimal(y) + "\">" + xml_escape(shorten_text(labels[m], 40)) + "</text>";
        y += 16;
      }
    }
  }

  draw_axes(body, x_axis, y_axis, c.x_title, c.y_title, c.note);
  // With no present value and no marker there is no y axis: only the x axis, titles and note are
  // returned.
  if (!y_axis) return body;

  // Lines and dots are clipped to the frame, so values cut away by outlier trimming stay inside
  // it.
  body +=
      "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath>"
      "<g clip-path=\"url(#CLIPID)\">";
  for (std::size_t i = 0; i < c.series.size(); ++i) {
    const LineSeries& s = c.series[i];
    const std::string d = path_data(s.values, x_axis, *y_axis);
    if (!d.empty()) body += "<path class=\"" + std::string(line_class(i)) + "\" d=\"" + d + "\"/>";
    std::size_t present = 0;
    for (const PlotPoint& p : s.values) present += p.present ? 1 : 0;
    // Dots mark the points when x is discrete or a series has fewer than 13 present points. They
    // are limited to the first 64 present points.
    if (c.discrete_x || present < 13) {
      std::size_t taken = 0;
      for (const PlotPoint& p : s.values) {
        if (!p.present) continue;
        // Incremented before the skips below, so points left undrawn still count toward the 64.
        if (taken++ >= 64) break;
        if (y_axis->log && !(p.y > 0)) continue;
        // Beyond any canvas (an outlier a double's width away): not drawn,
        // as the line leaves it out.
        if (!finite(x_axis.map(p.x)) || !finite(y_axis->map(p.y))) continue;
        body += "<circle class=\"" + std::string(dot_class(i)) + "\" cx=\"" +
                one_decimal(x_axis.map(p.x)) + "\" cy=\"" + one_decimal(y_axis->map(p.y)) +
                "\" r=\"3\"/>";
      }
    }
  }
  body += "</g>";

  if (c.series.size() > 1) {
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < c.series.size(); ++i)
      entries.push_back({c.series[i].name, bar_class(i)});
    legend_row(body, entries);
  }

  // The marker is drawn only when its y suits a log axis and both coordinates map to finite
  // positions.
  if (c.marker && !(y_axis->log && !(c.marker->y > 0)) &&
      finite(x_axis.map(c.marker->x)) && finite(y_axis->map(c.marker->y))) {
    const double px = x_axis.map(c.marker->x), py = y_axis->map(c.marker->y);
    const std::string label = shorten_text(c.marker_label, 40);
    // 15px bold monospace is 9.03 wide a character; the label keeps clear
    // of the frame's right and left edges.
    const double w = 9.2 * static_cast<double>(base::count_chars(label));
    const bool fits_right = px + 10 + w <= kRight - 4;
    const bool fits_left = px - 10 - w >= kLeft + 4;
    // Where the label may go, in order of preference: beside the point on
    // the side with room, above it (below it near the top), then the other
    // way; the first place the plotted lines do not run through wins.
    struct Place {
      double x, y;
      std::string_view anchor;
    };
    std::vector<Place> places;
    const double above = py - 10, below = py + 22;
    // A marker within 30 units of the top tries below first, since a label above it would leave
    // the frame.
    const bool below_first = py < 74;
    for (const bool right : {true, false}) {
      if (right ? !fits_right : !fits_left) continue;
      for (const bool low : {below_first, !below_first}) {
        const double y = low ? below : above;
        // The label's box reaches 12 above its baseline and 3 below, and must stay inside the
        // frame.
        if (y - 12 < kTop || y + 3 > kBottom) continue;
        places.push_back({right ? px + 10 : px - 10, y, right ? "start" : "end"});
      }
    }
    // A label too long for either side goes where it is clear of the
    // lines, anywhere along the frame, nearest the point first.
    if (w <= kRight - kLeft - 8) {
      std::vector<Place> far;
      for (const double y : {above, below, above - 20, below + 20, above - 40, below + 40}) {
        if (y - 12 < kTop || y + 3 > kBottom) continue;
        for (int k = 0; k <= 8; ++k) {
          const double x0 = kLeft + 4 + (kRight - kLeft - 8 - w) * k / 8.0;
          far.push_back({x0, y, "start"});
        }
      }
      const auto distance = [&](const Place& p) {
        return std::hypot(p.x + w / 2 - px, p.y - 5 - py);
      };
      std::stable_sort(far.begin(), far.end(),
                       [&](const Place& a, const Place& b) { return distance(a) < distance(b); });
      places.insert(places.end(), far.begin(), far.end());
    }
    // The test box spans 13 above the baseline to 4 below. Each segment is sampled at 17 evenly
    // spaced points. A first point after a gap has no segment, so it tests only itself.
    const auto crossed = [&](const Place& p) {
      const double x0 = p.anchor == "start" ? p.x : p.anchor == "end" ? p.x - w : p.x - w / 2;
      const double x1 = x0 + w, y0 = p.y - 13, y1 = p.y + 4;
      for (const LineSeries& series : c.series) {
        bool joined = false;  // a present point before this one
        double lx0 = 0.0, ly0 = 0.0;
        for (const PlotPoint& q : series.values) {
          const double qx = x_axis.map(q.x), qy = y_axis->map(q.y);
          if (!q.present || (y_axis->log && !(q.y > 0)) || !finite(qx) || !finite(qy)) {
            joined = false;
            continue;
          }
          if (!joined) {
            lx0 = qx;
            ly0 = qy;
          }
          // Samples along the segment from the last point: a line through
          // the label's box meets one of them.
          for (int k = 0; k <= 16; ++k) {
            const double t = k / 16.0;
            const double sx = lx0 + (qx - lx0) * t, sy = ly0 + (qy - ly0) * t;
            if (sx >= x0 && sx <= x1 && sy >= y0 && sy <= y1) return true;
          }
          joined = true;
          lx0 = qx;
          ly0 = qy;
        }
      }
      return false;
    };
    double lx, ly;
    std::string_view anchor;
    const auto free_place = std::find_if(places.begin(), places.end(),
                                         [&](const Place& p) { return !crossed(p); });
    if (free_place != places.end()) {
      lx = free_place->x;
      ly = free_place->y;
      anchor = free_place->anchor;
    } else {
      if (fits_right) {
        lx = px + 10;
        anchor = "start";
      } else if (fits_left) {
        lx = px - 10;
        anchor = "end";
      } else {
        lx = std::clamp(300.0, kLeft + w / 2, kRight - w / 2);
        anchor = "middle";
      }
      ly = below_first ? below : above;
    }
    body += "<circle class=\"vqp-m\" cx=\"" + one_decimal(px) + "\" cy=\"" + one_decimal(py) +
            "\" r=\"6\"/><text class=\"vqp-mt\" x=\"" + one_decimal(lx) + "\" y=\"" +
            one_decimal(ly) + "\" text-anchor=\"" + std::string(anchor) + "\">" +
            xml_escape(label) + "</text>";
  }
  return body;
}

// Returns an empty body when there are no categories or no present value. Otherwise it draws
// y-axis ticks (no x ticks), grouped bars per category, optional value labels, thinned category
// labels and a legend for several series.
std::string draw_bars(const std::vector<std::string>& categories,
                      const std::vector<BarSeries>& series,
                      const std::vector<std::uint64_t>& highlight, std::string_view x_title,
                      std::string_view y_title, std::string_view note) {
  double mn = std::numeric_limits<double>::infinity();
  double mx = -std::numeric_limits<double>::infinity();
  bool any = false;
  for (const BarSeries& s : series)
    for (const auto& v : s.values)
      if (v) {
        any = true;
        if (std::isnan(*v)) continue;
        mn = std::min(mn, *v);
        mx = std::max(mx, *v);
      }
  if (categories.empty() || !any) return {};

  Axis y{0, 1, kBottom, kTop, false};
  // All values positive and spread over more than ten-thousandfold switch to log y. Otherwise the
  // range is forced to include 0, so bars grow from a zero baseline.
  if (mx / mn > 10000 && mn > 0) {
    y.lo = mn / 1.3;
    y.hi = std::min((mx > mn ? mx : 10 * mn) * 1.3, kLargest);
    y.log = true;
  } else {
    double lo = std::min(mn, 0.0), hi = std::max(mx, 0.0);
    if (std::isnan(lo)) lo = 0;  // only NaN values
    if (std::isnan(hi)) hi = 0;
    widen_degenerate(lo, hi);
    widen_six_percent(lo, hi);
    y.lo = lo;
    y.hi = hi;
  }
  std::string body;
  draw_axes(body, std::nullopt, y, x_title, y_title, note);

  const std::size_t n = categories.size();
  const std::size_t s = std::max<std::size_t>(series.size(), 1);
  // Each category gets an equal slot. A group of bars fills 78% of it, at most 60 per bar, and one
  // unit is left as a gap. For 4 categories and 2 series, slot = 102, w ≈ 39.78 and drawn_w ≈
  // 38.78.
  const double slot = 408.0 / static_cast<double>(n);
  const double w = std::min(slot * 0.78 / static_cast<double>(s), 60.0);
  const double drawn_w = std::max(w - 1, 1.0);
  // On a log axis bars rise from the frame's bottom, since zero has no position there.
  const double baseline = y.log ? kBottom : y.map(0);
  // Value labels appear only when there are 16 bars or fewer.
  const bool labels = s * n <= 16;
  // Keeps about 14 category labels at most: 30 categories give every = 3.
  const std::size_t every = std::max<std::size_t>((n + 13) / 14, 1);
  // With one series and highlight indices, highlighted categories take the first colour and all
  // others the fourth.
  const bool one_highlighted = series.size() == 1 && !highlight.empty();

  for (std::size_t i = 0; i < n; ++i) {
    const double cx = kLeft + (static_cast<double>(i) + 0.5) * slot;
    for (std::size_t j = 0; j < series.size(); ++j) {
      if (i >= series[j].values.size() || !series[j].values[i]) continue;
      const double v = *series[j].values[i];
      if (y.log && !(v > 0)) continue;
      const double left = cx - static_cast<double>(s) * w / 2 + static_cast<double>(j) * w;
      const double py = y.map(v);
      const double top = std::min(py, baseline);
      const double height = std::fabs(py - baseline);
      std::string_view cls = bar_class(j);
      if (one_highlighted)
        cls = std::find(highlight.begin(), highlight.end(), i) != highlight.end() ? "vqp-b"
                                                                                  : "vqp-b4";
      body += "<rect class=\"" + std::string(cls) + "\" x=\"" + one_decimal(left) + "\" y=\"" +
              one_decimal(top) + "\" width=\"" + one_decimal(drawn_w) + "\" height=\"" +
              one_decimal(std::max(height, 0.5)) + "\"/>";
      if (labels) {
        // Labels sit below negative bars and above the rest, and never higher than y 55, just
        // under the legend strip.
        double ly = (!y.log && v < 0) ? top + height + 13 : top - 4;
        ly = std::max(ly, 55.0);
        body += "<text class=\"vqp-bt\" x=\"" + one_decimal(left + w / 2) + "\" y=\"" +
                one_decimal(ly) + "\" text-anchor=\"middle\">" +
                xml_escape(model::format_significant(v, 4)) + "</text>";
      }
    }
    if (i % every == 0) {
      // Category names are cut to 12 characters, or to 6 when there are more than 8 categories.
      const std::string label = shorten_text(categories[i], n <= 8 ? 12 : 6);
      body += "<text class=\"vqp-t\" x=\"" + one_decimal(cx) +
              "\" y=\"298\" text-anchor=\"middle\">" + xml_escape(label) + "</text>";
    }
  }
  if (series.size() > 1) {
    std::vector<LegendEntry> entries;
    for (std::size_t j = 0; j < series.size(); ++j) entries.push_back({series[j].name, bar_class(j)});
    legend_row(body, entries);
  }
  return body;
}

// Lays out square cells of side s to fit 394 by 254, at most 70, centred from x 110. The column
// count comes from the first row. Five columns and three rows give s = 70 and x0 = 132.
std::string draw_heat_grid(const std::vector<std::vector<double>>& rows,
                           const std::vector<std::string>& row_labels,
                           const std::vector<std::string>& column_labels, std::string_view note) {
  std::string body;
  note_text(body, note);
  if (rows.empty() || rows.front().empty()) return body;
  const double c = static_cast<double>(rows.front().size());
  const double r = static_cast<double>(rows.size());
  const double s = std::min({394.0 / c, 254.0 / r, 70.0});
  const double x0 = 110 + (394 - s * c) / 2;
  const double top = 52;
  // Cell text size f and label size g scale with the cell and are clamped to 8..14 and 8..12.
  const double f = std::clamp(0.32 * s, 8.0, 14.0);
  const double g = std::clamp(0.6 * s, 8.0, 12.0);
  // m is the largest finite magnitude. Opacity runs from 0.12 to 0.90 in proportion: m = 4 and v =
  // -2 give 0.51 with the negative class.
  double m = 0;
  for (const auto& row : rows)
    for (double v : row)
      if (finite(v)) m = std::max(m, std::fabs(v));
  // Values are written in the cells only when there are 144 cells or fewer.
  const bool texts = c * r <= 144;
  const std::string f_text = plain_number(f), g_text = plain_number(g);

  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      const double v = rows[i][j];
      const double cx = x0 + static_cast<double>(j) * s;
      const double cy = top + static_cast<double>(i) * s;
      if (finite(v)) {
        const double opacity = m > 0 ? 0.12 + 0.78 * std::fabs(v) / m : 0.12;
        char op[64];
        std::snprintf(op, sizeof op, "%.2f", opacity);
        body += "<rect class=\"" + std::string(v < 0 ? "vqp-hn" : "vqp-hp") + "\" x=\"" +
                one_decimal(cx) + "\" y=\"" + one_decimal(cy) + "\" width=\"" +
                one_decimal(s - 1) + "\" height=\"" + one_decimal(s - 1) + "\" fill-opacity=\"" +
                op + "\"/>";
        if (texts)
          body += "<text class=\"vqp-ht\" x=\"" + one_decimal(cx + s / 2) + "\" y=\"" +
                  one_decimal(cy + s / 2 + 0.35 * f) + "\" text-anchor=\"middle\" font-size=\"" +
                  f_text + "\">" + xml_escape(model::format_significant(v, 3)) + "</text>";
      } else {
        // Non-finite cells are drawn as full-size frame-style squares without a value.
        body += "<rect class=\"vqp-f\" x=\"" + one_decimal(cx) + "\" y=\"" + one_decimal(cy) +
                "\" width=\"" + one_decimal(s) + "\" height=\"" + one_decimal(s) + "\"/>";
      }
    }
  }
  // Thins row labels to about 16: 40 rows give a stride of 3.
  const std::size_t a = std::max<std::size_t>((rows.size() + 15) / 16, 1);
  for (std::size_t i = 0; i < row_labels.size(); i += a)
    body += "<text class=\"vqp-lt\" x=\"" + one_decimal(x0 - 5) + "\" y=\"" +
            one_decimal(top + (static_cast<double>(i) + 0.5) * s + 4) +
            "\" text-anchor=\"end\" font-size=\"" + g_text + "\">" +
            xml_escape(shorten_text(row_labels[i], 10)) + "</text>";
  const std::size_t cols = rows.front().size();
  const std::size_t b = std::max<std::size_t>((cols + 15) / 16, 1);
  // Keeps as many trailing characters as fit under a labelled column, at 7.5 units each, within
  // 2..8. For s = 40 and b = 1 that gives 5, so the label shows ".." plus its last 3 characters.
  std::size_t cut = static_cast<std::size_t>(std::floor(s * static_cast<double>(b) / 7.5));
  if (cut < 3) cut = 2;
  cut = std::min<std::size_t>(cut, 8);
  for (std::size_t j = 0; j < column_labels.size(); j += b)
    body += "<text class=\"vqp-lt\" x=\"" + one_decimal(x0 + (static_cast<double>(j) + 0.5) * s) +
            "\" y=\"" + one_decimal(top + r * s + 15) + "\" text-anchor=\"middle\" font-size=\"" +
            g_text + "\">" + xml_escape(tail_label(column_labels[j], cut)) + "</text>";
  return body;
}

}  // namespace torven::figures
