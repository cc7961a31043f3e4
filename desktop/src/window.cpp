#include "desktop/src/window.hpp"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <deque>
#include <vector>
#include <string_view>

#include <sys/resource.h>
#include <unistd.h>

#include "desktop/src/app_main.hpp"
#include "desktop/src/embedded.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/frame.hpp"
#include "desktop/src/threads.hpp"

#include <SDL_opengl.h>

namespace torven::desktop {

std::optional<WindowIcon> decode_icon(std::string_view png) {
  if (png.empty() || png.size() > std::size_t(INT32_MAX)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                                int(png.size()), &w, &h, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  WindowIcon icon;
  icon.width = w;
  icon.height = h;
  icon.rgba.assign(pixels, pixels + std::size_t(w) * std::size_t(h) * 4);
  stbi_image_free(pixels);
  return icon;
}

WindowOptions window_options() {
  WindowOptions options;
  options.title = product_title();
  options.app_id = program_name();
  options.icon = decode_icon(embedded::window_icon_png());
  return options;
}

namespace {

using Clock = std::chrono::steady_clock;

// Close to the process start, for the start-up times the probe reports.
const Clock::time_point g_loaded = Clock::now();
// The window thread's own processor time in user mode: what building a
// frame cost, whatever else the machine (and its memory manager) was doing.
double thread_cpu_ms() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return double(usage.ru_utime.tv_sec) * 1e3 + double(usage.ru_utime.tv_usec) / 1e3;
}

double since_load() {
  return std::chrono::duration<double, std::milli>(Clock::now() - g_loaded).count();
}

// Takes the window-wide shortcuts out of the event stream: the GUI layer has
// no way to let a shortcut own a key, so a consumed press never reaches it.
bool take_shortcut(const SDL_Event& event, FrameKeys& keys) {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keycode sym = event.key.keysym.sym;
  const bool command = (event.key.keysym.mod & KMOD_CTRL) != 0;
  const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  if (command && sym == SDLK_k) {
    keys.ctrl_k = true;
    return true;
  }
  if (command && enter) {
    keys.ctrl_enter = true;
    return true;
  }
  if (enter) ++keys.enter_presses;
  // Tab moves the focus across the whole window (the GUI layer's own
  // tabbing stays inside one panel); Ctrl and Alt combinations are left alone.
  if (sym == SDLK_TAB && (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) == 0) {
    keys.tab_steps += (event.key.keysym.mod & KMOD_SHIFT) != 0 ? -1 : 1;
    return true;
  }
  return false;
}

// A cheap digest of what a frame drew: vertex positions and colours, and
// the clip rectangles of the commands.
std::uint64_t draw_fingerprint(const ImDrawData* data) {
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  const auto mix = [&h](std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  };
  if (data == nullptr) return h;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    for (const ImDrawVert& v : list->VtxBuffer) {
      std::uint32_t x, y;
      std::memcpy(&x, &v.pos.x, 4);
      std::memcpy(&y, &v.pos.y, 4);
      mix((std::uint64_t(x) << 32) ^ y ^ (std::uint64_t(v.col) << 16));
    }
    for (const ImDrawCmd& c : list->CmdBuffer) {
      mix(std::uint64_t(c.ElemCount));
      std::uint32_t r;
      std::memcpy(&r, &c.ClipRect.y, 4);
      mix(r);
    }
  }
  return h;
}

// Everything the window layer made, released in reverse order.
struct WindowResources {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  bool sdl = false;
  bool imgui = false;
  bool sdl_backend = false;
  bool gl_backend = false;

