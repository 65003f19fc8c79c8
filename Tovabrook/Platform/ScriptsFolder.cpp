/*
 * Writes shell text to a fresh file in a private folder after clearing out old ones. Once the
 * folder is opened and checked, pruning, creating and undoing all go through that one descriptor,
 * so replacing the folder's path meanwhile cannot redirect them.
 */
#include "Platform/ScriptsFolder.h"

#include <cctype>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Files/FileSystem.h"
#include "Files/Files.h"
#include "Text/Uuid.h"

namespace ScriptsFolder {
namespace {

constexpr mode_t privateMode = 0700;

// Owns a file descriptor and closes it at the end of its scope; a negative one stands for a failed
// open. Not copyable, since two owners would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The folder opened without following a link in its last component, once it is a folder of
// this user's with mode 0700 (a wider mode is narrowed); -1 otherwise.
int openOwnFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  // The checks look at the opened descriptor, not the path, so what was checked is what gets used.
  // The mask includes the set-id and sticky bits, so 01700 is reset to 0700 just as 0755 is.
  if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() ||
      ((status.st_mode & 07777) != privateMode && ::fchmod(fd, privateMode) != 0)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Removes the regular command files last changed more than `keptFor` ago; a change time that
// cannot be read counts as long ago. Links, folders and other kinds stay, whatever their name.
void prune(int folder) {
  // closedir closes the descriptor that fdopendir took over, so it gets a duplicate and the
  // caller's stays open. Both share one read position, hence the rewind.
  const int listing = ::dup(folder);
  if (listing < 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listing), ::closedir);
  if (!entries) {
    ::close(listing);
    return;
  }
  ::rewinddir(entries.get());
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(entries.get())) {
    const std::string_view name = entry->d_name;
    if (Files::pathExtension(name) != extension) continue;
    struct statx status {};
    if (::statx(folder, entry->d_name, AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MTIME, &status) !=
            0 ||
        !(status.stx_mask & STATX_TYPE) || !S_ISREG(status.stx_mode))
      continue;
    if (status.stx_mask & STATX_MTIME) {
      const auto changed =
          std::chrono::system_clock::time_point(std::chrono::seconds(status.stx_mtime.tv_sec) +
                                                std::chrono::nanoseconds(status.stx_mtime.tv_nsec));
      // A file exactly 60 seconds old stays, and so does one dated in the future, whose age is
      // negative.
      if (now - changed <= keptFor) continue;
    }
    ::unlinkat(folder, entry->d_name, 0);
  }
}

std::optional<std::string> upperCased(std::optional<std::string> text) {
  if (text)
    for (char& c : *text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<std::string> write(const std::string& folder, std::string_view text) {
  Files::createDirectories(FileSystem::system(), folder, privateMode);
  const Descriptor dir(openOwnFolder(folder));
  if (dir.get() < 0) return std::nullopt;
  prune(dir.get());
  const auto uuid = upperCased(Uuid::randomV4());
  if (!uuid) return std::nullopt;
  const std::string name = *uuid + "." + std::string(extension);
  // O_EXCL makes this fail when the name exists in any form, so no present file is overwritten.
  const Descriptor file(::openat(
      dir.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privateMode));
  if (file.get() < 0) return std::nullopt;
  // The umask may have taken bits from the mode given to openat, so it is set again. If this or
  // the writing fails, the file is removed rather than left half written.
  if (::fchmod(file.get(), privateMode) != 0 ||
      !Files::writeAll(FileSystem::system(), file.get(), text)) {
    ::unlinkat(dir.get(), name.c_str(), 0);
    return std::nullopt;
  }
  return Files::childPath(folder, name);
}

}  // namespace ScriptsFolder
