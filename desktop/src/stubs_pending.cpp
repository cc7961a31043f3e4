// Stand-ins for the capability pages and the figure textures until their
// own files arrive; weak, so the real definitions win wherever they link.

#include "desktop/src/app.hpp"
#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/data.hpp"
#include "desktop/src/figures_view.hpp"

namespace torven::desktop {

[[gnu::weak]] void open_capability(App& app, std::string_view model, std::string_view key,
                                   bool) {
  const IndexModel* entry = find_index_model(catalogue_index(), model);
  if (entry == nullptr) return;
  const auto where = find_catalogue_cap(*entry, key);
  if (!where) return;
  auto page = std::make_unique<CapPage>();
  page->key = std::string(key);
  page->title = where->cap->title;
  page->topic = where->topic->name;
  page->serial = ++app.page_serial;
  page->figures_dark = app.dark;
  app.page = std::move(page);
  app.reading_applied_to.reset();
  app.last_opened.emplace(model, std::string(key));
  app.scroll_to_top = true;
}

[[gnu::weak]] void select_capability(App& app, std::string_view model, std::string_view key) {
  open_capability(app, model, key, true);
  app.reading_applied_to.emplace(model, std::string(key));
}

[[gnu::weak]] void start_compute(App&) {}

[[gnu::weak]] std::vector<FigureView> figure_textures(std::vector<FigureItem> items) {
  std::vector<FigureView> views;
  for (FigureItem& item : items) views.push_back(FigureView{std::nullopt, std::move(item)});
  return views;
}

}  // namespace torven::desktop
