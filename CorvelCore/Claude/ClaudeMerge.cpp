#include "Claude/ClaudeMerge.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "Claude/Reconciler.h"
#include "Store/AscendingLookup.h"

namespace ClaudeMerge {
namespace {

// A live session reported idle this long after it started has finished a turn before we saw it.
constexpr double idleAtFirstSight = 120;
constexpr std::string_view defaultTroubleMessage = "문제가 생겼어요";

bool isDerived(const std::optional<std::string>& nameSource) { return nameSource == "derived"; }

std::map<std::string, std::vector<HookEvent>> eventsBySession(std::vector<HookEvent> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const HookEvent& a, const HookEvent& b) { return a.time < b.time; });
  std::map<std::string, std::vector<HookEvent>> groups;
  for (auto& event : events) groups[event.sessionId].push_back(std::move(event));
  return groups;
}

// What one session id brings to the merge; each part may be absent. The live record and the
// job are the facts' own, moved into the observation once the merge is done with them.
struct Sighting {
  const std::string& id;
  LiveRecord* live;
  JobRecord* job;
  const std::vector<HookEvent>& events;
  const TranscriptTitles* titles;
  const std::string* ideApp;
};

struct NameChoice {
  std::string name;
  bool derived = true;
};

NameChoice chooseName(const Sighting& s, const std::string& folder) {
  struct Candidate {
    const std::optional<std::string>& name;
    const std::optional<std::string>& source;
  };
  std::vector<Candidate> candidates;
  if (s.live) candidates.push_back({s.live->record.name, s.live->record.nameSource});
  if (s.job) candidates.push_back({s.job->name, s.job->nameSource});
  const std::optional<std::string> shortId =
      s.job ? std::optional(s.job->shortId) : std::optional<std::string>();
  const bool desktop = s.live && s.live->record.origin() == SessionOrigin::desktop;
  for (const auto& candidate : candidates) {
    if (!candidate.name) continue;
    if (Reconciler::isPlaceholderName(*candidate.name, s.id, shortId)) continue;
    if (desktop && Reconciler::isDesktopPlaceholderName(*candidate.name)) continue;
    return {*candidate.name, isDerived(candidate.source)};
  }
  return {Reconciler::lastComponent(folder), true};
}

SessionEntry created(const Sighting& s, Instant now, Instant jobDate) {
  const LiveSessionRecord* record = s.live ? &s.live->record : nullptr;
  const std::string folder = record ? record->cwd : s.job ? s.job->cwd.value_or("") : "";
  const NameChoice name = chooseName(s, folder);
  SessionEntry entry{.id = s.id,
                     .name = name.name,
                     .cwd = folder,
                     .origin = record ? record->origin() : SessionOrigin::background,
                     .firstSeen = now,
                     .lastSeenAlive = record ? now : jobDate,
                     .nameDerived = name.derived,
                     .provider = SessionProvider::claude,
                     .codexConfirmed = true};
  if (record && record->status == LiveStatus::idle && record->startedAt &&
      now - *record->startedAt > idleAtFirstSight) {
    entry.hasCompletedTurn = true;
    entry.doneSince = record->statusUpdatedAt.value_or(now);
  }
  return entry;
}

// Ends and failures logged before this process started belong to an earlier run of the session.
std::vector<HookEvent> eventsOfThisRun(const Sighting& s) {
  if (!s.live || !s.live->record.startedAt) return s.events;
  const Instant startedAt = *s.live->record.startedAt;
  std::vector<HookEvent> kept;
  for (const auto& event : s.events) {
    const bool earlierRun =
        event.kind == HookKind::sessionEnd || event.kind == HookKind::stopFailure;
    if (!(earlierRun && event.time < startedAt)) kept.push_back(event);
  }
  return kept;
}

