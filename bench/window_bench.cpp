// The window: from process start to the first frame on a virtual display,
// one frame of the home page, a keystroke in the search box, and a question
// asked from the question box with its page opened.
#include <benchmark/benchmark.h>

#include <imgui.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "classical-physics/src/bundled_index.hpp"
#include "desktop/src/app.hpp"
#include "desktop/src/fonts.hpp"
#include "desktop/src/frame.hpp"
#include "desktop/src/search.hpp"
#include "desktop/src/theme.hpp"

extern char** environ;

namespace {

using namespace torven::desktop;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------
// Start-up under Xvfb

#ifdef TORVEN_PROGRAM
// Runs the program and returns the time until it reports its first frame,
// or a negative time when it did not within 10 s.
double first_frame_ms(const std::string& display) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const std::string display_var = "DISPLAY=" + display;
  const char* xauthority = std::getenv("XAUTHORITY");
  const std::string xauthority_var = "XAUTHORITY=" + std::string(xauthority ? xauthority : "");
  const char* env[] = {display_var.c_str(), xauthority_var.c_str(), "SDL_VIDEODRIVER=x11",
                       "TORVEN_WINDOW_PROBE=1", "HOME=/nonexistent", nullptr};
  const char* argv[] = {TORVEN_PROGRAM, nullptr};
  const auto start = Clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, TORVEN_PROGRAM, &actions, nullptr,
                                  const_cast<char**>(argv), const_cast<char**>(env));
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  double ms = -1;
  if (spawned == 0) {
    std::string seen;
    char buffer[4096];
    while (seen.find("probe: frame=1 ") == std::string::npos) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 10000) <= 0) break;
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      seen.append(buffer, std::size_t(n));
    }
    if (seen.find("probe: frame=1 ") != std::string::npos)
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(fds[0]);
  return ms;
}

void BM_StartToFirstFrame(benchmark::State& state) {
  // Run under a virtual display: xvfb-run -a -s "-screen 0 1400x900x24".
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    state.SkipWithError("no display: run the benchmarks under xvfb-run");
    return;
  }
  for (auto _ : state) {
    const double ms = first_frame_ms(display);
    if (ms < 0) {
      state.SkipWithError("no first frame");
      return;
    }
    state.SetIterationTime(ms / 1000.0);
  }
}
BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
#endif

// ---------------------------------------------------------------------------
// Windowless

bool dark_desktop() { return true; }

void BM_HomePageFrame(benchmark::State& state) {
  WindowlessGui gui(ImVec2(1320.0f, 860.0f));
  const auto app = create_app({}, {}, dark_desktop);
  ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
  for (int i = 0; i < 3; ++i) {  // let the panels settle
    ImGui::NewFrame();
    update(*app, {});
    ImGui::Render();
  }
  for (auto _ : state) {
    ImGui::NewFrame();
    update(*app, {});
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
  }
}
BENCHMARK(BM_HomePageFrame)->Unit(benchmark::kMicrosecond);

// Each keystroke changes the query, so every call misses the cache.
void BM_SearchKeystroke(benchmark::State& state) {
  (void)torven::index::search("energy", 1);
  const std::string queries[] = {"kinetic energy of a movin", "kinetic energy of a moving"};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(search_capabilities(queries[i++ & 1], 20));
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

// The question read, its capability page opened and its computation started
// (the computation itself runs on its own thread, outside the timing).
void BM_AskAndOpen(benchmark::State& state) {
  (void)torven::index::search("energy", 1);
  App app;
  app.question = "A 3 kg object moves at 4 m/s. What is its kinetic energy?";
  const auto wait_for_answer = [&app] {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!app.results->try_receive() && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
  };
  for (auto _ : state) {
    const std::uint64_t before = app.request_counter;
    ask_and_open(app);
    state.PauseTiming();
    if (app.request_counter != before) wait_for_answer();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AskAndOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
