#include <atomic>
#include <string_view>
#include <utility>

#include "classical-physics/src/bundled_index.hpp"
#include "classical-physics/src/bundled_pack.hpp"
#include "desktop/src/app.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/theme.hpp"

namespace torven::desktop {

namespace {
constexpr std::string_view kModelId = "classical_physics";
}

namespace {
std::atomic<bool> g_warm{false};
}

void warm_up_reader() {
  model::pack_init();
  (void)index::search("energy", 1);
  g_warm.store(true, std::memory_order_release);
}

bool warmed_up() { return g_warm.load(std::memory_order_acquire); }

std::unique_ptr<App> create_app(StartOptions options, GuiHandle gui, bool (*system_dark)()) {
  // The window layer may have installed (and built) them already.
  if (ImGui::GetCurrentContext() != nullptr && !FontSet(*ImGui::GetIO().Fonts).valid())
    install_fonts(ImGui::GetIO());
  bool dark;
  if (options.theme && *options.theme == "dark")
    dark = true;
  else if (options.theme && *options.theme == "light")
    dark = false;
  else
    dark = system_dark ? system_dark() : system_prefers_dark();
  if (ImGui::GetCurrentContext() != nullptr) apply_theme(dark);

  auto app = std::make_unique<App>();
  app->dark = dark;
  app->gui = std::move(gui);

  // Without the warm-up the first search builds the index instead.
  (void)spawn_detached(warm_up_reader);

  if (options.ask) {
    // The question box holds one line: a line break or a tab given on the
    // command line is a space there.
    app->question = std::move(*options.ask);
    for (char& c : app->question)
      if (c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f') c = ' ';
    ask_and_open(*app);
  } else if (options.open) {
    const std::string_view open = *options.open;
    const std::size_t slash = open.find('/');
    const std::string_view model = open.substr(0, slash);
    const std::string_view key =
        slash == std::string_view::npos ? std::string_view{} : open.substr(slash + 1);
    if (model == kModelId) {
      if (key.empty())
        app->page = ModelHomePage{kModelId};
      else
        open_capability(*app, kModelId, key, true);
    }
  }
  return app;
}

}  // namespace torven::desktop