void updateFromLiveRecord(SessionEntry& e, const Sighting& s) {
  const LiveSessionRecord& r = s.live->record;
  const SessionOrigin origin = r.origin();
  if (r.name && (e.name.empty() ||
                 !Reconciler::isPlaceholderRecordName(*r.name, origin, s.id, e.jobShortId))) {
    e.name = *r.name;
    e.nameDerived = isDerived(r.nameSource);
  }
  if (origin == SessionOrigin::desktop && Reconciler::isDesktopPlaceholderName(e.name)) {
    const std::string folder = Reconciler::lastComponent(r.cwd.empty() ? e.cwd : r.cwd);
    if (!folder.empty()) {
      e.name = folder;
      e.nameDerived = true;
    }
  }
  if (!r.cwd.empty()) e.cwd = r.cwd;
  e.origin = origin;

  const std::string* app = s.ideApp;
  const bool samePid = !e.lastPid || *e.lastPid == r.pid;
  if (samePid && !e.ideBundleId && app) e.ideBundleId = *app;
  if (!samePid) e.ideBundleId = app ? std::optional(*app) : std::nullopt;
  e.lastPid = r.pid;

  if (r.bridgeSessionId) {
    e.bridgeSessionId = r.bridgeSessionId;
    e.remoteControl = true;
  } else if (!s.job) {
    e.bridgeSessionId.reset();
    e.remoteControl = false;
  } else {
    e.bridgeSessionId = s.job->bridgeSessionId;
    e.remoteControl = s.job->bridgeSessionId.has_value();
  }
}

void updateEntry(SessionEntry& e, const Sighting& s, bool isNew,
                 const std::vector<HookEvent>& events) {
  if (s.job) {
    e.jobShortId = s.job->shortId;
    if (!s.live && isNew) e.origin = SessionOrigin::background;
  }
  if (!s.live) {
    if (s.job && s.job->bridgeSessionId) {
      e.bridgeSessionId = s.job->bridgeSessionId;
      e.remoteControl = true;
    }
  } else {
    updateFromLiveRecord(e, s);
  }
  if (const TranscriptTitles* titles = s.titles) {
    if (titles->customTitle) e.transcriptCustomTitle = titles->customTitle;
    if (titles->aiTitle) e.transcriptAITitle = titles->aiTitle;
  }
  applyEvents(events, e);
}

// Whether the live status says the session works; nothing for `waiting`, which leaves work as
// it is.
std::optional<bool> works(const SessionEntry& e, LiveStatus status, const JobRecord* job) {
  const bool jobWorks = job && isWorking(*job);
  const auto& tasks = e.backgroundTasksAtStop;
  switch (status) {
    case LiveStatus::busy:
      return true;
    case LiveStatus::shell:
      return !tasks || *tasks != 0 || jobWorks;
    case LiveStatus::idle:
      return (tasks && *tasks > 0) || jobWorks;
    case LiveStatus::waiting:
      return std::nullopt;
    case LiveStatus::unknown:
      return jobWorks;
  }
  return std::nullopt;
}

void followWork(SessionEntry& e, LiveStatus status, const JobRecord* job, Instant now) {
  const std::optional<bool> working = works(e, status, job);
  if (!working) return;
  if (*working && !e.workingSince) {
    e.workingSince = now;
    e.doneSince.reset();
    e.troubleMessage.reset();
  } else if (!*working && e.workingSince) {
    e.workingSince.reset();
    if (status == LiveStatus::shell || status == LiveStatus::idle) {
      e.hasCompletedTurn = true;
      if (!e.doneSince) e.doneSince = now;
    }
  }
}

void stampAlive(SessionEntry& e, const Sighting& s, bool endSeen, Instant now) {
  if (e.endedAt) e.sessionEndSeen = false;  // back from an ending: its end no longer counts
  e.endedAt.reset();
  e.endReason.reset();
  e.deathPending = false;
  e.lastSeenAlive = now;
  e.sessionEndSeen = e.sessionEndSeen || endSeen;
  followWork(e, s.live->record.status, s.job, now);
}

EndReason endReason(const SessionEntry& e, Instant boot) {
  if (boot > e.lastSeenAlive) return EndReason::reboot;
  return e.sessionEndSeen ? EndReason::userEnded : EndReason::vanished;
}

void judgeNotAlive(SessionEntry& e, const Sighting& s, bool isNew, bool endSeen, Instant jobDate,
                   Instant boot, Instant now) {
  e.sessionEndSeen = e.sessionEndSeen || endSeen;
  if (e.endedAt) return;
  e.workingSince.reset();
  if (isNew && !s.live) {
    // Known only from its job, which already stopped: no waiting pass.
    e.endedAt = jobDate;
    e.deathPending = false;
    e.endReason = e.sessionEndSeen ? EndReason::userEnded : EndReason::vanished;
  } else if (!e.deathPending && !(boot > e.lastSeenAlive)) {
    e.deathPending = true;  // one more pass before the ending, in case the record reappears
  } else {
    e.endedAt = now;
    e.deathPending = false;
    e.endReason = endReason(e, boot);
  }
}

