/*
 * Expires held names, prunes and updates the records in place, and compares two sets of records.
 * The names that namesStillHeld returns are in the form apply takes; apply reports the ones it
 * used and leaves dropping them to its caller.
 */
#include "Store/RegistryUpkeep.h"

#include "Store/RecoveryPlanner.h"

namespace RegistryUpkeep {

std::map<std::string, std::string> namesStillHeld(HeldNames& held, Instant now) {
  std::erase_if(held, [&](const auto& item) { return item.second.until <= now; });
  std::map<std::string, std::string> names;
  for (const auto& [shortId, name] : held) names.emplace(shortId, name.name);
  return names;
}

std::set<std::string> apply(Entries& entries, const std::set<std::string>& gone, Instant now,
                            const Thresholds& thresholds,
                            const std::map<std::string, std::string>& heldNames) {
  // Collected before anything is erased. If A moved to B and both are gone, A is erased and B
  // stays for this pass, because A still named it.
  std::set<std::string> successors;
  for (const auto& [id, entry] : entries)
    if (entry.movedTo) successors.insert(*entry.movedTo);
  for (const auto& id : gone)
    if (!successors.contains(id)) entries.erase(id);

  std::set<std::string> applied;
  for (auto& [id, entry] : entries) {
    RecoveryPlanner::autoHide(entry, now, thresholds);
    if (!entry.jobShortId) continue;
    const auto held = heldNames.find(*entry.jobShortId);
    if (held == heldNames.end()) continue;
    entry.name = held->second;
    entry.nameDerived = false;
    applied.insert(held->first);
  }
  return applied;
}

std::vector<SessionEntry> departed(const Entries& before, const Entries& after) {
  // Both maps are sorted: one walk side by side, no look-up, as this runs on every pass.
  std::vector<SessionEntry> left;
  auto kept = after.begin();
  for (const auto& [id, entry] : before) {
    while (kept != after.end() && kept->first < id) ++kept;
    // With a, b, c before and a, c, d after, only b is reported; the new d is passed over.
    if (kept == after.end() || kept->first != id) left.push_back(entry);
  }
  return left;
}

}  // namespace RegistryUpkeep
