#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "Files/FileSystem.h"
#include "Files/ListedFolder.h"

// What tells one version of a file from another without reading it: the file itself (device
// and inode, so a file replaced by rename counts as new), its size, and its modification and
// status-change times to the nanosecond. A stamp taken while the file may still change within
// the same tick of the file system's clock proves nothing, so a cache keeps a reading only
// under a settled stamp.
struct FileStamp {
  // Longer than any file system clock's tick: a change after a stamp older than this at the
  // moment it was taken moves one of its times.
  static constexpr std::chrono::milliseconds settleTime{100};

  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since 1970
  std::int64_t changed = 0;
  std::int64_t takenAt = 0;  // the wall clock when the stamp was taken

  // The stamp of the file at `path`, links followed; nothing when it cannot be had.
  static std::optional<FileStamp> of(FileSystem& files, const std::string& path);
  // The same for a path below a listed folder, asked of the folder.
  static std::optional<FileStamp> of(const ListedFolder& folder, const char* relative);
  // The stamp of a status just read.
  static FileStamp of(const struct stat& status);

  // Both times older than `settleTime` when the stamp was taken.
  bool settled() const;
  // The same version of the file as under `earlier`, which is settled: a reading taken under
  // `earlier` still holds.
  bool sameSettled(const FileStamp& earlier) const;
  // The stamp without the status-change time, for a file whose owner is set again by each
  // reader (SQLite run as root does that to a write-ahead log).
  FileStamp ignoringStatusChange() const;
};
