#pragma once
// The window layer: an SDL2 window with an OpenGL 3 context and the GUI layer
// on top, run until the window is closed.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/src/app.hpp"

namespace torven::desktop {

struct WindowIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // 8-bit RGBA, rows top to bottom
};

struct WindowOptions {
  std::string title;
  std::string app_id;
  int width = 1320;
  int height = 860;
  int min_width = 760;
  int min_height = 520;
  std::optional<WindowIcon> icon;
};

// The PNG decoded to RGBA; none when it does not decode.
std::optional<WindowIcon> decode_icon(std::string_view png);

// The program's window options: title, application id, sizes, icon.
WindowOptions window_options();

// Opens the window, builds the application with create_app and runs frames
// until the window is closed. The error describes what kept the window from
// opening or running.
std::expected<void, std::string> run_window(const WindowOptions& options, StartOptions start);

// The window half of the program's entry: 0 after the window closed; 1 with
// "TORVEN could not open its window: {}" on standard error when it failed.
int window_main(StartOptions start);

}  // namespace torven::desktop
