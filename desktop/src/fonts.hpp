#pragma once
// The window's fonts: the six embedded DejaVu faces installed into the GUI
// layer as merged fallback chains ("families"), the fonts of the text styles,
// exact text metrics for the math layout, and a windowless GUI context for the
// self-test and the tests.
//
// Sizes follow the GUI layer's convention: a font of size s is scaled so that
// its ascender plus descender span s points.
//
// Size scheme. The text styles get fonts rasterised at exactly their sizes.
// The math families are laid out at any size (scripts shrink, big operators
// grow), so their metrics do not come from a rasterised font: advances and the
// baseline come straight from the faces' outlines in font units, which makes
// every length an exact multiple of the size and independent of any raster.
// For drawing, each math family is rasterised at a few sizes and every glyph
// is drawn from the nearest raster, scaled, at its exact pen position.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include <imgui.h>

namespace torven::desktop {

enum class TextStyle { Small, Body, Monospace, Button, Heading };

// Size in points of a text style: Small 12, Body 14.5, Monospace 14,
// Button 14, Heading 22.
float text_style_size(TextStyle style);

// The named families, each a fallback chain of faces (a glyph missing in one
// face is taken from the next):
//   Proportional  "sans", the GUI layer's default face
//   Monospace     "mono", the GUI layer's default face, "sans"
//   Bold          "bold", then the proportional chain
//   Math          "serif", then the proportional chain
//   MathItalic    "serif-it", "serif", then the proportional chain
//   MathBold      "serif-bf", "serif", then the proportional chain
enum class FontFamily { Proportional, Monospace, Bold, Math, MathItalic, MathBold };
inline constexpr std::size_t font_family_count = 6;

// "prose" and "proportional" name the proportional family; "monospace",
// "bold", "math", "math-it" and "math-bf" the others.
std::optional<FontFamily> font_family_named(std::string_view name);

// Replaces the font definitions of the context's atlas with the program's:
// the text-style fonts (Body first, so it is the default font) and the
// rasters of the math families, built by the FreeType builder with fixed
// flags so that the glyphs are the same on every machine. The atlas is not
// built here: the renderer backend builds it before the first frame, or call
// build_font_atlas.
void install_fonts(ImGuiIO& io);

// Builds the atlas's glyphs (alpha only) and, when it has none, sets a
// placeholder texture id so that a windowless frame can run. False when the
// builder fails.
bool build_font_atlas(ImFontAtlas& atlas);

// The font of a text style in the current context's atlas; nullptr when
// install_fonts has not run on it.
ImFont* text_style_font(TextStyle style);
ImFont* text_style_font(const ImFontAtlas& atlas, TextStyle style);

// The code point ranges of the text styles' fonts and of every raster that
// may show typed text: every character of the display data and of the
// interface (Latin, Greek, punctuation, arrows,
// maths operators, technical signs, "☀", "☾", "⟨⟩" ...). Zero-terminated
// pairs as the GUI layer takes them.
const ImWchar* interface_glyph_ranges();
// Whether a code point lies in those ranges.
bool in_glyph_ranges(char32_t c);
// The ranges of the rasters that draw only formulas (the proportional raster
// at 21 and all math rasters but the italic at 14, which also shows typed
// text; the text styles hold the whole ranges): printable ASCII, every
// character of the display data, and the operators, delimiters and Greek
// letters the math layout may draw, each within the interface ranges.
// Everything else drawn in a formula takes its glyph from another raster of
// the family or the fallback glyph, at the exact advance either way.
const ImWchar* formula_glyph_ranges();

// ---------------------------------------------------------------------------
// Exact metrics (from the faces, no atlas needed)

// Horizontal advance of one character at size 1 in a family: the advance of
// the first face of the chain that has it; a character that no face has (or
// that is outside the ranges) takes the advance of the fallback glyph, the
// one the GUI layer draws for it.
float glyph_advance_per_size(FontFamily family, char32_t c);
// Whether some face of the chain has the character (within the ranges).
bool family_has_glyph(FontFamily family, char32_t c);
// Advance of a UTF-8 text (invalid bytes count as U+FFFD), summed in single
// precision: sum of advance × size.
float text_advance(FontFamily family, std::string_view utf8, float size);
// Distance from the top of a line to its baseline: the ascender of the
// family's first face, as a fraction of the size.
float baseline_per_size(FontFamily family);

// ---------------------------------------------------------------------------
// Drawing math text

// The rasters of the installed families, resolved from an atlas.
class FontSet {
 public:
  FontSet() = default;
  explicit FontSet(const ImFontAtlas& atlas);

  // False when install_fonts has not run on the atlas.
  bool valid() const { return valid_; }
  ImFont* text_style(TextStyle style) const;

  // Draws a text with its baseline's left end at `origin` (in screen
  // coordinates): each glyph from the raster nearest to `size`, scaled, at
  // the exact pen position of text_advance. Needs a built atlas.
  void draw_text(ImDrawList& list, FontFamily family, float size, ImVec2 origin, ImU32 colour,
                 std::string_view utf8) const;

  static constexpr std::size_t max_rasters = 3;
  struct Raster {
    float size = 0.0f;
    ImFont* font = nullptr;
  };
  // The rasters of a family, smallest first; unused slots have no font.
  std::span<const Raster> rasters(FontFamily family) const;

 private:
  bool valid_ = false;
  std::array<ImFont*, 5> styles_{};
  std::array<std::array<Raster, max_rasters>, font_family_count> rasters_{};
  std::array<std::size_t, font_family_count> raster_count_{};
};

// ---------------------------------------------------------------------------
// Windowless GUI

// A GUI context with the program's fonts installed and built, for running
// frames without a window (the self-test typesets every formula this way).
// Becomes the current context; the previous one is restored on destruction.
// One instance at a time per thread of use; the GUI layer's current context
// is process-wide.
class WindowlessGui {
 public:
  explicit WindowlessGui(ImVec2 display_size = ImVec2(1400.0f, 900.0f));
  ~WindowlessGui();
  WindowlessGui(const WindowlessGui&) = delete;
  WindowlessGui& operator=(const WindowlessGui&) = delete;

  ImGuiContext* context() const { return context_; }
  const FontSet& fonts() const { return fonts_; }

  // Runs one frame: the body is called inside a borderless window that
  // covers the display, then the frame is rendered (and its draw data left in
  // ImGui::GetDrawData() until the next frame).
  void frame(const std::function<void()>& body);

 private:
  ImGuiContext* context_ = nullptr;
  ImGuiContext* previous_ = nullptr;
  FontSet fonts_;
};

}  // namespace torven::desktop
