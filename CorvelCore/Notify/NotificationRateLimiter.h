#pragma once

#include <map>
#include <string>

#include "Time/Instant.h"

// Allows an event for an id at most once per interval.
class NotificationRateLimiter {
 public:
  explicit NotificationRateLimiter(double interval) : interval_(interval) {}

  // False, changing nothing, while the id's last allowed event is younger than the interval.
  // Otherwise forgets every aged entry, records now for the id and allows it.
  bool allow(const std::string& id, Instant now);

  double interval() const { return interval_; }
  const std::map<std::string, Instant>& lastSent() const { return lastSent_; }

 private:
  double interval_;
  std::map<std::string, Instant> lastSent_;
};
