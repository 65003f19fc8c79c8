/*
 * Carries out edits to single sessions, moves old pins to the off-strip flag, and answers what an
 * action on a session would do. An edit looks the record up, changes it in the registry and saves;
 * the new state then reaches the lists by an immediate publish, a requested pass or both. The
 * questions hand the record, and where needed its liveness and process sharing, to the planners
 * and change nothing.
 */
#include "Store/CorvelStore.h"

#include <utility>

#include "Store/ActionPlanner.h"

void CorvelStore::rename(const std::string& id, std::string_view name, Reply<bool> done) {
  const auto entry = entryFor(id);
  if (!entry) {
    if (done) done(false);
    return;
  }
  // Both names are cleaned before they are compared, so a difference that cleaning removes is not
  // an edit.
  auto cleaned = SessionEntry::cleanCustomName(name);
  // Typing the name the friend shows already changes nothing.
  if (cleaned == SessionEntry::cleanCustomName(entry->displayName())) {
    if (done) done(true);
    return;
  }
  // The name is moved out here, so `cleaned` must not be used afterwards.
  registry_->update(id, [&](SessionEntry& current) { current.customName = std::move(cleaned); });
  const Instant now = env_.clock();
  saveRegistry(now);
  // Shows the new name at once, while the reply waits for a full pass.
  publish(registry_->entries(), now);
  tick([done = std::move(done)] {
    if (done) done(true);
  });
}

bool CorvelStore::hasCustomName(const std::string& id) const {
  const auto entry = entryFor(id);
  return entry && entry->customName;
}

// False also covers an unknown session. The flag needs nothing from outside, so this publishes
// without asking for a pass.
bool CorvelStore::setStripOut(const std::string& id, bool stripOut) {
  const auto entry = entryFor(id);
  if (!entry || entry->stripOut == stripOut) return false;
  registry_->update(id, [&](SessionEntry& current) { current.stripOut = stripOut; });
  const Instant now = env_.clock();
  saveRegistry(now);
  publish(registry_->entries(), now);
  return true;
}

// A refusal is answered before this returns; a success is answered after the requested pass, which
// also does the publishing.
void CorvelStore::unhide(const std::string& id, Reply<bool> done) {
  const auto entry = entryFor(id);
  // A session that another one continues stays with its successor.
  if (!entry || !entry->hidden || entry->movedTo) {
    if (done) done(false);
    return;
  }
  const Instant now = env_.clock();
  registry_->update(id, [&](SessionEntry& current) {
    current.hidden = false;
    current.hiddenAt.reset();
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
    // With `pinnedOnlyWasOn`, a pinned session gets a fresh `unhiddenAt`, an unpinned visible one
    // goes off the strip, and an unpinned hidden one is skipped. Without it, only pinned sessions
    // change.
    if (!entry.legacyPinned && !(pinnedOnlyWasOn && !entry.hidden)) continue;
    // The copy must be taken before the update, since a failed save is undone from it.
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
      // Puts back just the three fields the migration writes, so the rest of the record stays as
      // it is now.
      current.unhiddenAt = earlier.unhiddenAt;
      current.stripOut = earlier.stripOut;
      current.legacyPinned = earlier.legacyPinned;
    });
  return false;
}

// Every plan but an unsupported one counts as enterable; an unknown session does not.
bool CorvelStore::canEnter(const std::string& id) const {
  const auto entry = entryFor(id);
  if (!entry) return false;
  // The command is not looked up and the user's opening choice is not asked here.
  const auto plan =
      ActionPlanner::plan(SessionAction::enter(), entry, observedAlive(id, entry), "codex",
                          sharesProcess(entry), OpenMode::app, codexAppInstalledFor(entry));
  return plan.kind() != PlannedCommand::Kind::unsupported;
}

// Absent means the session is unknown; an unsupported plan is returned as it is.
std::optional<PlannedCommand> CorvelStore::sleepPlan(const std::string& id) const {
  const auto entry = entryFor(id);
  if (!entry) return std::nullopt;
  return ActionPlanner::plan(SessionAction::sleep(), entry, observedAlive(id, entry), std::nullopt,
                             sharesProcess(entry), OpenMode::app, codexAppInstalledFor(entry));
}

std::optional<LetGo::Decision> CorvelStore::letGoDecision(const std::string& id) const {
  const auto entry = entryFor(id);
  if (!entry) return std::nullopt;
  return LetGo::decide(*entry, observedAlive(id, entry), sharesProcess(entry));
}

std::optional<std::string> CorvelStore::letGoNote(const std::string& id, AppTheme theme) const {
  const auto entry = entryFor(id);
  if (!entry) return std::nullopt;
  return LetGo::confirmNote(*entry, sharesProcess(entry), theme, Localizer::current());
}
