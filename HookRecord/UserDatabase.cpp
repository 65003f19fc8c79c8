/*
 * Looks up the current user's passwd entry and copies out its strings.
 */
#include "UserDatabase.h"

#include <cerrno>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace UserDatabase {

std::optional<Entry> currentUser() {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  // ERANGE means the buffer was too small; doubling stops at 1 MiB.
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (!result) return std::nullopt;
  // The strings point into `buffer`, so they are copied before it goes.
  return Entry{result->pw_dir ? result->pw_dir : "", result->pw_shell ? result->pw_shell : ""};
}

}  // namespace UserDatabase
