#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Files/ExecutableFile.h"

// Where the Codex command-line program is.
namespace CodexLocator {

// The Codex command inside an app's own files; no Linux build ships one, so there is none.
inline constexpr std::string_view bundledPath = "";

// The first executable "codex" in an absolute folder of the login PATH, else `bundled` when it
// is executable, else none. Relative and empty PATH entries are never tried.
std::optional<std::string> find(const std::optional<std::string>& loginPATH,
                                const std::string& bundled,
                                const Files::IsExecutable& isExecutable = Files::isExecutableFile);

}  // namespace CodexLocator
