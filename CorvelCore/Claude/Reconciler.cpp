#include "Claude/Reconciler.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "Characters/CharacterAssigner.h"
#include "Characters/CharacterID.h"
#include "Claude/ClaudeMerge.h"
#include "Graphemes.h"
#include "Store/AscendingLookup.h"
#include "Store/WakeCoordinator.h"
#include "Text/PathDisplay.h"
#include "Text/Text.h"
#include "Text/Unicode.h"

namespace {

// How many user-perceived characters of a session id Claude Code shows as a stand-in name.
constexpr std::size_t idPrefixLength = 8;

bool runs(const JobRecord& job) { return WakeCoordinator::aliveStates.contains(job.state); }

std::map<std::string, ClaudeMerge::LiveRecord> liveBySession(std::vector<LiveSessionRecord> records,
                                                             const ProcessProbing& probe) {
  std::vector<ProcessProbing::Liveness> processes;
  processes.reserve(records.size());
  for (const auto& record : records) processes.push_back({record.pid, record.procStart});
  const auto running = probe.areAlive(processes);
  std::map<std::string, ClaudeMerge::LiveRecord> live;
  for (std::size_t index = 0; index < records.size(); ++index) {
    auto& record = records[index];
    const bool alive = running[index];
    // Where the id is or would go: one descent of the tree, for the look-up and the insertion.
    const auto it = live.lower_bound(record.sessionId);
    if (it == live.end() || it->first != record.sessionId) {
      std::string sessionId = record.sessionId;
      live.emplace_hint(it, std::move(sessionId),
                        ClaudeMerge::LiveRecord{std::move(record), alive});
    } else if (!it->second.alive && alive) {
      // A dead record gives way to a live one; otherwise the first in folder order stays.
      it->second = {std::move(record), alive};
    }
  }
  return live;
}

// Each session whose titles are asked for, with the folder its transcript is looked for under:
// the live record's, else the entry's, else the job's. Gathered under the registry's lock as
// views into the live records and jobs, which the pass owns; only what the registry's records
// alone tell is copied, since they may change once the lock is released. The transcripts are
// read after that.
struct TitleFolders {
  std::vector<std::pair<std::string_view, std::string_view>> folders;
  std::deque<std::string> copied;  // never reallocates what the views see
};

TitleFolders titleFolders(Registry& registry,
                          const std::map<std::string, ClaudeMerge::LiveRecord>& live,
                          const std::map<std::string, JobRecord>& jobs) {
  return registry.mutate([&](const Reconciler::Entries& entries) {
    TitleFolders out;
    out.folders.reserve(live.size() + jobs.size());
    const auto copy = [&](const std::string& text) -> std::string_view {
      return out.copied.emplace_back(text);
    };
    // The ids come in ascending order.
    AscendingLookup recordOf(live);
    AscendingLookup entryOf(entries);
    AscendingLookup jobOf(jobs);
    ClaudeMerge::forEachSessionId(entries, live, jobs, [&](const std::string& id) {
      const auto* record = recordOf.find(id);
      const auto* entry = entryOf.find(id);
      const auto* job = jobOf.find(id);
      std::string_view folder;
      if (record && !record->record.cwd.empty())
        folder = record->record.cwd;
      else if (entry)
        folder = copy(entry->cwd);
      else if (job && job->cwd)
        folder = *job->cwd;
      out.folders.emplace_back(record ? record->record.sessionId
                               : job  ? job->sessionId
                                      : copy(id),
                               folder);
    });
    return out;
  });
}

// The folders come in id order, and so do the titles found.
std::vector<std::pair<std::string, TranscriptTitles>> titlesBySession(
    const Reconciler::Titles& titles, const TitleFolders& sessions) {
  std::vector<std::pair<std::string, TranscriptTitles>> found;
  found.reserve(sessions.folders.size());
  for (const auto& [id, folder] : sessions.folders)
    if (auto titlesOfId = titles(folder, id)) found.emplace_back(id, std::move(*titlesOfId));
  return found;
}

// The app hosting each alive IDE session, asked only where the entry does not already know it
// for the same process and no look-up for that process failed within the last minute.
std::map<std::string, std::string> ideAppsBySession(
    const std::map<std::string, ClaudeMerge::LiveRecord>& live, Registry& registry,
    const Reconciler& reconciler) {
  std::set<std::int32_t> idePids;
  for (const auto& [id, pair] : live)
    if (pair.alive && pair.record.origin() == SessionOrigin::ide) idePids.insert(pair.record.pid);
  reconciler.appMisses->keep(idePids);
  std::map<std::string, std::string> apps;
  if (idePids.empty()) return apps;

  const Reconciler::Entries entries = registry.entries();
  const Instant now = reconciler.clock();
  for (const auto& [id, pair] : live) {
    const LiveSessionRecord& record = pair.record;
    if (!pair.alive || record.origin() != SessionOrigin::ide) continue;
    const auto entry = entries.find(id);
    if (entry != entries.end() && entry->second.ideBundleId && entry->second.lastPid == record.pid)
      continue;
    if (reconciler.appMisses->missedRecently(record.pid, now)) continue;
    auto app = reconciler.probe->parentAppBundleID(record.pid);
    // A process that ended meanwhile proves nothing about its app.
    if (!reconciler.probe->isAlive(record.pid, record.procStart)) continue;
    if (app)
      apps.emplace(id, std::move(*app));
    else
      reconciler.appMisses->record(record.pid, now);
  }
  return apps;
}

}  // namespace

