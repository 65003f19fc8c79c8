#include "FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#define FILESYSTEM_FAIL_IF_INJECTED(call)                 \
  if (const auto failure = injectedFailure(Call::call)) { \
    errno = *failure;                                     \
    return -1;                                            \
  }

namespace {

// The entry's own type from the listing where the file system gives it, else from lstat.
std::filesystem::file_type typeOf(const dirent& entry, const std::string& folder) {
  using Type = std::filesystem::file_type;
  switch (entry.d_type) {
    case DT_REG:
      return Type::regular;
    case DT_DIR:
      return Type::directory;
    case DT_LNK:
      return Type::symlink;
    case DT_FIFO:
      return Type::fifo;
    case DT_SOCK:
      return Type::socket;
    case DT_CHR:
      return Type::character;
    case DT_BLK:
      return Type::block;
    default:
      break;
  }
  std::error_code error;
  const auto status = std::filesystem::symlink_status(folder + "/" + entry.d_name, error);
  return error ? Type::none : status.type();
}

}  // namespace

FileSystem& FileSystem::system() {
  static FileSystem instance;
  return instance;
}

int FileSystem::open(const std::string& path, int flags, mode_t mode) {
  FILESYSTEM_FAIL_IF_INJECTED(open)
  return ::open(path.c_str(), flags, mode);
}

ssize_t FileSystem::read(int fd, void* buffer, std::size_t count) {
  FILESYSTEM_FAIL_IF_INJECTED(read)
  return ::read(fd, buffer, count);
}

ssize_t FileSystem::write(int fd, const void* buffer, std::size_t count) {
  FILESYSTEM_FAIL_IF_INJECTED(write)
  return ::write(fd, buffer, count);
}

int FileSystem::fsync(int fd) {
  FILESYSTEM_FAIL_IF_INJECTED(fsync)
  return ::fsync(fd);
}

int FileSystem::close(int fd) {
  // A failed close still releases the descriptor, so an injected failure closes it too.
  if (const auto failure = injectedFailure(Call::close)) {
    ::close(fd);
    errno = *failure;
    return -1;
  }
  return ::close(fd);
}

int FileSystem::fstat(int fd, struct stat* status) {
  FILESYSTEM_FAIL_IF_INJECTED(fstat)
  return ::fstat(fd, status);
}

int FileSystem::stat(const std::string& path, struct stat* status) {
  FILESYSTEM_FAIL_IF_INJECTED(stat)
  return ::stat(path.c_str(), status);
}

int FileSystem::rename(const std::string& from, const std::string& to) {
  FILESYSTEM_FAIL_IF_INJECTED(rename)
  return ::rename(from.c_str(), to.c_str());
}

int FileSystem::unlink(const std::string& path) {
  FILESYSTEM_FAIL_IF_INJECTED(unlink)
  return ::unlink(path.c_str());
}

int FileSystem::mkdir(const std::string& path, mode_t mode) {
  FILESYSTEM_FAIL_IF_INJECTED(mkdir)
  return ::mkdir(path.c_str(), mode);
}

int FileSystem::listDirectory(const std::string& path, std::vector<DirectoryEntry>* entries) {
  entries->clear();
  FILESYSTEM_FAIL_IF_INJECTED(listDirectory)
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(path.c_str()), ::closedir);
  if (!folder) return -1;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(folder.get());
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    entries->push_back({std::string(name), typeOf(*entry, path)});
  }
  if (errno == 0) return 0;
  const int error = errno;
  entries->clear();
  errno = error;
  return -1;
}

ssize_t FileSystem::pread(int fd, void* buffer, std::size_t count, off_t offset) {
  FILESYSTEM_FAIL_IF_INJECTED(pread)
  return ::pread(fd, buffer, count, offset);
}

off_t FileSystem::lseek(int fd, off_t offset, int whence) {
  FILESYSTEM_FAIL_IF_INJECTED(lseek)
  return ::lseek(fd, offset, whence);
}

int FileSystem::realpath(const std::string& path, std::string* resolved) {
  FILESYSTEM_FAIL_IF_INJECTED(realpath)
  char buffer[PATH_MAX];
  if (!::realpath(path.c_str(), buffer)) return -1;
  *resolved = buffer;
  return 0;
}

int FileSystem::readlink(const std::string& path, std::string* target) {
  FILESYSTEM_FAIL_IF_INJECTED(readlink)
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (length < 0) return -1;
  if (static_cast<std::size_t>(length) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return -1;
  }
  target->assign(buffer, static_cast<std::size_t>(length));
  return 0;
}

int FileSystem::fchmod(int fd, mode_t mode) {
  FILESYSTEM_FAIL_IF_INJECTED(fchmod)
  return ::fchmod(fd, mode);
}

int FileSystem::fchown(int fd, uid_t owner, gid_t group) {
  FILESYSTEM_FAIL_IF_INJECTED(fchown)
  return ::fchown(fd, owner, group);
}

int FileSystem::renameNoReplace(const std::string& from, const std::string& to) {
  FILESYSTEM_FAIL_IF_INJECTED(renameNoReplace)
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

int FileSystem::link(const std::string& from, const std::string& to) {
  FILESYSTEM_FAIL_IF_INJECTED(link)
  return ::link(from.c_str(), to.c_str());
}
