/*
 * Lists the files below a folder and reads a file whole.
 */
#include "FileListing.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace FileListing {

std::vector<std::string> filesUnder(const std::filesystem::path& base,
                                    const std::filesystem::path& folder) {
  std::vector<std::string> files;
  const std::filesystem::path start = base / folder;
  // symlink_status looks at a link itself, so a named folder that is a link gives no files, just
  // as a missing one does.
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(start))) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(start))
    if (entry.is_regular_file() && !entry.is_symlink())
      files.push_back(entry.path().lexically_relative(base).generic_string());
  // Directory iteration has no set order; sorting gives the same list on each run.
  std::sort(files.begin(), files.end());
  return files;
}

std::optional<std::string> readText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) return std::nullopt;
  return text;
}

}  // namespace FileListing
