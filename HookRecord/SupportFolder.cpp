/*
 * Picks the user's home and appends the fixed relative path to it.
 */
#include "SupportFolder.h"

#include "UserDatabase.h"

namespace SupportFolder {

std::string forHome(const std::string& home) { return home + std::string(relativePath); }

std::optional<std::string> passwdHome() {
  const auto user = UserDatabase::currentUser();
  // An empty home counts as no entry.
  if (!user || user->home.empty()) return std::nullopt;
  return user->home;
}

std::optional<std::string> home(const char* environmentHome,
                                const std::function<std::optional<std::string>()>& passwd) {
  // An unset, empty or relative `HOME` falls through, and only then is `passwd` called.
  if (environmentHome && environmentHome[0] == '/') return std::string(environmentHome);
  return passwd();
}

}  // namespace SupportFolder
