#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

// The repository's four roots as the check reads them: every file, and the text of the ones
// whose includes are held to the rules. Paths are relative to the repository; nothing outside
// the roots, such as a build folder, is read.
struct SourceTree {
  std::set<std::string, std::less<>> files;
  std::map<std::string, std::string> checkedSources;

  // Throws std::runtime_error when a file to check cannot be read, and
  // std::filesystem::filesystem_error when a folder cannot be listed.
  static SourceTree read(const std::filesystem::path& repository);
};
