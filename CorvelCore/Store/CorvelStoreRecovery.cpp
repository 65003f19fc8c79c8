/*
 * Finds the sessions worth offering for recovery after a launch and wakes the chosen ones one
 * after another. Candidates are planned from the registry's entries but returned as the friends
 * already published, with the id joining the two. Waking goes through the store's own perform,
 * after one opening of the desktop app where a chosen session came from it.
 */
#include "Store/CorvelStore.h"

#include <algorithm>
#include <utility>

std::vector<Friend> CorvelStore::recoveryCandidates(std::optional<Instant> lastLaunch) const {
  // The map points into the published friends, and only those that match a candidate are copied.
  std::map<std::string, const Friend*> shown;
  for (const auto& friendItem : friends.value()) shown.emplace(friendItem.id, &friendItem);
  std::vector<SessionEntry> entries;
  for (auto& item : registry_->entries()) entries.push_back(std::move(item.second));
  std::vector<Friend> result;
  // A candidate the visibility screens out has no friend and is left out.
  for (const auto& candidate : RecoveryPlanner::candidates(entries, lastLaunch))
    if (const auto found = shown.find(candidate.id); found != shown.end())
      result.push_back(*found->second);
  return result;
}

void CorvelStore::restore(const std::vector<std::string>& ids, Executor::Cancellation cancel,
                          Reply<RecoveryPlanner::Outcomes> done) {
  auto wakeAll = [this, ids, cancel = std::move(cancel), done = std::move(done)] {
    RecoveryPlanner::wakeSequentially(
        ids, env_.restoreSpacing,
        [this, alive = std::weak_ptr<bool>(alive_)](const std::string& id,
                                                    Reply<ActionOutcome> woken) {
          // A wake can come up after the store is destroyed, so the weak pointer is tried before
          // this is used.
          if (alive.lock()) perform(SessionAction::wake(), id, false, std::move(woken));
        },
        executor_, cancel, done);
  };
  const auto entries = registry_->entries();
  // One desktop session among the ids is enough; an id without a registry entry does not count.
  const bool opensDesktopApp = std::any_of(ids.begin(), ids.end(), [&](const std::string& id) {
    const auto found = entries.find(id);
    return found != entries.end() && found->second.origin == SessionOrigin::desktop;
  });
  // The app is opened once, before the first wake; what it answers does not matter.
  if (const auto open = onOpenDesktopApp; opensDesktopApp && open)
    return open(
        whileAlive<DesktopAppOpen>([wakeAll = std::move(wakeAll)](DesktopAppOpen) { wakeAll(); }));
  wakeAll();
}