  ~WindowResources() {
    if (gl_backend) ImGui_ImplOpenGL3_Shutdown();
    if (sdl_backend) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext();
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    if (sdl) SDL_Quit();
  }
};

bool set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Whether the environment names a display for SDL to open (or a video
// driver chosen by hand); without one SDL only tries, with noise.
bool display_named() {
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
  // A Wayland compositor's default socket.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return false;
  const std::string socket = std::string(runtime) + "/wayland-0";
  return access(socket.c_str(), F_OK) == 0;
}

std::string sdl_error(std::string_view what) {
  const char* detail = SDL_GetError();
  std::string text(what);
  if (detail != nullptr && *detail != '\0') text += std::string(": ") + detail;
  return text;
}

}  // namespace

WindowPlacement place_window(const WindowOptions& options, int usable_x, int usable_y,
                             int usable_width, int usable_height) {
  WindowPlacement p;
  const int room_w = std::max(usable_width, 1);
  const int room_h = std::max(usable_height - kTitleBarRoom, 1);
  p.width = std::clamp(options.width, 1, room_w);
  p.height = std::clamp(options.height, 1, room_h);
  p.min_width = std::min(options.min_width, p.width);
  p.min_height = std::min(options.min_height, p.height);
  p.x = usable_x + (room_w - p.width) / 2;
  p.y = usable_y + kTitleBarRoom + (room_h - p.height) / 2;
  return p;
}

std::expected<void, std::string> run_window(const WindowOptions& options, StartOptions start) {
  const bool probe = std::getenv("TORVEN_WINDOW_PROBE") != nullptr;
  WindowResources res;

  if (!display_named())
    return std::unexpected("no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  // The program writes no files: Mesa's OpenGL drivers would otherwise keep
  // a shader cache under ~/.cache (an explicit setting by the user wins).
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  setenv("MESA_GLSL_CACHE_DISABLE", "true", 0);
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  res.imgui = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the program writes no files
  io.LogFilename = nullptr;
  io.ConfigInputTextCursorBlink = true;
  // The glyph atlas takes longer to build than the video system, the window
  // and its OpenGL context take to appear: install the fonts and build it
  // meanwhile, from the start. Nothing else touches the GUI layer until the
  // builder is joined (an early return joins it too, before the context
  // goes).
  ThreadGroup atlas_builder;
  const auto build_atlas = [&io] {
    install_fonts(io);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  };
  if (!atlas_builder.spawn(build_atlas)) build_atlas();

  SDL_SetHint("SDL_VIDEO_X11_WMCLASS", options.app_id.c_str());
  SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", options.app_id.c_str());
  SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
    return std::unexpected(sdl_error("no video device"));
  res.sdl = true;
  // Without a display SDL may settle for a driver that shows nothing; only
  // accept one that was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr ||
      ((std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
       (asked == nullptr || std::strstr(asked, driver) == nullptr)))
    return std::unexpected("no display is available");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  // A screen smaller than the window would leave the top bar and the side
  // panel off screen: fit the window into the usable area of the display.
  SDL_Rect usable{0, 0, options.width, options.height + kTitleBarRoom};
  const bool known_screen = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
                            usable.h > 0;
  WindowPlacement place = place_window(options, usable.x, usable.y, usable.w, usable.h);
  res.window = SDL_CreateWindow(
      options.title.c_str(), known_screen ? place.x : int(SDL_WINDOWPOS_CENTERED),
      known_screen ? place.y : int(SDL_WINDOWPOS_CENTERED), place.width, place.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (res.window == nullptr) return std::unexpected(sdl_error("no window"));
  SDL_SetWindowMinimumSize(res.window, place.min_width, place.min_height);
  if (options.icon) {
    // SDL copies the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(options.icon->rgba.data()), options.icon->width,
        options.icon->height, 32, options.icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
      SDL_SetWindowIcon(res.window, surface);
      SDL_FreeSurface(surface);
    }
  }

  res.gl = SDL_GL_CreateContext(res.window);
  if (res.gl == nullptr) return std::unexpected(sdl_error("no suitable OpenGL configuration"));
  SDL_GL_MakeCurrent(res.window, res.gl);
  SDL_GL_SetSwapInterval(1);

  const double window_ready = since_load();
  atlas_builder.join_all();
  const double atlas_ready = since_load();
  if (!ImGui_ImplSDL2_InitForOpenGL(res.window, res.gl))
    return std::unexpected("the GUI layer could not use the window");
  res.sdl_backend = true;
  if (!ImGui_ImplOpenGL3_Init("#version 150"))
    return std::unexpected("the GUI layer could not use OpenGL");
  res.gl_backend = true;

  // Workers wake the loop with a user event; SDL_PushEvent is thread-safe.
  const Uint32 repaint_event = SDL_RegisterEvents(1);
  GuiHandle gui;
  if (repaint_event != Uint32(-1)) {
    gui.repaint = [repaint_event] {
      SDL_Event e{};
      e.type = repaint_event;
      SDL_PushEvent(&e);
    };
  }

  std::unique_ptr<App> app = create_app(std::move(start), gui);
  if (probe)
    std::fprintf(stderr, "probe: start window=%.1f atlas=%.1f app=%.1f\n", window_ready,
                 atlas_ready, since_load());

  constexpr auto kFrameInterval = std::chrono::microseconds(1'000'000 / 60);
  FrameKeys keys;
  // The GUI layer needs a few frames to settle sizes after a change.
  int frames_due = 3;
  bool running = true;
  std::uint64_t frame_number = 0;
  auto last_frame = Clock::now() - kFrameInterval;
  std::uint64_t last_print = 0;
  // The GUI layer reads key states once per frame: a key pressed and
  // released between two frames would never be seen down. Such a release,
  // and every event after it, waits for the next frame.
  std::deque<SDL_Event> deferred;
  // Where the pointer is, from the window's own motion and button events:
  // the GUI layer's backend asks SDL for the global pointer position, which
  // some X servers (Xvfb among them) do not keep in step with the events.
  std::optional<ImVec2> pointer;
  while (running) {
    std::deque<SDL_Event> batch;
    batch.swap(deferred);
    SDL_Event event;
    if (batch.empty()) {
      bool have = false;
      if (frames_due > 0) {
        have = SDL_PollEvent(&event) != 0;
      } else {
        // Idle: wake for events, and now and then for the text cursor.
        have = SDL_WaitEventTimeout(&event, io.WantTextInput ? 400 : 1000) != 0;
        if (!have) frames_due = 1;
      }
      if (have) batch.push_back(event);
    }
    while (SDL_PollEvent(&event) != 0) batch.push_back(event);
    std::vector<SDL_Scancode> pressed;
    for (std::size_t i = 0; i < batch.size() && running; ++i) {
      const SDL_Event& e = batch[i];
      frames_due = std::max(frames_due, 2);
      if (e.type == SDL_KEYUP && std::find(pressed.begin(), pressed.end(),
                                           e.key.keysym.scancode) != pressed.end()) {
        deferred.assign(batch.begin() + std::ptrdiff_t(i), batch.end());
        break;
      }
      if (e.type == SDL_KEYDOWN) pressed.push_back(e.key.keysym.scancode);
      if (e.type == SDL_MOUSEMOTION)
        pointer = ImVec2(float(e.motion.x), float(e.motion.y));
      else if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        pointer = ImVec2(float(e.button.x), float(e.button.y));
      else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE)
        pointer.reset();
      if (e.type == SDL_QUIT ||
          (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
           e.window.windowID == SDL_GetWindowID(res.window))) {
        running = false;
      } else if (!take_shortcut(e, keys)) {
        ImGui_ImplSDL2_ProcessEvent(&e);
      }
    }
    if (!running) break;
    if (frames_due == 0) continue;

    // Cap the frame rate: vertical sync does not throttle every display.
    const auto since = Clock::now() - last_frame;
    if (since < kFrameInterval)
      SDL_Delay(Uint32(std::chrono::duration_cast<std::chrono::milliseconds>(kFrameInterval - since)
                           .count()) + 1);
    const auto frame_start = Clock::now();
    const double cpu_start = thread_cpu_ms();
    last_frame = frame_start;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    if (pointer) io.MousePos = *pointer;
    ImGui::NewFrame();
    update(*app, keys);
    keys = FrameKeys{};
    const auto built = Clock::now();
    const double cpu_built = thread_cpu_ms();
    ImGui::Render();
    int fb_w = 0, fb_h = 0;
    SDL_GL_GetDrawableSize(res.window, &fb_w, &fb_h);
    glViewport(0, 0, fb_w, fb_h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    SDL_GL_SwapWindow(res.window);
    --frames_due;
    // Windows that size themselves settle over a frame or two: keep drawing
    // while the picture still changes.
    const std::uint64_t print = draw_fingerprint(ImGui::GetDrawData());
    if (print != last_print) frames_due = std::max(frames_due, 1);
    last_print = print;
    ++frame_number;
    if (probe) {
      // ms: building the frame; drawn: with the drawing and the swap.
      const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
      std::fprintf(stderr, "probe: frame=%llu ms=%.2f cpu=%.2f drawn=%.2f at=%.1f %s\n",
                   (unsigned long long)frame_number, ms(built - frame_start),
                   cpu_built - cpu_start,
                   ms(Clock::now() - frame_start), since_load(),
                   probe_state(*app).c_str());
      std::fflush(stderr);
    }
  }
  // Textures of the page go while the GL context still exists.
  app.reset();
  return {};
}

int window_main(StartOptions start) {
  const auto result = run_window(window_options(), std::move(start));
  if (!result) {
    std::fprintf(stderr, "TORVEN could not open its window: %s\n", result.error().c_str());
    return 1;
  }
  return 0;
}

}  // namespace torven::desktop
