/*
 * Stands in for the real process probe: a test fills the tables through the constructor or `edit`,
 * and the overridden queries answer from them without looking at a real process. Queries hand back
 * copies taken under the mutex, so a result stays valid while another thread edits. `forget` only
 * records its pids and leaves the tables alone, so a forgotten pid can still be alive.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Process/ProcessProbing.h"

// A probe that answers from tables its owner fills in. The tables are read and written under one
// mutex, so it may be shared with background work.
class FakeProcessProbe final : public ProcessProbing {
 public:
  struct Tables {
    std::set<std::int32_t> alive;
    Instant boot;
    std::map<std::int32_t, std::string> parentApps;
    std::map<std::int32_t, double> starts;
    std::map<std::int32_t, std::string> names;
    std::set<std::int32_t> appParents;
    // Nothing set here is a different answer from an empty set, and the query passes on whichever
    // of the two is stored.
    std::optional<std::set<std::string>> codexFolders;
    std::set<std::int32_t> sharedServers;
    std::optional<std::vector<RunningCodex>> runningCodex;
  };

  FakeProcessProbe(std::set<std::int32_t> alive, Instant boot) {
    tables_.alive = std::move(alive);
    tables_.boot = boot;
  }

  // Changes the tables in one step under the mutex.
  void edit(const std::function<void(Tables&)>& change) {
    // The mutex is held while `change` runs and is not recursive, so `change` must work on the
    // tables it is given and not call back into this probe.
    std::lock_guard lock(mutex_);
    change(tables_);
  }
  Tables tables() const {
    std::lock_guard lock(mutex_);
    return tables_;
  }
  // Every pid `forget` was told of.
  std::set<std::int32_t> forgotten() const {
    std::lock_guard lock(mutex_);
    return forgotten_;
  }

  // The start text is ignored: a listed pid is alive.
  bool isAlive(std::int32_t pid, const std::optional<std::string>&) const override {
    std::lock_guard lock(mutex_);
    return tables_.alive.contains(pid);
  }
  Instant bootTime() const override {
    std::lock_guard lock(mutex_);
    return tables_.boot;
  }
  std::optional<std::string> parentAppBundleID(std::int32_t pid) const override {
    std::lock_guard lock(mutex_);
    return lookup(tables_.parentApps, pid);
  }
  std::optional<double> startTime(std::int32_t pid) const override {
    std::lock_guard lock(mutex_);
    return lookup(tables_.starts, pid);
  }
  std::optional<std::string> executableName(std::int32_t pid) const override {
    std::lock_guard lock(mutex_);
    return lookup(tables_.names, pid);
  }
  bool parentRunsInApp(std::int32_t pid) const override {
    std::lock_guard lock(mutex_);
    return tables_.appParents.contains(pid);
  }
  std::optional<std::set<std::string>> terminalCodexFolders() const override {
    std::lock_guard lock(mutex_);
    return tables_.codexFolders;
  }
  std::optional<std::vector<RunningCodex>> runningCodex() const override {
    std::lock_guard lock(mutex_);
    return tables_.runningCodex;
  }
  bool isSharedCodexServer(std::int32_t pid) const override {
    std::lock_guard lock(mutex_);
    return tables_.sharedServers.contains(pid);
  }
  void forget(const std::set<std::int32_t>& pids) const override {
    std::lock_guard lock(mutex_);
    // Pids add up over all calls, and a repeated one is kept once.
    forgotten_.insert(pids.begin(), pids.end());
  }

 private:
  // Takes no lock itself, so callers hold the mutex. It returns a copy, or nothing for an unlisted
  // pid.
  template <typename Map>
  static std::optional<typename Map::mapped_type> lookup(const Map& map, std::int32_t pid) {
    const auto it = map.find(pid);
    if (it == map.end()) return std::nullopt;
    return it->second;
  }

  mutable std::mutex mutex_;
  Tables tables_;
  mutable std::set<std::int32_t> forgotten_;
};
