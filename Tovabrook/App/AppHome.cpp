/*
 * Works in two layers: current() gathers the process's inputs, and chosen() decides from what it
 * is passed, an empty override counting as none.
 */
#include "App/AppHome.h"

#include <cstdlib>

#include "SupportFolder.h"

namespace AppHome {

std::string current() {
  return chosen(std::getenv(variable), std::getenv("HOME"), SupportFolder::passwdHome);
}

std::string chosen(const char* override, const char* environmentHome,
                   const std::function<std::optional<std::string>()>& passwdHome) {
  if (override && *override) return override;
  return SupportFolder::home(environmentHome, passwdHome).value_or("");
}

}  // namespace AppHome
