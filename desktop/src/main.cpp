#include <cstdio>
#include <string>
#include <vector>

#include "desktop/src/app_main.hpp"
#include "desktop/src/window.hpp"

int main(int argc, char** argv) {
  using torven::desktop::CommandLine;
  const std::vector<std::string> args(argv, argv + argc);
  const CommandLine line = torven::desktop::read_command_line(args);
  switch (line.action) {
    case CommandLine::Action::Version:
      std::fputs(torven::desktop::version_line().c_str(), stdout);
      return 0;
    case CommandLine::Action::Help:
      std::fputs(torven::desktop::usage_line().c_str(), stdout);
      return 0;
    case CommandLine::Action::Window:
      return torven::desktop::window_main({line.open, line.theme, line.ask});
    default:
      // The window and the self-test are not part of this build yet: say how
      // the program can be used today.
      std::fputs(torven::desktop::usage_line().c_str(), stdout);
      return 0;
  }
}
