// Chart primitives and drawers: ticks, number styles, paths, legends and the
// range rules of the line, bar and heat-grid drawers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include "engine/figures/chart.hpp"

namespace torven::figures {
namespace {

// Counts occurrences of what, overlapping ones included, because the search resumes one character
// after each hit.
int count(const std::string& s, const std::string& what) {
  int n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Plot area used by the tests: x maps onto pixels 96..504, and y runs bottom-up from pixel 278 to
// 44, so larger values get smaller pixel y.
Axis x_axis(double lo, double hi, bool log = false) { return {lo, hi, 96, 504, log}; }
Axis y_axis(double lo, double hi, bool log = false) { return {lo, hi, 278, 44, log}; }

// one_decimal rounds the exact binary value: 0.25 is a true tie and goes to even, while 0.35 is
// stored just below the tie and goes down. plain_number prints the shortest text that reads back
// as the same double.
TEST(Chart, NumberStyles) {
  EXPECT_EQ(one_decimal(300), "300.0");
  EXPECT_EQ(one_decimal(-0.0), "-0.0");
  EXPECT_EQ(one_decimal(0.25), "0.2");  // exact tie to even
  EXPECT_EQ(one_decimal(0.35), "0.3");  // 0.35 is held below the tie
  EXPECT_EQ(one_decimal(-1.96), "-2.0");
  EXPECT_EQ(plain_number(44), "44");
  EXPECT_EQ(plain_number(12.5), "12.5");
  EXPECT_EQ(plain_number(0.1 + 0.2), "0.30000000000000004");
}

TEST(Chart, LinearTicks) {
  struct Case {
    double lo, hi;
    std::vector<double> ticks;
  };
  // Expected ticks keep the float drift of repeated steps (0.6000000000000001), so they are
  // compared with EXPECT_DOUBLE_EQ. An empty range, a reversed range or an infinite top yields a
  // single tick.
  const Case cases[] = {
      {0, 1, {0, 0.2, 0.4, 0.6000000000000001, 0.8, 1.0000000000000002}},
      {-0.3, 7.2, {0, 2, 4, 6}},
      {1, 1.3, {1, 1.05, 1.1, 1.1500000000000001, 1.2000000000000002, 1.2500000000000002,
                1.3000000000000003}},
      {5, 5, {5}},
      {5, 4, {5}},
      {0, INFINITY, {0}},
  };
  for (const Case& c : cases) {
    const auto ticks = nice_ticks(x_axis(c.lo, c.hi));
    ASSERT_EQ(ticks.size(), c.ticks.size()) << c.lo << ".." << c.hi;
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]);
  }
  // The first tick of -0.3..7.2 is -0 x 2, written as a plain 0.
  EXPECT_FALSE(std::signbit(nice_ticks(x_axis(-0.3, 7.2))[0]));
  // Never more than 12 ticks.
  EXPECT_LE(nice_ticks(x_axis(0, 1e-300)).size(), 12u);
}

TEST(Chart, LogTicks) {
  // Log ticks are powers of ten inside the range, thinned to every third decade for 0.001..1e9. A
  // range holding no power of ten, 2..9, gets one tick at the geometric mean, sqrt(18) ≈ 4.2426.
  EXPECT_EQ(nice_ticks(x_axis(0.5, 2000, true)), (std::vector<double>{1, 10, 100, 1000}));
  EXPECT_EQ(nice_ticks(x_axis(0.001, 1e9, true)), (std::vector<double>{0.001, 1, 1000, 1e6, 1e9}));
  const auto middle = nice_ticks(x_axis(2, 9, true));
  ASSERT_EQ(middle.size(), 1u);
  EXPECT_NEAR(middle[0], 4.2426, 1e-4);
}

TEST(Chart, TickLabelsAreFourDigits) {
  std::string body;
  // With only an x axis, 0..1 gets six labelled ticks and six grid lines. The frame spans 504 − 96
  // = 408 wide and 278 − 44 = 234 high.
  draw_axes(body, x_axis(0, 1), std::nullopt, "", "", "");
  for (const char* label : {">0<", ">0.2<", ">0.4<", ">0.6<", ">0.8<", ">1<"})
    EXPECT_NE(body.find(label), std::string::npos) << label;
  EXPECT_EQ(count(body, "<line "), 6);
  EXPECT_NE(body.find("<rect class=\"vqp-f\" x=\"96\" y=\"44\" width=\"408\" height=\"234\"/>"),
            std::string::npos);
}

// The x axis of "Energy stored as capacitance varies": its labels ran
// together ("0.00010.00012") and mixed e-notation with decimals.
TEST(Chart, CrowdedTickLabelsShareOneNotationAndThinOut) {
  std::string body;
  // 3e-5..1.7e-4 has seven ticks 2e-5 apart. Every grid line is drawn, but only every other label
  // is kept, all in e-notation.
  draw_axes(body, x_axis(3e-5, 1.7e-4), std::nullopt, "", "", "");
  EXPECT_EQ(count(body, "<line "), 7);  // every grid line stays
  std::vector<std::string> labels;
  for (std::size_t at = body.find("middle\">"); at != std::string::npos; at = body.find("middle\">", at + 1))
    labels.push_back(body.substr(at + 8, body.find('<', at) - at - 8));
  EXPECT_EQ(labels, (std::vector<std::string>{"4e-05", "8e-05", "1.2e-04", "1.6e-04"}));

  // Labels with room keep their own style and every tick.
  body.clear();
  // With more room, five ticks keep five labels, each in its own shortest style.
  draw_axes(body, x_axis(0, 0.0002), std::nullopt, "", "", "");
  EXPECT_EQ(count(body, "<text "), 5);
  for (const char* label : {">0<", ">5e-05<", ">0.0001<", ">0.00015<", ">0.0002<"})
    EXPECT_NE(body.find(label), std::string::npos) << label;
}

TEST(Chart, AxisTitlesAreCutAndEscaped) {
  std::string body;
  // The 70-character title is cut at the space to its 58 a's plus "...". The 34-character y title
  // fits whole and is rotated about (16, 161), the middle of 44..278. The third title is escaped.
  const std::string long_title = std::string(58, 'a') + " " + std::string(11, 'b');  // 70
  draw_axes(body, std::nullopt, std::nullopt, long_title, std::string(34, 'y'), "a<b");
  EXPECT_NE(body.find(">" + std::string(58, 'a') + "...</text>"), std::string::npos);
  EXPECT_NE(body.find(">" + std::string(34, 'y') + "</text>"), std::string::npos);
  EXPECT_NE(body.find("translate(16,161.0) rotate(-90)"), std::string::npos);
  EXPECT_NE(body.find("<text class=\"vqp-mt\" x=\"96\" y=\"20\">a&lt;b</text>"), std::string::npos);
}

// Text that would run out of the 520-unit figure is kept inside it: the
// orbit-radius axis lost "(km)" and its last tick label "1.2e+04".
TEST(Chart, LongTitlesAndEdgeLabelsStayInsideTheFigure) {
  std::string body;
  // This long title is drawn with an inline font size between 10 and 15. The rightmost tick label
  // is end-anchored so that it stays inside the figure.
  draw_axes(body, x_axis(1750, 12250), std::nullopt,
            "Orbit radius from the centre of the central body (km)", "", "");
  EXPECT_NE(body.find("text-anchor=\"end\">1.2e+04</text>"), std::string::npos) << body;
  const std::size_t style = body.find("style=\"font-size:");
  ASSERT_NE(style, std::string::npos);
  const double size = std::stod(body.substr(style + 17));
  EXPECT_LT(size, 15.0);
  EXPECT_GE(size, 10.0);
  // A short title keeps the class's size, an inner tick its centring.
  body.clear();
  draw_axes(body, x_axis(0, 1), std::nullopt, "Mass (kg)", "", "");
  EXPECT_EQ(body.find("font-size"), std::string::npos);
  EXPECT_EQ(body.find("text-anchor=\"end\""), std::string::npos);
}

TEST(Chart, XmlEscapeAndTailLabel) {
  // xml_escape handles <, & and ", leaves the apostrophe alone, and escapes an existing entity
  // again. tail_label keeps the end behind "..", counts characters rather than UTF-8 bytes, and at
  // width 2 leaves only "..".
  EXPECT_EQ(xml_escape("a < b & c"), "a &lt; b &amp; c");
  EXPECT_EQ(xml_escape("\"q\" it's"), "&quot;q&quot; it's");
  EXPECT_EQ(xml_escape("&amp;"), "&amp;amp;");
  EXPECT_EQ(tail_label("abcdefghijklmnopqrst", 14), "..ijklmnopqrst");
  EXPECT_EQ(tail_label("short", 14), "short");
  EXPECT_EQ(tail_label("temperature", 2), "..");
  EXPECT_EQ(tail_label("ääääääääö", 4), "..äö");
}

TEST(Chart, PathBreaks) {
  // (0,0) maps to (96,278) and (10,10) to (504,44). An absent point breaks the path, so the next
  // present point opens a new M.
  EXPECT_EQ(path_data({{true, 0, 0}, {true, 10, 10}}, x_axis(0, 10), y_axis(0, 10)),
            "M96.0,278.0 L504.0,44.0");
  const Axis x = x_axis(0, 10), y = y_axis(-5, 5);
  // Both points have y = 1, which on -5..5 sits at 278 − 0.6 × 234 = 137.6.
  EXPECT_EQ(path_data({{true, 0, 1}, {false, 1, 1}, {true, 2, 1}}, x, y),
            "M96.0,137.6 M177.6,137.6");
  // A change of sign over more than 140.4 units breaks; over less it joins.
  EXPECT_EQ(count(path_data({{true, 0, 5}, {true, 1, -5}}, x, y), "M"), 2);
  EXPECT_EQ(count(path_data({{true, 0, 1}, {true, 1, -1}}, x, y), "M"), 1);
  EXPECT_EQ(count(path_data({{true, 0, 5}, {true, 1, 0}, {true, 2, -5}}, x, y), "M"), 1);
  // Log axes skip values at or below 0; nothing drawn gives an empty text.
  EXPECT_EQ(path_data({{true, 0, 1}, {true, -1, 1}}, x_axis(1, 10, true), y), "");
  EXPECT_EQ(path_data({}, x, y), "");
  EXPECT_EQ(path_data({{true, NAN, 1}}, x, y), "");
}

TEST(Chart, LegendRow) {
  std::string body;
  // Of the six entries only four get a swatch, and "a" is never written. The last swatch sits at x
  // 405 with its text 16 units to the right.
  legend_row(body, {{"a", "vqp-b"}, {"b", "vqp-b2"}, {"", "vqp-b3"}, {"c", "vqp-b"},
                    {"d", "vqp-b"}, {"Temperature", "vqp-b4"}});
  EXPECT_EQ(count(body, "<rect "), 4);
  EXPECT_EQ(body.find(">a<"), std::string::npos);
  EXPECT_NE(body.find("<rect class=\"vqp-b4\" x=\"405.0\" y=\"28\" width=\"12\" height=\"10\"/>"
                      "<text class=\"vqp-lt\" x=\"421.0\" y=\"37\">Temperature</text>"),
            std::string::npos);
}

// One present point per value, at x = x0, x0 + 1, ....
LineSeries series_of(const std::vector<double>& ys, double x0 = 0) {
  LineSeries s{"s", {}};
  for (std::size_t i = 0; i < ys.size(); ++i) s.values.push_back({true, x0 + double(i), ys[i]});
  return s;
}

// The y tick labels of a body, in order.
std::vector<std::string> y_ticks(const std::string& body) {
  std::vector<std::string> out;
  const std::string key = "text-anchor=\"end\">";
  for (std::size_t at = body.find(key); at != std::string::npos; at = body.find(key, at + 1)) {
    const std::size_t b = at + key.size();
    out.push_back(body.substr(b, body.find('<', b) - b));
  }
  return out;
}

TEST(Lines, OutliersAreCutFromTheYRange) {
  LineChart c;
  // The single 1000 is left out of the y range. CLIPID appears twice: once in the clip definition
  // and once in the group that uses it.
  c.series.push_back(series_of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1000}));
  c.x_lo = 0;
  c.x_hi = 10;
  const std::string body = draw_lines(c);
  // 0..17 widened by 6 %: ticks 0, 5, 10, 15.
  EXPECT_EQ(y_ticks(body), (std::vector<std::string>{"0", "5", "10", "15"}));
  EXPECT_EQ(count(body, "CLIPID"), 2);

  LineChart m;
  std::vector<double> ys;
  for (int i = 0; i < 20; ++i) ys.push_back(i);
  ys.push_back(5000);
  m.series.push_back(series_of(ys));
  // The marker's y of 100 stays inside the range even though the 5000 outlier is cut, so the ticks
  // reach 100.
  m.marker = Marker{3, 100};
  m.x_lo = 0;
  m.x_hi = 20;
  EXPECT_EQ(y_ticks(draw_lines(m)), (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));
}

