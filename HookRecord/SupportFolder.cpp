#include "SupportFolder.h"

#include <cerrno>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace SupportFolder {

std::string forHome(const std::string& home) { return home + std::string(relativePath); }

std::optional<std::string> passwdHome() {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* result = nullptr;
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (!result || !result->pw_dir || !*result->pw_dir) return std::nullopt;
  return std::string(result->pw_dir);
}

std::optional<std::string> home(const char* environmentHome,
                                const std::function<std::optional<std::string>()>& passwd) {
  if (environmentHome && *environmentHome) return std::string(environmentHome);
  return passwd();
}

}  // namespace SupportFolder
