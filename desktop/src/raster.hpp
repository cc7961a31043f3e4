#pragma once
// Turning a figure's SVG document into pixels for the window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torven::desktop {

// Straight-alpha RGBA pixels, rows top to bottom, each row 4 * width bytes;
// width and height 1 to 4096.
struct Raster {
  std::vector<std::uint8_t> pixels;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

inline constexpr std::uint32_t kMaxRasterSide = 4096;

// Absent when the document is empty, is not XML or cannot be drawn, and when
// it goes far beyond what a figure document holds (size, element count,
// elements that multiply work or load resources). Safe on any number of
// threads at once. The document is read without a base location, so it can
// reference no file and no network resource.
std::optional<Raster> rasterize_figure(std::string_view svg, bool dark, float scale);

// The rewriting that keeps extreme numbers away from the SVG reader, exposed
// for tests.

// `v` with two decimals, trailing zeros and a trailing "." removed; "-" or
// nothing becomes "0" (so -0.004 gives "-0").
std::string format_trimmed(double v);
// Appends `token` to `out`, clamped to +-100000 when it reads as a number
// beyond that ("0" for an infinite one), and empties it.
void push_clamped_number(std::string& token, std::string& out);
// `text` with every number token passed through push_clamped_number.
std::string clamp_svg_numbers(std::string_view text);
// A path's "d" value: plain M/L paths that reach far out are clipped to a box
// 4000 units around the 520 x 340 drawing; anything else is clamped.
std::string clip_path_data(std::string_view d);
// Every geometry attribute value (" d=", " x=", ... " points=") rewritten.
std::string rewrite_svg_attributes(std::string_view svg);
// The stylesheet's three greys replaced by the dark theme's lighter ones.
void recolour_for_dark(std::string& svg);

// The reader and rasteriser alone, without the size limits and the
// rewriting that rasterize_figure applies first.
std::optional<Raster> render_svg(std::string_view document, float scale);

// Builds the process-wide rendering set-up (a private font configuration with
// the embedded DejaVu Sans, Sans Bold and Sans Mono faces) on the first call;
// later calls, from any thread, return at once. rasterize_figure calls it.
// False when the fonts could not be installed (figures then draw without
// text; no system font is ever used instead).
bool make_svg_options();

}  // namespace torven::desktop
