#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Claude/JobRecord.h"
#include "Claude/LiveSessionRecord.h"
#include "Claude/TranscriptTitles.h"
#include "HookEvents/HookEvent.h"
#include "Session/SessionEntry.h"
#include "State/SessionObservation.h"
#include "Time/Instant.h"

// The rules by which one refresh's Claude facts change the registry's records: creation, names,
// work, turns, trouble and the one-pass delay before an ending. Pure over the values it is
// given; the caller holds the registry's lock and has asked the probe beforehand.
namespace ClaudeMerge {

using Entries = std::map<std::string, SessionEntry>;
using Observations = std::map<std::string, SessionObservation>;

// A live-session record and whether its process ran when the folder was read.
struct LiveRecord {
  LiveSessionRecord record;
  bool alive = false;

  bool operator==(const LiveRecord&) const = default;
};

// What the reconciler gathered for one merge, all keyed by session id.
struct Facts {
  std::map<std::string, JobRecord> jobsBySession{};
  std::map<std::string, LiveRecord> live{};
  std::map<std::string, TranscriptTitles> titles{};
  std::map<std::string, std::string> ideApps{};
  // Of provider claude, in log order.
  std::vector<HookEvent> events{};
  // Base names (process ids in decimal) of live-session files that could not be read.
  std::set<std::string> unreadable{};
  // The folders that exist but could not be listed: their empty tables prove no ending.
  bool sessionsUnlistable = false;
  bool jobsUnlistable = false;
  Instant bootTime{};
};

// The session ids one pass looks at: every live record's, every job's and every open Claude
// entry's, each once, in ascending byte order.
std::set<std::string> sessionIds(const Entries& entries,
                                 const std::map<std::string, LiveRecord>& live,
                                 const std::map<std::string, JobRecord>& jobsBySession);

// A job works while its state is `working` and it does not wait on the user.
bool isWorking(const JobRecord& job);

// Changes the entries in place and gives one observation per session id processed; the
// character pass is the caller's. Every time stamped here is `now`.
Observations run(Entries& entries, const Facts& facts, Instant now);

// The effect of each hook event, in order, on one entry.
void applyEvents(const std::vector<HookEvent>& events, SessionEntry& entry);

}  // namespace ClaudeMerge
