/*
 * Answers process questions from in-memory tables instead of the operating system. Answers are
 * returned by value under one mutex, so no caller keeps a reference into the tables once the lock
 * is gone. Forgotten pids go into a set of their own.
 */
#include "Process/FakeProcessProbe.h"

namespace {

// Copies the value out, so it outlives the caller's lock; an unlisted pid gives nothing and adds
// no entry.
template <typename Map>
std::optional<typename Map::mapped_type> lookup(const Map& map, std::int32_t pid) {
  const auto it = map.find(pid);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

}  // namespace

FakeProcessProbe::FakeProcessProbe(std::set<std::int32_t> alive, Instant boot) {
  tables_.alive = std::move(alive);
  tables_.boot = boot;
}

void FakeProcessProbe::edit(const std::function<void(Tables&)>& change) {
  // `change` runs with this non-recursive mutex held, so it must not call the probe's own methods.
  std::lock_guard lock(mutex_);
  change(tables_);
}

FakeProcessProbe::Tables FakeProcessProbe::tables() const {
  std::lock_guard lock(mutex_);
  return tables_;
}

bool FakeProcessProbe::isAlive(std::int32_t pid, const std::optional<std::string>&) const {
  std::lock_guard lock(mutex_);
  return tables_.alive.contains(pid);
}

Instant FakeProcessProbe::bootTime() const {
  std::lock_guard lock(mutex_);
  return tables_.boot;
}

std::optional<std::string> FakeProcessProbe::parentAppBundleID(std::int32_t pid) const {
  std::lock_guard lock(mutex_);
  return lookup(tables_.parentApps, pid);
}

std::optional<double> FakeProcessProbe::startTime(std::int32_t pid) const {
  std::lock_guard lock(mutex_);
  return lookup(tables_.starts, pid);
}

std::optional<std::string> FakeProcessProbe::executableName(std::int32_t pid) const {
  std::lock_guard lock(mutex_);
  return lookup(tables_.names, pid);
}

bool FakeProcessProbe::parentRunsInApp(std::int32_t pid) const {
  std::lock_guard lock(mutex_);
  return tables_.appParents.contains(pid);
}

std::optional<std::set<std::string>> FakeProcessProbe::terminalCodexFolders() const {
  std::lock_guard lock(mutex_);
  return tables_.codexFolders;
}

bool FakeProcessProbe::isSharedCodexServer(std::int32_t pid) const {
  std::lock_guard lock(mutex_);
  return tables_.sharedServers.contains(pid);
}

// Only records: a forgotten pid still answers from the tables, and forgetting it twice leaves one
// entry.
void FakeProcessProbe::forget(const std::set<std::int32_t>& pids) const {
  std::lock_guard lock(mutex_);
  forgotten_.insert(pids.begin(), pids.end());
}

std::set<std::int32_t> FakeProcessProbe::forgotten() const {
  std::lock_guard lock(mutex_);
  return forgotten_;
}
