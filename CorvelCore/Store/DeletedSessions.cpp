/*
 * Looks for ended sessions whose transcript or Codex thread no longer exists. Both functions first
 * copy what they need out of the registry inside mutate, then read files with the lock released,
 * so that slow reads do not hold up the registry. lookFor reports the ids it examined beside the
 * missing ones, which lets a caller tell a session found present from one that was not looked at.
 */
#include "Store/DeletedSessions.h"

#include <cstddef>
#include <vector>

#include "Codex/CodexThreadReader.h"

namespace DeletedSessions {

namespace {

// What a check needs of a record, copied under the registry's lock so that the files are read
// after it is released.
struct Candidate {
  std::string id;
  std::string cwd;
};

bool isEndedInPlace(const SessionEntry& entry) { return entry.endedAt && !entry.movedTo; }

}  // namespace

std::optional<Check> lookFor(Registry& registry, TranscriptTitleReader* titles,
                             const std::set<std::string>& keep,
                             const std::optional<std::string>& codexDir, FileSystem& files) {
  // Nothing is returned only when there is no source to ask; an empty Check means that no session
  // could be examined.
  if (!titles && !codexDir) return std::nullopt;
  struct Candidates {
    std::vector<Candidate> claude;
    std::vector<std::string> codex;        // confirmed Codex sessions
    std::vector<std::string> codexNative;  // their thread ids, in the same order
  };
  const auto candidates = registry.mutate([&](const Registry::Entries& entries) {
    Candidates found;
    for (const auto& [id, entry] : entries) {
      if (!isEndedInPlace(entry)) continue;
      if (entry.provider == SessionProvider::claude && !keep.contains(id)) {
        found.claude.push_back({id, entry.cwd});
      } else if (entry.provider == SessionProvider::codex && entry.codexConfirmed) {
        found.codex.push_back(id);
        // Pushed together with the id above, so one index names the same session in both lists.
        found.codexNative.push_back(entry.nativeId());
      }
    }
    return found;
  });

  Check check;
  // An unlistable projects folder proves nothing about any transcript.
  if (titles && titles->isReadable()) {
    for (const auto& [id, cwd] : candidates.claude) {
      check.checked.insert(id);
      if (!titles->transcriptExists(cwd, id)) check.missing.insert(id);
    }
  }
  if (codexDir && !candidates.codex.empty()) {
    const auto live = CodexThreadReader(*codexDir, files).liveIDs(candidates.codexNative);
    // Without an answer from the reader no Codex id is marked as checked, so a failed read does
    // not pass for a deletion.
    if (live) {
      for (std::size_t i = 0; i < candidates.codex.size(); ++i) {
        check.checked.insert(candidates.codex[i]);
        // With sessions a and b on threads t1 and t2 and only t1 live, both are checked and b is
        // missing.
        if (!live->contains(candidates.codexNative[i])) check.missing.insert(candidates.codex[i]);
      }
    }
  }
  return check;
}

std::set<std::string> inClaudeApp(Registry& registry, const std::string& projectsDir,
                                  const std::set<std::string>& keep, FileSystem& files) {
  const auto candidates = registry.mutate([&](const Registry::Entries& entries) {
    std::vector<Candidate> found;
    for (const auto& [id, entry] : entries)
      if (entry.provider == SessionProvider::claude && isEndedInPlace(entry) && !keep.contains(id))
        found.push_back({id, entry.cwd});
    return found;
  });
  std::set<std::string> deleted;
  for (const auto& [id, cwd] : candidates)
    if (TranscriptTitleReader::deletedInApp(projectsDir, cwd, id, files)) deleted.insert(id);
  return deleted;
}

}  // namespace DeletedSessions
