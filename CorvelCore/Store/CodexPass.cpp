/*
 * Brings the registry's Codex entries up to date in three steps: collect the ids still open, read
 * threads and goals, then merge. The registry is locked for the first and last step only, so slow
 * database reads do not hold up its other users.
 */
#include "Store/CodexPass.h"

#include <optional>
#include <set>
#include <utility>

#include "Codex/CodexGoalReader.h"
#include "Codex/CodexReconciler.h"
#include "Codex/CodexThreadReader.h"

namespace CodexPass {

Reading reconcile(const std::string& dir, Registry& registry, const std::vector<HookEvent>& events,
                  const CorvelEnvironment& env, CodexRolloutTail::ReviewerCache& reviewers,
                  FileSystem& files, CodexDatabaseCache* databases) {
  // One instant serves both the recency floor and the merge, so the two agree on what is recent.
  const Instant now = env.clock();
  // The ids are copied out so that they stay usable once the lock is released.
  const auto open = registry.mutate([](const Registry::Entries& entries) {
    std::set<std::string> ids;
    for (const auto& [id, entry] : entries)
      if (entry.provider == SessionProvider::codex && !CodexReconciler::isEnded(entry))
        ids.insert(entry.nativeId());
    return ids;
  });
  // The recent threads, and those of the sessions still open however old.
  const Instant floor = now - CodexReconciler::recentWindow;
  const auto snapshot = databases ? databases->threads(files, dir, floor, open)
                                  : CodexThreadReader(dir, files).read(floor, open);
  const auto goals = databases ? databases->activeGoals(files, dir)
                               : CodexGoalReader(dir, files).activeThreadIDs();
  // Called back from the merge, so a rollout is read only for threads the reconciler asks about.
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
  // Characters are assigned under the same lock as the merge, so no one sees merged entries still
  // waiting for theirs.
  auto observations = registry.mutate([&](Registry::Entries& entries) {
    auto result = CodexReconciler::reconcile(entries, snapshot, events, rollout, approval, goals,
                                             *env.probe, now);
    // Without a thread database nothing can confirm a Codex session; it still gets drawn.
    Reconciler::assignCharacters(entries, missing);
    return result;
  });
  return {std::move(observations), CodexReconciler::sourceStatus(snapshot)};
}

}  // namespace CodexPass
