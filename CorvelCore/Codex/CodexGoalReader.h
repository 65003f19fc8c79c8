#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Files/FileSystem.h"

// Reads Codex's goal database "goals_1.sqlite" in the Codex folder, read-only, keeping nothing
// between calls.
class CodexGoalReader {
 public:
  static constexpr int busyTimeoutMillis = 200;
  static constexpr std::string_view activeQuery =
      "SELECT thread_id FROM thread_goals WHERE status = 'active'\n"
      "AND thread_id NOT IN (SELECT thread_id FROM thread_goal_continuation_deferrals)";

  explicit CodexGoalReader(std::string codexDir, FileSystem& files = FileSystem::system())
      : codexDir_(std::move(codexDir)), files_(&files) {}

  std::string databasePath() const;

  // The threads with an active goal whose continuation is not deferred. What was read before a
  // failed step is kept; a missing, unopenable or unpreparable database gives the empty set.
  std::set<std::string> activeThreadIDs() const;

 private:
  std::string codexDir_;
  FileSystem* files_;
};