// A session whose facts this pass cannot give: its live file is unreadable, or a folder that
// would show it could not be listed. Only its events count; it neither ends nor is stamped alive.
bool factsMissing(const SessionEntry& e, const Sighting& s, const Facts& facts) {
  if (s.live) return false;
  if (facts.sessionsUnlistable) return true;
  if (facts.jobsUnlistable && e.jobShortId) return true;
  return e.lastPid && facts.unreadable.contains(std::to_string(*e.lastPid));
}

SessionObservation observation(const Sighting& s, bool alive, bool unreadable) {
  return SessionObservation{
      .entryId = s.id,
      .live = s.live ? std::optional(std::move(s.live->record)) : std::nullopt,
      .job = s.job ? std::optional(std::move(*s.job)) : std::nullopt,
      .isAlive = alive,
      .sourceUnreadable = unreadable};
}

}  // namespace

bool isWorking(const JobRecord& job) {
  return job.state == JobState::working && job.tempo != "blocked";
}

void applyEvents(const std::vector<HookEvent>& events, SessionEntry& entry) {
  for (const auto& event : events) {
    switch (event.kind) {
      case HookKind::sessionEnd:
        entry.sessionEndSeen = true;
        break;
      case HookKind::stop:
        entry.hasCompletedTurn = true;
        entry.doneSince = event.time;
        entry.troubleMessage.reset();
        entry.backgroundTasksAtStop = event.activeBackgroundTasks;
        break;
      case HookKind::stopFailure:
        entry.troubleMessage = event.message.value_or(std::string(defaultTroubleMessage));
        break;
      case HookKind::userPromptSubmit:
        entry.troubleMessage.reset();
        entry.backgroundTasksAtStop.reset();
        if (!entry.endedAt) {
          if (!entry.workingSince || entry.doneSince) entry.workingSince = event.time;
          entry.doneSince.reset();
        }
        break;
      case HookKind::sessionStart:
      case HookKind::notification:
      case HookKind::permissionRequest:
      case HookKind::postToolUse:
      case HookKind::interrupt:
        break;
    }
  }
}

Observations run(Entries& entries, Facts facts, Instant now) {
  const auto groups = eventsBySession(std::move(facts.events));
  const std::vector<HookEvent> noEvents;
  Observations observations;
  // The ids come in ascending order.
  AscendingLookup groupOf(groups);
  AscendingLookup liveOf(facts.live);
  AscendingLookup jobOf(facts.jobsBySession);
  AscendingLookup titlesOf(std::as_const(facts.titles));
  AscendingLookup ideAppOf(std::as_const(facts.ideApps));
  // Only the id just looked up is ever inserted, behind the lookup's place.
  AscendingLookup entryOf(entries);
  forEachSessionId(entries, facts.live, facts.jobsBySession, [&](const std::string& id) {
    const auto* group = groupOf.find(id);
    const Sighting s{.id = id,
                     .live = liveOf.find(id),
                     .job = jobOf.find(id),
                     .events = group ? *group : noEvents,
                     .titles = titlesOf.find(id),
                     .ideApp = ideAppOf.find(id)};
    SessionEntry* const existing = entryOf.find(id);
    const bool isNew = !existing;
    if (isNew && !s.job && s.live && s.live->record.isScripted()) return;
    // Without the sessions folder nothing tells whether a new session runs; the next pass that
    // can list it creates the entry, so none is created already ended.
    if (isNew && facts.sessionsUnlistable) return;
    if (!isNew && factsMissing(*existing, s, facts)) {
      applyEvents(s.events, *existing);
      observations.emplace_hint(observations.end(), id, observation(s, !existing->endedAt, true));
      return;
    }

    const Instant jobDate = s.job && s.job->updatedAt ? std::min(now, *s.job->updatedAt) : now;
    // Changed in place: a copy of every record on every pass costs more than the merge.
    SessionEntry& e =
        isNew ? entries.emplace(id, created(s, now, jobDate)).first->second : *existing;
    const std::vector<HookEvent> events = eventsOfThisRun(s);
    const bool endSeen = std::ranges::any_of(
        events, [](const HookEvent& event) { return event.kind == HookKind::sessionEnd; });
    updateEntry(e, s, isNew, events);

    bool alive = true;
    if (s.live && s.live->alive) {
      stampAlive(e, s, endSeen, now);
    } else {
      judgeNotAlive(e, s, isNew, endSeen, jobDate, facts.bootTime, now);
      alive = !e.endedAt;
    }
    // Ids come in ascending order: each goes at the end.
    observations.emplace_hint(observations.end(), id, observation(s, alive, false));
  });
  return observations;
}

}  // namespace ClaudeMerge