TEST(Lines, LogYAxisAboveRatio1000) {
  LineChart c;
  // A max/min ratio of exactly 1000 keeps a linear axis that starts below 0. At 1000.5 the axis
  // becomes logarithmic.
  c.series.push_back(series_of({1, 1000}));
  c.x_hi = 1;
  EXPECT_EQ(y_ticks(draw_lines(c)).front(), "0");  // linear: starts below 0
  c.series[0] = series_of({1, 1000.5});
  EXPECT_EQ(y_ticks(draw_lines(c)), (std::vector<std::string>{"1", "10", "100", "1000"}));
}

TEST(Lines, DegenerateRanges) {
  LineChart c;
  c.series.push_back(series_of({0}, 3));
  c.x_lo = c.x_hi = 3;
  const std::string body = draw_lines(c);
  // y: 0 gives -1..1 widened; x: 2.7..3.3 and then 6 % more on each side.
  EXPECT_EQ(y_ticks(body), (std::vector<std::string>{"-1", "-0.5", "0", "0.5", "1"}));
  // With x_lo = x_hi = 3, x is widened to 2.7..3.3 plus 0.036 each side. The point then lands
  // mid-frame, at (96 + 504) / 2 = 300.
  const Axis x{2.7 - 0.036, 3.3 + 0.036, 96, 504, false};
  EXPECT_NE(body.find("cx=\"" + one_decimal(x.map(3)) + "\""), std::string::npos);
  EXPECT_EQ(one_decimal(x.map(3)), "300.0");
}

