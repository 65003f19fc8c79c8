#pragma once

#include <optional>
#include <string>

// The desktop's Trash (the freedesktop.org one under the data folder, or a volume's own).
namespace Trash {

// Moves the file or folder there; nothing on success, else the error's description. The home
// Trash is made first when it is missing: without it the toolkit's move reports success and
// leaves the item in a folder below the working directory.
std::optional<std::string> move(const std::string& path);

}  // namespace Trash
