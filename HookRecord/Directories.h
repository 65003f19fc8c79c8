#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace Directories {

// Creates the folder and its missing parents with `mode`; existing ones keep theirs.
// True when the folder exists afterwards.
bool create(const std::string& path, mode_t mode);

// The same through another mkdir and stat, so that callers with a file seam can use it.
using MakeDirectory = std::function<int(const std::string&, mode_t)>;
using IsDirectory = std::function<bool(const std::string&)>;
bool create(const std::string& path, mode_t mode, const MakeDirectory& makeDirectory,
            const IsDirectory& isDirectory);

}  // namespace Directories
