#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Files/ExecutableFile.h"

// The desktop's terminal emulator and how to make it run one shell file.
namespace TerminalEmulator {

inline constexpr std::string_view fallback = "x-terminal-emulator";

// The program that $TERMINAL names (one name looked up on PATH, or a path; never split into
// words), else x-terminal-emulator on PATH; none when it is not there.
std::optional<std::string> find(const std::optional<std::string>& terminalVariable,
                                const std::optional<std::string>& pathVariable,
                                const Files::IsExecutable& isExecutable = Files::isExecutableFile);

// The argument vector that makes the emulator at `emulator` run `file`, chosen by the name of
// what `emulator` resolves to (`realName`), so that an alternatives link decides by its target.
// Its first element is the program: `emulator` itself, or a program name to look up on PATH
// where the emulator's own launcher has to be used. `file` is always one argument of its own.
std::vector<std::string> arguments(std::string_view realName, const std::string& emulator,
                                   const std::string& file);

}  // namespace TerminalEmulator
