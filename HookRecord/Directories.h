#pragma once

#include <string>
#include <sys/types.h>

namespace Directories {

// Creates the folder and its missing parents with `mode`; existing ones keep theirs.
// True when the folder exists afterwards.
bool create(const std::string& path, mode_t mode);

}  // namespace Directories
