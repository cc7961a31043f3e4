// Figure rasterising: the number clamping, attribute rewriting, path clipping
// and dark recolouring that run before the SVG reader, the pixmap rules, and
// documents that try to make the reader read files, reach the network or
// spend unbounded time.

#include "desktop/src/raster.hpp"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace torven::desktop {
namespace {

// ---------------------------------------------------------------------------
// Text rewriting

TEST(FormatTrimmed, TwoDecimalsWithoutTrailingZeros) {
  // Rounding is to two decimals: 0.004 gives 0, 1.999 gives 2 and -12.345678 gives -12.35; a
  // negative value that rounds to zero keeps its minus sign, as -0.0 itself does.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {100, "100"},         {12.5, "12.5"},         {0.004, "0"},      {-0.004, "-0"},
      {0.0, "0"},           {-0.0, "-0"},           {9.04, "9.04"},    {-4000, "-4000"},
      {100000, "100000"},   {-100000, "-100000"},   {1.999, "2"},      {0.1, "0.1"},
      {4520.0000001, "4520"}, {-12.345678, "-12.35"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_trimmed(c.value), c.text) << c.value;
}

TEST(ClampSvgNumbers, TokensBeyondTheLimitAreClamped) {
  // The limit is 100000 either way, so 250000 and 100000.5 both become 100000, while 1e999, which
  // overflows, becomes 0 instead of the limit. A token within the limit keeps its own spelling,
  // including 2e-300000, which underflows to 0.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"250000", "100000"},
      {"-1e9", "-100000"},
      {"1e999", "0"},
      {"-1e999", "0"},
      {"12.5", "12.5"},
      {"100000", "100000"},
      {"100000.5", "100000"},
      {"1e5", "1e5"},                 // exactly at the limit: unchanged text
      {".", "."},                     // does not read: unchanged
      {"-", "-"},
      {"1e5e5", "1e5e5"},             // does not read: unchanged
      {"3-200000", "3-100000"},       // "-" after a digit starts a new token
      {"2e-300000", "2e-300000"},     // underflows to 0: within the limit
      {"0,0 200000,5", "0,0 100000,5"},
      {"e5", "e5"},                   // "e" with no token is an ordinary character
      {"abc 999999 def", "abc 100000 def"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(clamp_svg_numbers(c.in), c.out) << c.in;
}

TEST(PushClampedNumber, EmptiesTheToken) {
  // The token is cleared once it is appended, so the same buffer can collect the next number
  // without stale digits.
  std::string token = "-250000", out = "x=";
  push_clamped_number(token, out);
  EXPECT_EQ(out, "x=-100000");
  EXPECT_TRUE(token.empty());
  push_clamped_number(token, out);  // an empty token adds nothing
  EXPECT_EQ(out, "x=-100000");
}

TEST(RewriteSvgAttributes, OnlyGeometryAttributesAfterASpace) {
  // The names rewritten here are x, y, x1 to y2, cx, cy, r, rx, ry, width, height and points, and
  // only after a single space character; d goes to the path clipper instead, which is why its
  // spacing changes.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {R"(<rect x="250000" y="-1e9"/>)", R"(<rect x="100000" y="-100000"/>)"},
      {R"(<rect width="1e999" r="12.5"/>)", R"(<rect width="0" r="12.5"/>)"},
      {R"(<line x1="-3e5" y1="1" x2="4e5" y2="2"/>)", R"(<line x1="-100000" y1="1" x2="100000" y2="2"/>)"},
      {R"(<e cx="9e9" cy="9e9" rx="9e9" ry="9e9" height="9e9"/>)",
       R"(<e cx="100000" cy="100000" rx="100000" ry="100000" height="100000"/>)"},
      {R"(<polyline points="0,0 200000,5"/>)", R"(<polyline points="0,0 100000,5"/>)"},
      // Longer names are other attributes.
      {R"(<g stroke-width="200000" font-size="200000"/>)", R"(<g stroke-width="200000" font-size="200000"/>)"},
      {R"(<g data-x="250000" my_y="250000" x_="250000"/>)", R"(<g data-x="250000" my_y="250000" x_="250000"/>)"},
      // No space before the name: left alone.
      {R"(x="250000" y="1")", R"(x="250000" y="1")"},
      {"<g\tx=\"250000\"/>", "<g\tx=\"250000\"/>"},
      {R"(<g "x="250000"/>)", R"(<g "x="250000"/>)"},
      // A value with no closing quote: the rest is copied as it stands.
      {R"(<g y="250000"/><g x="250000)", R"(<g y="100000"/><g x="250000)"},
      {R"(<g x=")", R"(<g x=")"},
      // The path rule for "d".
      {R"(<path d="M 0 0 L 5000 10"/>)", R"(<path d="M0,0 L4520,9.04"/>)"},
      {R"(<path d=""/>)", R"(<path d=""/>)"},
      // Text content is not an attribute.
      {R"(<text x="1">x="250000"</text>)", R"(<text x="1">x="250000"</text>)"},
      {"", ""},
      {"no attributes at all", "no attributes at all"},
  };
  for (const auto& c : cases) EXPECT_EQ(rewrite_svg_attributes(c.in), c.out) << c.in;
}

TEST(ClipPathData, FarLinesAreClippedAndOthersClamped) {
  // The clip box these cases show spans -4000 to 4520 across and -4000 to 4340 down. A line that
  // leaves it is cut where it crosses: M0,0 L5000,10 meets x = 4520 at t = 0.904, so y = 9.04.
  // Where a path comes back in, a new M starts at the crossing, as 0.96 = 10 × (5000 − 4520) /
  // 5000 shows.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"M 0 0 L 5000 10", "M0,0 L4520,9.04"},
      {"M 5000 0 L 6000 0", "M0,0"},                          // wholly outside
      {"M 10 10 C 20 20 30 30 4000 40", "M 10 10 C 20 20 30 30 4000 40"},  // a curve: clamped only
      {"M 10 10 C 20 20 30 30 400000 40", "M 10 10 C 20 20 30 30 100000 40"},
      {"M 10 10 20", "M 10 10 20"},                           // odd count: clamped only
      {"M 10 10 400000", "M 10 10 100000"},
      {"M1,2 L3,4", "M1,2 L3,4"},                             // near: unchanged text
      {"M1,2 L3000,4", "M1,2 L3000,4"},                       // 3000 itself is not beyond
      {"", ""},
      {"M-5000,0 L5000,0", "M-4000,0 L4520,0"},               // through the box
      {"M0,0 L5000,0 L0,10", "M0,0 L4520,0 M4520,0.96 L0,10"},  // leaves and comes back
      {"M0,0 L4000,0 L0,0", "M0,0 L4000,0 L0,0"},             // the pen joins kept parts
      {"M0,0 4000,0 0,5000", "M0,0 L4000,0 L528,4340"},        // later pairs of M are lines
      {"M1e4,0 L0,0", "M4520,0 L0,0"},                        // exponents read as numbers
      {"M0-5000L0,0", "M0,-4000 L0,0"},                       // "-" starts the next number
      {"M0,0 L0,5000 M10,10 L10,20", "M0,0 L0,4340 M10,10 L10,20"},
      {"M0,0 L5000,0 L5000,100 L0,100", "M0,0 L4520,0 M4520,100 L0,100"},
      {"M-9000,-9000 L9000,-9000", "M0,0"},                   // parallel to the top, outside
      {"5 M0,0 L9000,0", "5 M0,0 L9000,0"},                   // a number before any command
      {"M0,0 l9000,0", "M0,0 l9000,0"},                       // relative commands are not plain
      {"M0,0 L1e999,0", "M0,0 L0,0"},                         // overflow: clamped to 0
      {"M0,0\tL9000,0", "M0,0\tL9000,0"},                     // a tab belongs to the number
  };
  // Curves, relative commands, an odd count of numbers or a number before the first command leave
  // the path to number clamping alone; text whose points stay within 3000 comes back in its own
  // spelling.
  for (const auto& c : cases) EXPECT_EQ(clip_path_data(c.in), c.out) << c.in;
}

