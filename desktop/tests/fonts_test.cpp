#include "desktop/src/fonts.hpp"

#include <chrono>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "desktop/src/data.hpp"
#include "desktop/src/embedded.hpp"
#include "engine/base/json.hpp"
#include "engine/base/unicode.hpp"

namespace {

using torven::desktop::FontFamily;
using torven::desktop::FontSet;
using torven::desktop::TextStyle;
using torven::desktop::WindowlessGui;
namespace d = torven::desktop;

constexpr FontFamily kFamilies[] = {FontFamily::Proportional, FontFamily::Monospace,
                                    FontFamily::Bold,         FontFamily::Math,
                                    FontFamily::MathItalic,   FontFamily::MathBold};

// Whether a font's first source was loaded from these bytes (the atlas keeps
// its own copy).
bool loaded_from(const ImFont* font, std::string_view face) {
  const ImFontConfig& cfg = *font->ConfigData;
  return static_cast<std::size_t>(cfg.FontDataSize) == face.size() &&
         std::string_view(static_cast<const char*>(cfg.FontData), face.size()) == face;
}

TEST(Fonts, TextStylesHaveTheirSizesAndFaces) {
  WindowlessGui gui;
  const struct {
    TextStyle style;
    float size;
    std::string_view face;
  } cases[] = {
      {TextStyle::Small, 12.0f, torven::embedded::font_sans()},
      {TextStyle::Body, 14.5f, torven::embedded::font_sans()},
      {TextStyle::Monospace, 14.0f, torven::embedded::font_mono()},
      {TextStyle::Button, 14.0f, torven::embedded::font_sans()},
      {TextStyle::Heading, 22.0f, torven::embedded::font_sans_bold()},
  };
  for (const auto& c : cases) {
    ImFont* f = d::text_style_font(c.style);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->FontSize, c.size);
    EXPECT_EQ(d::text_style_size(c.style), c.size);
    EXPECT_TRUE(loaded_from(f, c.face));
    EXPECT_EQ(gui.fonts().text_style(c.style), f);
  }
  // Body is the default font.
  EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], d::text_style_font(TextStyle::Body));
}

TEST(Fonts, NotInstalledGivesNoFonts) {
  ImFontAtlas atlas;
  atlas.AddFontDefault();
  EXPECT_EQ(d::text_style_font(atlas, TextStyle::Body), nullptr);
  EXPECT_FALSE(FontSet(atlas).valid());
}

TEST(Fonts, FamilyNames) {
  EXPECT_EQ(d::font_family_named("prose"), FontFamily::Proportional);
  EXPECT_EQ(d::font_family_named("math"), FontFamily::Math);
  EXPECT_EQ(d::font_family_named("math-it"), FontFamily::MathItalic);
  EXPECT_EQ(d::font_family_named("math-bf"), FontFamily::MathBold);
  EXPECT_EQ(d::font_family_named("bold"), FontFamily::Bold);
  EXPECT_EQ(d::font_family_named("Math"), std::nullopt);
}

// Whether a code point lies in zero-terminated range pairs.
bool in_ranges(const ImWchar* ranges, char32_t c) {
  for (const ImWchar* r = ranges; r[0] != 0; r += 2)
    if (c >= r[0] && c <= r[1]) return true;
  return false;
}

// The rasters that only draw formulas: the proportional one at 21 and every
// math raster but the italic at 14, which also shows the typed question.
bool formulas_only(FontFamily fam, float size) {
  return (fam == FontFamily::Math || fam == FontFamily::MathBold ||
          (fam == FontFamily::MathItalic && size != 14.0f) ||
          (fam == FontFamily::Proportional && size == 21.0f));
}

