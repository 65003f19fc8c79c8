#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "Session/SessionProvider.h"

// Which sessions the app tracks and shows at all.
struct SessionVisibility {
  bool showClaudeSessions = true;
  bool showCodexSessions = true;
  bool showProjectSessions = true;
  std::set<std::string> hiddenFolders{};  // normalized absolute paths

  bool operator==(const SessionVisibility&) const = default;

  // The flags and the folders as the settings hold them: each folder normalized, and only the
  // absolute ones kept.
  static SessionVisibility make(bool showClaudeSessions, bool showCodexSessions,
                                bool showProjectSessions, std::span<const std::string> folders,
                                std::string_view home);

  // The path standardized lexically, never asking the file system: a leading "~" or "~/"
  // becomes `home` (an empty home leaves it), "//" and "." go, ".." takes the component before
  // it, and trailing "/" are dropped while the path is longer than "/". Relative stays relative.
  static std::string normalize(std::string_view path, std::string_view home = {});

  // Whether the path is the folder or lies below it, both normalized.
  static bool isInside(std::string_view path, std::string_view folder);

  // The folder a session is counted under: the scratch folder for every session inside it.
  // Nothing for an empty `cwd`.
  static std::optional<std::string> folderKey(std::string_view cwd,
                                              const std::optional<std::string>& scratchRoot);

  bool shows(SessionProvider provider) const;
  bool showsNothing() const { return !showClaudeSessions && !showCodexSessions; }
  // The provider and project tests alone.
  bool hidesIgnoringFolders(bool isProjectSession, SessionProvider provider) const;
  // The one test every list applies: the provider and project tests, then the hidden folders.
  bool hides(std::string_view cwd, bool isProjectSession, SessionProvider provider) const;
};
