#pragma once

#include <cstddef>
#include <map>
#include <string>

// Where the app's first handler sits under one event: the group's index in the event's array and
// the handler's index in the group's "hooks" array, counting elements of every shape.
struct HookPosition {
  std::size_t group = 0;
  std::size_t handler = 0;

  bool operator==(const HookPosition&) const = default;
};

// Event name to the position of the app's handler; events without one have no entry.
using HookPositions = std::map<std::string, HookPosition>;
