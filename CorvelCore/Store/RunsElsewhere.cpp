/*
 * Reads the live-session records and looks for one that names the entry, by its own id or its
 * successor's, and whose process is alive.
 */
#include "Store/RunsElsewhere.h"

#include <algorithm>

#include "Claude/SessionsDirReader.h"

bool runsElsewhere(const SessionEntry& entry, const std::string& sessionsDir,
                   const ProcessProbing& probe, FileSystem& files) {
  // Read anew on each call, so the answer describes this moment only.
  const auto snapshot = SessionsDirReader(sessionsDir, files).read();
  return std::any_of(
      snapshot.records.begin(), snapshot.records.end(), [&](const LiveSessionRecord& record) {
        const bool names = record.sessionId == entry.id || record.sessionId == entry.movedTo;
        // Asked without a start stamp: any process under that id counts.
        return names && probe.isAlive(record.pid, std::nullopt);
      });
}
