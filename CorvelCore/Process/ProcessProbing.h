#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Process/RunningCodex.h"
#include "Time/Instant.h"

// What the app asks the operating system about processes. The defaults make a probe that knows
// only liveness and boot time treat every parent as an app and never claim a Codex folder.
// Implementations answer from any thread.
class ProcessProbing {
 public:
  // One process to ask isAlive about.
  struct Liveness {
    std::int32_t pid = 0;
    std::optional<std::string> procStart;
  };

  virtual ~ProcessProbing() = default;

  // Whether `pid` still runs and, given the start text a session recorded, is the same process.
  virtual bool isAlive(std::int32_t pid, const std::optional<std::string>& procStart) const = 0;

  // isAlive for each of `processes`, in their order; a probe may look at all of them at once.
  virtual std::vector<bool> areAlive(const std::vector<Liveness>& processes) const {
    std::vector<bool> alive;
    alive.reserve(processes.size());
    for (const auto& process : processes) alive.push_back(isAlive(process.pid, process.procStart));
    return alive;
  }

  virtual Instant bootTime() const = 0;

  // The app identity of the nearest process, from `pid` upward, that runs a known app.
  virtual std::optional<std::string> parentAppBundleID(std::int32_t /*pid*/) const {
    return std::nullopt;
  }

  // Seconds since 1970, exactly as the hook helper records a Codex process's start.
  virtual std::optional<double> startTime(std::int32_t /*pid*/) const { return std::nullopt; }

  // startTime for each of `pids`; a probe may look at all of them at once.
  virtual std::map<std::int32_t, std::optional<double>> startTimes(
      const std::vector<std::int32_t>& pids) const {
    std::map<std::int32_t, std::optional<double>> starts;
    for (const auto pid : pids) starts.emplace(pid, startTime(pid));
    return starts;
  }

  virtual std::optional<std::string> executableName(std::int32_t /*pid*/) const {
    return std::nullopt;
  }

  // True unless the parent is known to be something other than an app (a shell, say).
  virtual bool parentRunsInApp(std::int32_t /*pid*/) const { return true; }

  // The working folders of Codex processes started from terminals; nothing when it cannot tell.
  virtual std::optional<std::set<std::string>> terminalCodexFolders() const { return std::nullopt; }

  // Every running Codex process; nothing when the process table cannot be read.
  virtual std::optional<std::vector<RunningCodex>> runningCodex() const { return std::nullopt; }

  // Whether `pid` is Codex's shared background server ("codex app-server"), which runs the hooks
  // of every interactive session and so is never one session's process.
  virtual bool isSharedCodexServer(std::int32_t /*pid*/) const { return false; }

  // The processes of sessions that went: what the probe keeps of them may go. Another session's
  // process among them is only read afresh when next asked about.
  virtual void forget(const std::set<std::int32_t>& /*pids*/) const {}
};
