#pragma once
// The window application's state: everything that lasts between frames. Only
// the window thread touches it; workers get copies and answer through the
// result channel.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "desktop/src/cap_page.hpp"
#include "desktop/src/compute.hpp"
#include "desktop/src/search.hpp"
#include "desktop/src/threads.hpp"

namespace torven::desktop {

struct HomePage {};
struct ModelHomePage {
  std::string_view model;
};
// The page the central panel shows. Replacing it releases the previous page.
using Page = std::variant<HomePage, ModelHomePage, std::unique_ptr<CapPage>>;

using PageRef = std::pair<std::string_view, std::string>;  // (model id, key)

struct App {
  Page page = HomePage{};
  ChannelHandle<WorkerMessage> results = std::make_shared<Channel<WorkerMessage>>();
  std::string search_query;
  std::string question;
  std::optional<AskReading> reading;
  std::optional<AskMiss> ask_miss;
  std::optional<std::string> focus_input;
  std::optional<PageRef> reading_applied_to;
  std::optional<PageRef> last_opened;
  std::uint64_t selected_hit = 0;
  std::uint64_t request_counter = 0;
  bool dark = true;
  bool focus_search = false;
  bool about_open = false;
  // The side panel's width as last chosen (dragged); a window too small for
  // it narrows the panel only while it is that small.
  float nav_width = 330.0f;
  bool scroll_to_top = false;
  // Serial of the last capability page opened (see CapPage::serial).
  std::uint64_t page_serial = 0;
  // The page serial and request counter when the last question was not
  // read: while both still hold, the answer on the page is the earlier
  // page's, shown under that question's "Not read" card.
  std::uint64_t miss_page_serial = 0;
  std::uint64_t miss_request = 0;
  // The window, for workers' repaint requests.
  GuiHandle gui;
};

// The options of the command line that shape the first page and theme.
struct StartOptions {
  std::optional<std::string> open, theme, ask;
};

// Builds the application once the window and its GUI context exist: fonts,
// theme (the option, else `system_dark()`), result channel, warm-up thread,
// then the question or the page asked for. `gui` carries workers' repaint
// requests to the window.
std::unique_ptr<App> create_app(StartOptions options, GuiHandle gui,
                                bool (*system_dark)() = nullptr);

// The warm-up thread's body: reads the model pack and builds the search
// index, so that the first search or question does not pay for them.
void warm_up_reader();
// Whether a warm-up has finished in this process.
bool warmed_up();

// The open capability page, or null.
inline CapPage* capability_page(App& app) {
  auto* p = std::get_if<std::unique_ptr<CapPage>>(&app.page);
  return p ? p->get() : nullptr;
}

}  // namespace torven::desktop
