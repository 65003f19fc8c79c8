#pragma once

#include <compare>
#include <cstdint>

#include <sys/stat.h>

// A file's modification time to the nanosecond, compared exactly: a change within one second
// still counts as a change.
struct FileTime {
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;

  static FileTime modificationOf(const struct stat& status) {
    return {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
  }

  auto operator<=>(const FileTime&) const = default;
};
