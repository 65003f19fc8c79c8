#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// What stands at a path on disk; a path that cannot be read holds nothing.
namespace PathPresence {

// A folder, or a link to one.
inline bool folder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Anything at all, a dangling link too.
inline bool anything(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace PathPresence
