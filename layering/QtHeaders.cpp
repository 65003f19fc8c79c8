/*
 * Indexes Qt's files and their top folders, and finds an include by the name itself and then
 * behind each folder.
 */
#include "QtHeaders.h"

#include <filesystem>

QtHeaders::QtHeaders(const std::vector<std::string>& files) : files_(files.begin(), files.end()) {
  for (const std::string& file : files) {
    const std::size_t slash = file.find('/');
    if (slash != std::string::npos) modules_.insert(file.substr(0, slash));
  }
}

std::vector<std::string> QtHeaders::find(std::string_view include) const {
  const std::string name = std::filesystem::path(include).lexically_normal().generic_string();
  std::vector<std::string> found;
  if (files_.contains(name)) found.push_back(name);
  // "QString" is no path by itself, but "QtCore/" before it gives "QtCore/QString".
  for (const std::string& module : modules_)
    if (const std::string inModule = module + "/" + name; files_.contains(inModule))
      found.push_back(inModule);
  return found;
}
