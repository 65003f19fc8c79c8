#pragma once

#include <optional>
#include <string>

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
    renameNoReplace,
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
  // rename that fails with EEXIST instead of replacing `to`; where the file system refuses
  // the flag, a hard link and an unlink do the same.
  int renameNoReplace(const std::string& from, const std::string& to);

 protected:
  // The errno a call should fail with instead of reaching the system; none by default.
  virtual std::optional<int> injectedFailure(Call) { return std::nullopt; }
};