TEST(Lines, DotsAndMarker) {
  LineChart c;
  std::vector<double> twelve(12, 1.0), thirteen(13, 1.0), many(70, 1.0);
  for (int i = 0; i < 12; ++i) twelve[i] = i;
  for (int i = 0; i < 13; ++i) thirteen[i] = i;
  c.series = {series_of(twelve)};
  c.x_hi = 12;
  // Dots are drawn for 12 points but not for 13. With discrete_x, 70 points still get 64 dots.
  EXPECT_EQ(count(draw_lines(c), "<circle"), 12);
  c.series = {series_of(thirteen)};
  EXPECT_EQ(count(draw_lines(c), "<circle"), 0);
  c.series = {series_of(many)};
  c.discrete_x = true;
  c.x_hi = 70;
  EXPECT_EQ(count(draw_lines(c), "<circle"), 64);

  // A marker near the right edge goes to the left of the point, end-anchored.
  LineChart m;
  m.series = {series_of({0, 1})};
  m.x_lo = 0;
  m.x_hi = 1;
  // 96 + 0.9411764705882353 × 408 = 480. The label goes 10 units left of the dot, to 470, and is
  // end-anchored.
  m.marker = Marker{0.9411764705882353, 0.5};  // px 480
  m.marker_label = "abcde";
  const std::string body = draw_lines(m);
  EXPECT_NE(body.find("<circle class=\"vqp-m\" cx=\"480.0\""), std::string::npos);
  EXPECT_NE(body.find("x=\"470.0\" y=\"151.0\" text-anchor=\"end\">abcde</text>"),
            std::string::npos);
}

