#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Codex/CodexSourceStatus.h"
#include "Friends/Friend.h"
#include "Session/SessionEntry.h"
#include "Session/Thresholds.h"
#include "State/CorvelState.h"
#include "State/SessionObservation.h"
#include "Time/Instant.h"
#include "Visibility/FolderCatalogCache.h"
#include "Visibility/FolderSummary.h"
#include "Visibility/SessionVisibility.h"

// How the registry's entries become the friends every view shows: each session's state, one
// friend per shown session, the order of both lists, what the visibility leaves out and which
// state changes to report. Pure: the store hands in its fields and applies the result.
namespace Publishing {

using Entries = std::map<std::string, SessionEntry>;
using Observations = std::map<std::string, SessionObservation>;
using States = std::map<std::string, CorvelState>;

// When a session entered its current urgency rank.
struct KindSeen {
  int rank = 0;
  Instant since{};

  bool operator==(const KindSeen&) const = default;
};
using KindsSeen = std::map<std::string, KindSeen>;

// A visible friend that has just become urgent.
struct Transition {
  Friend who{};
  CorvelState state = CorvelState::unknown();

  bool operator==(const Transition&) const = default;
};

// A visible friend whose kind of state changed.
struct StateChange {
  Friend who{};
  CorvelState previous = CorvelState::unknown();
  CorvelState state = CorvelState::unknown();

  bool operator==(const StateChange&) const = default;
};

// The store's fields that a publish reads. The last states and kinds seen are handed over: the
// result's are made of them.
struct Inputs {
  const Entries& entries;
  const Observations& observations;
  States lastStates;
  KindsSeen kindSeen;
  const std::set<std::string>& projectIDs;
  const Thresholds& thresholds;
  const SessionVisibility& visibility;
  CodexSourceStatus codexSource = CodexSourceStatus::off;
  const std::optional<std::string>& scratchRoot;  // the Claude desktop app's scratch folder
  bool seeded = false;                            // a publish happened before
  Instant now{};
  // The last publish's folder summaries, kept while nothing that shapes them changes; without
  // one they are built afresh.
  FolderCatalogCache* folderCache = nullptr;
};

struct Result {
  std::vector<Friend> friends{};      // most urgent first
  std::vector<Friend> pastFriends{};  // most recently let go first
  std::int64_t screenedCount = 0;
  std::int64_t screenedPastCount = 0;
  std::vector<FolderSummary> folders{};
  States states{};                          // every entry resolved, shown or screened
  KindsSeen kindSeen{};                     // exactly the resolved ids
  std::vector<Transition> transitions{};    // none on the first publish
  std::vector<StateChange> stateChanges{};  // none on the first publish
};

Result publish(Inputs inputs);

// The time from which the shown state counts; `kindSince` is when the session entered the
// state's rank, used for the states whose start the record does not keep.
std::optional<Instant> stateSince(const CorvelState& state, const SessionEntry& entry,
                                  std::optional<Instant> kindSince);

// Whether a let-go entry would stand among the past friends if no folder were hidden.
bool pastWouldShowIgnoringFolders(const SessionEntry& entry, const SessionVisibility& visibility,
                                  CodexSourceStatus codexSource,
                                  const std::set<std::string>& projectIDs);

// Work that goes on in background tasks after the session's turn ended.
bool hasBackgroundWork(const CorvelState& state, const SessionObservation* observation,
                       const SessionEntry& entry);
inline bool hasBackgroundWork(const CorvelState& state,
                              const std::optional<SessionObservation>& observation,
                              const SessionEntry& entry) {
  return hasBackgroundWork(state, observation ? &*observation : nullptr, entry);
}

}  // namespace Publishing
