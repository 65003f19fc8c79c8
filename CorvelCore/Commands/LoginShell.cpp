/*
 * Chooses a login shell and captures what it prints. The choice takes its executable test as an
 * argument; the overload without arguments supplies the real test and the current user's passwd
 * entry.
 */
#include "Commands/LoginShell.h"

#include <algorithm>

#include "CodexAncestor.h"
#include "Commands/Subprocess.h"
#include "UserDatabase.h"
#include "Utf8.h"

namespace LoginShell {

std::string loginShell(const std::optional<std::string>& passwdShell,
                       const Files::IsExecutable& isExecutable) {
  if (passwdShell && !passwdShell->empty()) {
    const std::string name = CodexAncestor::lastComponent(*passwdShell);
    // The name is tested before the file: "/usr/bin/fish" goes straight to the fallbacks.
    if (std::find(knownShells.begin(), knownShells.end(), name) != knownShells.end() &&
        isExecutable(*passwdShell))
      return *passwdShell;
  }
  for (const std::string_view fallback : fallbacks)
    if (isExecutable(std::string(fallback))) return std::string(fallback);
  // Returned without having passed the test, so callers get a path even when starting it will
  // fail.
  return std::string(fallbacks.back());
}

std::string loginShell() {
  const auto user = UserDatabase::currentUser();
  return loginShell(user ? std::optional(user->shell) : std::nullopt, Files::isExecutableFile);
}

std::optional<std::string> loginShellOutput(const std::string& shell,
                                            const std::vector<std::string>& arguments,
                                            double timeout) {
  const auto out = Subprocess::output(shell, arguments, timeout);
  if (!out) return std::nullopt;
  return Utf8::lossy(*out);
}

}  // namespace LoginShell
