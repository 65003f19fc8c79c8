#pragma once

#include <optional>
#include <set>
#include <string>

#include "Claude/TranscriptTitleReader.h"
#include "Files/FileSystem.h"
#include "Store/Registry.h"

// Ended sessions whose transcript or thread was deleted, so that they leave the registry: a
// background step of a refresh, which takes the registry's lock itself and never fails.
namespace DeletedSessions {

// One look: every id examined, and those of them found missing.
struct Check {
  std::set<std::string> checked{};
  std::set<std::string> missing{};

  bool operator==(const Check&) const = default;
};

// Ended sessions, not moved to another id, whose transcript (with `titles`) or Codex thread
// (with `codexDir`) is gone; nothing when given neither. `keep` spares Claude sessions.
std::optional<Check> lookFor(Registry& registry, TranscriptTitleReader* titles,
                             const std::set<std::string>& keep,
                             const std::optional<std::string>& codexDir,
                             FileSystem& files = FileSystem::system());

// Ended Claude sessions, not in `keep`, that the Claude desktop app reports as deleted.
std::set<std::string> inClaudeApp(Registry& registry, const std::string& projectsDir,
                                  const std::set<std::string>& keep,
                                  FileSystem& files = FileSystem::system());

}  // namespace DeletedSessions
