#pragma once

#include <map>
#include <string>

#include "Session/SessionEntry.h"
#include "State/SessionObservation.h"
#include "Time/Instant.h"

// When a session being woken counts as back, so that it leaves `waking`. Pure.
namespace WakeSettling {

using Entries = std::map<std::string, SessionEntry>;
using Observations = std::map<std::string, SessionObservation>;
// Wake deadlines by session id.
using Deadlines = std::map<std::string, Instant>;

// How many `movedTo` links are followed from the woken session to its successors.
inline constexpr int successorLinks = 4;

// Back: an open (or unknown) session with a live record, an open Codex session observed alive,
// or a successor that is back.
bool isBack(const std::string& id, const Entries& entries, const Observations& observations);

// The wake-ups still owed: sessions not back whose deadline is later than `now`.
Deadlines stillWaking(const Deadlines& pending, const Entries& entries,
                      const Observations& observations, Instant now);

}  // namespace WakeSettling