// The exact metrics and the rasters must agree on which characters a family
// has (the same fallback chain) and, up to the builder's rounding to whole
// pixels, on every advance and on the baseline. A chain built in another
// order than the metrics assume shows up here as wrong advances. Each raster
// holds the glyphs of its own ranges: the interface ranges, or the smaller
// set formulas draw (within the interface ranges).
TEST(Fonts, RastersAgreeWithExactMetrics) {
  WindowlessGui gui;
  for (FontFamily fam : kFamilies) {
    for (const FontSet::Raster& r : gui.fonts().rasters(fam)) {
      SCOPED_TRACE(r.font->ConfigData->Name);
      EXPECT_NEAR(d::baseline_per_size(fam) * r.size, r.font->Ascent, 1.0f);
      const bool formulas = formulas_only(fam, r.size);
      const ImWchar* own = formulas ? d::formula_glyph_ranges() : d::interface_glyph_ranges();
      for (int i = 0; i < r.font->ConfigDataCount; ++i)
        EXPECT_EQ(r.font->ConfigData[i].GlyphRanges, own);
      int checked = 0;
      for (const ImWchar* range = d::interface_glyph_ranges(); range[0] != 0; range += 2) {
        for (unsigned c = range[0]; c <= range[1]; ++c) {
          if (!in_ranges(own, c)) {
            ASSERT_EQ(r.font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
                << std::hex << c;
            continue;
          }
          const ImFontGlyph* g = r.font->FindGlyphNoFallback(static_cast<ImWchar>(c));
          ASSERT_EQ(g != nullptr, d::family_has_glyph(fam, c)) << std::hex << c;
          if (g == nullptr) continue;
          ASSERT_NEAR(g->AdvanceX, d::glyph_advance_per_size(fam, c) * r.size, 1.0f)
              << std::hex << c;
          ++checked;
        }
      }
      EXPECT_GT(checked, formulas ? 120 : 1400);
    }
  }
  // Nothing beyond the interface ranges.
  for (const ImWchar* r = d::formula_glyph_ranges(); r[0] != 0; r += 2)
    for (unsigned c = r[0]; c <= r[1]; ++c) EXPECT_TRUE(d::in_glyph_ranges(c)) << std::hex << c;
}

void collect_text(const torven::base::Json& v, std::string& out) {
  if (v.is_string()) {
    out += v.as_string();
  } else if (v.is_array()) {
    for (const auto& e : v.as_array()) collect_text(e, out);
  } else if (v.is_object()) {
    for (const auto& [key, value] : v.as_object()) {
      out += key;
      collect_text(value, out);
    }
  }
}

// Every character a formula can draw has a glyph in every raster of its
// family: the characters of the display data as parsed (escapes included),
// and those the math layout draws of itself.
TEST(Fonts, FormulaRastersHoldWhatFormulasDraw) {
  WindowlessGui gui;
  const auto doc = torven::base::parse_json(torven::embedded::classical_physics_display());
  ASSERT_TRUE(doc.has_value());
  std::string text;
  collect_text(*doc, text);
  text += "π−·≥∫⟨⟩☀☾ +−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔ ∫∬∭∮∯ ′″‴ ()[]{}|‖⌈⌉⌊⌋⟨⟩ √∑∏∂ℓ•";
  text += "αβγδεζηθικλμνξοπρστυφχψω ΓΔΘΛΞΠΣΦΨΩ 0123456789 \xef\xbf\xbd";
  const std::u32string chars = torven::base::decode_utf8(text);
  for (FontFamily fam : kFamilies) {
    for (const FontSet::Raster& r : gui.fonts().rasters(fam)) {
      SCOPED_TRACE(r.font->ConfigData->Name);
      for (char32_t c : chars) {
        if (c < 0x20 || !d::family_has_glyph(fam, c)) continue;
        ASSERT_NE(r.font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

// A character that the serif faces lack comes from "sans" in a formula.
TEST(Fonts, MathFallsBackToSans) {
  // The moon and the contour integral are in DejaVu Sans only.
  for (FontFamily fam : {FontFamily::Math, FontFamily::MathItalic, FontFamily::MathBold}) {
    for (char32_t c : {U'☾', U'∮'}) {
      ASSERT_TRUE(d::family_has_glyph(fam, c));
      EXPECT_EQ(d::glyph_advance_per_size(fam, c),
                d::glyph_advance_per_size(FontFamily::Proportional, c));
    }
  }
  // Letters are the serif ones.
  EXPECT_NE(d::glyph_advance_per_size(FontFamily::Math, U'm'),
            d::glyph_advance_per_size(FontFamily::Proportional, U'm'));
}

TEST(Fonts, DataAndInterfaceCharactersAreCovered) {
  std::u32string chars = torven::base::decode_utf8(
      "☀ ☾ ⟨⟩⟪ π−·≥≤∫∬∭∮∯∑∏√‖⌊⌋⌈⌉ℓ∂′″‴→↑↓•—–…×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔°²ΩαβγζημξρφχψΔΦ€");
  // Every character of the display data document (strings and keys).
  const auto doc = torven::base::decode_utf8(torven::embedded::classical_physics_display());
  chars += doc;
  for (char32_t c : chars) {
    if (c < 0x20) continue;
    EXPECT_TRUE(d::in_glyph_ranges(c)) << std::hex << static_cast<unsigned>(c);
    for (FontFamily fam : kFamilies)
      EXPECT_TRUE(d::family_has_glyph(fam, c))
          << static_cast<int>(fam) << " " << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Fonts, MissingCharactersTakeTheFallbackAdvance) {
  const float fallback = d::glyph_advance_per_size(FontFamily::Math, 0xFFFD);
  EXPECT_GT(fallback, 0.0f);
  for (char32_t c : {char32_t{0x1F600}, char32_t{0x4E00}, char32_t{0x01}})
    EXPECT_EQ(d::glyph_advance_per_size(FontFamily::Math, c), fallback);
  // Invalid UTF-8 counts as U+FFFD.
  EXPECT_EQ(d::text_advance(FontFamily::Math, "\xff", 10.0f), fallback * 10.0f);
  EXPECT_EQ(d::text_advance(FontFamily::Math, "", 10.0f), 0.0f);
}

TEST(Fonts, AdvancesScaleWithTheSize) {
  const float a = d::text_advance(FontFamily::MathItalic, "mgx", 1.0f);
  EXPECT_GT(a, 1.0f);
  EXPECT_EQ(d::text_advance(FontFamily::MathItalic, "mgx", 2.0f), 2.0f * a);
  EXPECT_FLOAT_EQ(d::text_advance(FontFamily::MathItalic, "mgx", 21.0f), 21.0f * a);
}

TEST(Fonts, DrawTextEmitsOneQuadPerVisibleGlyph) {
  WindowlessGui gui;
  int vertices = -1;
  gui.frame([&] {
    ImDrawList* list = ImGui::GetWindowDrawList();
    const int before = list->VtxBuffer.Size;
    gui.fonts().draw_text(*list, FontFamily::Math, 21.0f, ImVec2(100, 100), IM_COL32_WHITE,
                          "a b\xff");
    // Far outside the clip rectangle: nothing.
    gui.fonts().draw_text(*list, FontFamily::Math, 21.0f, ImVec2(-1e6f, 100), IM_COL32_WHITE,
                          "abc");
    gui.fonts().draw_text(*list, FontFamily::Math, NAN, ImVec2(100, 100), IM_COL32_WHITE, "abc");
    vertices = list->VtxBuffer.Size - before;
  });
  EXPECT_EQ(vertices, 3 * 4);  // "a", "b" and the replacement glyph; the space has no quad
}

}  // namespace
