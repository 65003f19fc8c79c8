#pragma once

#include <string>
#include <vector>

// What installing does to each target event, every event in exactly one list, in target order.
struct HookChange {
  std::vector<std::string> addedEvents;
  std::vector<std::string> alreadyPresent;
  // Events whose older hook.sh commands are rewritten to the current command.
  std::vector<std::string> migratedEvents;

  bool operator==(const HookChange&) const = default;
};
