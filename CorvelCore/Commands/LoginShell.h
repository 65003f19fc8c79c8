#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Files/ExecutableFile.h"

// The user's login shell, asked where `claude` is and which PATH a login gives.
namespace LoginShell {

// Shells that understand `-lc` and read the login start-up files.
inline constexpr std::array<std::string_view, 5> knownShells{"zsh", "bash", "sh", "ksh", "dash"};
// Tried in order when the user's shell is not usable; /bin/sh always stands last.
inline constexpr std::array<std::string_view, 3> fallbacks{"/bin/zsh", "/bin/bash", "/bin/sh"};

// The passwd entry's shell when its last component is a known shell and it is an executable
// file; otherwise the first executable fallback, and /bin/sh when none is.
std::string loginShell(const std::optional<std::string>& passwdShell,
                       const Files::IsExecutable& isExecutable);

// The same for the user this process runs as.
std::string loginShell();

// Runs the shell with the arguments, stdout to a pipe and stderr and stdin the null device,
// in this process's environment and folder. Its output, untrimmed, when it exits with status 0
// within `timeout` seconds; none otherwise (a late shell gets SIGTERM, then SIGKILL).
std::optional<std::string> loginShellOutput(const std::string& shell,
                                            const std::vector<std::string>& arguments,
                                            double timeout);

}  // namespace LoginShell
