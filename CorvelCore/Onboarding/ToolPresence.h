#pragma once

#include <functional>
#include <string>

// Whether Claude Code and Codex are on this machine, from what the caller found on the login
// shell's search path and the agents' folders in the home folder.
namespace ToolPresence {

struct Found {
  bool claude = false;
  bool codex = false;

  bool operator==(const Found&) const = default;
};

// `fileExists` is asked about paths only; the caller decides how it looks.
Found detect(const std::string& home, bool claudeOnPATH, bool codexOnPATH, bool codexAppInstalled,
             const std::function<bool(const std::string&)>& fileExists);

}  // namespace ToolPresence
