#pragma once

#include <filesystem>

#include <sys/stat.h>

// The permission bits of what is at the path itself (a link's own, not its target's); 0 when
// nothing is there.
inline mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode & 07777;
}
