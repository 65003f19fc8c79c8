/*
 * Keeps the session registry current and publishes it as friends, folders and counts. Each pass
 * captures its sources, reads them in the background, merges, saves when needed, publishes, and
 * commits the hook log last. tick folds overlapping requests together, and the start loop spaces
 * passes by the poll interval. User edits such as rename change the registry directly and save at
 * once. Passes wait for the constructor's log trim, and members are changed in the completions
 * rather than in the background work.
 */
#include "Store/CorvelStore.h"

#include <utility>

#include "Store/ClaudePass.h"
#include "Time/SystemClock.h"

namespace {

// Applies when lastSeenAlive is the only news; other changes are saved at the end of their pass.
constexpr double livenessSaveSpacing = 30.0;
constexpr double projectRescanInterval = 10;

}  // namespace

// reconciler_ is built from titleReader_, so the class must declare titleReader_ first: members
// are initialized in declaration order, not in the order listed here. Without a projects folder
// the reader is null and titlesFrom returns an empty function.
CorvelStore::CorvelStore(CorvelEnvironment env, Executor& executor, FileSystem& files)
    : env_(std::move(env)),
      executor_(executor),
      registry_(std::make_shared<Registry>(files, env_.registryURL(), env_.clock)),
      hookLog_(
          std::make_shared<HookEventLog>(env_.hookLogURL(), env_.hookOffsetURL().string(), files)),
      actionLog_(std::make_shared<ActionLog>(files, env_.actionLogURL(), ActionLog::defaultMaxBytes,
                                             env_.home)),
      files_(files),
      titleReader_(env_.projectsDir
                       ? std::make_shared<TranscriptTitleReader>(
                             env_.projectsDir->string(), TranscriptTitleReader::storeTailBytes,
                             TranscriptTitleReader::storeFullScanLimit, SystemClock::now, files)
                       : nullptr),
      reconciler_(env_.probe, env_.clock, ClaudePass::titlesFrom(titleReader_)),
      wakeReader_(std::make_shared<ScheduledWakeReader>(files)),
      projectIndex_(env_.claudeAppSessionsDir
                        ? std::make_shared<ProjectSessionIndex>(
                              ProjectSessionReader(env_.claudeAppSessionsDir->string(), files),
                              projectRescanInterval)
                        : nullptr),
      reviewers_(std::make_shared<CodexRolloutTail::ReviewerCache>()) {
  // What was just loaded counts as saved, so a first pass that changes nothing writes nothing.
  lastSaved_ = registry_->entries();
  passEntries_ = lastSaved_;
  guard_.inBackground(
      Executor::Priority::utility,
      [hookLog = hookLog_] {
        hookLog->trim();
        return true;
      },
      [this](bool) {
        // Cleared before the waiters run, so a pass they lead to goes straight ahead instead of
        // queueing again.
        startTrimPending_ = false;
        for (auto& waiter : std::exchange(afterStartTrim_, {})) waiter();
      });
}

CorvelStore::~CorvelStore() { loopWait_.cancel(); }

void CorvelStore::start() {
  if (looping_) return;
  looping_ = true;
  // A new number retires any earlier loop. If start, stop and start follow each other during one
  // pass, the first loop's callback carries 1, finds 2 and ends, leaving a single loop.
  loopStep(++loopGeneration_);
}

void CorvelStore::loopStep(std::uint64_t generation) {
  tick([this, generation] {
    if (!looping_ || generation != loopGeneration_) return;
    // The delay begins when the pass has finished, so a slow pass pushes the next one back rather
    // than overlapping it.
    loopWait_ = executor_.afterDelay(env_.pollInterval, guard_.guarded([this, generation] {
      if (looping_ && generation == loopGeneration_) loopStep(generation);
    }));
  });
}

// A pass already under way is not interrupted; it completes and answers its waiters, but the loop
// schedules no further one.
void CorvelStore::stop() {
  looping_ = false;
  loopWait_.cancel();
}

