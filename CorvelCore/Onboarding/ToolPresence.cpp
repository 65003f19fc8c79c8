/*
 * Joins the caller's findings with a look for each agent's folder; `||` stops early, so
 * `fileExists` is not asked once a flag is true.
 */
#include "Onboarding/ToolPresence.h"

#include <filesystem>

namespace ToolPresence {

Found detect(const std::string& home, bool claudeOnPATH, bool codexOnPATH, bool codexAppInstalled,
             const std::function<bool(const std::string&)>& fileExists) {
  const std::filesystem::path folder(home);
  return {.claude = claudeOnPATH || fileExists((folder / ".claude").string()),
          .codex = codexOnPATH || codexAppInstalled || fileExists((folder / ".codex").string())};
}

}  // namespace ToolPresence
