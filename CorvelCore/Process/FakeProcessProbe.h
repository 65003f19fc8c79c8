#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "Process/ProcessProbing.h"

// A probe that answers from tables its owner fills in, for previews and tests. The tables are
// read and written under one mutex, so it may be shared with background work.
class FakeProcessProbe final : public ProcessProbing {
 public:
  struct Tables {
    std::set<std::int32_t> alive;
    Instant boot;
    std::map<std::int32_t, std::string> parentApps;
    std::map<std::int32_t, double> starts;
    std::map<std::int32_t, std::string> names;
    std::set<std::int32_t> appParents;
    std::optional<std::set<std::string>> codexFolders;
    std::set<std::int32_t> sharedServers;
  };

  FakeProcessProbe(std::set<std::int32_t> alive, Instant boot);

  // Changes the tables in one step under the mutex.
  void edit(const std::function<void(Tables&)>& change);
  Tables tables() const;
  // Every pid `forget` was told of.
  std::set<std::int32_t> forgotten() const;

  // The start text is ignored: a listed pid is alive.
  bool isAlive(std::int32_t pid, const std::optional<std::string>& procStart) const override;
  Instant bootTime() const override;
  std::optional<std::string> parentAppBundleID(std::int32_t pid) const override;
  std::optional<double> startTime(std::int32_t pid) const override;
  std::optional<std::string> executableName(std::int32_t pid) const override;
  bool parentRunsInApp(std::int32_t pid) const override;
  std::optional<std::set<std::string>> terminalCodexFolders() const override;
  bool isSharedCodexServer(std::int32_t pid) const override;
  void forget(const std::set<std::int32_t>& pids) const override;

 private:
  mutable std::mutex mutex_;
  Tables tables_;
  mutable std::set<std::int32_t> forgotten_;
};
