/*
 * Checks how a terminal is chosen and what command line opens a script in it. The search gets its
 * variable, its path and its test for executables as arguments, so no real terminal is needed. The
 * command line depends on the terminal's real name, given apart from the path it was found at.
 */
#include <set>

#include <gtest/gtest.h>

#include "Platform/TerminalEmulator.h"

namespace {

using Arguments = std::vector<std::string>;

Files::IsExecutable only(std::set<std::string> executables) {
  // The set is captured by value because the returned function outlives the parameter.
  return [executables](const std::string& path) { return executables.count(path) > 0; };
}

TEST(TerminalEmulator, FindsTheTerminalVariableElseTheFallback) {
  const auto is = only({"/usr/bin/x-terminal-emulator", "/opt/bin/kitty", "/home/u/my term"});
  // Holds a relative entry and one ending in a slash, which must still give
  // "/usr/bin/x-terminal-emulator" with a single slash.
  const std::optional<std::string> path = "relative:/opt/bin:/usr/bin/";
  EXPECT_EQ(TerminalEmulator::find(std::nullopt, path, is), "/usr/bin/x-terminal-emulator");
  EXPECT_EQ(TerminalEmulator::find("", path, is), "/usr/bin/x-terminal-emulator");
  EXPECT_EQ(TerminalEmulator::find("kitty", path, is), "/opt/bin/kitty");
  // A full path is taken whole, space included, though its directory is not in the path.
  EXPECT_EQ(TerminalEmulator::find("/home/u/my term", path, is), "/home/u/my term");
  EXPECT_EQ(TerminalEmulator::find("kitty -e", path, is), std::nullopt);  // never split
  EXPECT_EQ(TerminalEmulator::find("foot", path, is), std::nullopt);
  EXPECT_EQ(TerminalEmulator::find(std::nullopt, std::nullopt, is), std::nullopt);
}

// Most rows start the found path `e`; the gnome-terminal and wezterm rows start the program by its
// own name instead, even when the real name is a wrapper or "wezterm-gui".
TEST(TerminalEmulator, ArgumentsByTheRealName) {
  const std::string e = "/usr/bin/x-terminal-emulator";
  const std::string f = "/s/F.command";
  const struct {
    const char* name;
    Arguments want;
  } cases[] = {
      {"gnome-terminal", {"gnome-terminal", "--", f}},
      {"gnome-terminal.wrapper", {"gnome-terminal", "--", f}},
      {"konsole", {e, "-e", f}},
      {"alacritty", {e, "-e", f}},
      {"xterm", {e, "-e", f}},
      {"uxterm", {e, "-e", f}},
      {"urxvt", {e, "-e", f}},
      {"st", {e, "-e", f}},
      {"xfce4-terminal", {e, "-x", f}},
      {"mate-terminal", {e, "-x", f}},
      {"terminator", {e, "-x", f}},
      {"kitty", {e, f}},
      {"foot", {e, f}},
      {"wezterm", {"wezterm", "start", "--", f}},
      {"wezterm-gui", {"wezterm", "start", "--", f}},
      {"lxterminal", {e, "-e", f}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TerminalEmulator::arguments(c.name, e, f), c.want) << c.name;
}

}  // namespace
