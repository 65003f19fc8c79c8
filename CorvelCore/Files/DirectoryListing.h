#pragma once

#include <string>
#include <vector>

#include "Files/FileSystem.h"

// A folder's entries sorted by name in byte order, or why there are none. A folder that is not
// there is told apart from one that is there but cannot be listed, so that a reader's caller
// never takes an unreadable folder for an empty one.
struct DirectoryListing {
  enum class Outcome { listed, missing, unlistable };

  Outcome outcome = Outcome::missing;
  // Empty unless listed: a listing that fails midway gives no partial result.
  std::vector<FileSystem::DirectoryEntry> entries;

  // `missing` when the path names nothing or no folder (ENOENT, ENOTDIR); `unlistable` for any
  // other failure, such as no permission or a loop of links.
  static DirectoryListing of(FileSystem& files, const std::string& path);
  // The same, leaving a listed folder open in `folder` (see FileSystem::listDirectory).
  static DirectoryListing of(FileSystem& files, const std::string& path, int* folder);
};
