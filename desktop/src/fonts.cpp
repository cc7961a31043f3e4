#include "desktop/src/fonts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <imgui_freetype.h>

#include "desktop/src/embedded.hpp"
#include "engine/base/unicode.hpp"

namespace torven::desktop {

namespace {

// ---------------------------------------------------------------------------
// Faces and chains

enum Face : int { Sans, Bold, Mono, Serif, SerifItalic, SerifBold, FaceCount };

std::string_view face_bytes(Face f) {
  switch (f) {
    case Sans: return embedded::font_sans();
    case Bold: return embedded::font_sans_bold();
    case Mono: return embedded::font_mono();
    case Serif: return embedded::font_serif();
    case SerifItalic: return embedded::font_serif_italic();
    case SerifBold: return embedded::font_serif_bold();
    case FaceCount: break;
  }
  return {};
}

// The GUI layer's own default face stands in the chains where the families
// name "the default faces"; it is marked by -1.
constexpr int kDefaultFace = -1;

struct Chain {
  std::array<int, 5> faces;
  int count;
};

// Order as the families are defined: a glyph comes from the first face that
// has it.
constexpr std::array<Chain, font_family_count> kChains = {{
    {{Sans, kDefaultFace}, 2},                            // Proportional
    {{Mono, kDefaultFace, Sans}, 3},                      // Monospace
    {{Bold, Sans, kDefaultFace}, 3},                      // Bold
    {{Serif, Sans, kDefaultFace}, 3},                     // Math
    {{SerifItalic, Serif, Sans, kDefaultFace}, 4},        // MathItalic
    {{SerifBold, Serif, Sans, kDefaultFace}, 4},          // MathBold
}};

// ---------------------------------------------------------------------------
// Glyph ranges

// Latin with its first extension (without control characters, which the
// GUI layer's default face would otherwise supply), Greek, general punctuation with super- and
// subscripts, the euro sign, letterlike signs, number forms, arrows, maths
// operators, technical signs (floor and ceiling), geometric shapes,
// miscellaneous symbols (sun, moon), maths angle brackets, and the
// replacement character that invalid text shows.
constexpr ImWchar kRanges[] = {
    0x0020, 0x007E,  //
    0x00A0, 0x017F,  //
    0x0370, 0x03FF,  //
    0x2000, 0x209F,  //
    0x20AC, 0x20AC,  //
    0x2100, 0x23FF,  //
    0x25A0, 0x26FF,  //
    0x27E6, 0x27EF,  //
    0xFFFD, 0xFFFD,  //
    0,
};

// What formulas draw besides ASCII and the characters of the display data:
// the layout's own operators, integrals, primes and delimiters, Greek
// letters, and a few signs the interface shows.
constexpr std::u32string_view kMathExtras =
    U"±·×÷°²³¹µ"
    U"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρςστυφχψωϑϕϖϵ"
    U"–—‖′″‴…•€ℏℓ←↑→↓↔⇒⇔∂∆∇∏∑−∓∖∗∘∙√∝∞∠∧∨∩∪∫∬∭∮∯∼≈≠≡≤≥≪≫⊔⊕⊗⊙⋅⌈⌉⌊⌋☀☾⟨⟩⟪⟫";

// Every range above lies below this, except the replacement character.
constexpr char32_t kTableEnd = 0x2800;
constexpr char32_t kReplacement = 0xFFFD;

// ---------------------------------------------------------------------------
// Installed fonts, identified by the name of their first source

// Which characters a font holds: the whole interface ranges, or only what
// formulas draw (about a tenth of the glyphs: the atlas, nine of whose
// fifteen fonts draw only formulas, builds in well under half the time).
enum class Cover { Interface, Formulas };

struct FontSpec {
  FontFamily family;
  float size;
  const char* name;
  Cover cover = Cover::Interface;
  bool light_hinting = false;  // as the math rasters: advances stay true
};

constexpr float kSmall = 12.0f, kBody = 14.5f, kMono = 14.0f, kButton = 14.0f, kHeading = 22.0f;

// Body comes first: the first font is the GUI layer's default.
constexpr FontSpec kFonts[] = {
    {FontFamily::Proportional, kBody, "torven proportional 14.5"},
    {FontFamily::Proportional, kSmall, "torven proportional 12"},
    {FontFamily::Proportional, kButton, "torven proportional 14"},
    {FontFamily::Monospace, kMono, "torven monospace 14"},
    {FontFamily::Bold, kHeading, "torven bold 22"},
    // Rasters for math text; prose in formulas shares the 14-point
    // proportional font above, which also supplies any glyph this one lacks.
    {FontFamily::Proportional, 21.0f, "torven proportional 21", Cover::Formulas},
    // The math families draw only formulas of the display data, except the
    // italic at body size: it also shows the question the user typed.
    {FontFamily::Math, 14.0f, "torven math 14", Cover::Formulas},
    {FontFamily::Math, 21.0f, "torven math 21", Cover::Formulas},
    {FontFamily::Math, 32.0f, "torven math 32", Cover::Formulas},
    {FontFamily::MathItalic, 14.0f, "torven math-it 14"},
    {FontFamily::MathItalic, 21.0f, "torven math-it 21", Cover::Formulas},
    {FontFamily::MathItalic, 32.0f, "torven math-it 32", Cover::Formulas},
    {FontFamily::MathBold, 14.0f, "torven math-bf 14", Cover::Formulas},
    {FontFamily::MathBold, 21.0f, "torven math-bf 21", Cover::Formulas},
    {FontFamily::MathBold, 32.0f, "torven math-bf 32", Cover::Formulas},
    // Headings at the sizes the pages set them (card headings and page
    // titles), so that they are drawn unscaled and stay sharp.
    {FontFamily::Bold, 17.0f, "torven bold 17", Cover::Interface, true},
    {FontFamily::Bold, 24.0f, "torven bold 24", Cover::Interface, true},
};

// Index into kFonts of each text style's font.
constexpr std::array<int, 5> kStyleFont = {1, 0, 3, 2, 4};  // Small Body Monospace Button Heading

// Math rasters of each family, by index into kFonts, smallest first.
constexpr std::array<std::array<int, FontSet::max_rasters>, font_family_count> kRasterFonts = {{
    {2, 5, -1},    // Proportional: 14 and 21
    {3, -1, -1},   // Monospace
    {15, 4, 16},   // Bold: 17, 22 and 24
    {6, 7, 8},     // Math
    {9, 10, 11},   // MathItalic
    {12, 13, 14},  // MathBold
}};

// The builder and its flags are fixed so that the glyphs do not depend on
// the machine's defaults. Light hinting snaps vertically only, which keeps
// the horizontal spacing of scaled math text true.
constexpr unsigned kTextFlags = 0;
constexpr unsigned kMathFlags = ImGuiFreeTypeBuilderFlags_LightHinting;

bool is_math_family(FontFamily f) {
  return f == FontFamily::Math || f == FontFamily::MathItalic || f == FontFamily::MathBold;
}

bool in_interface_ranges(char32_t c) {
  for (const ImWchar* r = kRanges; r[0] != 0; r += 2)
    if (c >= r[0] && c <= r[1]) return true;
  return false;
}

// Zero-terminated range pairs of the characters formulas draw: printable
// ASCII, kMathExtras, and every character of the display data, each only
// when it lies in the interface ranges (so a raster never holds a glyph the
// exact metrics lack). Built once; the atlas keeps the pointer.
const ImWchar* formula_ranges() {
  static const std::vector<ImWchar> ranges = [] {
    std::vector<bool> wanted(kTableEnd, false);
    for (char32_t c = 0x20; c < 0x7F; ++c) wanted[c] = true;
    const auto want = [&wanted](char32_t c) {
      if (c < kTableEnd && in_interface_ranges(c)) wanted[c] = true;
    };
    for (char32_t c : kMathExtras) want(c);
    // The data has no escapes for characters beyond ASCII; a test holds it
    // to that.
    const std::string_view doc = embedded::classical_physics_display();
    for (std::size_t i = 0; i < doc.size();) {
      if (static_cast<unsigned char>(doc[i]) < 0x80) {
        ++i;
        continue;
      }
      want(base::next_char(doc, i));
    }
    std::vector<ImWchar> out;
    for (char32_t c = 0; c < kTableEnd; ++c) {
      if (!wanted[c]) continue;
      if (!out.empty() && out.back() + 1 == static_cast<ImWchar>(c)) {
        out.back() = static_cast<ImWchar>(c);
      } else {
        out.push_back(static_cast<ImWchar>(c));
        out.push_back(static_cast<ImWchar>(c));
      }
    }
    out.push_back(static_cast<ImWchar>(kReplacement));
    out.push_back(static_cast<ImWchar>(kReplacement));
    out.push_back(0);
    return out;
  }();
  return ranges.data();
}

void add_font(ImFontAtlas& atlas, const FontSpec& font) {
  const Chain& chain = kChains[static_cast<std::size_t>(font.family)];
  const unsigned flags = is_math_family(font.family) || font.light_hinting ? kMathFlags : kTextFlags;
  const ImWchar* ranges = font.cover == Cover::Formulas ? formula_ranges() : kRanges;
  for (int i = 0; i < chain.count; ++i) {
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = false;
    cfg.MergeMode = i > 0;
    cfg.SizePixels = font.size;
    cfg.GlyphRanges = ranges;
    cfg.FontBuilderFlags = flags;
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    if (i == 0) std::snprintf(cfg.Name, sizeof cfg.Name, "%s", font.name);
    const int face = chain.faces[static_cast<std::size_t>(i)];
    if (face == kDefaultFace) {
      atlas.AddFontDefault(&cfg);
    } else {
      const std::string_view bytes = face_bytes(static_cast<Face>(face));
      atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes.data()), static_cast<int>(bytes.size()),
                                 font.size, &cfg, ranges);
    }
  }
}

