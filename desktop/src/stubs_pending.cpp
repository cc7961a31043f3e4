// A stand-in for the figure textures until their own file arrives; weak, so
// the real definition wins wherever it links.

#include "desktop/src/figures_view.hpp"

namespace torven::desktop {

[[gnu::weak]] std::vector<FigureView> figure_textures(std::vector<FigureItem> items) {
  std::vector<FigureView> views;
  for (FigureItem& item : items) views.push_back(FigureView{std::nullopt, std::move(item)});
  return views;
}

}  // namespace torven::desktop
