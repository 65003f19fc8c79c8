/*
 * Picks the sessions to offer after a reboot, wakes a chosen list one after another, and hides
 * entries that ended long enough ago. Waking is a chain of callbacks and not a loop: each wake's
 * reply and each pause captures the shared Sequence, which keeps it alive and carries the outcomes
 * to the final call. Every way out of that chain goes through finish, so the caller is answered
 * once per run.
 */
#include "Store/RecoveryPlanner.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace RecoveryPlanner {
namespace {

bool resumable(const SessionEntry& entry) {
  if (entry.provider == SessionProvider::codex)
    return entry.origin == SessionOrigin::terminal && entry.codexConfirmed;
  return entry.origin != SessionOrigin::ide;
}

struct Sequence {
  std::vector<std::string> ids;
  std::size_t next = 0;
  Outcomes outcomes;
  double spacing = 0;
  WakeOne wake;
  // Not owned: the executor has to outlive the run, as each pause is asked of it.
  Executor* executor = nullptr;
  Executor::Cancellation cancel;
  std::function<void(Outcomes)> done;
};

void finish(const std::shared_ptr<Sequence>& sequence) {
  sequence->done(std::move(sequence->outcomes));
}

// Needs an id left at `next`. The first caller checks for an empty list, and the reply below
// checks the count before it schedules another wake.
void wakeNext(const std::shared_ptr<Sequence>& sequence) {
  // `next` moves on before the wake, so the reply compares the number of wakes started: with three
  // ids it is 3 when the third outcome arrives, and the run ends without a trailing pause.
  const std::string id = sequence->ids[sequence->next++];
  sequence->wake(id, [sequence, id](ActionOutcome outcome) {
    sequence->outcomes.insert_or_assign(id, std::move(outcome));
    if (sequence->next == sequence->ids.size() || sequence->cancel.isCancelled())
      return finish(sequence);
    sequence->executor->afterDelay(sequence->spacing, [sequence] {
      if (sequence->cancel.isCancelled()) return finish(sequence);
      wakeNext(sequence);
    });
  });
}

}  // namespace

std::vector<SessionEntry> candidates(const std::vector<SessionEntry>& entries,
                                     std::optional<Instant> lastLaunch) {
  std::vector<SessionEntry> kept;
  for (const auto& entry : entries) {
    const bool endedSinceLaunch = entry.endedAt && (!lastLaunch || *entry.endedAt > *lastLaunch);
    if (resumable(entry) && entry.endReason == EndReason::reboot && !entry.hidden &&
        !entry.movedTo && endedSinceLaunch)
      kept.push_back(entry);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const SessionEntry& a, const SessionEntry& b) {
    return a.lastSeenAlive > b.lastSeenAlive;
  });
  return kept;
}

void wakeSequentially(const std::vector<std::string>& ids, double spacing, WakeOne wake,
                      Executor& executor, Executor::Cancellation cancel,
                      std::function<void(Outcomes)> done) {
  auto sequence = std::make_shared<Sequence>();
  std::set<std::string> seen;
  for (const auto& id : ids)
    if (seen.insert(id).second) sequence->ids.push_back(id);
  sequence->spacing = spacing;
  sequence->wake = std::move(wake);
  sequence->executor = &executor;
  sequence->cancel = std::move(cancel);
  sequence->done = std::move(done);
  if (sequence->ids.empty() || sequence->cancel.isCancelled()) return finish(sequence);
  wakeNext(sequence);
}

void autoHide(SessionEntry& entry, Instant now, const Thresholds& t) {
  if (!t.autoHideEnabled || !entry.endedAt || entry.hidden || entry.stripOut || entry.legacyPinned)
    return;
  // With an end at 100, a return at 500 and a limit of 300, the entry goes at 800 and not at 400.
  const Instant since =
      entry.unhiddenAt ? std::max(*entry.unhiddenAt, *entry.endedAt) : *entry.endedAt;
  if (now - since < t.autoHide) return;
  entry.hidden = true;
  entry.hiddenAt = now;
  // The character is freed for others but remembered; an entry without one keeps the previous
  // character it already had.
  if (entry.character) entry.previousCharacter = std::exchange(entry.character, std::nullopt);
}

}  // namespace RecoveryPlanner
