/*
 * Decides whether a path is a runnable file and searches a PATH value for one, from left to right,
 * stopping at the first match.
 */
#include "Files/ExecutableFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Files {

bool isExecutableFile(const std::string& path) {
  struct stat status {};
  // The regular-file test is needed because a folder with search permission also passes X_OK.
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> findOnPath(std::string_view name, std::string_view path,
                                      const IsExecutable& isExecutable) {
  std::size_t begin = 0;
  // The search ends once begin passes the size: "/bin:" gives "/bin", then an empty entry at 5,
  // which is skipped, then stops at 6.
  while (begin <= path.size()) {
    std::size_t end = path.find(':', begin);
    if (end == std::string_view::npos) end = path.size();
    std::string_view folder = path.substr(begin, end - begin);
    begin = end + 1;
    if (!folder.starts_with('/')) continue;
    while (folder.ends_with('/')) folder.remove_suffix(1);
    const std::string candidate = std::string(folder) + "/" + std::string(name);
    if (isExecutable(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace Files
