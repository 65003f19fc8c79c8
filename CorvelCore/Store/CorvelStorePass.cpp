#include <utility>

#include "Store/CorvelStore.h"
#include "Store/WakeSettling.h"

namespace {

// Whether the new settings show sessions whose files the last pass did not read.
bool needsFreshRead(const SessionVisibility& before, const SessionVisibility& after) {
  return (before.showProjectSessions && !after.showProjectSessions) ||
         (!before.showCodexSessions && after.showCodexSessions) ||
         (!before.showClaudeSessions && after.showClaudeSessions);
}

}  // namespace

void CorvelStore::setVisibility(SessionVisibility value) {
  if (value == visibility.value()) return;
  const SessionVisibility before = visibility.value();
  visibility.set(std::move(value));
  if (seeded_) publish(registry_->entries(), env_.clock());
  if (needsFreshRead(before, visibility.value())) executor_.onMain(guarded([this] { tick(); }));
}

void CorvelStore::settleWakes(const Entries& entries, Instant now) {
  pendingWake_ = WakeSettling::stillWaking(pendingWake_, entries, observations_, now);
  std::set<std::string> ids;
  for (const auto& [id, deadline] : pendingWake_) ids.insert(id);
  waking.set(std::move(ids));
}
