/*
 * Remembers for each friend its rank, its urgency and when that pair began. Feeding the current
 * list through note keeps this state up to date, and the two queries compare it with the quiet
 * period.
 */
#include "Strip/OverlayActivity.h"

#include <algorithm>

namespace OverlayActivity {

bool isCalm(bool urgent, Instant lastChange, Instant now) {
  return !urgent && now - lastChange > quietPeriod;
}

bool Tracker::note(const std::vector<Entry>& entries, Instant now) {
  std::map<std::string, Seen> next;
  bool changed = false;
  for (const Entry& entry : entries) {
    const auto old = seen_.find(entry.id);
    if (old != seen_.end() && old->second.rank == entry.rank &&
        old->second.urgent == entry.urgent) {
      // Keeps the old start time, so repeated notes of an unchanged friend do not restart its
      // quiet period.
      next[entry.id] = old->second;
    } else {
      next[entry.id] = {entry.rank, entry.urgent, now};
      changed = true;
    }
  }
  // The loop visits just the listed friends; one that left shows up here.
  changed = changed || next.size() != seen_.size() ||
            std::any_of(seen_.begin(), seen_.end(),
                        [&](const auto& old) { return !next.contains(old.first); });
  seen_ = std::move(next);
  return changed;
}

std::set<std::string> Tracker::calmIDs(Instant now) const {
  std::set<std::string> calm;
  for (const auto& [id, seen] : seen_)
    if (isCalm(seen.urgent, seen.since, now)) calm.insert(id);
  return calm;
}

std::optional<Instant> Tracker::nextCalmDate(Instant now) const {
  std::optional<Instant> next;
  for (const auto& [id, seen] : seen_) {
    // Same strict limit as isCalm: at exactly 60 seconds a friend is still pending.
    if (seen.urgent || now - seen.since > quietPeriod) continue;
    const Instant calmAt = seen.since + quietPeriod;
    if (!next || calmAt < *next) next = calmAt;
  }
  return next;
}

}  // namespace OverlayActivity
