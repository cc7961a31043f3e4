// What the formula widgets paint, rendered without a window: the frame's
// triangles are filled in software with the font atlas, and the picture is
// sampled. This checks the shapes that metric tests cannot: glyphs standing
// on their baselines, a fraction bar between numerator and denominator.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "desktop/src/data.hpp"
#include "desktop/tests/math_test_support.hpp"

namespace torven::desktop {
namespace {

using math_test::fonts;
using math_test::tree;

// Coverage (0..1) of one channel: every triangle of the draw data, textured
// by the alpha atlas, clipped to its command's rectangle.
struct Picture {
  int width = 0, height = 0;
  std::vector<float> ink;
  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return ink[static_cast<std::size_t>(y * width + x)];
  }
};

Picture render(const ImDrawData& data, int width, int height) {
  Picture pic{width, height, std::vector<float>(static_cast<std::size_t>(width * height), 0.0f)};
  unsigned char* atlas = nullptr;
  int aw = 0, ah = 0;
  ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&atlas, &aw, &ah);
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback != nullptr) continue;
      for (unsigned t = 0; t + 2 < cmd.ElemCount; t += 3) {
        const ImDrawVert* v[3];
        for (int k = 0; k < 3; ++k)
          v[k] = &list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + t) + k])];
        const float x0 = std::max({std::min({v[0]->pos.x, v[1]->pos.x, v[2]->pos.x}), cmd.ClipRect.x, 0.0f});
        const float x1 = std::min({std::max({v[0]->pos.x, v[1]->pos.x, v[2]->pos.x}), cmd.ClipRect.z, float(width)});
        const float y0 = std::max({std::min({v[0]->pos.y, v[1]->pos.y, v[2]->pos.y}), cmd.ClipRect.y, 0.0f});
        const float y1 = std::min({std::max({v[0]->pos.y, v[1]->pos.y, v[2]->pos.y}), cmd.ClipRect.w, float(height)});
        const float area = (v[1]->pos.x - v[0]->pos.x) * (v[2]->pos.y - v[0]->pos.y) -
                           (v[2]->pos.x - v[0]->pos.x) * (v[1]->pos.y - v[0]->pos.y);
        if (std::fabs(area) < 1e-9f) continue;
        for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
          for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            if (px < cmd.ClipRect.x || px > cmd.ClipRect.z || py < cmd.ClipRect.y || py > cmd.ClipRect.w) continue;
            float w[3];
            for (int k = 0; k < 3; ++k) {
              const ImDrawVert* a = v[(k + 1) % 3];
              const ImDrawVert* b = v[(k + 2) % 3];
              w[k] = ((b->pos.x - a->pos.x) * (py - a->pos.y) - (px - a->pos.x) * (b->pos.y - a->pos.y)) / area;
            }
            if (w[0] < -1e-4f || w[1] < -1e-4f || w[2] < -1e-4f) continue;
            float u = 0, vv = 0, alpha = 0;
            for (int k = 0; k < 3; ++k) {
              u += w[k] * v[k]->uv.x;
              vv += w[k] * v[k]->uv.y;
              alpha += w[k] * static_cast<float>((v[k]->col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f;
            }
            const int tx = std::clamp(static_cast<int>(u * static_cast<float>(aw)), 0, aw - 1);
            const int ty = std::clamp(static_cast<int>(vv * static_cast<float>(ah)), 0, ah - 1);
            const float c = alpha * static_cast<float>(atlas[ty * aw + tx]) / 255.0f;
            float& out = pic.ink[static_cast<std::size_t>(y * width + x)];
            out = out + c * (1.0f - out);
          }
        }
      }
    }
  }
  return pic;
}

