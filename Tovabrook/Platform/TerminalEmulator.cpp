/*
 * Chooses a terminal program and builds the command line that makes it run one file. The command's
 * form depends on the resolved name, while the program started is usually the emulator as it was
 * given.
 */
#include "Platform/TerminalEmulator.h"

#include <algorithm>
#include <initializer_list>

namespace TerminalEmulator {
namespace {

bool oneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> find(const std::optional<std::string>& terminalVariable,
                                const std::optional<std::string>& pathVariable,
                                const Files::IsExecutable& isExecutable) {
  // An empty variable counts as unset.
  const std::string_view name =
      terminalVariable && !terminalVariable->empty() ? *terminalVariable : fallback;
  // A name with a slash is tested as it stands; if it is not executable, neither PATH nor the
  // fallback is tried.
  if (name.find('/') != std::string_view::npos) {
    if (isExecutable(std::string(name))) return std::string(name);
    return std::nullopt;
  }
  return Files::findOnPath(name, pathVariable.value_or(""), isExecutable);
}

// gnome-terminal's wrapper reads xterm's options and would take "--" apart, so both go to
// gnome-terminal itself; wezterm-gui is started through wezterm's own front.
std::vector<std::string> arguments(std::string_view realName, const std::string& emulator,
                                   const std::string& file) {
  if (oneOf(realName, {"gnome-terminal", "gnome-terminal.wrapper"}))
    return {"gnome-terminal", "--", file};
  if (oneOf(realName, {"wezterm", "wezterm-gui"})) return {"wezterm", "start", "--", file};
  // For these, -e takes one string and splits it into words; -x takes the remaining arguments as
  // they are, so a path with spaces stays whole.
  if (oneOf(realName, {"xfce4-terminal", "mate-terminal", "terminator"}))
    return {emulator, "-x", file};
  if (oneOf(realName, {"kitty", "foot"})) return {emulator, file};
  // Unlisted names get xterm's convention.
  return {emulator, "-e", file};
}

}  // namespace TerminalEmulator
