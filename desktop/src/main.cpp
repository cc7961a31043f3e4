/*
 * Reads the command line and takes one of four actions: it prints the version line or the usage
 * text, runs the self-test, or opens the window with the open, theme and ask options from the
 * command line. The window's status becomes the process exit status. The process then ends through
 * std::_Exit after flushing output.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "desktop/src/app_main.hpp"
#include "desktop/src/selftest.hpp"
#include "desktop/src/window.hpp"

int main(int argc, char** argv) {
  using torven::desktop::CommandLine;
  // The copy includes argv[0], the program name.
  const std::vector<std::string> args(argv, argv + argc);
  const CommandLine line = torven::desktop::read_command_line(args);
  switch (line.action) {
    case CommandLine::Action::Version:
      std::fputs(torven::desktop::version_line().c_str(), stdout);
      return 0;
    case CommandLine::Action::Help:
      std::fputs(torven::desktop::usage_line().c_str(), stdout);
      return 0;
    case CommandLine::Action::SelfTest:
      return torven::desktop::run_selftest();
    case CommandLine::Action::Window:
      break;
  }
  const int status = torven::desktop::window_main({line.open, line.theme, line.ask});
  // Compute and redraw threads may still be running: end the process
  // without running static destructors under them.
  std::fflush(nullptr);
  // std::_Exit runs no atexit handlers and does not flush stdio buffers, so the fflush on the line
  // before is what keeps buffered output.
  std::_Exit(status);
}
