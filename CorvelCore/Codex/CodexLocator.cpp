/*
 * Looks for an executable first along a given PATH, then at one fallback place.
 */
#include "Codex/CodexLocator.h"

namespace CodexLocator {
namespace {

constexpr std::string_view codexName = "codex";

}  // namespace

std::optional<std::string> find(const std::optional<std::string>& loginPATH,
                                const std::string& bundled,
                                const Files::IsExecutable& isExecutable) {
  // An absent login PATH is treated as an empty one, leaving the fallback.
  if (auto found = Files::findOnPath(codexName, loginPATH.value_or(""), isExecutable)) return found;
  if (!bundled.empty() && isExecutable(bundled)) return bundled;
  return std::nullopt;
}

}  // namespace CodexLocator
