/*
 * Forwards file operations to the system calls and keeps their convention of -1 with errno set on
 * failure. Before the real call, an operation asks whether a failure has been injected for it and,
 * if so, reports that error instead. Folder listing does more: it reads the raw records itself,
 * works out the entry types, and can hand the open descriptor to the caller.
 */
#include "Files/FileSystem.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

// Expands to a return from the enclosing method, so it must stand before any resource is acquired
// there, or that resource would leak.
#define FILESYSTEM_FAIL_IF_INJECTED(call)                 \
  if (const auto failure = injectedFailure(Call::call)) { \
    errno = *failure;                                     \
    return -1;                                            \
  }

namespace {

// The entry's own type from the listing where the file system gives it, else from lstat.
std::filesystem::file_type typeOf(const dirent64& entry, const std::string& folder) {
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
    // Some file systems report DT_UNKNOWN, so the type has to be looked up by path.
    default:
      break;
  }
  std::error_code error;
  // Links are not followed, which matches DT_LNK above. An entry whose lookup fails, for instance
  // because it was just removed, stays in the listing with type none.
  const auto status = std::filesystem::symlink_status(folder + "/" + entry.d_name, error);
  return error ? Type::none : status.type();
}

}  // namespace

FileSystem& FileSystem::system() {
  // Built on first use; the language makes that initialisation happen once even when threads race
  // to it.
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
    // Set after the real close, which could itself overwrite errno.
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

int FileSystem::listDirectory(const std::string& path, std::vector<DirectoryEntry>* entries,
                              int* folderLeftOpen) {
  // Both outputs are reset before the first possible failure, so the caller never sees entries or
  // a descriptor from an earlier call.
  entries->clear();
  if (folderLeftOpen) *folderLeftOpen = -1;
  FILESYSTEM_FAIL_IF_INJECTED(listDirectory)
  // getdents64 on a descriptor of our own: opendir would add an fstat to every listing.
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return -1;
  // Aligned because the records are read in place as dirent64 rather than copied out.
  alignas(dirent64) char buffer[32'768];
  int error = 0;
  for (;;) {
    // One call returns as many whole records as fit in the buffer; zero means the end of the
    // folder.
    const long count = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count < 0) error = errno;
      break;
    }
    for (long at = 0; at < count;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      // Records vary in length, so the step comes from the record itself. It is taken before the
      // skip of "." and "..", which would otherwise loop on the same record forever.
      at += entry->d_reclen;
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      entries->push_back({std::string(name), typeOf(*entry, path)});
    }
  }
  // From here the caller owns the descriptor and must close it, for which closeFolder serves. On
  // the other paths it is closed here.
  if (error == 0 && folderLeftOpen) {
    *folderLeftOpen = folder;
    return 0;
  }
  ::close(folder);
  if (error == 0) return 0;
  // A read that fails midway drops what was gathered, and errno is restored because the close may
  // have changed it.
  entries->clear();
  errno = error;
  return -1;
}

// Shares the injected failure of stat, so a test that makes stat fail covers both. The zero flags
// mean that links are followed.
int FileSystem::statAt(int folder, const char* relative, struct stat* status) {
  FILESYSTEM_FAIL_IF_INJECTED(stat)
  return ::fstatat(folder, relative, status, 0);
}

void FileSystem::closeFolder(int folder) {
  // A negative value is accepted, so the -1 that a failed listing leaves can be passed in
  // unchecked.
  if (folder >= 0) ::close(folder);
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
  // On failure the caller's string is left as it was.
  if (!::realpath(path.c_str(), buffer)) return -1;
  *resolved = buffer;
  return 0;
}

int FileSystem::readlink(const std::string& path, std::string* target) {
  FILESYSTEM_FAIL_IF_INJECTED(readlink)
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (length < 0) return -1;
  // readlink cuts a long target short without an error, so a completely filled buffer may hold a
  // truncated one. With a PATH_MAX of 4096, a length of 4095 is accepted and 4096 is refused.
  if (static_cast<std::size_t>(length) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return -1;
  }
  // The length is passed because readlink writes no terminating zero.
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

// Fails with EEXIST when the target exists. The kernel checks and renames in one step, so no file
// created in between can be overwritten.
int FileSystem::renameNoReplace(const std::string& from, const std::string& to) {
  FILESYSTEM_FAIL_IF_INJECTED(renameNoReplace)
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

int FileSystem::link(const std::string& from, const std::string& to) {
  FILESYSTEM_FAIL_IF_INJECTED(link)
  return ::link(from.c_str(), to.c_str());
}
