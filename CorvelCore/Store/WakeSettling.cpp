/*
 * Decides which pending wakes still count: one is dropped once its deadline comes or its session,
 * or a successor reached through `movedTo`, is seen back.
 */
#include "Store/WakeSettling.h"

namespace WakeSettling {
namespace {

template <typename Map>
const typename Map::mapped_type* find(const Map& map, const std::string& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

bool isBack(const std::string& id, const Entries& entries, const Observations& observations) {
  std::string current = id;
  for (int links = 0;; ++links) {
    const SessionEntry* entry = find(entries, current);
    const SessionObservation* observation = find(observations, current);
    // A session without an entry counts as open, so a live observation alone is enough.
    const bool open = !entry || !entry->endedAt;
    if (open && observation && observation->live) return true;
    if (entry && entry->provider == SessionProvider::codex && open && observation &&
        observation->isAlive)
      return true;
    // The link limit also ends a cycle of moves; a limit of 2 would check at most three ids.
    if (!entry || !entry->movedTo || links == successorLinks) return false;
    current = *entry->movedTo;
  }
}

Deadlines stillWaking(const Deadlines& pending, const Entries& entries,
                      const Observations& observations, Instant now) {
  Deadlines kept;
  for (const auto& [id, deadline] : pending)
    if (deadline > now && !isBack(id, entries, observations)) kept.emplace(id, deadline);
  return kept;
}

}  // namespace WakeSettling
