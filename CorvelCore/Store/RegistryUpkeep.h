#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "Time/Instant.h"

// The changes a refresh makes to the registry's records on its way back to the main thread,
// applied under the registry's lock. Pure over the records.
namespace RegistryUpkeep {

using Entries = std::map<std::string, SessionEntry>;

// A name given to a session just created as a background job, held until a record with that
// job short id appears or the time is up.
struct HeldName {
  std::string name;
  Instant until;

  bool operator==(const HeldName&) const = default;
};
// By job short id.
using HeldNames = std::map<std::string, HeldName>;

// Forgets the held names whose time is up at `now`; gives the others' names by short id.
std::map<std::string, std::string> namesStillHeld(HeldNames& held, Instant now);

// Removes the gone sessions that no record names as its successor, auto-hides the long-ended
// ones and gives each record whose job short id has a held name that name. Returns the short
// ids whose names were used.
std::set<std::string> apply(Entries& entries, const std::set<std::string>& gone, Instant now,
                            const Thresholds& thresholds,
                            const std::map<std::string, std::string>& heldNames);

// The records of `before` whose ids `after` has no more: the sessions that left the registry
// between two passes, whichever way they went.
std::vector<SessionEntry> departed(const Entries& before, const Entries& after);

}  // namespace RegistryUpkeep
