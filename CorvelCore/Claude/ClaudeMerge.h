#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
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
  // In ascending id order.
  std::vector<std::pair<std::string, TranscriptTitles>> titles{};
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

// Visits the session ids one pass looks at: every live record's, every job's and every open
// Claude entry's, each once, in ascending byte order. Walks the three sorted maps side by side
// rather than gathering the ids into a set, twice a pass. Each id is passed past before it is
// visited, so the visit may change or insert that id's entry.
template <typename Visit>
void forEachSessionId(const Entries& entries, const std::map<std::string, LiveRecord>& live,
                      const std::map<std::string, JobRecord>& jobsBySession, Visit&& visit) {
  const auto open = [](const SessionEntry& entry) {
    return !entry.endedAt && entry.provider == SessionProvider::claude;
  };
  auto record = live.begin();
  auto job = jobsBySession.begin();
  auto entry = entries.begin();
  const auto skipClosed = [&] {
    while (entry != entries.end() && !open(entry->second)) ++entry;
  };
  skipClosed();
  while (record != live.end() || job != jobsBySession.end() || entry != entries.end()) {
    const std::string* least = nullptr;
    const auto consider = [&](const std::string& id) {
      if (!least || id < *least) least = &id;
    };
    if (record != live.end()) consider(record->first);
    if (job != jobsBySession.end()) consider(job->first);
    if (entry != entries.end()) consider(entry->first);
    // Map nodes stay where they are, so the id outlives the steps past it.
    const std::string& id = *least;
    if (record != live.end() && record->first == id) ++record;
    if (job != jobsBySession.end() && job->first == id) ++job;
    if (entry != entries.end() && entry->first == id) {
      ++entry;
      skipClosed();
    }
    visit(id);
  }
}

// A job works while its state is `working` and it does not wait on the user.
bool isWorking(const JobRecord& job);

// Changes the entries in place and gives one observation per session id processed, which takes
// the facts' live record and job of that id; the character pass is the caller's. Every time
// stamped here is `now`.
Observations run(Entries& entries, Facts facts, Instant now);

// The effect of each hook event, in order, on one entry.
void applyEvents(const std::vector<HookEvent>& events, SessionEntry& entry);

}  // namespace ClaudeMerge