TEST(RecolourForDark, TheThreeGreysAlsoWithAlpha) {
  // Exactly three lowercase greys are swapped for lighter ones; two alpha digits after a grey stay
  // as they were, and a colour one digit off, or written in capitals, is left alone.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"fill:#85828f", "fill:#b4b1bf"},
      {"fill:#7f7c8a", "fill:#b9b6c4"},
      {"stroke:#8a8794", "stroke:#a19eac"},
      {"stroke:#8a879455;fill:#8a879473", "stroke:#a19eac55;fill:#a19eac73"},
      {"#85828f#85828f#7f7c8a", "#b4b1bf#b4b1bf#b9b6c4"},
      {"#85828e #8A8794 #18a874", "#85828e #8A8794 #18a874"},  // other colours, other case
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    recolour_for_dark(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

// ---------------------------------------------------------------------------
// Pixels

std::string svg_doc(std::string_view body, std::string_view size = R"(width="520" height="340")") {
  // Wraps a body in an svg root that declares both namespaces, sized 520 by 340 unless another
  // size attribute string is passed.
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )") +
         std::string(size) + ">" + std::string(body) + "</svg>";
}

// Channels are int, so tolerances and the sum of a transparent pixel's channels are taken without
// byte wraparound.
struct Rgba8 {
  int r, g, b, a;
};
Rgba8 pixel(const Raster& r, std::uint32_t x, std::uint32_t y) {
  // Rows follow one another, four bytes per pixel, so (x, y) starts at byte (y × width + x) × 4; x
  // must be below width and y below height.
  const std::uint8_t* p = r.pixels.data() + (std::size_t(y) * r.width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}
std::size_t count_visible(const Raster& r) {
  std::size_t n = 0;
  // Any nonzero alpha counts, so antialiased edges add to the total as well as solid pixels.
  for (std::size_t i = 3; i < r.pixels.size(); i += 4) n += r.pixels[i] != 0;
  return n;
}

TEST(RasterizeFigure, PixmapSizeFollowsTheScale) {
  const std::string doc = svg_doc(R"(<rect x="0" y="0" width="520" height="340" fill="#102030"/>)");
  const struct {
    float scale;
    std::uint32_t w, h;
  } cases[] = {
      {2.0f, 1040, 680},
      {1.0f, 520, 340},
      {0.5f, 260, 170},
      {0.001f, 1, 1},
      {0.0f, 1, 1},
      {-2.0f, 1, 1},
      {std::numeric_limits<float>::quiet_NaN(), 1, 1},
      {std::numeric_limits<float>::infinity(), 4096, 4096},
  };
  for (const auto& c : cases) {
    const auto r = rasterize_figure(doc, false, c.scale);
    ASSERT_TRUE(r) << c.scale;
    EXPECT_EQ(r->width, c.w) << c.scale;
    EXPECT_EQ(r->height, c.h) << c.scale;
    // The buffer holds exactly width × height × 4 bytes, with no padding between rows.
    EXPECT_EQ(r->pixels.size(), std::size_t(c.w) * c.h * 4);
  }
  // The cap applies to each side on its own; a fractional size rounds up.
  const auto wide = rasterize_figure(svg_doc("", R"(width="100" height="10.2")"), false, 50.0f);
  ASSERT_TRUE(wide);
  // 100 × 50 = 5000 is cut to 4096 while the height, 10.2 × 50, stays 510, so the aspect ratio is
  // not kept.
  EXPECT_EQ(wide->width, 4096u);
  EXPECT_EQ(wide->height, 510u);
  // Without width and height the viewBox gives the size.
  const auto boxed = rasterize_figure(svg_doc("", R"(viewBox="0 0 52 34")"), false, 2.0f);
  ASSERT_TRUE(boxed);
  // 52 × 2 and 34 × 2 give 104 by 68.
  EXPECT_EQ(boxed->width, 104u);
  EXPECT_EQ(boxed->height, 68u);
}

TEST(RasterizeFigure, PixelsAreStraightRgba) {
  const std::string doc = svg_doc(
      R"(<rect x="0" y="0" width="10" height="10" fill="#ff8000"/>)"
      R"(<rect x="10" y="0" width="10" height="10" fill="#ff8000" fill-opacity="0.5"/>)"
      R"(<rect x="20" y="0" width="10" height="10" fill="#204060" fill-opacity="0.2"/>)",
      R"(width="40" height="10")");
  // The second square shows straight alpha: half-covered #ff8000 keeps red 255 and green near 128
  // while only alpha drops to about 128, where premultiplied bytes would have halved the colour as
  // well.
  const auto r = rasterize_figure(doc, false, 1.0f);
  ASSERT_TRUE(r);
  const Rgba8 solid = pixel(*r, 5, 5), half = pixel(*r, 15, 5), faint = pixel(*r, 25, 5),
              none = pixel(*r, 35, 5);
  EXPECT_EQ(solid.r, 255);
  EXPECT_EQ(solid.g, 128);
  EXPECT_EQ(solid.b, 0);
  EXPECT_EQ(solid.a, 255);
  EXPECT_NEAR(half.r, 255, 1);
  EXPECT_NEAR(half.g, 128, 2);
  EXPECT_EQ(half.b, 0);
  EXPECT_NEAR(half.a, 128, 1);
  // A faint colour keeps only the precision of its premultiplied bytes.
  EXPECT_NEAR(faint.r, 0x20, 6);
  EXPECT_NEAR(faint.g, 0x40, 6);
  EXPECT_NEAR(faint.b, 0x60, 6);
  EXPECT_NEAR(faint.a, 51, 1);
  // A pixel that no shape covers is transparent black, all four bytes zero.
  EXPECT_EQ(none.r + none.g + none.b + none.a, 0);
}

TEST(RasterizeFigure, ScaleAppliesToBothAxesWithoutTranslation) {
  const std::string doc =
      svg_doc(R"(<rect x="10" y="20" width="5" height="5" fill="#000"/>)", R"(width="40" height="40")");
  const auto r = rasterize_figure(doc, false, 2.0f);
  // At scale 2 the 5-unit square at 10,20 covers pixels 20 to 29 across and 40 to 49 down; the
  // four probes sit just outside and just inside those edges, so any shift, or a scale on one axis
  // only, fails.
  ASSERT_TRUE(r);
  EXPECT_EQ(pixel(*r, 19, 41).a, 0);
  EXPECT_EQ(pixel(*r, 20, 40).a, 255);
  EXPECT_EQ(pixel(*r, 29, 49).a, 255);
  EXPECT_EQ(pixel(*r, 30, 50).a, 0);
}

TEST(RasterizeFigure, DarkRecoloursTheStylesheetGreys) {
  const std::string doc = svg_doc(
      R"(<style>.t{fill:#85828f}.g{fill:#8a879455}</style>)"
      R"(<rect class="t" x="0" y="0" width="10" height="10"/>)"
      R"(<rect class="g" x="10" y="0" width="10" height="10"/>)",
      R"(width="20" height="10")");
  const auto light = rasterize_figure(doc, false, 1.0f);
  const auto dark = rasterize_figure(doc, true, 1.0f);
  ASSERT_TRUE(light && dark);
  const Rgba8 l = pixel(*light, 5, 5), d = pixel(*dark, 5, 5);
  EXPECT_EQ((std::vector<int>{l.r, l.g, l.b, l.a}), (std::vector<int>{0x85, 0x82, 0x8f, 255}));
  EXPECT_EQ((std::vector<int>{d.r, d.g, d.b, d.a}), (std::vector<int>{0xb4, 0xb1, 0xbf, 255}));
  const Rgba8 dg = pixel(*dark, 15, 5);
  // #a19eac at alpha 0x55 loses precision through premultiplication like the faint square above,
  // hence a tolerance of 3, while the alpha itself is exact.
  EXPECT_NEAR(dg.r, 0xa1, 3);
  EXPECT_NEAR(dg.g, 0x9e, 3);
  EXPECT_NEAR(dg.b, 0xac, 3);
  EXPECT_EQ(dg.a, 0x55);  // the alpha pair stays
}

TEST(RasterizeFigure, TextDrawsWithTheEmbeddedFaces) {
  // Options that carry the embedded faces must be built; each family below, the unknown one
  // included, then has to put down more than 100 inked pixels.
  EXPECT_TRUE(make_svg_options());
  // Every family the figures ask for draws, and an unknown one falls back.
  for (const char* family : {"system-ui, sans-serif", "ui-monospace,Menlo,Consolas,monospace",
                             "serif", "No Such Face", "monospace"}) {
    const std::string doc = svg_doc(std::string(R"(<text x="5" y="30" font-size="24" font-family=")") +
                                        family + R"(">Hg 12</text>)",
                                    R"(width="120" height="40")");
    const auto r = rasterize_figure(doc, false, 1.0f);
    ASSERT_TRUE(r) << family;
    EXPECT_GT(count_visible(*r), 100u) << family;
  }
  // The monospace face is wider than the proportional one for "iiii".
  auto ink_width = [](const char* family) {
    const std::string doc = svg_doc(std::string(R"(<text x="0" y="30" font-size="24" font-family=")") +
                                        family + R"(">iiiiiiii</text>)",
                                    R"(width="300" height="40")");
    const auto r = rasterize_figure(doc, false, 1.0f);
    // The rightmost column with any alpha measures how far the eight glyphs reach.
    std::uint32_t right = 0;
    for (std::uint32_t y = 0; r && y < r->height; ++y)
      for (std::uint32_t x = 0; x < r->width; ++x)
        if (pixel(*r, x, y).a != 0) right = std::max(right, x);
    return right;
  };
  // Eight narrow i glyphs stay narrow in a proportional face but take full fixed-width cells in a
  // monospace one, so their ink must end more than 20 pixels further right.
  EXPECT_GT(ink_width("monospace"), ink_width("sans-serif") + 20);
}

// ---------------------------------------------------------------------------
// Hostile documents

double thread_cpu_seconds() {
  timespec t{};
  // CLOCK_THREAD_CPUTIME_ID counts only the time this thread ran, not time spent waiting for the
  // processor.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs one rasterisation and reports the processor time it took on this
// thread (unlike the wall clock, not stretched by a busy machine).
double seconds_for(const std::string& doc, std::optional<Raster>& out) {
  const double t0 = thread_cpu_seconds();
  out = rasterize_figure(doc, false, 2.0f);
  return thread_cpu_seconds() - t0;
}

TEST(RasterizeFigure, DocumentsThatDoNotReadGiveNothing) {
  // Empty input, text that is not XML, unclosed or unmatched tags, stray bytes and a lone
  // declaration each give no raster at all rather than an empty one.
  for (const char* doc : {"", "not xml at all", "<svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">",
                          "\xff\xfe\x00", "<?xml version=\"1.0\"?>", "<svg></svg"}) {
    std::optional<Raster> r;
    // The timing is discarded; only whether anything was drawn matters here.
    seconds_for(doc, r);
    EXPECT_FALSE(r) << doc;
  }
}

// What a figure document never holds is refused before the reader sees it.
TEST(RasterizeFigure, DocumentsBeyondAFiguresReachAreNotDrawn) {
  auto rects = [](int n) {
    std::string body;
    for (int i = 0; i < n; ++i) body += "<rect width=\"2\" height=\"2\"/>";
    return body;
  };
  auto groups = [](int n, const std::string& attributes) {
    std::string body;
    for (int i = 0; i < n; ++i) body += "<g " + attributes + "><rect width=\"2\" height=\"2\"/></g>";
    return body;
  };
  // 2047 rects plus the root make 2048 elements, which draws, and 2048 rects make 2049, which does
  // not. Opacity, clip-path and mask each count as compositing even with the value none, so 32
  // groups that carry two of them reach the allowed 64. Fill-opacity and stroke-opacity do not
  // count, and opacity in a stylesheet refuses the document.
  const struct {
    const char* what;
    std::string doc;
    bool drawn;
  } cases[] = {
      {"2047 shapes and the root", svg_doc(rects(2047)), true},
      {"2049 elements", svg_doc(rects(2048)), false},
      {"64 composited groups", svg_doc(groups(32, "opacity=\"0.5\" clip-path=\"none\"")), true},
      {"65 composited groups", svg_doc(groups(65, "opacity=\"0.5\"")), false},
      {"65 in style attributes", svg_doc(groups(65, "style=\"mask:none\"")), false},
      {"65 alpha fills", svg_doc(groups(65, "fill-opacity=\"0.5\" stroke-opacity=\"1\"")), true},
      {"compositing in the stylesheet", svg_doc("<style>g{opacity:0.5}</style>"), false},
      {"16 KiB of text", svg_doc("<text>" + std::string(16 * 1024 - 100, 'W') + "</text>"), true},
      {"over 16 KiB of text", svg_doc("<text>" + std::string(16 * 1024 + 1, 'W') + "</text>"), false},
      {"over 64 KiB of path data", svg_doc("<path d=\"M0,0" + std::string(64 * 1024, ' ') + "\"/>"), false},
      {"comment, CDATA style, instruction",
       "<?xml version=\"1.0\"?><!-- <use> -->" +
           svg_doc("<style><![CDATA[rect{fill:#000}]]></style><rect width=\"2\" height=\"2\"/>"),
       true},
      {"gradient and tspan",
       svg_doc(R"x(<defs><linearGradient id="a"><stop offset="0"/></linearGradient></defs>)x"
               R"x(<text y="9">a<tspan>b</tspan></text><ellipse rx="1" ry="1"/><polygon points="0,0 1,1"/>)x"),
       true},
      {"document type", "<!DOCTYPE svg>" + svg_doc(""), false},
      {"use", svg_doc(R"(<rect id="a"/><use href="#a"/>)"), false},
      {"image", svg_doc(R"(<image href="data:,"/>)"), false},
      {"filter", svg_doc(R"(<filter id="f"/>)"), false},
      {"pattern", svg_doc(R"(<pattern id="p"/>)"), false},
      {"marker", svg_doc(R"(<marker id="m"/>)"), false},
      {"mask", svg_doc(R"(<mask id="m"/>)"), false},
      {"foreignObject", svg_doc(R"(<foreignObject/>)"), false},
      {"prefixed element", svg_doc(R"(<svg:rect width="2" height="2"/>)"), false},
      {"large stylesheet", svg_doc("<style>" + std::string(9000, ' ') + "</style>"), false},
      {"document over 256 KiB", svg_doc("<text>" + std::string(256 * 1024, 'W') + "</text>"), false},
  };
  // Comments, CDATA, processing instructions, gradients and tspan pass. A document type, use,
  // image, filter, pattern, marker, mask, foreignObject, a prefixed element, a 9000-byte
  // stylesheet, path data over 64 KiB and a document over 256 KiB are each refused.
  for (const auto& c : cases) EXPECT_EQ(rasterize_figure(c.doc, false, 1.0f).has_value(), c.drawn) << c.what;
}

// Each of these must come back quickly with nothing or a bounded drawing.
TEST(RasterizeFigure, HostileDocumentsStayBounded) {
  std::vector<std::pair<std::string, std::string>> docs;
  {
    std::string body;
    // 100,000 rects, about fifty times the element limit, check that the count refuses the
    // document before the reader spends time on it.
    body.reserve(4'000'000);
    for (int i = 0; i < 100000; ++i)
      body += "<rect x=\"" + std::to_string(i % 500) + "\" y=\"1\" width=\"2\" height=\"2\"/>";
    docs.emplace_back("100,000 elements", svg_doc(body));
  }
  {
    std::string d = "M0,0";
    d.reserve(10'500'000);
    while (d.size() < 10'000'000) d += " L123.4,56.7 L-2000000,9e99";
    // Each repeat adds one near line and one far point, so the clamp and the clipper both face
    // about ten million bytes.
    docs.emplace_back("10 MB path", svg_doc("<path stroke=\"#000\" d=\"" + d + "\"/>"));
  }
  docs.emplace_back("10 MB text",
                    svg_doc("<text x=\"0\" y=\"20\">" + std::string(10'000'000, 'W') + "</text>"));
  {
    // Just inside the size limit: one long path of far-out lines and
    // text as long as the document allows.
    std::string d = "M0,0";
    while (d.size() < 32'000) d += " L9e9,-9e9 L-9e9,9e9";
    while (d.size() < 64'000) d += " L520,0 L0,340";
    // About 64,000 bytes of path data stays under 65,536, and 16,000 characters of text stays
    // under 16,384, so this document can pass the size checks and reach the clipper and the
    // reader.
    docs.emplace_back("largest path and text",
                      svg_doc("<path stroke=\"#000\" stroke-width=\"40\" d=\"" + d + "\"/><text y=\"20\">" +
                              std::string(16'000, 'W') + "</text>"));
  }
  {
    // Every element matched against a stylesheet as large as allowed.
    std::string style;
    // The sheet grows until it passes 8000 bytes, under the 9000 refused above. 1800 rects inside
    // 200 nested groups, plus the root, make 2001 elements, so every rect is matched against every
    // descendant selector.
    for (int i = 0; style.size() < 8000; ++i) style += "g g g .c" + std::to_string(i) + "{fill:#123}";
    std::string body;
    for (int i = 0; i < 200; ++i) body += "<g>";
    for (int i = 0; i < 1800; ++i) body += "<rect class=\"c1\" width=\"520\" height=\"340\" fill=\"#0004\"/>";
    for (int i = 0; i < 200; ++i) body += "</g>";
    docs.emplace_back("stylesheet over many elements", svg_doc("<style>" + style + "</style>" + body));
  }
  {
    // 32 groups, each with opacity and a clip-path, make the allowed 64 composited layers, and
    // 1900 large translucent circles bring the total to 1967 elements, under 2048.
    std::string body;
    for (int i = 0; i < 32; ++i)
      body += "<g opacity=\"0.5\" clip-path=\"url(#c)\"><rect width=\"520\" height=\"340\"/></g>";
    for (int i = 0; i < 1900; ++i)
      body += "<circle r=\"600\" stroke-width=\"50\" stroke=\"#0004\" fill=\"#0004\"/>";
    docs.emplace_back("many groups and clips",
                      svg_doc(R"(<clipPath id="c"><circle cx="260" cy="170" r="150"/></clipPath>)" + body));
  }
  // NaN and numbers near the double maximum must finish within the time bound, whatever the
  // clamping makes of them.
  docs.emplace_back("NaN and 1e308",
                    svg_doc(R"(<rect x="NaN" y="1e308" width="1e308" height="NaN"/>)"
                            R"(<path stroke="#000" d="M NaN,0 L 1e308,1e308 L -1e308,0"/>)"
                            R"(<circle cx="1e308" cy="1e308" r="1e308"/>)"
                            R"(<polyline stroke="#000" points="0,0 1e308,NaN -1e308,1e308"/>)"));
  // Stroke and font sizes far beyond any figure, and a negative font size, still have to finish
  // within the bound.
  docs.emplace_back("huge stroke and font",
                    svg_doc(R"(<path stroke="#000" stroke-width="1e30" d="M0,0 L10,10"/>)"
                            R"(<text x="0" y="0" font-size="200000">W</text>)"
                            R"(<text x="0" y="300" font-size="1e30">W</text>)"
                            R"(<text x="0" y="300" font-size="-5">W</text>)"));
  {
    // Each level uses the one below ten times: 10^8 copies if expanded.
    std::string defs = R"(<defs><rect id="l0" width="1" height="1"/>)";
    for (int i = 1; i <= 8; ++i) {
      defs += "<g id=\"l" + std::to_string(i) + "\">";
      for (int k = 0; k < 10; ++k) defs += "<use href=\"#l" + std::to_string(i - 1) + "\"/>";
      defs += "</g>";
    }
    docs.emplace_back("use fan-out", svg_doc(defs + "</defs><use href=\"#l8\"/>"));
  }
  {
    // a holds 10 characters and each later entity repeats the one before it ten times, so &j;
    // would stand for 10^10 characters if expanded.
    std::string lol = R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa">)";
    for (int i = 1; i <= 9; ++i) {
      lol += "<!ENTITY " + std::string(1, char('a' + i)) + " \"";
      for (int k = 0; k < 10; ++k) lol += "&" + std::string(1, char('a' + i - 1)) + ";";
      lol += "\">";
    }
    lol += "]>";
    docs.emplace_back("entity expansion", lol + svg_doc("<text x=\"0\" y=\"20\">&j;</text>"));
  }
  {
    std::string deep;
    for (int i = 0; i < 4000; ++i) deep += "<g>";
    for (int i = 0; i < 4000; ++i) deep += "</g>";
    // 4000 nested groups make 4001 elements with the root, nearly twice the 2048 allowed.
    docs.emplace_back("deep nesting", svg_doc(deep));
  }
  // A size of 1e308 on each side must end at the per-side cap if the document is drawn at all.
  docs.emplace_back("huge size", svg_doc("<rect width=\"10\" height=\"10\"/>",
                                         R"(width="1e308" height="1e308")"));
  // Bytes that are not UTF-8, including the overlong two-byte form of NUL, inside text.
  docs.emplace_back("invalid UTF-8", svg_doc("<text y=\"20\">\xff\xfe\xc0\x80</text>"));

  for (const auto& [what, doc] : docs) {
    std::optional<Raster> r;
    const double s = seconds_for(doc, r);
    // A bound on this thread's processor time that only a hang or runaway
    // work breaks, even on a loaded machine (the benchmark holds the real
    // speed).
    EXPECT_LT(s, 3.0) << what;
    // A refusal is acceptable; a drawing must still lie within the cap on each side and carry
    // exactly width × height × 4 bytes.
    if (r) {
      EXPECT_GE(r->width, 1u) << what;
      EXPECT_LE(r->width, kMaxRasterSide) << what;
      EXPECT_LE(r->height, kMaxRasterSide) << what;
      EXPECT_EQ(r->pixels.size(), std::size_t(r->width) * r->height * 4) << what;
    }
  }
}

// A scratch directory with an opaque red PNG, a text file and a style sheet
// that would paint everything red.
struct BaitFiles {
  // Named after the process id, so test processes running at once do not share or delete each
  // other's files.
  std::filesystem::path dir;
  BaitFiles() {
    dir = std::filesystem::temp_directory_path() /
          ("torven-raster-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // A 1 x 1 opaque red PNG.
    static const unsigned char kPng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90,
        0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x08, 0xd7, 0x63, 0xf8,
        0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xdd, 0x8d, 0xb0, 0x00, 0x00, 0x00,
        0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::ofstream(dir / "red.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(kPng), sizeof kPng);
    std::ofstream(dir / "words.txt") << "WWWWWWWWWWWWWWWWWWWW";
    std::ofstream(dir / "red.css") << "rect { fill: #ff0000 !important; }";
    std::ofstream(dir / "shape.svg")
        << svg_doc(R"(<rect id="r" width="520" height="340" fill="#ff0000"/>)");
  }
  // Removes the directory and everything in it when the test ends, also after a failed assertion
  // returns early.
  ~BaitFiles() { std::filesystem::remove_all(dir); }
  // url gives a file URL built from the bait path, and path gives the bare path, covering both
  // spellings a reference might use.
  std::string url(const char* name) const { return "file://" + (dir / name).string(); }
  std::string path(const char* name) const { return (dir / name).string(); }
};

// Loose thresholds accept antialiased or partly covered red, so a loaded image or style shows up
// even when it is not drawn exactly.
bool has_red(const Raster& r) {
  for (std::size_t i = 0; i < r.pixels.size(); i += 4)
    if (r.pixels[i] > 200 && r.pixels[i + 1] < 60 && r.pixels[i + 2] < 60 && r.pixels[i + 3] > 200)
      return true;
  return false;
}

TEST(RasterizeFigure, ExternalReferencesAreNeverLoaded) {
  const BaitFiles bait;
  // A listening socket on the loopback: a fetch of the http URLs below
  // would connect to it.
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // No port is set, so bind picks a free one, which getsockname then reads back into addr.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(listener, 8), 0);
  socklen_t len = sizeof addr;
  getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string http = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));

  const std::string image = R"(<image x="0" y="0" width="520" height="340" )";
  // Each document points an image, a use, a filter image, a paint server, a stylesheet instruction
  // or an @import at the red bait, by file URL, plain path, relative name or the loopback
  // listener.
  const std::vector<std::string> docs = {
      svg_doc(image + "href=\"" + bait.url("red.png") + "\"/>"),
      svg_doc(image + "xlink:href=\"" + bait.url("red.png") + "\"/>"),
      svg_doc(image + "href=\"" + bait.path("red.png") + "\"/>"),
      svg_doc(image + "href=\"red.png\"/>"),
      svg_doc(image + "href=\"file:///etc/passwd\"/>"),
      svg_doc(image + "href=\"" + http + "/red.png\"/>"),
      svg_doc(image + "xlink:href=\"" + http + "/red.png\"/>"),
      svg_doc("<use href=\"" + bait.url("shape.svg") + "#r\"/>"),
      svg_doc("<use xlink:href=\"" + http + "/shape.svg#r\"/>"),
      svg_doc(R"(<filter id="f"><feImage href=")" + bait.url("red.png") +
              R"x("/></filter><rect width="520" height="340" filter="url(#f)"/>)x"),
      svg_doc(R"(<rect width="520" height="340" fill="url()" + bait.url("shape.svg") + "#r)\"/>"),
      "<?xml-stylesheet type=\"text/css\" href=\"" + bait.url("red.css") + "\"?>" +
          svg_doc(R"(<rect width="520" height="340" fill="#000"/>)"),
      svg_doc("<style>@import url(\"" + bait.url("red.css") + "\");</style>" +
              R"(<rect width="520" height="340" fill="#000"/>)"),
      svg_doc("<style>@import url(\"" + http + "/red.css\");</style>" +
              R"(<rect width="520" height="340" fill="#000"/>)"),
  };
  // rasterize_figure refuses these elements outright; the reader alone,
  // as it is set up, must still load nothing.
  for (const std::string& doc : docs) {
    if (auto r = rasterize_figure(doc, false, 1.0f)) {
      EXPECT_FALSE(has_red(*r)) << doc;
    }
    // render_svg is the reader without the refusal checks, so this shows that its own options load
    // nothing.
    if (auto r = render_svg(doc, 1.0f)) {
      EXPECT_FALSE(has_red(*r)) << doc;
    }
  }
  // Text pulled in from a file would draw ink where there is none.
  const std::vector<std::string> text_docs = {
      "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY w SYSTEM \"" + bait.url("words.txt") +
          "\">]>" + svg_doc(R"(<text x="0" y="100" font-size="40">&w;</text>)"),
      "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY w SYSTEM \"" + http + "/words.txt\">]>" +
          svg_doc(R"(<text x="0" y="100" font-size="40">&w;</text>)"),
      svg_doc(R"(<text x="0" y="100" font-size="40" xmlns:xi="http://www.w3.org/2001/XInclude">)"
              R"(<xi:include href=")" + bait.url("words.txt") + R"(" parse="text"/></text>)"),
  };
  // Each body has no text of its own, so any ink means an external entity or an XInclude was read.
  for (const std::string& doc : text_docs) {
    if (auto r = rasterize_figure(doc, false, 1.0f)) {
      EXPECT_EQ(count_visible(*r), 0u) << doc;
    }
    if (auto r = render_svg(doc, 1.0f)) {
      EXPECT_EQ(count_visible(*r), 0u) << doc;
    }
  }
  sockaddr_in peer{};
  len = sizeof peer;
  // The listener is non-blocking, so accept returns -1 at once unless a connection is queued, and
  // a connect from any document above would have been queued.
  const int conn = accept(listener, reinterpret_cast<sockaddr*>(&peer), &len);
  EXPECT_LT(conn, 0) << "a document reached the network";
  if (conn >= 0) close(conn);
  close(listener);
}

}  // namespace
}  // namespace torven::desktop
