#pragma once

#include <functional>
#include <string>

namespace Files {

// A test for "is this path an executable file", so that callers can be given another.
using IsExecutable = std::function<bool(const std::string& path)>;

// A regular file, after following symlinks, that this process may execute. A folder is not.
bool isExecutableFile(const std::string& path);

}  // namespace Files