void Reconciler::AppMisses::keep(const std::set<std::int32_t>& pids) {
  std::lock_guard lock(mutex_);
  std::erase_if(misses_, [&](const auto& miss) { return !pids.contains(miss.first); });
}

bool Reconciler::AppMisses::missedRecently(std::int32_t pid, Instant now) const {
  std::lock_guard lock(mutex_);
  const auto it = misses_.find(pid);
  return it != misses_.end() && now < it->second + retryAfter;
}

void Reconciler::AppMisses::record(std::int32_t pid, Instant now) {
  std::lock_guard lock(mutex_);
  misses_[pid] = now;
}

Reconciler::Reconciler(std::shared_ptr<ProcessProbing> processProbe, Clock now,
                       Titles transcriptTitles)
    : probe(std::move(processProbe)), clock(std::move(now)), titles(std::move(transcriptTitles)) {}

Reconciler::Observations Reconciler::reconcile(Registry& registry, SessionsSnapshot sessions,
                                               JobsSnapshot jobs,
                                               const std::vector<HookEvent>& events) const {
  ClaudeMerge::Facts facts{.jobsBySession = jobsBySession(std::move(jobs.jobs)),
                           .live = liveBySession(std::move(sessions.records), *probe),
                           .events = events,
                           .unreadable = {sessions.unreadable.begin(), sessions.unreadable.end()},
                           .sessionsUnlistable = sessions.folderUnlistable,
                           .jobsUnlistable = jobs.folderUnlistable};
  if (titles)
    facts.titles = titlesBySession(titles, titleFolders(registry, facts.live, facts.jobsBySession));
  facts.ideApps = ideAppsBySession(facts.live, registry, *this);
  // Read before the registry's lock: on this system it reads a file.
  facts.bootTime = probe->bootTime();
  return registry.mutate([&](Entries& entries) {
    auto observations = ClaudeMerge::run(entries, std::move(facts), clock());
    assignCharacters(entries, false);
    return observations;
  });
}

std::map<std::string, JobRecord> Reconciler::jobsBySession(std::map<std::string, JobRecord> jobs) {
  std::vector<JobRecord*> byShortId;
  byShortId.reserve(jobs.size());
  for (auto& [key, job] : jobs) byShortId.push_back(&job);
  std::ranges::sort(byShortId, {}, &JobRecord::shortId);
  std::map<std::string, JobRecord> chosen;
  for (JobRecord* job : byShortId) {
    const auto it = chosen.lower_bound(job->sessionId);
    if (it == chosen.end() || it->first != job->sessionId) {
      std::string sessionId = job->sessionId;
      chosen.emplace_hint(it, std::move(sessionId), std::move(*job));
      continue;
    }
    const JobRecord& held = it->second;
    const bool later = job->updatedAt.value_or(Instant::distantPast()) >
                       held.updatedAt.value_or(Instant::distantPast());
    if ((runs(*job) && !runs(held)) || (runs(*job) == runs(held) && later))
      it->second = std::move(*job);
  }
  return chosen;
}

bool Reconciler::isPlaceholderName(std::string_view name, std::string_view id,
                                   const std::optional<std::string>& shortId) {
  const std::string trimmed = Text::trimmed(name);
  if (trimmed.empty() || trimmed == Graphemes::prefix(id, idPrefixLength)) return true;
  return shortId && trimmed == *shortId;
}

bool Reconciler::isDesktopPlaceholderName(std::string_view name) {
  const std::string label = Text::lowercased(Text::trimmed(name));
  return label == "local session" || label.starts_with("local session (");
}

bool Reconciler::isPlaceholderRecordName(std::string_view name,
                                         const std::optional<SessionOrigin>& origin,
                                         std::string_view id,
                                         const std::optional<std::string>& shortId) {
  if (isPlaceholderName(name, id, shortId)) return true;
  return origin == SessionOrigin::desktop && isDesktopPlaceholderName(name);
}

std::string Reconciler::lastComponent(std::string_view path) {
  return PathDisplay::folderName(path);
}

void Reconciler::assignCharacters(Entries& entries, bool unconfirmedCodex) {
  for (auto& [id, entry] : entries) {
    if (!entry.hidden || !entry.character) continue;
    entry.previousCharacter = entry.character;
    entry.character.reset();
  }
  // Gathered only once a session needs a character, which most passes have none of.
  std::optional<std::unordered_set<CharacterAssignment>> inUse;
  for (auto& [id, entry] : entries) {
    if (entry.hidden || entry.character) continue;
    if (entry.provider == SessionProvider::codex && !entry.codexConfirmed && !unconfirmedCodex)
      continue;
    if (!inUse) {
      inUse.emplace();
      for (const auto& [otherId, other] : entries)
        if (other.character) inUse->insert(*other.character);
    }
    entry.character =
        CharacterAssigner::assign(id, *inUse, entry.previousCharacter, CharacterID::drawn());
    inUse->insert(*entry.character);
  }
}
