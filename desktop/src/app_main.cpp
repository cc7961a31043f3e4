/*
 * Reads the command line and builds the product's title, version and usage lines.
 * read_command_line picks one action by precedence: version, then help, then self-test, else the
 * window. It takes the values of --open, --theme and --ask independently of the action, so a
 * window start keeps them.
 */
#include "desktop/src/app_main.hpp"

#include <algorithm>

#include "desktop/src/data.hpp"

namespace torven::desktop {

namespace {
constexpr std::string_view kVersion = "1.2.0";
constexpr std::string_view kModelId = "classical_physics";

bool has_argument(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
  return std::any_of(args.begin(), args.end(),
                     [&](const std::string& s) { return s == a || (!b.empty() && s == b); });
}

// The value after the first occurrence of the option, taken verbatim; none
// when that occurrence is the last argument.
std::optional<std::string> option_value(const std::vector<std::string>& args, std::string_view option) {
  // Only the first occurrence counts. With --theme dark --theme light the theme is dark; with
  // --ask as the final argument, ask stays unset.
  const auto it = std::find(args.begin(), args.end(), option);
  if (it == args.end() || it + 1 == args.end()) return std::nullopt;
  return *(it + 1);
}
}  // namespace

std::string product_title() {
  const IndexModel* entry = find_index_model(catalogue_index(), kModelId);
  return entry ? "TORVEN " + entry->display : "TORVEN";
}

std::string program_name() { return "torven-classical-physics"; }

CommandLine read_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  // When -V and --help are both given, the result is Version, since it is tested first.
  if (has_argument(args, "-V", "--version")) {
    line.action = CommandLine::Action::Version;
  } else if (has_argument(args, "-h", "--help")) {
    line.action = CommandLine::Action::Help;
  } else if (has_argument(args, "--selftest")) {
    line.action = CommandLine::Action::SelfTest;
  }
  line.open = option_value(args, "--open");
  line.theme = option_value(args, "--theme");
  line.ask = option_value(args, "--ask");
  return line;
}

std::string version_line() {
  return product_title() + " " + std::string(kVersion) + " (model " + std::string(kModelId) + ")\n";
}

std::string usage_line() {
  return "usage: " + program_name() +
         " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | "
         "--version\n";
}

}  // namespace torven::desktop
