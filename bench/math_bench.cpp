// Typesetting the model's equations as the capability page does on every
// frame: layout at 21 points and painting into a draw list.
#ifdef TORVEN_HAVE_DESKTOP

#include <benchmark/benchmark.h>

#include <vector>

#include "desktop/src/data.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/math.hpp"

namespace {

using namespace torven::desktop;

// Collects the equation of every capability that has one and keeps the one whose layout at 21
// points gives the most items. On a tie the earlier one stays, since the comparison is strict.
struct Setup {
  WindowlessGui gui;
  std::vector<const MathNode*> equations;
  const MathNode* largest = nullptr;  // the equation with the most drawables

  Setup() {
    const ModelData* data = model_data("classical_physics");
    std::size_t most = 0;
    for (const auto& [key, cap] : data->caps) {
      if (!cap.math) continue;
      equations.push_back(&*cap.math);
      // Laid out with colour 0 here, since only the count of items matters.
      const std::size_t n = layout_math_with_fonts(gui.fonts(), *cap.math, 21.0f, 0).items.size();
      if (n > most) most = n, largest = &*cap.math;
    }
  }
};

// Built once on the first call, so all three benchmarks share the window-less GUI and the scan.
Setup& setup() {
  static Setup s;
  return s;
}

// A draw list like a window's, emptied before each use.
struct Painter {
  ImDrawList list;
  ImTextureID texture;
  explicit Painter(ImTextureID tex) : list(ImGui::GetDrawListSharedData()), texture(tex) {}
  // _ResetForNewFrame clears the commands, vertices and clip and texture stacks left by the last
  // iteration. That is why the 1400 by 900 clip rect and the font texture are pushed again each
  // time.
  ImDrawList& fresh() {
    list._ResetForNewFrame();
    list.PushClipRect(ImVec2(0, 0), ImVec2(1400, 900));
    list.PushTextureID(texture);
    return list;
  }
};

void lay_and_paint(const FontSet& fonts, ImDrawList& list, const MathNode& node) {
  const MathBox box = layout_math_with_fonts(fonts, node, 21.0f, IM_COL32_WHITE);
  // Adding the ascent to 40 puts the baseline below the top edge: an ascent of 15 gives a baseline
  // at y = 55, so the equation's top is at y = 40.
  paint_math_box(list, fonts, box.items, IM_COL32_WHITE, ImVec2(20.0f, 40.0f + box.ascent));
}

void BM_MathLargestEquation(benchmark::State& state) {
  Setup& s = setup();
  Painter painter(ImGui::GetIO().Fonts->TexID);
  for (auto _ : state) {
    ImDrawList& list = painter.fresh();
    lay_and_paint(s.gui.fonts(), list, *s.largest);
    benchmark::DoNotOptimize(list.VtxBuffer.Data);
  }
}
BENCHMARK(BM_MathLargestEquation)->Unit(benchmark::kMicrosecond);

void BM_MathAllEquations(benchmark::State& state) {
  Setup& s = setup();
  Painter painter(ImGui::GetIO().Fonts->TexID);
  for (auto _ : state) {
    ImDrawList& list = painter.fresh();
    // Every equation paints into the same list, so one iteration's vertices add up over all of
    // them.
    for (const MathNode* eq : s.equations) lay_and_paint(s.gui.fonts(), list, *eq);
    benchmark::DoNotOptimize(list.VtxBuffer.Data);
  }
  state.counters["equations"] = static_cast<double>(s.equations.size());
}
BENCHMARK(BM_MathAllEquations)->Unit(benchmark::kMicrosecond);

// The equation blocks of every capability in one frame, as widgets.
void BM_MathAllEquationBlocksInAFrame(benchmark::State& state) {
  Setup& s = setup();
  const ModelData* data = model_data("classical_physics");
  for (auto _ : state) {
    // Unlike the two benchmarks above, this calls typeset_formula_block for every capability
    // inside a full GUI frame, including capabilities without an equation.
    s.gui.frame([&] {
      for (const auto& [key, cap] : data->caps) typeset_formula_block(cap, IM_COL32_WHITE);
    });
  }
}
BENCHMARK(BM_MathAllEquationBlocksInAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif  // TORVEN_HAVE_DESKTOP
