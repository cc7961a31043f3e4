/*
 * Checks that the highlighted search row, blended over the panel at its own alpha, stands out from
 * the panel and keeps strong and weak text readable in both the light and the dark palette. Each
 * check uses a relative-luminance contrast ratio.
 */
#include "desktop/src/palette.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace torven::desktop {
namespace {

double luminance(Rgba c) {
  auto lin = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(Rgba a, Rgba b) {
  const double la = luminance(a), lb = luminance(b);
  // The ratio runs from 1 for equal colours to 21 for black on white, (1 + 0.05) / (0 + 0.05); the
  // 0.05 also keeps black from dividing by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `top` drawn over `under` as the GUI layer blends it.
Rgba over(Rgba top, Rgba under) {
  const double a = top.a / 255.0;
  auto mix = [a](std::uint8_t t, std::uint8_t u) {
    return static_cast<std::uint8_t>(std::lround(t * a + u * (1.0 - a)));
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

// The chosen search result was nearly invisible on the dark panel.
TEST(Palette, ChosenRowStandsOutAndKeepsItsTextReadable) {
  for (bool dark : {false, true}) {
    const Palette& p = palette_for(dark);
    const Rgba row = over(selected_row_fill(p, dark), p.panel_fill);
    EXPECT_GE(contrast(row, p.panel_fill), 1.25) << dark;
    EXPECT_GE(contrast(p.strong_text, row), 7.0) << dark;
    EXPECT_GE(contrast(p.weak_text, row), 3.0) << dark;
  }
}

}  // namespace
}  // namespace torven::desktop
