/*
 * Checks a refresh pass makes against files: scheduled wake-ups, Codex's threads, and ended
 * sessions whose transcript or thread is gone. The wake-up and deletion checks copy ids and
 * folders under a short registry lock, then read files with it released. The Codex reconciliation
 * locks twice, first to collect the open threads and then to apply what was read between the two.
 * Results are returned as values or written into the observations passed in; no store member is
 * touched.
 */
#include <utility>
#include <vector>

#include "Claude/Reconciler.h"
#include "Claude/SafeSessionID.h"
#include "Codex/CodexGoalReader.h"
#include "Codex/CodexReconciler.h"
#include "Codex/CodexRolloutTail.h"
#include "Codex/CodexThreadReader.h"
#include "Store/AscendingLookup.h"
#include "Store/CorvelStore.h"

namespace {

// What a check needs of a record, copied under the registry's lock so that the files are read
// after it is released.
struct Candidate {
  std::string id;
  // With the id, this leads to the session's transcript.
  std::string cwd;
};

// A moved session lives on in its successor, so its record is no candidate for a deletion check.
bool isEndedInPlace(const SessionEntry& entry) { return entry.endedAt && !entry.movedTo; }

}  // namespace

// Sets `scheduledWake` on living Claude sessions whose status is shell or idle. The other
// observations keep the value they came with, including those whose id has no registry record.
void CorvelStore::readWakes(Observations& observations, Registry& registry,
                            const std::string& projectsDir, ScheduledWakeReader& reader,
                            TranscriptTitleReader* titles) {
  // Comes before the early return, so the reader begins a pass even when no session is quiet.
  reader.beginPass();
  // The map's nodes stay where they are, so its ids and observations are pointed at.
  std::vector<std::pair<const std::string*, SessionObservation*>> quiet;
  for (auto& [id, observation] : observations) {
    const auto& live = observation.live;
    if (observation.isAlive && live &&
        (live->status == LiveStatus::shell || live->status == LiveStatus::idle))
      quiet.emplace_back(&id, &observation);
  }
  if (quiet.empty()) return;
  // Each quiet Claude session's transcript, where its id can name one; the paths are built
  // from the records under the registry's lock, and the files read after it is released.
  const auto transcripts = registry.mutate([&](const Entries& entries) {
    // An absent path still makes a pair, so that the loop after the lock clears that session's
    // wake-up instead of skipping it.
    std::vector<std::pair<SessionObservation*, std::optional<std::string>>> found;
    found.reserve(quiet.size());
    // The ids come in ascending order.
    AscendingLookup entryOf(entries);
    // `quiet` was filled by walking a std::map, which is what puts its ids in order; filling it
    // another way would break what the lookup relies on.
    for (const auto& [id, observation] : quiet) {
      const auto* entry = entryOf.find(*id);
      if (!entry || entry->provider != SessionProvider::claude) continue;
      // The id becomes part of a file path, so it is checked before the path is built.
      found.emplace_back(observation, SafeSessionID::buildsPath(*id)
                                          ? std::optional(TranscriptTitleReader::transcriptURL(
                                                projectsDir, entry->cwd, *id))
                                          : std::nullopt);
    }
    return found;
  });
  for (const auto& [observation, path] : transcripts)
    observation->scheduledWake =
        path ? reader.wake(*path, titles ? titles->sizeSeen(*path) : std::nullopt) : std::nullopt;
}

