#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The checker's only reads of the disk.
namespace FileListing {

// Every regular file below base/folder, relative to `base` with "/" between folders, in order.
// Links are not followed; a folder that does not exist has none. Throws
// std::filesystem::filesystem_error when a folder cannot be listed.
std::vector<std::string> filesUnder(const std::filesystem::path& base,
                                    const std::filesystem::path& folder = {});

// The file's bytes; none when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& file);

}  // namespace FileListing
