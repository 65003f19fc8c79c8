/*
 * Shortens paths for display, falling back to the whole path where no shorter form applies.
 */
#include "Text/PathDisplay.h"

#include "CodexAncestor.h"

namespace PathDisplay {

std::string abbreviated(std::string_view path, std::string_view home) {
  if (home.empty()) return std::string(path);
  if (path == home) return "~";
  std::string prefix(home);
  // The slash keeps home "/home/ab" from matching "/home/abc/x".
  if (!prefix.ends_with('/')) prefix += '/';
  if (path.starts_with(prefix)) return "~/" + std::string(path.substr(prefix.size()));
  return std::string(path);
}

std::string folderName(std::string_view path) {
  std::string component = CodexAncestor::lastComponent(path);
  return component.empty() ? std::string(path) : component;
}

}  // namespace PathDisplay
