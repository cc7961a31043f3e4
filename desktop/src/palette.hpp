#pragma once
// The ten colours every screen draws with, one constant set per theme.

#include <cstdint>

namespace torven::desktop {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  // Packed as the GUI layer's 32-bit colour (red in the low byte).
  constexpr std::uint32_t packed() const {
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16) |
           (std::uint32_t(a) << 24);
  }
};

constexpr Rgba rgb(std::uint32_t hex) {
  return {std::uint8_t(hex >> 16), std::uint8_t(hex >> 8), std::uint8_t(hex), 255};
}

struct Palette {
  Rgba page_fill, panel_fill, card_fill, border, strong_text, weak_text, accent, good, bad,
      box_fill;
};

inline constexpr Palette kLightPalette{rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8),
                                       rgb(0x1d1b26), rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e),
                                       rgb(0xb43a2a), rgb(0xfaf9fc)};
inline constexpr Palette kDarkPalette{rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b),
                                      rgb(0xe8e6ef), rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b),
                                      rgb(0xff8a7a), rgb(0x14131a)};

// The fill that marks the chosen row of a list: the accent, at an alpha
// that stands out from the panel in either theme and keeps text readable.
constexpr Rgba selected_row_fill(const Palette& p, bool dark) {
  Rgba c = p.accent;
  c.a = dark ? 84 : 48;
  return c;
}

constexpr const Palette& palette_for(bool dark) { return dark ? kDarkPalette : kLightPalette; }

}  // namespace torven::desktop