void CorvelStore::shutDown() {
  // The loop ends before the files close, so it begins no new pass on closed ones. A pass still
  // running may finish later, and saveRegistry then reports that nothing was written.
  stop();
  registry_->close();
  actionLog_->close();
  hookLog_->close();
}

void CorvelStore::resume() {
  registry_->reopen();
  actionLog_->reopen();
  hookLog_->reopen();
  // Comes last because start ticks at once and that pass needs the reopened files.
  start();
}

void CorvelStore::showSample(std::vector<Friend> friendList, std::vector<Friend> past) {
  friends.set(std::move(friendList));
  pastFriends.set(std::move(past));
}

void CorvelStore::tick(Done done) {
  if (ticking_) {
    // The running pass may have read its sources before this request, so one more must follow.
    // Three requests during one pass cause a single extra pass, not three.
    tickRequested_ = true;
    tickWaiters_.push_back(std::move(done));
    return;
  }
  ticking_ = true;
  tickRequested_ = false;
  // The caller that found the store idle arrived first; it completes before the waiters.
  tickWaiters_.insert(tickWaiters_.begin(), std::move(done));
  runPasses();
}

void CorvelStore::runPasses() {
  runPass([this] {
    // Waiters are held until a pass ends with no new request, so each one is answered by a pass
    // that began after it asked.
    if (tickRequested_) {
      tickRequested_ = false;
      runPasses();
      return;
    }
    // Cleared first, and the list swapped out, so that a waiter may call tick again: it starts a
    // new pass and does not alter the list being walked.
    ticking_ = false;
    for (auto& waiter : std::exchange(tickWaiters_, {}))
      if (waiter) waiter();
  });
}

void CorvelStore::waitForStartTrim(Done then) {
  if (startTrimPending_)
    afterStartTrim_.push_back(std::move(then));
  else
    then();
}

void CorvelStore::runPass(Done finished) {
  waitForStartTrim([this, finished = std::move(finished)]() mutable {
    // The sources are captured here, after the trim, and the background work holds only that copy,
    // not the store.
    guard_.inBackground(
        Executor::Priority::userInitiated,
        [sources = capturePass()] { return readSources(sources); },
        [this, finished = std::move(finished)](PassReading reading) mutable {
          mergePass(std::move(reading), std::move(finished));
        });
  });
}

void CorvelStore::finishPass(const Entries& entries, Instant now, Done finished) {
  bool allButLivenessOnDisk = true;
  if (entries != lastSaved_) {
    allButLivenessOnDisk = equalWithoutLiveness(entries, lastSaved_);
    // With a save at 0, a pass at 10 that changed only liveness writes nothing, while one at 30
    // does.
    const bool due = !lastSaveTime_ || now - *lastSaveTime_ >= livenessSaveSpacing;
    // Compared again because saveRegistry stores the registry as it is now, which may differ from
    // this pass's entries.
    if ((!allButLivenessOnDisk || due) && saveRegistry(now))
      allButLivenessOnDisk = equalWithoutLiveness(entries, lastSaved_);
  }
  // Every pass publishes, changed or not: states age with the clock. Only a pass has read the
  // sessions, so what published before the first one (the registry as loaded) is no baseline:
  // against it every session would look new.
  publish(entries, now);
  seeded_ = true;
  // The hook log is committed only once everything but liveness is on disk; otherwise the log
  // would move past events whose effect a crash could still lose.
  if (!allButLivenessOnDisk) {
    finished();
    return;
  }
  guard_.inBackground(
      Executor::Priority::utility,
      [hookLog = hookLog_] {
        hookLog->commit();
        return true;
      },
      [finished = std::move(finished)](bool) { finished(); });
}