// The marked point's label and the plotted line: the label's box (15px bold
// monospace, about 9 px a character) as the document places it.
struct LabelBox {
  double x0, x1, y0, y1;
};
// Reads x, y and text-anchor of the vqp-mt label and sizes its box at 9.03 per character, from 11
// above to 3 below the baseline. The box is empty when no label is found.
LabelBox marker_label_box(const std::string& body) {
  const std::size_t at = body.find("class=\"vqp-mt\"");
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return {};
  const auto attr = [&](const char* name) {
    const std::size_t p = body.find(std::string(name) + "=\"", at);
    return body.substr(p + std::strlen(name) + 2,
                       body.find('"', p + std::strlen(name) + 2) - p - std::strlen(name) - 2);
  };
  const double x = std::stod(attr("x")), y = std::stod(attr("y"));
  const std::string anchor = attr("text-anchor");
  const std::size_t open = body.find('>', at) + 1;
  const double w = 9.03 * static_cast<double>(body.find('<', open) - open);  // ASCII labels
  const double x0 = anchor == "start" ? x : anchor == "end" ? x - w : x - w / 2;
  return {x0, x0 + w, y - 11, y + 3};
}

// The points of the first plotted path, then whether a segment between two
// of them runs through the box.
bool path_crosses(const std::string& body, const LabelBox& b) {
  // Parses the M/L points of the first vqp-l path. Each segment is sampled at 101 evenly spaced
  // points, and the result is true if any sample falls strictly inside the box.
  const std::size_t at = body.find(" d=\"", body.find("<path class=\"vqp-l"));
  std::vector<std::pair<double, double>> points;
  const char* p = body.c_str() + at + 4;
  while (*p == 'M' || *p == 'L') {
    char* end = nullptr;
    const double x = std::strtod(p + 1, &end);
    const double y = std::strtod(end + 1, &end);
    points.emplace_back(x, y);
    p = end + 1;
  }
  for (std::size_t i = 1; i < points.size(); ++i)
    for (int k = 0; k <= 100; ++k) {
      const double t = k / 100.0;
      const double x = points[i - 1].first + (points[i].first - points[i - 1].first) * t;
      const double y = points[i - 1].second + (points[i].second - points[i - 1].second) * t;
      if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return true;
    }
  return false;
}

