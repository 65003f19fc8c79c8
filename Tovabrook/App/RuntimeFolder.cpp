/*
 * Finds a folder that belongs to one user, taking the session's own when it is given and otherwise
 * making and checking one under the temporary folder.
 */
#include "App/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace RuntimeFolder {

std::optional<Path> resolve(const char* xdgRuntimeDir, uid_t uid, const Path& temp) {
  if (xdgRuntimeDir && Path(xdgRuntimeDir).is_absolute()) return Path(xdgRuntimeDir);
  // User 1000 with /tmp gets /tmp/tovabrook-1000. The result of mkdir is not needed, since the
  // checks below judge whatever stands there.
  const Path folder = temp / ("tovabrook-" + std::to_string(uid));
  ::mkdir(folder.c_str(), 0700);
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid)
    return std::nullopt;
  // Mode 0750 leaves 050 under this mask and is reset; 0700 leaves 0 and needs no chmod.
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return std::nullopt;
  return folder;
}

std::optional<Path> current() {
  std::error_code error;
  Path temp = std::filesystem::temp_directory_path(error);
  if (error) temp = "/tmp";
  return resolve(std::getenv("XDG_RUNTIME_DIR"), ::getuid(), temp);
}

}  // namespace RuntimeFolder
