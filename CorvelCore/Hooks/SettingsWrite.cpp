#include "Hooks/SettingsWrite.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

#include "CodexAncestor.h"
#include "Files/Files.h"
#include "Hooks/HookSettings.h"
#include "Text/Uuid.h"

namespace SettingsWrite {
namespace {

constexpr mode_t privateFolder = 0700;
constexpr mode_t privateFile = 0600;

// The temporary settings file: closed and deleted on every way out unless it was moved into
// place.
class TemporaryFile {
 public:
  TemporaryFile(FileSystem& files, std::string path, int fd)
      : files_(files), path_(std::move(path)), fd_(fd) {}
  ~TemporaryFile() {
    if (fd_ >= 0) files_.close(fd_);
    if (!placed_) files_.unlink(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool close() {
    const int result = files_.close(fd_);
    fd_ = -1;
    return result == 0;
  }
  void markPlaced() { placed_ = true; }

 private:
  FileSystem& files_;
  std::string path_;
  int fd_;
  bool placed_ = false;
};

// The created-marker goes once the file is the user's: unreadable, or free of the app's entries.
void dropMarkerIfUsersFile(const Context& context, const SettingsSnapshot& current) {
  const auto root = current.root();
  const auto* object = std::get_if<nlohmann::json>(&root);
  if (!object || !HookSettings::hasOurs(context.target, *object))
    context.files.unlink(context.locations.marker);
}

std::optional<FileError> backUp(const Context& context, const SettingsSnapshot& current,
                                const std::string& resolved) {
  const auto& locations = context.locations;
  if (!Files::createDirectories(context.files, locations.supportDir, privateFolder))
    return FileError::fromErrno(locations.supportDir);
  if (!current.bytes) return FileError{resolved, current.readError};
  // Placed without replacing, so a backup once made never changes.
  if (!Files::writeNew(context.files, locations.backup, *current.bytes, privateFile))
    return FileError::fromErrno(locations.backup);
  return std::nullopt;
}

// Gives the temporary file the former file's owner and permissions where the system lets it.
void takeFormerMetadata(FileSystem& files, int fd, const std::string& resolved) {
  struct stat former {};
  if (files.stat(resolved, &former) != 0) return;
  files.fchown(fd, former.st_uid, former.st_gid);
  files.fchmod(fd, former.st_mode & 07777);
}

}  // namespace

Result write(const Context& context, const nlohmann::json& root,
             const SettingsSnapshot& expecting) {
  FileSystem& files = context.files;
  const auto& locations = context.locations;
  const std::string resolved = Files::resolvedPath(files, context.target.fileURL);
  const std::string folder = Files::parentPath(resolved);
  if (!Files::createDirectories(files, folder, privateFolder)) return FileError::fromErrno(folder);
  const auto bytes = HookSettings::writingForm(root);
  if (!bytes) return FileError{resolved, EILSEQ};

  const bool existed = Files::exists(files, resolved);
  if (existed) {
    const bool markerExists = Files::exists(files, locations.marker);
    const bool backupExists = Files::exists(files, locations.backup);
    if (markerExists || !backupExists) {
      const auto current = SettingsSnapshot::take(files, resolved);
      if (markerExists) dropMarkerIfUsersFile(context, current);
      if (!backupExists) {
        if (auto failure = backUp(context, current, resolved)) return *failure;
      }
    }
  }

  const auto uuid = Uuid::randomV4();
  const std::string temporaryPath =
      Files::childPath(folder, "." + CodexAncestor::lastComponent(context.target.fileURL) +
                                   ".tovabrook-tmp-" + uuid.value_or(""));
  if (!uuid) return FileError::fromErrno(temporaryPath);
  const int fd =
      files.open(temporaryPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privateFile);
  if (fd < 0) return FileError{temporaryPath, EACCES};
  TemporaryFile temporary(files, temporaryPath, fd);
  if (files.fchmod(fd, privateFile) != 0 || !Files::writeAll(files, fd, *bytes) ||
      files.fsync(fd) != 0)
    return FileError::fromErrno(temporaryPath);

  if (context.beforeSwap) context.beforeSwap();
  if (SettingsSnapshot::take(files, resolved).bytes != expecting.bytes) return ChangedMeanwhile{};

  if (existed) {
    takeFormerMetadata(files, fd, resolved);
    if (!temporary.close()) return FileError::fromErrno(temporaryPath);
    if (files.rename(temporaryPath, resolved) != 0) return FileError::fromErrno(resolved);
  } else {
    if (!Files::createDirectories(files, locations.supportDir, privateFolder))
      return FileError::fromErrno(locations.supportDir);
    if (!Files::writeAtomically(files, locations.marker, "", privateFile))
      return FileError::fromErrno(locations.marker);
    if (!temporary.close()) return FileError::fromErrno(temporaryPath);
    // A file that appeared since the check is never replaced.
    if (Files::moveWithoutReplacing(files, temporaryPath, resolved) != 0)
      return FileError::fromErrno(resolved);
  }
  temporary.markPlaced();
  return Done{};
}

}  // namespace SettingsWrite
