/*
 * Sums up the friends of a folded strip: their full number, how many wait, and the characters of
 * at most the first three.
 */
#include "Strip/StripBadge.h"

#include <algorithm>

#include "Strip/StripFold.h"

std::optional<StripBadge> StripBadge::of(const std::vector<Friend>& friends, bool folded) {
  if (!folded || friends.empty()) return std::nullopt;
  StripBadge badge{static_cast<int>(friends.size()), StripFold::waitingCount(friends), {}};
  const std::size_t shown = std::min(friends.size(), maxCharacters);
  for (std::size_t i = 0; i < shown; ++i) badge.characters.push_back(friends[i].character.base);
  return badge;
}
