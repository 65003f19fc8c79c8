#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

// The system calls the core makes on files, in one place so that tests can fail any of them
// (as root, chmod cannot make a file unreadable). Each answers like its POSIX namesake:
// -1 with errno set on failure.
class FileSystem {
 public:
  enum class Call {
    open,
    read,
    write,
    fsync,
    close,
    fstat,
    stat,
    rename,
    unlink,
    mkdir,
    listDirectory,
    pread,
    lseek,
    realpath,
    readlink,
    fchmod,
    fchown,
    renameNoReplace,
    link,
  };

  // One entry of a folder. `type` is the entry's own (a link is not followed); `none` when it
  // cannot be told.
  struct DirectoryEntry {
    std::string name;
    std::filesystem::file_type type = std::filesystem::file_type::none;
  };

  virtual ~FileSystem() = default;

  // The one instance that only calls the system.
  static FileSystem& system();

  int open(const std::string& path, int flags, mode_t mode = 0);
  ssize_t read(int fd, void* buffer, std::size_t count);
  ssize_t write(int fd, const void* buffer, std::size_t count);
  int fsync(int fd);
  int close(int fd);
  int fstat(int fd, struct stat* status);
  int stat(const std::string& path, struct stat* status);
  int rename(const std::string& from, const std::string& to);
  int unlink(const std::string& path);
  int mkdir(const std::string& path, mode_t mode);
  // Every entry but "." and "..", in the system's order. On failure, to open the folder or midway
  // through it, `entries` is left empty. With `folder`, a listed folder is left open in it for
  // statAt (-1 when the listing failed) and closed later with closeFolder.
  int listDirectory(const std::string& path, std::vector<DirectoryEntry>* entries,
                    int* folder = nullptr);
  // stat of a path relative to a folder a listing left open; injected and counted as stat.
  int statAt(int folder, const char* relative, struct stat* status);
  void closeFolder(int folder);
  ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset);
  off_t lseek(int fd, off_t offset, int whence);
  // The canonical absolute path, every link resolved, into `resolved`.
  int realpath(const std::string& path, std::string* resolved);
  int readlink(const std::string& path, std::string* target);
  int fchmod(int fd, mode_t mode);
  int fchown(int fd, uid_t owner, gid_t group);
  // rename(2) that fails with EEXIST instead of replacing; EINVAL where the file system lacks it.
  int renameNoReplace(const std::string& from, const std::string& to);
  int link(const std::string& from, const std::string& to);

 protected:
  // The errno a call should fail with instead of reaching the system; none by default.
  virtual std::optional<int> injectedFailure(Call) { return std::nullopt; }
};