// Only the second lock changes the registry. The thread snapshot and the goals are read before it,
// so records may have changed since `open` was collected.
CorvelStore::CodexReading CorvelStore::reconcileCodex(const std::string& dir, Registry& registry,
                                                      const std::vector<HookEvent>& events,
                                                      const CorvelEnvironment& env,
                                                      CodexRolloutTail::ReviewerCache& reviewers,
                                                      FileSystem& files,
                                                      CodexDatabaseCache* databases) {
  const Instant now = env.clock();
  // Collects native ids rather than registry keys, because the thread readers look threads up by
  // them.
  const auto open = registry.mutate([](const Entries& entries) {
    std::set<std::string> ids;
    for (const auto& [id, entry] : entries)
      if (entry.provider == SessionProvider::codex && !CodexReconciler::isEnded(entry))
        ids.insert(entry.nativeId());
    return ids;
  });
  // The recent threads, and those of the sessions still open however old.
  const Instant floor = now - CodexReconciler::recentWindow;
  // The cache, when given, gets the same floor and open ids as a direct read, so both paths ask
  // for the same threads.
  const auto snapshot = databases ? databases->threads(files, dir, floor, open)
                                  : CodexThreadReader(dir, files).read(floor, open);
  const auto goals = databases ? databases->activeGoals(files, dir)
                               : CodexGoalReader(dir, files).activeThreadIDs();
  // Passed as a callback, so a rollout is read only for a thread the reconciler asks about. It
  // captures this call's arguments by reference and must not outlive it.
  const CodexReconciler::RolloutTask rollout =
      [&](const CodexThread& thread) -> std::optional<CodexRolloutTail::Task> {
    if (!thread.rolloutPath) return std::nullopt;
    return CodexRolloutTail::lastTask(*thread.rolloutPath, dir, files);
  };
  const CodexReconciler::RolloutApproval approval =
      [&](const CodexThread& thread) -> std::optional<CodexRolloutTail::ApprovalCheck> {
    if (!thread.rolloutPath) return std::nullopt;
    return CodexRolloutTail::approvalCheck(thread.id, *thread.rolloutPath, dir, reviewers, files);
  };
  const bool missing = snapshot.kind == CodexSnapshot::Kind::missing;
  auto observations = registry.mutate([&](Entries& entries) {
    // Reconciling and assigning characters share one lock, in this order, so characters are
    // assigned to the records as reconciling left them and no other thread sees the state between.
    auto result = CodexReconciler::reconcile(entries, snapshot, events, rollout, approval, goals,
                                             *env.probe, now);
    // Without a thread database nothing can confirm a Codex session; it still gets drawn.
    Reconciler::assignCharacters(entries, missing);
    return result;
  });
  return {std::move(observations), CodexReconciler::sourceStatus(snapshot)};
}

// Absent means no check ran. Otherwise `missing` is a subset of `checked`, and an id in neither
// set was not tested, which says nothing about whether it is deleted.
std::optional<CorvelStore::DeletedCheck> CorvelStore::lookForDeleted(
    Registry& registry, TranscriptTitleReader* titles, const std::set<std::string>& keep,
    const std::optional<std::string>& codexDir, FileSystem& files) {
  if (!titles && !codexDir) return std::nullopt;
  struct Candidates {
    std::vector<Candidate> claude;
    std::vector<std::string> codex;        // confirmed Codex sessions
    std::vector<std::string> codexNative;  // their thread ids, in the same order
  };
  const auto candidates = registry.mutate([&](const Entries& entries) {
    Candidates found;
    for (const auto& [id, entry] : entries) {
      if (!isEndedInPlace(entry)) continue;
      // `keep` protects Claude sessions only; a Codex session qualifies by having been confirmed.
      if (entry.provider == SessionProvider::claude && !keep.contains(id)) {
        found.claude.push_back({id, entry.cwd});
      } else if (entry.provider == SessionProvider::codex && entry.codexConfirmed) {
        // Both lists grow together, so one index names the same session in each.
        found.codex.push_back(id);
        found.codexNative.push_back(entry.nativeId());
      }
    }
    return found;
  });

  DeletedCheck check;
  // An unlistable projects folder proves nothing about any transcript.
  if (titles && titles->isReadable()) {
    for (const auto& [id, cwd] : candidates.claude) {
      check.checked.insert(id);
      if (!titles->transcriptExists(cwd, id)) check.missing.insert(id);
    }
  }
  if (codexDir && !candidates.codex.empty()) {
    const auto live = CodexThreadReader(*codexDir, files).liveIDs(candidates.codexNative);
    // Without an answer from the reader, the Codex sessions stay out of `checked` rather than
    // being counted as missing.
    if (live) {
      // With sessions c1 and c2 on threads t1 and t2 and only t1 live, both are checked and c2
      // alone is missing.
      for (std::size_t i = 0; i < candidates.codex.size(); ++i) {
        check.checked.insert(candidates.codex[i]);
        if (!live->contains(candidates.codexNative[i])) check.missing.insert(candidates.codex[i]);
      }
    }
  }
  return check;
}

// Looks at the same ended Claude sessions as the transcript check, but returns only those the app
// itself marks as deleted; an id left out proves nothing.
std::set<std::string> CorvelStore::deletedInClaudeApp(Registry& registry,
                                                      const std::string& projectsDir,
                                                      const std::set<std::string>& keep,
                                                      FileSystem& files) {
  const auto candidates = registry.mutate([&](const Entries& entries) {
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
