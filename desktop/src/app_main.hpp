#pragma once
// The program's entry: command line, version and usage lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torven::desktop {

// "TORVEN " and the compiled-in model's display name from the catalogue;
// "TORVEN" alone when the catalogue lacks the entry.
std::string product_title();
// "torven-classical-physics": the usage line and the window's application id.
std::string program_name();

// What the command line asks for, in the order the arguments are honoured.
struct CommandLine {
  enum class Action { Version, Help, SelfTest, Window };
  Action action = Action::Window;
  std::optional<std::string> open, theme, ask;
};
CommandLine read_command_line(const std::vector<std::string>& args);

std::string version_line();  // with its newline
std::string usage_line();    // with its newline

}  // namespace torven::desktop
