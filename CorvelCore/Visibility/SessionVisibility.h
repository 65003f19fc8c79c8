#pragma once

#include <set>
#include <string>

// Which sessions the app tracks and shows at all.
struct SessionVisibility {
  bool showClaudeSessions = true;
  bool showCodexSessions = true;
  bool showProjectSessions = true;
  std::set<std::string> hiddenFolders{};  // normalized absolute paths

  bool operator==(const SessionVisibility&) const = default;
};