TEST(Lines, MarkerLabelKeepsOffTheLineAndInsideTheFrame) {
  struct Case {
    const char* what;
    std::vector<double> ys;
    double marker_x;
    const char* label;
  };
  std::vector<double> rising, falling, steep, bowl;
  for (int i = 0; i <= 40; ++i) {
    rising.push_back(i);
    falling.push_back(40 - i);
    steep.push_back(i * i * i);
    bowl.push_back((i - 20) * (i - 20));
  }
  const Case cases[] = {
      {"a rising line through the place above and right", rising, 12, "K = 24 at m = 3"},
      {"a falling line", falling, 25, "F = 6.674e-11 at r = 1"},
      {"a steep curve", steep, 30, "t = 4.039 at g = 9.807"},
      {"a bowl", bowl, 20, "Q = 1.256e+05 at m = 500"},
      {"a label that only just fits on the right", falling, 20, "d = 29.13 at mu = 0.7"},
  };
  // The label must clear the line and stay within x 96..500 and y 44..278 for rising, falling,
  // steep and bowl-shaped curves.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineChart m;
    m.series = {series_of(c.ys)};
    m.x_lo = 0;
    m.x_hi = 40;
    // The marked point sits on the curve: its y is the series value at index marker_x.
    m.marker = Marker{c.marker_x, c.ys[static_cast<std::size_t>(c.marker_x)]};
    m.marker_label = c.label;
    const std::string body = draw_lines(m);
    const LabelBox box = marker_label_box(body);
    EXPECT_FALSE(path_crosses(body, box));
    EXPECT_GE(box.x0, 96.0);
    EXPECT_LE(box.x1, 500.0);  // clear of the frame's right edge
    EXPECT_GE(box.y0, 44.0);
    EXPECT_LE(box.y1, 278.0);
  }
}

