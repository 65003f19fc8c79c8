#pragma once

#include <map>
#include <set>
#include <string>

#include "Time/Instant.h"

// Turns the periodic "does this session's transcript or thread still exist" check into
// removals, only once a session has stayed missing for the grace.
class GoneTracker {
 public:
  static constexpr double grace = 60;

  // `missing` counts only where it is also in `checked`; returns the ids now gone and forgets
  // them.
  std::set<std::string> note(const std::set<std::string>& checked,
                             const std::set<std::string>& missing, Instant now);

  // Forgets sessions that left the registry by other ways.
  void forget(const std::set<std::string>& ids);

  const std::map<std::string, Instant>& missingSince() const { return missingSince_; }

 private:
  std::map<std::string, Instant> missingSince_;
};
