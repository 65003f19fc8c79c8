/*
 * Makes a folder path one level at a time, through mkdir and stat functions the caller may
 * replace.
 */
#include "Directories.h"

#include <cerrno>

#include <sys/stat.h>

namespace Directories {

bool create(const std::string& path, mode_t mode, const MakeDirectory& makeDirectory,
            const IsDirectory& isDirectory) {
  if (path.empty()) return false;
  // Searching from 1 skips the root slash: "/a/b/c" makes "/a", then "/a/b", and the full path
  // after the loop.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (makeDirectory(path.substr(0, slash), mode) != 0 && errno != EEXIST) return false;
  }
  if (makeDirectory(path, mode) != 0 && errno != EEXIST) return false;
  // EEXIST is also what a plain file gives.
  return isDirectory(path);
}

bool create(const std::string& path, mode_t mode) {
  return create(
      path, mode, [](const std::string& p, mode_t m) { return ::mkdir(p.c_str(), m); },
      [](const std::string& p) {
        struct stat status {};
        return ::stat(p.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
      });
}

}  // namespace Directories