// The font installed under kFonts[i], or nullptr.
std::array<ImFont*, std::size(kFonts)> find_fonts(const ImFontAtlas& atlas) {
  std::array<ImFont*, std::size(kFonts)> found{};
  for (const ImFontConfig& cfg : atlas.ConfigData) {
    if (cfg.MergeMode) continue;
    for (std::size_t i = 0; i < std::size(kFonts); ++i)
      if (std::strcmp(cfg.Name, kFonts[i].name) == 0 && found[i] == nullptr) found[i] = cfg.DstFont;
  }
  return found;
}

// ---------------------------------------------------------------------------
// Metrics from the faces' outlines

struct FamilyMetrics {
  std::vector<float> advance;  // per code point below kTableEnd; < 0 when absent
  float replacement = -1.0f;   // advance of U+FFFD; < 0 when absent
  float fallback = 0.0f;       // advance of the glyph drawn for a missing one
  float baseline = 0.0f;
};

struct Metrics {
  std::array<FamilyMetrics, font_family_count> families;
};

struct FtFace {
  FT_Face face = nullptr;
  float height = 1.0f;  // ascender − descender in font units
};

// The default face only holds characters that DejaVu Sans has as well, so it
// never supplies a glyph in the chains and is skipped here.
float face_advance(const FtFace& f, char32_t c) {
  const FT_UInt index = FT_Get_Char_Index(f.face, c);
  if (index == 0) return -1.0f;
  FT_Fixed units = 0;
  if (FT_Get_Advance(f.face, index, FT_LOAD_NO_SCALE, &units) != 0) return -1.0f;
  return static_cast<float>(static_cast<double>(units) / static_cast<double>(f.height));
}

