/*
 * Cuts a folder's name from its path, "/a/b" giving "b".
 */
#include "Visibility/FolderSummary.h"

std::string FolderSummary::name() const {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos || path.size() == 1) return path;
  return path.substr(slash + 1);
}
