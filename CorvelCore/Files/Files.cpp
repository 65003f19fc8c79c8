#include "Files/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "Directories.h"

namespace Files {
namespace {

bool writeAll(FileSystem& files, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = files.write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Unique per process and call, so concurrent writers of one target never share a temp file.
std::string temporaryPathFor(const std::string& path) {
  static std::atomic<unsigned> counter = 0;
  return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

std::optional<std::string> read(FileSystem& files, const std::string& path, std::size_t maxBytes) {
  const int fd = files.open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  auto contents = readToEnd(files, fd, maxBytes);
  files.close(fd);
  return contents;
}

std::optional<std::string> readToEnd(FileSystem& files, int fd, std::size_t maxBytes) {
  std::string contents;
  char buffer[65536];
  for (;;) {
    // One byte beyond the cap is enough to tell that the file is over it.
    const std::size_t room = maxBytes - contents.size();
    const std::size_t request = room < sizeof buffer ? room + 1 : sizeof buffer;
    const ssize_t count = files.read(fd, buffer, request);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return contents;
    if (contents.size() + static_cast<std::size_t>(count) > maxBytes) return std::nullopt;
    contents.append(buffer, static_cast<std::size_t>(count));
  }
}

std::optional<std::string> readAt(FileSystem& files, int fd, std::uint64_t offset,
                                  std::uint64_t count) {
  std::string contents;
  char buffer[65536];
  while (contents.size() < count) {
    const std::uint64_t wanted = std::min<std::uint64_t>(sizeof buffer, count - contents.size());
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
  const std::string temporary = temporaryPathFor(path);
  const int fd = files.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return false;
  const bool written = writeAll(files, fd, bytes) && files.fsync(fd) == 0;
  const bool closed = files.close(fd) == 0;
  if (written && closed && files.rename(temporary, path) == 0) return true;
  const int error = errno;
  files.unlink(temporary);
  errno = error;
  return false;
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
  return files.close(fd) == 0 && written;
}

std::optional<std::int64_t> size(FileSystem& files, const std::string& path) {
  struct stat status {};
  if (files.stat(path, &status) != 0) return std::nullopt;
  return static_cast<std::int64_t>(status.st_size);
}

std::string parentPath(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string_view pathExtension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

}  // namespace Files
