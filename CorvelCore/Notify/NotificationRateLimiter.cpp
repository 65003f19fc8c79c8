/*
 * Keeps the last allowed time per id; refused calls never write.
 */
#include "Notify/NotificationRateLimiter.h"

bool NotificationRateLimiter::allow(const std::string& id, Instant now) {
  if (const auto last = lastSent_.find(id);
      last != lastSent_.end() && now - last->second < interval_)
    return false;
  // An age equal to the interval counts as aged.
  std::erase_if(lastSent_, [&](const auto& entry) { return !(now - entry.second < interval_); });
  lastSent_[id] = now;
  return true;
}
