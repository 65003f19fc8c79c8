#include "Store/RecoveryPlanner.h"

#include <algorithm>
#include <utility>

namespace RecoveryPlanner {

void autoHide(SessionEntry& entry, Instant now, const Thresholds& t) {
  if (!t.autoHideEnabled || !entry.endedAt || entry.hidden || entry.stripOut || entry.legacyPinned)
    return;
  const Instant since =
      entry.unhiddenAt ? std::max(*entry.unhiddenAt, *entry.endedAt) : *entry.endedAt;
  if (now - since < t.autoHide) return;
  entry.hidden = true;
  entry.hiddenAt = now;
  if (entry.character) entry.previousCharacter = std::exchange(entry.character, std::nullopt);
}

}  // namespace RecoveryPlanner
