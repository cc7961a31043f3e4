#pragma once
// Turning a figure's SVG document into pixels for the window.

#include <cstdint>
#include <optional>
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

// Absent when the document is empty, is not XML or cannot be drawn.
std::optional<Raster> rasterize_figure(std::string_view svg, bool dark, float scale);

}  // namespace torven::desktop
