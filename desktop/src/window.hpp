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

// Where the window first appears and how large, on a screen whose usable
// area (without panels and docks) is the rectangle given: the size of the
// options where it fits, else as large as fits, centred in that area and
// never beyond its edges. The minimum size shrinks with it on a screen
// smaller than the minimum.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
};
// Room left above the window for the title bar a window manager adds.
inline constexpr int kTitleBarRoom = 40;
WindowPlacement place_window(const WindowOptions& options, int usable_x, int usable_y,
                             int usable_width, int usable_height);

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