void CorvelStore::publish(const Entries& entries, Instant now) {
  std::optional<std::string> scratchRoot;
  if (env_.claudeScratchDir) scratchRoot = env_.claudeScratchDir->string();
  // lastStates_ and kindSeen_ are moved out for the call and hold nothing useful until the result
  // refills them, which must happen before the callbacks below can re-enter the store.
  auto result = Publishing::publish({.entries = entries,
                                     .observations = observations_,
                                     .lastStates = std::move(lastStates_),
                                     .kindSeen = std::move(kindSeen_),
                                     .projectIDs = projectIDs_,
                                     .thresholds = thresholds.value(),
                                     .visibility = visibility.value(),
                                     .codexSource = codexSource.value(),
                                     .scratchRoot = scratchRoot,
                                     .seeded = seeded_,
                                     .now = now,
                                     .folderCache = &folderCache_});
  lastStates_ = std::move(result.states);
  kindSeen_ = std::move(result.kindSeen);
  friends.set(std::move(result.friends));
  pastFriends.set(std::move(result.pastFriends));
  screenedCount.set(result.screenedCount);
  screenedPastCount.set(result.screenedPastCount);
  folders.set(std::move(result.folders));
  // Copied before each call: a callback may reach back into the store and replace itself.
  for (const auto& transition : result.transitions)
    if (const auto callback = onTransition) callback(transition.who, transition.state);
  for (const auto& change : result.stateChanges)
    if (const auto callback = onStateChange) callback(change.who, change.previous, change.state);
}

bool CorvelStore::saveRegistry(Instant now) {
  // Copied before the save: a change slipping in between is then on disk but not in lastSaved_,
  // which costs one extra write. The other order could mark an unsaved change as saved.
  Entries entries = registry_->entries();
  const auto result = registry_->save();
  // A closed registry wrote nothing, so nothing counts as on disk.
  if (result.kind != Registry::SaveResult::Kind::written) return false;
  lastSaved_ = std::move(entries);
  lastSaveTime_ = now;
  return true;
}

bool CorvelStore::equalWithoutLiveness(const Entries& a, const Entries& b) {
  if (a.size() != b.size()) return false;
  // One copy for every entry: assigning into it reuses its strings.
  SessionEntry aligned;
  // Both maps are sorted and equally long, so stepping them together pairs equal keys and y cannot
  // run past its end.
  for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
    if (x->first != y->first) return false;
    // With equal liveness the entries compare directly, and the copy is needed only when it
    // differs.
    if (x->second.lastSeenAlive == y->second.lastSeenAlive) {
      if (x->second != y->second) return false;
      continue;
    }
    aligned = x->second;
    aligned.lastSeenAlive = y->second.lastSeenAlive;
    if (aligned != y->second) return false;
  }
  return true;
}

bool CorvelStore::isWaking(const std::string& id) const {
  const auto found = pendingWake_.find(id);
  // The deadline itself no longer counts, so an outdated mark reads as not waking even while it is
  // still in the map.
  return found != pendingWake_.end() && found->second > env_.clock();
}

void CorvelStore::markWaking(const std::string& id, Instant until) {
  pendingWake_.insert_or_assign(id, until);
  // The successor is marked too, as the woken session may show under its new id.
  if (const auto entry = registry_->entry(id); entry && entry->movedTo)
    pendingWake_.insert_or_assign(*entry->movedTo, until);
  publishWaking();
}

void CorvelStore::holdName(const std::string& shortId, RegistryUpkeep::HeldName name) {
  pendingNames_.insert_or_assign(shortId, std::move(name));
}

