/*
 * Takes stamps from a path, a listed folder or a status already read, all ending in the same
 * conversion, and compares them to tell whether an earlier reading still holds.
 */
#include "Files/FileStamp.h"

#include <algorithm>
#include <ctime>

namespace {

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> FileStamp::of(FileSystem& files, const std::string& path) {
  struct stat status {};
  if (files.stat(path, &status) != 0) return std::nullopt;
  return of(status);
}

std::optional<FileStamp> FileStamp::of(const ListedFolder& folder, const char* relative) {
  struct stat status {};
  if (folder.stat(relative, &status) != 0) return std::nullopt;
  return of(status);
}

FileStamp FileStamp::of(const struct stat& status) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return FileStamp{.device = static_cast<std::uint64_t>(status.st_dev),
                   .inode = static_cast<std::uint64_t>(status.st_ino),
                   .size = static_cast<std::int64_t>(status.st_size),
                   .modified = nanoseconds(status.st_mtim),
                   .changed = nanoseconds(status.st_ctim),
                   .takenAt = nanoseconds(now)};
}

bool FileStamp::settled() const {
  // The later of the two times counts. With a change at 5.00 s, a stamp taken at 5.05 s is not
  // settled and one taken at 5.20 s is.
  return std::max(modified, changed) + std::chrono::nanoseconds(settleTime).count() < takenAt;
}

bool FileStamp::sameSettled(const FileStamp& earlier) const {
  // The moment of taking is left out of the comparison, since it differs between two stamps of an
  // unchanged file.
  return earlier.settled() && device == earlier.device && inode == earlier.inode &&
         size == earlier.size && modified == earlier.modified && changed == earlier.changed;
}

FileStamp FileStamp::ignoringStatusChange() const {
  FileStamp stamp = *this;
  // Copying the modification time makes the two times agree, so both stamps of a comparison must
  // go through here.
  stamp.changed = modified;
  return stamp;
}