float chain_advance(const std::array<FtFace, FaceCount>& faces, const Chain& chain, char32_t c) {
  for (int i = 0; i < chain.count; ++i) {
    const int face = chain.faces[static_cast<std::size_t>(i)];
    if (face == kDefaultFace) continue;
    const float a = face_advance(faces[static_cast<std::size_t>(face)], c);
    if (a >= 0.0f) return a;
  }
  return -1.0f;
}

Metrics build_metrics() {
  Metrics m;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return m;
  std::array<FtFace, FaceCount> faces{};
  for (int f = 0; f < FaceCount; ++f) {
    const std::string_view bytes = face_bytes(static_cast<Face>(f));
    FtFace& ff = faces[static_cast<std::size_t>(f)];
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &ff.face) != 0) {
      ff.face = nullptr;
      continue;
    }
    ff.height = static_cast<float>(ff.face->ascender - ff.face->descender);
    if (!(ff.height > 0.0f)) ff.height = static_cast<float>(ff.face->units_per_EM);
  }
  bool all = std::all_of(faces.begin(), faces.end(), [](const FtFace& f) { return f.face; });
  if (all) {
    for (std::size_t fam = 0; fam < font_family_count; ++fam) {
      const Chain& chain = kChains[fam];
      FamilyMetrics& fm = m.families[fam];
      fm.advance.assign(kTableEnd, -1.0f);
      for (const ImWchar* r = kRanges; r[0] != 0; r += 2) {
        for (char32_t c = r[0]; c <= r[1]; ++c) {
          if (c < kTableEnd) fm.advance[c] = chain_advance(faces, chain, c);
        }
      }
      fm.replacement = chain_advance(faces, chain, kReplacement);
      // The GUI layer draws a missing character as U+FFFD, else "?", else a
      // space: the first of them the font has.
      if (fm.replacement >= 0.0f) fm.fallback = fm.replacement;
      else if (fm.advance['?'] >= 0.0f) fm.fallback = fm.advance['?'];
      else fm.fallback = std::max(fm.advance[' '], 0.0f);
      const FtFace& first = faces[static_cast<std::size_t>(chain.faces[0])];
      fm.baseline = static_cast<float>(static_cast<double>(first.face->ascender) /
                                       static_cast<double>(first.height));
    }
  }
  for (FtFace& f : faces)
    if (f.face) FT_Done_Face(f.face);
  FT_Done_FreeType(lib);
  return m;
}