TEST(Lines, BandsRepeatClassesAfterFour) {
  LineChart c;
  c.series = {series_of({1, 2, 3, 4, 5, 6, 7})};
  c.x_hi = 6;
  // The seven bands cycle through four classes, so band e reuses band a's vqp-s. The legend shows
  // four rows at x 104.
  for (int i = 0; i < 7; ++i) c.bands.push_back({double(i), std::string(1, char('a' + i))});
  const std::string body = draw_lines(c);
  EXPECT_EQ(count(body, "class=\"vqp-s\" x="), 2 + 1);   // bands a and e, legend a
  EXPECT_EQ(count(body, "class=\"vqp-s4\" x="), 1 + 1);  // band d, legend d
  EXPECT_EQ(count(body, "x=\"104\""), 4);                 // four legend rows
  EXPECT_NE(body.find("x=\"104\" y=\"213.0\""), std::string::npos);  // 270 - 48 - 9
}

TEST(Lines, NoPresentPointMeansNoClipGroup) {
  LineChart c;
  // With no present point there is no clip group and no y tick label, but the frame is still
  // drawn.
  c.series = {LineSeries{"s", {{false, 0, 0}}}};
  c.x_hi = 1;
  c.x_title = "x";
  const std::string body = draw_lines(c);
  EXPECT_EQ(body.find("CLIPID"), std::string::npos);
  EXPECT_NE(body.find("vqp-f"), std::string::npos);
  EXPECT_EQ(count(body, "text-anchor=\"end\""), 0);
}

TEST(Bars, AxisAndLabels) {
  const std::string body =
      draw_bars({"a", "b", "c"}, {BarSeries{"", {3.0, -2.0, 5.0}}}, {}, "", "", "");
  // -2.42 .. 5.42: the bar for -2 hangs from the zero line, its label 13 below.
  const Axis y{-2.42, 5.42, 278, 44, false};
  const double zero = y.map(0), minus_two = y.map(-2);
  EXPECT_NE(body.find("y=\"" + one_decimal(zero) + "\" width=\"59.0\" height=\"" +
                      one_decimal(minus_two - zero) + "\""),
            std::string::npos);
  EXPECT_NE(body.find("y=\"" + one_decimal(minus_two + 13) + "\" text-anchor=\"middle\">-2<"),
            std::string::npos);
  EXPECT_EQ(count(body, "vqp-bt"), 3);
}

TEST(Bars, LogAxisAndHighlight) {
  // Values 1 and 20000 give a log axis, while 1 and 10000 keep a linear axis starting at 0.
  EXPECT_EQ(y_ticks(draw_bars({"a", "b"}, {BarSeries{"", {1.0, 20000.0}}}, {}, "", "", "")),
            (std::vector<std::string>{"1", "10", "100", "1000", "1e+04"}));
  EXPECT_EQ(y_ticks(draw_bars({"a", "b"}, {BarSeries{"", {1.0, 10000.0}}}, {}, "", "", ""))[0],
            "0");
  const std::string hl =
      draw_bars({"a", "b", "c"}, {BarSeries{"", {1.0, 2.0, 3.0}}}, {1}, "", "", "");
  EXPECT_EQ(count(hl, "class=\"vqp-b4\""), 2);
  EXPECT_EQ(count(hl, "class=\"vqp-b\""), 1);
  const std::string two = draw_bars({"a", "b", "c"},
                                    {BarSeries{"p", {1.0, 2.0, 3.0}}, BarSeries{"q", {1.0, 2.0, 3.0}}},
                                    {1}, "", "", "");
  EXPECT_EQ(count(two, "<rect class=\"vqp-b2\" x="), 3 + 1);  // bars and legend swatch
  // No categories or no value: nothing.
  EXPECT_EQ(draw_bars({}, {BarSeries{"", {}}}, {}, "", "", ""), "");
  EXPECT_EQ(draw_bars({"a"}, {BarSeries{"", {std::nullopt}}}, {}, "", "", ""), "");
}