void CorvelStore::rename(const std::string& id, std::string_view name, Reply<bool> done) {
  const auto entry = registry_->entry(id);
  if (!entry) {
    if (done) done(false);
    return;
  }
  // A name that cleans to nothing yields an empty optional, and storing that removes the custom
  // name.
  auto cleaned = SessionEntry::cleanCustomName(name);
  // Typing the name the friend shows already changes nothing.
  if (cleaned == SessionEntry::cleanCustomName(entry->displayName())) {
    if (done) done(true);
    return;
  }
  registry_->update(id, [&](SessionEntry& current) { current.customName = std::move(cleaned); });
  const Instant now = env_.clock();
  // If this save fails, lastSaved_ stays as it was, so the next pass sees the difference and tries
  // again.
  saveRegistry(now);
  // Shows the new name at once; done waits for the full pass that follows.
  publish(registry_->entries(), now);
  tick([done = std::move(done)] {
    if (done) done(true);
  });
}

bool CorvelStore::hasCustomName(const std::string& id) const {
  const auto entry = registry_->entry(id);
  return entry && entry->customName;
}

bool CorvelStore::setStripOut(const std::string& id, bool stripOut) {
  const auto entry = registry_->entry(id);
  // False covers both an unknown id and a value already set, and neither saves nor publishes.
  if (!entry || entry->stripOut == stripOut) return false;
  registry_->update(id, [&](SessionEntry& current) { current.stripOut = stripOut; });
  const Instant now = env_.clock();
  saveRegistry(now);
  publish(registry_->entries(), now);
  return true;
}

void CorvelStore::unhide(const std::string& id, Reply<bool> done) {
  const auto entry = registry_->entry(id);
  // A session that another one continues stays with its successor.
  if (!entry || !entry->hidden || entry->movedTo) {
    if (done) done(false);
    return;
  }
  const Instant now = env_.clock();
  registry_->update(id, [&](SessionEntry& current) {
    current.hidden = false;
    current.hiddenAt.reset();
    // Records when the user brought the session back; the same instant is used for the save.
    current.unhiddenAt = now;
  });
  saveRegistry(now);
  tick([done = std::move(done)] {
    if (done) done(true);
  });
}

bool CorvelStore::migratePins(bool pinnedOnlyWasOn) {
  const Instant now = env_.clock();
  Entries before;
  for (const auto& [id, entry] : registry_->entries()) {
    // Picks pinned entries and, if only pinned ones were shown, the visible unpinned ones too. In
    // that case a pinned entry gets unhiddenAt, a visible unpinned one gets stripOut, and a hidden
    // unpinned one is left alone.
    if (!entry.legacyPinned && !(pinnedOnlyWasOn && !entry.hidden)) continue;
    // Kept as the undo record in case the save fails.
    before.emplace(id, entry);
    registry_->update(id, [&](SessionEntry& current) {
      if (current.legacyPinned)
        current.unhiddenAt = now;
      else if (pinnedOnlyWasOn && !current.hidden)
        current.stripOut = true;
      current.legacyPinned = false;
    });
  }
  if (saveRegistry(now)) {
    publish(registry_->entries(), now);
    return true;
  }
  // Left as it was, so that a later launch tries again.
  for (const auto& [id, earlier] : before)
    registry_->update(id, [&](SessionEntry& current) {
      current.unhiddenAt = earlier.unhiddenAt;
      current.stripOut = earlier.stripOut;
      current.legacyPinned = earlier.legacyPinned;
    });
  return false;
}

std::vector<Friend> CorvelStore::recoveryCandidates(std::optional<Instant> lastLaunch) const {
  // Indexes the current friends only, so a candidate found just among the past friends is not
  // returned. The result keeps the planner's order.
  std::map<std::string, const Friend*> shown;
  for (const auto& friendItem : friends.value()) shown.emplace(friendItem.id, &friendItem);
  std::vector<SessionEntry> entries;
  for (auto& item : registry_->entries()) entries.push_back(std::move(item.second));
  std::vector<Friend> result;
  // A candidate the visibility screens out has no friend and is left out.
  for (const auto& candidate : RecoveryPlanner::candidates(entries, lastLaunch))
    if (const auto found = shown.find(candidate.id); found != shown.end())
      result.push_back(*found->second);
  return result;
}