const Metrics& metrics() {
  static const Metrics m = build_metrics();
  return m;
}

const FamilyMetrics& family_metrics(FontFamily f) {
  return metrics().families[static_cast<std::size_t>(f)];
}

// Advance at size 1, or < 0 when the family does not have the character.
float own_advance(const FamilyMetrics& fm, char32_t c) {
  if (c < kTableEnd) return fm.advance.empty() ? -1.0f : fm.advance[c];
  if (c == kReplacement) return fm.replacement;
  return -1.0f;
}

// The glyph a raster draws for a character, or nullptr.
const ImFontGlyph* raster_glyph(const ImFont* font, char32_t c) {
  if (c > 0xFFFF) return nullptr;
  return font->FindGlyphNoFallback(static_cast<ImWchar>(c));
}

}  // namespace

// ---------------------------------------------------------------------------

float text_style_size(TextStyle style) {
  switch (style) {
    case TextStyle::Small: return kSmall;
    case TextStyle::Body: return kBody;
    case TextStyle::Monospace: return kMono;
    case TextStyle::Button: return kButton;
    case TextStyle::Heading: return kHeading;
  }
  return kBody;
}

std::optional<FontFamily> font_family_named(std::string_view name) {
  if (name == "prose" || name == "proportional") return FontFamily::Proportional;
  if (name == "monospace") return FontFamily::Monospace;
  if (name == "bold") return FontFamily::Bold;
  if (name == "math") return FontFamily::Math;
  if (name == "math-it") return FontFamily::MathItalic;
  if (name == "math-bf") return FontFamily::MathBold;
  return std::nullopt;
}

