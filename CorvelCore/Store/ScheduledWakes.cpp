#include "Store/ScheduledWakes.h"

#include <optional>
#include <utility>
#include <vector>

#include "Claude/SafeSessionID.h"
#include "Store/AscendingLookup.h"

namespace ScheduledWakes {

void read(Reconciler::Observations& observations, Registry& registry,
          const std::string& projectsDir, ScheduledWakeReader& reader,
          TranscriptTitleReader* titles) {
  reader.beginPass();
  // The map's nodes stay where they are, so its ids and observations are pointed at.
  std::vector<std::pair<const std::string*, SessionObservation*>> quiet;
  for (auto& [id, observation] : observations) {
    const auto& live = observation.live;
    if (observation.isAlive && live &&
        (live->status == LiveStatus::shell || live->status == LiveStatus::idle))
      quiet.emplace_back(&id, &observation);
  }
  if (quiet.empty()) return;
  // Each quiet Claude session's transcript, where its id can name one; the paths are built
  // from the records under the registry's lock, and the files read after it is released.
  const auto transcripts = registry.mutate([&](const Registry::Entries& entries) {
    std::vector<std::pair<SessionObservation*, std::optional<std::string>>> found;
    found.reserve(quiet.size());
    // The ids come in ascending order.
    AscendingLookup entryOf(entries);
    for (const auto& [id, observation] : quiet) {
      const auto* entry = entryOf.find(*id);
      if (!entry || entry->provider != SessionProvider::claude) continue;
      found.emplace_back(observation, SafeSessionID::buildsPath(*id)
                                          ? std::optional(TranscriptTitleReader::transcriptURL(
                                                projectsDir, entry->cwd, *id))
                                          : std::nullopt);
    }
    return found;
  });
  for (const auto& [observation, path] : transcripts)
    observation->scheduledWake =
        path ? reader.wake(*path, titles ? titles->sizeSeen(*path) : std::nullopt) : std::nullopt;
}

}  // namespace ScheduledWakes