// Rows of ink in a column range, and the longest run of dark pixels in a row.
bool row_has_ink(const Picture& p, int y, int x0, int x1) {
  for (int x = x0; x < x1; ++x)
    if (p.at(x, y) > 0.5f) return true;
  return false;
}
int longest_dark_run(const Picture& p, int y, int x0, int x1) {
  int best = 0, run = 0;
  for (int x = x0; x < x1; ++x) {
    run = p.at(x, y) > 0.7f ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// For a look at the picture while working on the layout:
// TORVEN_MATH_PICTURE=/tmp/x.pgm writes it.
void maybe_save(const Picture& p) {
  const char* path = std::getenv("TORVEN_MATH_PICTURE");
  if (path == nullptr) return;
  if (FILE* f = std::fopen(path, "wb")) {
    std::fprintf(f, "P5 %d %d 255\n", p.width, p.height);
    for (float c : p.ink) std::fputc(255 - static_cast<int>(std::lround(c * 255.0f)), f);
    std::fclose(f);
  }
}

TEST(MathRender, CapacitiveReactanceShowsAFractionBarBetweenItsParts) {
  constexpr int kW = 400, kH = 200;
  WindowlessGui gui(ImVec2(kW, kH));
  const ModelData* data = model_data("classical_physics");
  ASSERT_NE(data, nullptr);
  const CapData* cap = data->find_cap("capacitive_reactance");
  ASSERT_NE(cap, nullptr);
  ASSERT_TRUE(cap->math.has_value());
  ImVec2 origin;
  gui.frame([&] {
    origin = ImGui::GetCursorScreenPos();
    typeset_formula_block(*cap, IM_COL32_WHITE);
  });
  const Picture pic = render(*ImGui::GetDrawData(), kW, kH);
  maybe_save(pic);

  const MathBox box = layout_math_with_fonts(fonts(), *cap->math, equation_size, IM_COL32_WHITE);
  const float baseline = origin.y + 2.0f + box.ascent;
  // The bar: 0.055 × 21 = 1.155 points thick, centred 0.3 × 21 above the
  // baseline, as wide as the fraction less its margins.
  const int bar_y = static_cast<int>(std::floor(baseline - 0.3f * equation_size));
  const int x0 = static_cast<int>(origin.x), x1 = static_cast<int>(origin.x + box.width) + 1;
  int bar_row = -1, bar_len = 0;
  for (int y = bar_y - 1; y <= bar_y + 1; ++y) {
    const int len = longest_dark_run(pic, y, x0, x1);
    if (len > bar_len) bar_len = len, bar_row = y;
  }
  ASSERT_GE(bar_row, 0);
  // The denominator "2πfC" is the fraction's widest part; the bar spans it.
  const float den = text_advance(FontFamily::Math, "2", equation_size) +
                    text_advance(FontFamily::MathItalic, "πfC", equation_size);
  EXPECT_GE(static_cast<float>(bar_len), den);
  // Ink above the bar (the numerator "1") and below it (the denominator),
  // with clear rows between the bar and each part.
  const int bar_x0 = x1 - static_cast<int>(den) - 10;
  int above = 0, below = 0;
  for (int y = bar_row - 3; y > bar_row - 25; --y) above += row_has_ink(pic, y, bar_x0, x1);
  for (int y = bar_row + 3; y < bar_row + 25; ++y) below += row_has_ink(pic, y, bar_x0, x1);
  EXPECT_GT(above, 8);
  EXPECT_GT(below, 8);
  EXPECT_FALSE(row_has_ink(pic, bar_row - 2, bar_x0 + 5, x1 - 5) &&
               row_has_ink(pic, bar_row + 3, bar_x0 + 5, x1 - 5) &&
               longest_dark_run(pic, bar_row + 3, bar_x0, x1) > den / 2);

  // "X" stands on the baseline: ink just above it, none well below it.
  const int xl = static_cast<int>(origin.x), xr = xl + static_cast<int>(
      text_advance(FontFamily::MathItalic, "X", equation_size));
  EXPECT_TRUE(row_has_ink(pic, static_cast<int>(baseline) - 2, xl, xr));
  EXPECT_TRUE(row_has_ink(pic, static_cast<int>(baseline - 0.6f * equation_size), xl, xr));
  EXPECT_FALSE(row_has_ink(pic, static_cast<int>(baseline) + 3, xl, xr));
  // And nothing is painted outside the allocated rectangle grown by 2.
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (pic.at(x, y) > 0.0f) {
        ASSERT_GE(static_cast<float>(x), origin.x - 2.0f);
        ASSERT_LE(static_cast<float>(x), origin.x + box.width + 2.0f);
        ASSERT_GE(static_cast<float>(y), origin.y - 2.0f);
        ASSERT_LE(static_cast<float>(y), origin.y + box.ascent + box.descent + 6.0f);
      }
}

}  // namespace
}  // namespace torven::desktop
