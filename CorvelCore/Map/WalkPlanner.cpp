/*
 * Splits the movers in one pass, in their given order, by a count of free walking places.
 */
#include "Map/WalkPlanner.h"

#include <algorithm>

namespace WalkPlanner {

Split split(std::span<const std::string> movers,
            const std::set<std::string, std::less<>>& walking) {
  // With 4 walking, two others may join; above the limit the count stays at 0.
  auto freeSlots = std::max(0, maxWalkers - static_cast<int>(walking.size()));
  Split result;
  for (const std::string& id : movers) {
    if (walking.contains(id)) {
      result.walk.push_back(id);
    } else if (freeSlots > 0) {
      --freeSlots;
      result.walk.push_back(id);
    } else {
      result.jump.push_back(id);
    }
  }
  return result;
}

}  // namespace WalkPlanner
