/*
 * Picks the configuration folder from an environment value, falling back to one under the home
 * folder.
 */
#include "Settings/ConfigFolder.h"

#include <cstdlib>

namespace ConfigFolder {

std::string resolve(const char* xdgConfigHome, std::string_view home) {
  // The null test comes first because getenv returns null for an unset variable.
  if (xdgConfigHome && xdgConfigHome[0] == '/') return xdgConfigHome;
  return std::string(home) + "/.config";
}

std::string current(std::string_view home) { return resolve(std::getenv("XDG_CONFIG_HOME"), home); }

}  // namespace ConfigFolder
