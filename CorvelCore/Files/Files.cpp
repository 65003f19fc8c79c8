/*
 * Carries out whole-file and ranged I/O through the FileSystem seam, so tests can make its file
 * calls fail. The two atomic writers share writeThenPlace and differ only in the step that gives
 * the temporary its final name, while read joins openRegular to readToEnd. Failure reasons travel
 * in errno, which a cleanup call may overwrite, so writeThenPlace, openRegular and read save it
 * before closing or unlinking and restore it afterwards.
 */
#include "Files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Directories.h"

namespace Files {
namespace {

// Unique per process and call, so concurrent writers of one target never share a temp file.
std::string temporaryPathFor(const std::string& path) {
  static std::atomic<unsigned> counter = 0;
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// Writes a fresh temporary file beside `path` with exactly `mode` (beating the umask before any
// byte lands) and hands it to `place`; the temporary never survives a failure.
template <typename Place>
bool writeThenPlace(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode,
                    const Place& place) {
  const std::string temporary = temporaryPathFor(path);
  // O_EXCL makes a name that is already taken an error, so a leftover temporary is neither reused
  // nor truncated.
  const int fd = files.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return false;
  // The order matters: mode, bytes and sync are finished before the file gets its final name, so
  // that name never leads to half-written contents. The chain stops at the first failure, whose
  // errno is saved next.
  bool ok = files.fchmod(fd, mode) == 0 && writeAll(files, fd, bytes) && files.fsync(fd) == 0;
  int error = errno;
  // A failed close also counts as a failed write, but it must not hide an earlier error.
  if (files.close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && place(temporary) == 0) return true;
  // Still ok here means that `place` was the step that failed, so its errno is the one to report.
  if (ok) error = errno;
  files.unlink(temporary);
  errno = error;
  return false;
}

}  // namespace

bool writeAll(FileSystem& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = files.write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next turn offers the
    // other 6. Empty input makes no call at all.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int openRegular(FileSystem& files, const std::string& path, struct stat* status) {
  const int fd = files.open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat own {};
  if (!status) status = &own;
  // Stands for any kind that is neither a regular file nor a folder, such as a pipe or device; the
  // branches below replace it when they know better.
  int error = EINVAL;
  if (files.fstat(fd, status) != 0)
    error = errno;
  else if (S_ISREG(status->st_mode))
    return fd;
  else if (S_ISDIR(status->st_mode))
    error = EISDIR;
  files.close(fd);
  errno = error;
  return -1;
}

std::optional<std::string> read(FileSystem& files, const std::string& path, std::size_t maxBytes,
                                struct stat* status) {
  struct stat own {};
  if (!status) status = &own;
  const int fd = openRegular(files, path, status);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> contents;
  int error = EFBIG;
  // A file already over the cap is refused by its size without reading a byte. readToEnd enforces
  // the cap again, since the file can grow after the fstat.
  if (static_cast<std::uintmax_t>(status->st_size) <= maxBytes) {
    contents = readToEnd(files, fd, maxBytes);
    error = errno;
  }
  files.close(fd);
  errno = error;
  return contents;
}

std::optional<std::string> readToEnd(FileSystem& files, int fd, std::size_t maxBytes) {
  std::string contents;
  char buffer[65536];
  for (;;) {
    // One byte beyond the cap is enough to tell that the file is over it.
    const std::size_t room = maxBytes - contents.size();
    // With a cap of 10 and 10 bytes held, room is 0 and 1 byte is requested: getting none means
    // the end, getting one means EFBIG. Adding 1 only when room is below the buffer size keeps
    // `unlimited` from overflowing.
    const std::size_t request = room < sizeof buffer ? room + 1 : sizeof buffer;
    const ssize_t count = files.read(fd, buffer, request);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return contents;
    if (contents.size() + static_cast<std::size_t>(count) > maxBytes) {
      errno = EFBIG;
      return std::nullopt;
    }
    contents.append(buffer, static_cast<std::size_t>(count));
  }
}

std::optional<std::string> readAt(FileSystem& files, int fd, std::uint64_t offset,
                                  std::uint64_t count) {
  std::string contents;
  char buffer[65536];
  while (contents.size() < count) {
    const std::uint64_t wanted = std::min<std::uint64_t>(sizeof buffer, count - contents.size());
    // Each turn starts after the bytes already held, so a short read leaves no gap; pread does not
    // move the descriptor's own position.
    const ssize_t got = files.pread(fd, buffer, static_cast<std::size_t>(wanted),
                                    static_cast<off_t>(offset + contents.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  return contents;
}

bool writeAtomically(FileSystem& files, const std::string& path, std::string_view bytes,
                     mode_t mode) {
  return writeThenPlace(files, path, bytes, mode, [&](const std::string& temporary) {
    return files.rename(temporary, path);
  });
}

bool writeNew(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode) {
  return writeThenPlace(files, path, bytes, mode, [&](const std::string& temporary) {
    return moveWithoutReplacing(files, temporary, path);
  });
}

int moveWithoutReplacing(FileSystem& files, const std::string& from, const std::string& to) {
  if (files.renameNoReplace(from, to) == 0) return 0;
  // Only these two errors mean that the no-replace rename is unsupported. Any other, EEXIST
  // included, is the final answer.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // link fails with EEXIST when `to` is taken, so the fallback does not replace a file either.
  if (files.link(from, to) != 0) return -1;
  files.unlink(from);
  return 0;
}

bool setAside(FileSystem& files, const std::string& path, long long seconds) {
  struct stat status {};
  // ENOTDIR means that a parent is not a folder, so nothing can be at the path; other errors leave
  // that open and give false.
  if (files.stat(path, &status) != 0) return errno == ENOENT || errno == ENOTDIR;
  const std::string base = path + ".corrupt-" + std::to_string(seconds);
  for (int attempt = 0;; ++attempt) {
    // For "a.json" and 100 the names tried are "a.json.corrupt-100", "a.json.corrupt-100-1",
    // "a.json.corrupt-100-2" and so on.
    const std::string name = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (moveWithoutReplacing(files, path, name) == 0) return true;
    // Only a taken name leads to another attempt; any other error would otherwise repeat without
    // end.
    if (errno != EEXIST) return false;
  }
}

bool exists(FileSystem& files, const std::string& path) {
  struct stat status {};
  return files.stat(path, &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool createDirectories(FileSystem& files, const std::string& path, mode_t mode) {
  return Directories::create(
      path, mode, [&](const std::string& p, mode_t m) { return files.mkdir(p, m); },
      [&](const std::string& p) {
        struct stat status {};
        return files.stat(p, &status) == 0 && S_ISDIR(status.st_mode);
      });
}

bool append(FileSystem& files, const std::string& path, std::string_view bytes, mode_t mode) {
  const int fd = files.open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, mode);
  if (fd < 0) return false;
  const bool written = writeAll(files, fd, bytes);
  // close comes first in the condition so that the descriptor is released even after a failed
  // write.
  return files.close(fd) == 0 && written;
}

std::optional<std::int64_t> size(FileSystem& files, const std::string& path) {
  struct stat status {};
  if (files.stat(path, &status) != 0) return std::nullopt;
  return static_cast<std::int64_t>(status.st_size);
}

std::string parentPath(const std::string& path) {
  const auto slash = path.rfind('/');
  // "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".".
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string childPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  // "/" and "a" join as "/a", not "//a"; an empty `dir` also gives "/a".
  if (path.empty() || path.back() != '/') path += '/';
  return path.append(name);
}

std::string resolvedPath(FileSystem& files, const std::string& path) {
  std::string resolved;
  if (files.realpath(path, &resolved) == 0) return resolved;
  const auto slash = path.rfind('/');
  // These two cases end the recursion: parentPath("/") is "/" again, and a name without a slash
  // has no written parent to resolve.
  if (slash == std::string::npos || path == "/") return path;
  return childPath(resolvedPath(files, parentPath(path)), path.substr(slash + 1));
}

std::string_view pathExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  // "a.tar.gz" gives "gz". The result is a view into `name`, so it must not outlive the caller's
  // characters.
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

}  // namespace Files
