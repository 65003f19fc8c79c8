/*
 * Makes up the stages of a refresh pass and the visibility changes that call for a new one. The
 * main thread captures the sources the settings ask for, the background half reads them using only
 * that capture, and the main thread merges the reading into the store. Settings can change in
 * between, so the merge compares them with the reading and requests another pass where something
 * was left unread. After the registry's upkeep, departed sessions are forgotten, wake-ups settled
 * and the pass finished, in that order.
 */
#include "Store/CorvelStore.h"

#include <utility>

#include "Store/CodexPass.h"
#include "Store/DeletedSessions.h"
#include "Store/RebuiltMap.h"
#include "Store/RegistryUpkeep.h"
#include "Store/ScheduledWakes.h"
#include "Store/WakeSettling.h"

namespace {

// Whether the new settings show sessions whose files the last pass did not read.
bool needsFreshRead(const SessionVisibility& before, const SessionVisibility& after) {
  // Only these directions need a read: hiding project sessions needs the index, which is skipped
  // while they are shown, and showing a provider needs its files. For the opposite changes, the
  // last pass already read enough.
  return (before.showProjectSessions && !after.showProjectSessions) ||
         (!before.showCodexSessions && after.showCodexSessions) ||
         (!before.showClaudeSessions && after.showClaudeSessions);
}

std::optional<std::string> text(const std::optional<std::filesystem::path>& path) {
  if (!path) return std::nullopt;
  return path->string();
}

}  // namespace

// A null or absent source tells the background half to skip that read. The shared pointers keep
// their components alive for the length of the pass, whatever the store does meanwhile.
CorvelStore::PassSources CorvelStore::capturePass() {
  const SessionVisibility& shown = visibility.value();
  const bool claude = shown.showClaudeSessions;
  const bool codex = shown.showCodexSessions;
  const Instant now = env_.clock();
  // With the last check at 100, a pass at 120 skips the check and one at 130 runs it. The time is
  // stamped at capture, so it counts even if the merge ends early.
  const bool checkDue = !lastGoneCheck_ || now - *lastGoneCheck_ >= goneCheckInterval;
  if (checkDue) lastGoneCheck_ = now;
  const auto codexDir = text(env_.codexDir);
  return PassSources{
      .hookLog = hookLog_,
      .registry = registry_,
      .wakeReader = wakeReader_,
      .titles = claude ? titleReader_ : nullptr,
      .claudeShown = claude,
      .claude = ClaudePass{registry_, reconciler_, env_.sessionsDir.string(), env_.jobsDir.string(),
                           &files_, claudeFiles_},
      // Project sessions matter only while they are to be left out.
      .projectIndex = claude && !shown.showProjectSessions ? projectIndex_ : nullptr,
      .codexDir = codex ? codexDir : std::nullopt,
      // Only a pass that leaves Claude's files unread needs what was last known of them.
      .earlier = claude ? Observations{} : observations_,
      .goneTitles = checkDue && claude ? titleReader_ : nullptr,
      .goneCodexDir = checkDue && codex ? codexDir : std::nullopt,
      .projectsDir = claude ? text(env_.projectsDir) : std::nullopt,
      .env = env_,
      .reviewers = reviewers_,
      .databases = codexDatabases_,
      .files = &files_,
  };
}

// The Claude part comes first because the deletion checks at the end need the job sessions it
// finds. Registry records are reached only through its lock.
CorvelStore::PassReading CorvelStore::readSources(const PassSources& in) {
  // Read once and shared, so the Claude and Codex parts work from the same events.
  const auto events = in.hookLog->readNew();
  PassReading out{.claudeShown = in.claudeShown};
  Registry& registry = *in.registry;

  // Stays empty while Claude is hidden, which does no harm: the Claude deletion checks get no
  // source then either.
  std::set<std::string> keep;
  if (in.claudeShown) {
    if (in.titles) in.titles->beginPass();
    auto claude = in.claude.run(events);
    out.observations = std::move(claude.observations);
    keep = std::move(claude.jobSessions);
    if (in.projectsDir)
      ScheduledWakes::read(out.observations, registry, *in.projectsDir, *in.wakeReader,
                           in.titles.get());
  } else {
    // Nothing of Claude's is read: hidden sessions keep what was last known of them, and this
    // pass's Claude events are dropped.
    out.observations = registry.mutate([&](const Entries& entries) {
      // Keeps an earlier observation only if its record still exists and is Claude's; Codex
      // observations are read afresh below or dropped.
      Observations kept;
      for (const auto& [id, observation] : in.earlier) {
        const auto it = entries.find(id);
        if (it != entries.end() && it->second.provider == SessionProvider::claude)
          kept.emplace(id, observation);
      }
      return kept;
    });
  }

  if (in.codexDir) {
    std::vector<HookEvent> codexEvents;
    for (const auto& event : events)
      if (event.provider == SessionProvider::codex) codexEvents.push_back(event);
    auto codex = CodexPass::reconcile(*in.codexDir, registry, codexEvents, in.env, *in.reviewers,
                                      *in.files, in.databases.get());
    // A fresh Codex observation replaces one already held under the same id.
    for (auto& [id, observation] : codex.observations)
      out.observations.insert_or_assign(id, std::move(observation));
    out.codexStatus = codex.status;
    // Compares times instead of taking the last event, so the order in the log does not matter.
    for (const auto& event : codexEvents)
      if (!out.newestCodexEvent || event.time > *out.newestCodexEvent)
        out.newestCodexEvent = event.time;
  }

  // Without an index the ids stay absent, which the merge tells apart from an empty set, a real
  // answer that there are no project sessions.
  if (in.projectIndex) {
    const auto known = registry.mutate([](const Entries& entries) {
      std::set<std::string> ids;
      for (const auto& [id, entry] : entries) ids.insert(id);
      return ids;
    });
    out.projectIDs = in.projectIndex->projectIDs(known, in.env.clock());
  }

  out.deletedCheck =
      DeletedSessions::lookFor(registry, in.goneTitles.get(), keep, in.goneCodexDir, *in.files);
  // Runs on each pass that shows Claude with a projects folder, unlike the check above, whose
  // sources are present only when it is due.
  if (in.projectsDir)
    out.deletedInApp = DeletedSessions::inClaudeApp(registry, *in.projectsDir, keep, *in.files);
  return out;
}

