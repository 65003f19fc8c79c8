/*
 * Decides a session's state through a chain of tests in which the first match wins, so their order
 * is the priority. For most providers it runs from unreadable and ended through trouble, attention
 * and work to new, scheduled and resting. Codex entries branch off at the top and follow their
 * recorded phase instead. The small helpers each answer one question about the entry, the live
 * record or the job, and both chains share those for ended, working and resting sessions.
 */
#include "State/StateResolver.h"

#include <string>

#include "Codex/CodexReconciler.h"
#include "Text/Text.h"
#include "Text/Unicode.h"

namespace StateResolver {
namespace {

// Ended sessions sleep, deeply once the deep-sleep threshold has passed; a difference that is not
// a number also counts as deep sleep.
CorvelState endedState(const SessionEntry& entry, Instant now, const Thresholds& t) {
  // A session without a recorded end is timed from when it was last seen alive.
  const double since = now - entry.endedAt.value_or(entry.lastSeenAlive);
  return since < t.deepSleep ? CorvelState::asleep() : CorvelState::deepSleep();
}

CorvelState workingState(const SessionEntry& entry, Instant now, const Thresholds& t) {
  // Without a recorded start the work never counts as long, however long it has run.
  if (entry.workingSince && now - *entry.workingSince >= t.longRun)
    return CorvelState::longRunning();
  return CorvelState::working();
}

// A finished session grows drowsy once it has been quiet since `quietSince` for the threshold.
CorvelState restingState(std::optional<Instant> quietSince, Instant now, const Thresholds& t) {
  if (quietSince && now - *quietSince >= t.drowsy) return CorvelState::drowsy();
  return CorvelState::done();
}

bool isLiveWorking(const std::optional<LiveSessionRecord>& live,
                   std::optional<std::int64_t> backgroundTasks) {
  if (!live) return false;
  // An unknown task count is read by status: an idle session then counts as resting, a shell one
  // as working. With a count of 0 neither works; with 1 both do.
  switch (live->status) {
    case LiveStatus::busy:
      return true;
    case LiveStatus::idle:
      return backgroundTasks && *backgroundTasks >= 1;
    case LiveStatus::shell:
      return !backgroundTasks || *backgroundTasks != 0;
    case LiveStatus::waiting:
    case LiveStatus::unknown:
      return false;
  }
  return false;
}

bool isJobWorking(const std::optional<JobRecord>& job) {
  return job && job->state == JobState::working && job->tempo != "blocked";
}

// Tasks in flight count only when the live record says nothing more precise.
bool hasTasksInFlight(const SessionObservation& observation) {
  const auto& live = observation.live;
  // Busy and waiting sessions are settled by earlier tests, and under an unknown live status the
  // job's tasks are ignored.
  const bool liveIsQuiet =
      !live || live->status == LiveStatus::shell || live->status == LiveStatus::idle;
  return liveIsQuiet && observation.job && observation.job->inFlightTasks >= 1;
}

std::optional<CorvelState> jobAttention(const std::optional<JobRecord>& job) {
  if (!job || job->tempo != "blocked" || !job->needs) return std::nullopt;
  // Compared after trimming and lowering, so " Send a prompt to start" matches as well. The job
  // then falls through to the later tests and can end up as a new friend.
  if (Text::lowercased(Text::trimmed(*job->needs)) == jobPromptHint) return std::nullopt;
  return CorvelState::needsAttention(attentionKind(*job->needs), *job->needs);
}

}  // namespace

CorvelState resolve(const SessionEntry& entry, const SessionObservation* observation, Instant now,
                    const Thresholds& t) {
  if (entry.provider == SessionProvider::codex) return resolveCodex(entry, observation, now, t);

  // Must precede the liveness test, which would show a session nobody could read as asleep. Any
  // recorded turn, work or end is enough to go on with the normal rules.
  if (observation && observation->sourceUnreadable && !observation->live && !observation->job &&
      !entry.hasCompletedTurn && !entry.workingSince && !entry.endedAt)
    return CorvelState::unknown();

  // A null observation leaves here, so the lines below may dereference it.
  if (!observation || !observation->isAlive) return endedState(entry, now, t);
  const auto& live = observation->live;
  const auto& job = observation->job;

  if (entry.troubleMessage) return CorvelState::trouble(*entry.troubleMessage);
  if (job && (job->state == JobState::failed || job->state == JobState::crashed))
    return CorvelState::trouble(job->detail.value_or(std::string(troubleText)));

  if (live && live->status == LiveStatus::waiting) {
    // Without a stated reason the empty text matches no keyword, so the kind is answer.
    return CorvelState::needsAttention(attentionKind(live->waitingFor.value_or("")),
                                       live->waitingFor.value_or(std::string(attentionText)));
  }
  if (auto attention = jobAttention(job)) return *attention;

  // Tested before hasCompletedTurn, so a session busy with its very first turn shows as working,
  // not as a new friend.
  if (isLiveWorking(live, entry.backgroundTasksAtStop) || isJobWorking(job) ||
      hasTasksInFlight(*observation))
    return workingState(entry, now, t);

  if (!entry.hasCompletedTurn) return CorvelState::newFriend();
  // With a wake-up at second 1000, the session stays scheduled up to, but not including, second
  // 1180.
  if (const auto& wake = observation->scheduledWake; wake && now < *wake + wakeGrace)
    return CorvelState::scheduled(*wake);
  return restingState(entry.doneSince, now, t);
}

CorvelState resolveCodex(const SessionEntry& entry, const SessionObservation* observation,
                         Instant now, const Thresholds& t) {
  if (observation && observation->sourceUnreadable && !entry.codexPhase &&
      !entry.hasCompletedTurn && !entry.workingSince && !entry.endedAt)
    return CorvelState::unknown();

  if (CodexReconciler::isEnded(entry)) return endedState(entry, now, t);

  // An absent phase rests like an ended one would.
  switch (entry.codexPhase.value_or(CodexPhase::ended)) {
    case CodexPhase::started:
      return CorvelState::newFriend();
    case CodexPhase::working:
      return workingState(entry, now, t);
    case CodexPhase::approval:
      return CorvelState::needsAttention(AttentionKind::approval, std::string(attentionText));
    case CodexPhase::done: {
      // A missing doneSince becomes the distant past, which puts the turn far outside the goal
      // window. At 119 seconds an active goal still counts as working, at 120 no longer.
      const double sinceDone = now - entry.doneSince.value_or(Instant::distantPast());
      if (observation && observation->codexGoalActive && sinceDone < codexGoalContinue)
        return CorvelState::working();
      return restingState(entry.doneSince.value_or(entry.lastSeenAlive), now, t);
    }
    case CodexPhase::ended:
      break;
  }
  return restingState(entry.lastSeenAlive, now, t);
}

// Looks for substrings, so "Allowed" counts as approval. The keywords must be lower case
// themselves, since only the text is lowered.
AttentionKind attentionKind(std::string_view text) {
  const std::string lowered = Text::lowercased(text);
  for (const auto keyword : attentionKeywords)
    if (lowered.find(keyword) != std::string::npos) return AttentionKind::approval;
  return AttentionKind::answer;
}

}  // namespace StateResolver
