#pragma once

#include <string>
#include <vector>

#include "Claude/Reconciler.h"
#include "Codex/CodexDatabaseCache.h"
#include "Codex/CodexRolloutTail.h"
#include "Codex/CodexSourceStatus.h"
#include "Environment/CorvelEnvironment.h"
#include "Files/FileSystem.h"
#include "HookEvents/HookEvent.h"
#include "Store/Registry.h"

// The Codex half of a refresh pass's background work. Takes the registry's lock itself and never
// fails.
namespace CodexPass {

// What the Codex step learned: an observation per Codex session, and how its source read.
struct Reading {
  Reconciler::Observations observations{};
  CodexSourceStatus status = CodexSourceStatus::missing;
};

// Merges Codex's threads, goals, rollouts and this pass's Codex hook events into the registry's
// Codex records, and hands out their characters. The databases are read before the registry's
// lock is taken, through `databases` when given, the rollouts while it is held.
Reading reconcile(const std::string& dir, Registry& registry, const std::vector<HookEvent>& events,
                  const CorvelEnvironment& env, CodexRolloutTail::ReviewerCache& reviewers,
                  FileSystem& files = FileSystem::system(),
                  CodexDatabaseCache* databases = nullptr);

}  // namespace CodexPass
