#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

// A test for "is this path an executable file", so that callers can be given another.
using IsExecutable = std::function<bool(const std::string& path)>;

// A regular file, after following symlinks, that this process may execute. A folder is not.
bool isExecutableFile(const std::string& path);

// The first executable `name` in an absolute folder of the PATH value. Relative and empty
// entries are never tried, so the current folder never supplies a program.
std::optional<std::string> findOnPath(std::string_view name, std::string_view path,
                                      const IsExecutable& isExecutable = isExecutableFile);

}  // namespace Files