void CorvelStore::mergePass(PassReading reading, Done finished) {
  const SessionVisibility& shown = visibility.value();
  // Claude came back into view while this pass left its files unread: the next pass reads them.
  if (!reading.claudeShown && shown.showClaudeSessions) {
    // Set before `finished` runs, so the request is already in place when the pass reports its
    // end.
    tickRequested_ = true;
    finished();
    return;
  }
  // From here on the reading counts: the early return below keeps the observations and Codex
  // status but leaves the registry and project ids untouched.
  observations_ = std::move(reading.observations);
  codexSource.set(reading.codexStatus.value_or(CodexSourceStatus::off));
  // The time only moves forward; while none is known, the distant past lets the first event win.
  if (reading.newestCodexEvent &&
      *reading.newestCodexEvent > lastCodexHookEventAt.value().value_or(Instant::distantPast()))
    lastCodexHookEventAt.set(reading.newestCodexEvent);
  // Project sessions were hidden while the pass ran without the index that tells them.
  if (!reading.projectIDs && shown.showClaudeSessions && !shown.showProjectSessions &&
      projectIndex_) {
    tickRequested_ = true;
    finished();
    return;
  }
  // Ids still absent here were not needed under the current settings, so an empty set can stand
  // for them.
  projectIDs_ = std::move(reading.projectIDs).value_or(std::set<std::string>{});

  const Instant now = env_.clock();
  const Thresholds limits = thresholds.value();
  const auto heldNames = RegistryUpkeep::namesStillHeld(pendingNames_, now);

  std::set<std::string> gone;
  // When no check ran, the tracker is told nothing, so a skipped look counts neither for nor
  // against a session.
  if (reading.deletedCheck)
    gone = goneTracker_.note(reading.deletedCheck->checked, reading.deletedCheck->missing, now);
  // The desktop app said so itself: no grace.
  gone.insert(reading.deletedInApp.begin(), reading.deletedInApp.end());

  std::vector<SessionEntry> left;
  const auto applied = registry_->mutate([&](Entries& records) {
    auto used = RegistryUpkeep::apply(records, gone, now, limits, heldNames);
    // Must come after the upkeep and before the copy below: `passEntries_` still holds the last
    // pass's records. If it has a and b and the registry now has b and c, then a has left.
    left = RegistryUpkeep::departed(passEntries_, records);
    // Assigned record by record over the last pass's copy, whose nodes and strings it reuses; a
    // whole map's assignment would make every record anew.
    RebuiltMap copy(passEntries_);
    for (const auto& [id, entry] : records) copy.set(id, entry);
    copy.finish();
    return used;
  });
  // Only names the upkeep used are dropped; the others stay held for sessions yet to appear.
  for (const auto& shortId : applied) pendingNames_.erase(shortId);
  forgetDeparted(left);
  settleWakes(passEntries_, now);
  finishPass(passEntries_, now, std::move(finished));
}

// Each component keeps its data under a different key, so session ids, Codex thread ids and
// process ids are gathered separately. The callback runs last, after the store's own parts have
// forgotten the sessions.
void CorvelStore::forgetDeparted(const std::vector<SessionEntry>& left) {
  if (left.empty()) return;
  std::set<std::string> ids;
  std::set<std::string> threads;
  std::set<std::int32_t> pids;
  for (const SessionEntry& entry : left) {
    ids.insert(entry.id);
    if (entry.provider == SessionProvider::codex) threads.insert(entry.nativeId());
    for (const auto& pid : {entry.lastPid, entry.codexPid})
      if (pid) pids.insert(*pid);
  }
  goneTracker_.forget(ids);
  reviewers_->forget(threads);
  if (env_.probe) env_.probe->forget(pids);
  if (onSessionsLeft) onSessionsLeft(ids);
}

void CorvelStore::setVisibility(SessionVisibility value) {
  if (value == visibility.value()) return;
  // Copied before the new value is set, as the comparison below needs the old settings.
  const SessionVisibility before = visibility.value();
  visibility.set(std::move(value));
  // Before the first pass has published, the sessions have not been read, so the new settings wait
  // for that pass.
  if (seeded_) publish(registry_->entries(), env_.clock());
  if (needsFreshRead(before, visibility.value()))
    executor_.onMain(guard_.guarded([this] { tick(); }));
}

// Judges by `observations_`, so a pass must store its new observations before calling this.
void CorvelStore::settleWakes(const Entries& entries, Instant now) {
  pendingWake_ = WakeSettling::stillWaking(pendingWake_, entries, observations_, now);
  publishWaking();
}

// Rebuilds the whole set from the pending wake-ups, so the two cannot drift apart.
void CorvelStore::publishWaking() {
  std::set<std::string> ids;
  for (const auto& [id, deadline] : pendingWake_) ids.insert(id);
  waking.set(std::move(ids));
}
