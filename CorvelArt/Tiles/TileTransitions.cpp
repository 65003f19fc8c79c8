/*
 * Remembers the last state noted per id and the latest transition between ranks; an id's first
 * note, or its first after being dropped, starts no transition.
 */
#include "Tiles/TileTransitions.h"

void TileTransitions::note(const std::string& id, const CorvelState& state, double t) {
  const auto found = shown_.find(id);
  if (found == shown_.end()) {
    shown_.emplace(id, Shown{state, std::nullopt});
    return;
  }
  Shown& shown = found->second;
  // The transition copies the old state, so it must be made before the assignment below.
  if (shown.state.urgencyRank() != state.urgencyRank())
    shown.transition = SeriousTile::Transition{shown.state, t};
  shown.state = state;
}

void TileTransitions::keepOnly(const std::set<std::string, std::less<>>& ids) {
  std::erase_if(shown_, [&](const auto& entry) { return !ids.contains(entry.first); });
}

std::optional<SeriousTile::Transition> TileTransitions::of(const std::string& id) const {
  const auto found = shown_.find(id);
  if (found == shown_.end()) return std::nullopt;
  return found->second.transition;
}
