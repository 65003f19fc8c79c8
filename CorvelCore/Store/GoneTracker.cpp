/*
 * Remembers when each id was first found missing and reports it gone once the grace has passed.
 */
#include "Store/GoneTracker.h"

std::set<std::string> GoneTracker::note(const std::set<std::string>& checked,
                                        const std::set<std::string>& missing, Instant now) {
  std::set<std::string> gone;
  for (const auto& id : checked) {
    if (!missing.contains(id)) {
      missingSince_.erase(id);
      continue;
    }
    // try_emplace keeps the first time: missing since 0, an id stays at 45 and goes at 60.
    const auto since = missingSince_.try_emplace(id, now).first->second;
    if (now - since >= grace) gone.insert(id);
  }
  for (const auto& id : gone) missingSince_.erase(id);
  return gone;
}

void GoneTracker::forget(const std::set<std::string>& ids) {
  std::erase_if(missingSince_, [&](const auto& item) { return ids.contains(item.first); });
}