void install_fonts(ImGuiIO& io) {
  ImFontAtlas& atlas = *io.Fonts;
  atlas.Clear();
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = kTextFlags;
  for (const FontSpec& font : kFonts) add_font(atlas, font);
  io.FontDefault = nullptr;  // the first font, Body
}

bool build_font_atlas(ImFontAtlas& atlas) {
  if (!atlas.Build()) return false;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  // Any non-null id will do without a renderer: draw commands only carry it.
  if (atlas.TexID == nullptr) atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(1)));
  return pixels != nullptr;
}

ImFont* text_style_font(const ImFontAtlas& atlas, TextStyle style) {
  const auto found = find_fonts(atlas);
  return found[static_cast<std::size_t>(kStyleFont[static_cast<std::size_t>(style)])];
}

ImFont* text_style_font(TextStyle style) {
  if (ImGui::GetCurrentContext() == nullptr) return nullptr;
  const ImGuiIO& io = ImGui::GetIO();
  if (io.Fonts == nullptr) return nullptr;
  return text_style_font(*io.Fonts, style);
}

const ImWchar* interface_glyph_ranges() { return kRanges; }

bool in_glyph_ranges(char32_t c) { return in_interface_ranges(c); }

const ImWchar* formula_glyph_ranges() { return formula_ranges(); }

float glyph_advance_per_size(FontFamily family, char32_t c) {
  const FamilyMetrics& fm = family_metrics(family);
  const float a = own_advance(fm, c);
  return a >= 0.0f ? a : fm.fallback;
}

bool family_has_glyph(FontFamily family, char32_t c) {
  return own_advance(family_metrics(family), c) >= 0.0f;
}

float text_advance(FontFamily family, std::string_view utf8, float size) {
  const FamilyMetrics& fm = family_metrics(family);
  float x = 0.0f;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = base::next_char(utf8, i);
    const float a = own_advance(fm, c);
    x += (a >= 0.0f ? a : fm.fallback) * size;
  }
  return x;
}

float baseline_per_size(FontFamily family) { return family_metrics(family).baseline; }

// ---------------------------------------------------------------------------

FontSet::FontSet(const ImFontAtlas& atlas) {
  const auto found = find_fonts(atlas);
  valid_ = std::all_of(found.begin(), found.end(), [](ImFont* f) { return f != nullptr; });
  if (!valid_) return;
  for (std::size_t s = 0; s < styles_.size(); ++s) styles_[s] = found[static_cast<std::size_t>(kStyleFont[s])];
  for (std::size_t fam = 0; fam < font_family_count; ++fam) {
    std::size_t n = 0;
    for (int index : kRasterFonts[fam]) {
      if (index < 0) continue;
      rasters_[fam][n++] = Raster{kFonts[index].size, found[static_cast<std::size_t>(index)]};
    }
    raster_count_[fam] = n;
  }
}

ImFont* FontSet::text_style(TextStyle style) const {
  return valid_ ? styles_[static_cast<std::size_t>(style)] : nullptr;
}

std::span<const FontSet::Raster> FontSet::rasters(FontFamily family) const {
  const auto f = static_cast<std::size_t>(family);
  return {rasters_[f].data(), raster_count_[f]};
}

