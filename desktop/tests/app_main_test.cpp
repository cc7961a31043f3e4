/*
 * Checks how read_command_line turns argument lists into an action and option values, and checks
 * the fixed version and usage texts. The action cases show an order of precedence: a version flag
 * wins over help, help wins over self-test, and with none of them the window opens. An option
 * written with "=" is not recognized. Each option takes the argument after its first occurrence,
 * whatever that argument is.
 */
#include "desktop/src/app_main.hpp"

#include <gtest/gtest.h>

namespace torven::desktop {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, VersionThenHelpThenSelfTestThenWindow) {
  struct Case {
    std::vector<std::string> args;
    Action action;
  };
  const Case cases[] = {
      {{"prog"}, Action::Window},
      {{"prog", "--help", "--version"}, Action::Version},
      {{"-V"}, Action::Version},  // position 0 counts too
      {{"prog", "--selftest", "--version"}, Action::Version},
      {{"prog", "--selftest", "-h"}, Action::Help},
      {{"prog", "--selftest"}, Action::SelfTest},
      {{"prog", "--version=1"}, Action::Window},
  };
  // The last argument is streamed so that a failing case names itself; every case has at least one
  // argument, so back() is defined.
  for (const Case& c : cases) EXPECT_EQ(read_command_line(c.args).action, c.action) << c.args.back();
}

TEST(CommandLine, OptionValuesComeFromTheFirstOccurrenceVerbatim) {
  const CommandLine line =
      read_command_line({"prog", "--open", "a/b", "--open", "c/d", "--ask", "--theme", "light"});
  EXPECT_EQ(line.open, "a/b");
  // --ask takes the following argument verbatim, even one that looks like an option.
  EXPECT_EQ(line.ask, "--theme");
  EXPECT_EQ(line.theme, "light");  // the question "--theme" is also the option
  // A trailing --ask with nothing after it leaves ask unset instead of failing.
  EXPECT_FALSE(read_command_line({"prog", "--ask"}).ask.has_value());
  // The "=" form is not read as --theme, so theme stays unset.
  EXPECT_FALSE(read_command_line({"prog", "--theme=dark"}).theme.has_value());
}

TEST(CommandLine, VersionAndUsageLines) {
  EXPECT_EQ(version_line(), "TORVEN Classical Physics 1.2.0 (model classical_physics)\n");
  EXPECT_EQ(usage_line(),
            "usage: torven-classical-physics [--open <model>/<capability>] [--theme dark|light] "
            "[--ask \"question\"] | --selftest | --version\n");
}

}  // namespace
}  // namespace torven::desktop