TEST(Bars, GeometryAndLabelThinning) {
  // One category gives one 59-wide bar at x 270. Because the bar reaches the top, its value label
  // is held at y 55.
  const std::string one = draw_bars({"only"}, {BarSeries{"", {2.0}}}, {}, "", "", "");
  EXPECT_NE(one.find("x=\"270.0\""), std::string::npos);
  EXPECT_NE(one.find("width=\"59.0\""), std::string::npos);
  // The bar reaches the top: its label stays at y 55.
  EXPECT_NE(one.find("y=\"55.0\" text-anchor=\"middle\">2<"), std::string::npos);

  std::vector<std::string> cats8(8, "c"), cats9(9, "c"), cats30;
  std::vector<std::optional<double>> v8(8, 1.0), v9(9, 1.0), v30;
  for (int i = 0; i < 30; ++i) {
    cats30.push_back("category" + std::to_string(i));
    v30.push_back(1.0);
  }
  // Eight categories with two series keep all 16 value labels; nine drop all of them. Thirty
  // categories show 10 category labels, each cut to "cat...".
  EXPECT_EQ(count(draw_bars(cats8, {BarSeries{"a", v8}, BarSeries{"b", v8}}, {}, "", "", ""),
                  "vqp-bt"),
            16);
  EXPECT_EQ(count(draw_bars(cats9, {BarSeries{"a", v9}, BarSeries{"b", v9}}, {}, "", "", ""),
                  "vqp-bt"),
            0);
  const std::string thirty = draw_bars(cats30, {BarSeries{"", v30}}, {}, "", "", "");
  EXPECT_EQ(count(thirty, ">cat...<"), 10);
}

TEST(HeatGrid, GeometryAndValues) {
  // A 3×3 grid has 69-unit cells; value 1 gets opacity 0.21. Value text is size 14 and labels size
  // 12.
  const std::string three = draw_heat_grid({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {"r"}, {"c"}, "");
  EXPECT_NE(three.find("<rect class=\"vqp-hp\" x=\"202.0\" y=\"52.0\" width=\"69.0\" "
                       "height=\"69.0\" fill-opacity=\"0.21\"/>"),
            std::string::npos);
  EXPECT_NE(three.find("font-size=\"14\">1<"), std::string::npos);
  EXPECT_NE(three.find("font-size=\"12\">r<"), std::string::npos);

  std::vector<std::vector<double>> twelve(12, std::vector<double>(12, 1.0));
  // Values are written in all 144 cells of a 12×12 grid, and in none when there are 13 columns.
  EXPECT_EQ(count(draw_heat_grid(twelve, {}, {}, ""), "vqp-ht"), 144);
  std::vector<std::vector<double>> wide(12, std::vector<double>(13, 1.0));
  EXPECT_EQ(count(draw_heat_grid(wide, {}, {}, ""), "vqp-ht"), 0);

  // With 20 rows and columns, only every second label is shown: column labels are cut from the
  // front to 3 characters, row labels from the end to 10.
  std::vector<std::vector<double>> big(20, std::vector<double>(20, 1.0));
  std::vector<std::string> labels(20, "temperature");
  const std::string b = draw_heat_grid(big, labels, labels, "");
  EXPECT_EQ(count(b, ">..e<"), 10);           // every 2nd column, cut to 3 characters
  EXPECT_EQ(count(b, ">tempera...<"), 10);    // every 2nd row, cut to 10

  // Opacity follows magnitude, so 5 and -5 both get 0.90 and 0 gets 0.12. NaN gets vqp-hn instead.
  // An all-zero row gives 0.12 for every cell.
  const std::string mixed = draw_heat_grid({{5, 0, -5, NAN}}, {}, {}, "");
  EXPECT_EQ(count(mixed, "fill-opacity=\"0.90\""), 2);
  EXPECT_EQ(count(mixed, "fill-opacity=\"0.12\""), 1);
  EXPECT_EQ(count(mixed, "vqp-hn"), 1);
  EXPECT_EQ(count(mixed, "<rect class=\"vqp-f\""), 1);
  EXPECT_EQ(count(draw_heat_grid({{0, 0}}, {}, {}, ""), "fill-opacity=\"0.12\""), 2);
}

}  // namespace
}  // namespace torven::figures