void FontSet::draw_text(ImDrawList& list, FontFamily family, float size, ImVec2 origin,
                        ImU32 colour, std::string_view utf8) const {
  if (!valid_ || utf8.empty() || !(size > 0.0f) || !std::isfinite(size)) return;
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return;
  const std::span<const Raster> rs = rasters(family);
  if (rs.empty()) return;
  // The raster to scale from: the smallest that is not much smaller than the
  // size (scaling down stays sharper than scaling up), else the largest.
  std::size_t preferred = rs.size() - 1;
  for (std::size_t i = 0; i < rs.size(); ++i)
    if (rs[i].size >= size * 0.95f) {
      preferred = i;
      break;
    }
  ImFontAtlas* atlas = rs[preferred].font->ContainerAtlas;
  if (atlas == nullptr || !atlas->IsBuilt()) return;
  const bool push = list._CmdHeader.TextureId != atlas->TexID;
  if (push) list.PushTextureID(atlas->TexID);
  const ImVec4 clip = list._CmdHeader.ClipRect;
  const FamilyMetrics& fm = family_metrics(family);

  float pen = 0.0f;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t c = base::next_char(utf8, i);
    const float own = own_advance(fm, c);
    const float advance = (own >= 0.0f ? own : fm.fallback) * size;
    // The glyph from the preferred raster, else from another one, else the
    // raster's fallback glyph.
    const ImFont* font = rs[preferred].font;
    const ImFontGlyph* glyph = own >= 0.0f ? raster_glyph(font, c) : nullptr;
    if (glyph == nullptr && own >= 0.0f) {
      for (const Raster& r : rs) {
        if ((glyph = raster_glyph(r.font, c)) != nullptr) {
          font = r.font;
          break;
        }
      }
    }
    if (glyph == nullptr) {
      font = rs[preferred].font;
      glyph = font->FallbackGlyph;
    }
    if (glyph != nullptr && glyph->Visible) {
      const float scale = size / font->FontSize;
      const float top = std::floor(font->Ascent + 0.5f);  // baseline in the raster's glyph space
      const float x0 = origin.x + pen + glyph->X0 * scale;
      const float x1 = origin.x + pen + glyph->X1 * scale;
      const float y0 = origin.y + (glyph->Y0 - top) * scale;
      const float y1 = origin.y + (glyph->Y1 - top) * scale;
      if (x1 >= clip.x && x0 <= clip.z && y1 >= clip.y && y0 <= clip.w) {
        list.PrimReserve(6, 4);
        list.PrimRectUV(ImVec2(x0, y0), ImVec2(x1, y1), ImVec2(glyph->U0, glyph->V0),
                        ImVec2(glyph->U1, glyph->V1), colour);
      }
    }
    pen += advance;
  }
  if (push) list.PopTextureID();
}

// ---------------------------------------------------------------------------

namespace {

// One atlas for every windowless context of the process, built on first use:
// building the glyphs is the costly part.
ImFontAtlas& shared_windowless_atlas() {
  static std::once_flag once;
  static ImFontAtlas* atlas = nullptr;
  std::call_once(once, [] {
    atlas = IM_NEW(ImFontAtlas)();
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* ctx = ImGui::CreateContext(atlas);
    install_fonts(ImGui::GetIO());
    ImGui::DestroyContext(ctx);
    ImGui::SetCurrentContext(previous);
    build_font_atlas(*atlas);
  });
  return *atlas;
}

}  // namespace

WindowlessGui::WindowlessGui(ImVec2 display_size) {
  ImFontAtlas& atlas = shared_windowless_atlas();
  previous_ = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext(&atlas);
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.DisplaySize = display_size;
  io.DeltaTime = 1.0f / 60.0f;
  fonts_ = FontSet(atlas);
}

WindowlessGui::~WindowlessGui() {
  ImGui::DestroyContext(context_);
  // DestroyContext leaves no current context when it destroyed the current
  // one; give back whatever was current before.
  if (previous_ != context_) ImGui::SetCurrentContext(previous_);
}

void WindowlessGui::frame(const std::function<void()>& body) {
  ImGuiContext* outer = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("windowless", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground);
  if (body) body();
  ImGui::End();
  ImGui::Render();
  if (outer != nullptr && outer != context_) ImGui::SetCurrentContext(outer);
}

}  // namespace torven::desktop
