#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Time/Instant.h"

// What the app asks the operating system about processes. The defaults make a probe that knows
// only liveness and boot time treat every parent as an app and never claim a Codex folder.
// Implementations answer from any thread.
class ProcessProbing {
 public:
  virtual ~ProcessProbing() = default;

  // Whether `pid` still runs and, given the start text a session recorded, is the same process.
  virtual bool isAlive(std::int32_t pid, const std::optional<std::string>& procStart) const = 0;

  virtual Instant bootTime() const = 0;

  // The app identity of the nearest process, from `pid` upward, that runs a known app.
  virtual std::optional<std::string> parentAppBundleID(std::int32_t /*pid*/) const {
    return std::nullopt;
  }

  // Seconds since 1970, exactly as the hook helper records a Codex process's start.
  virtual std::optional<double> startTime(std::int32_t /*pid*/) const { return std::nullopt; }

  virtual std::optional<std::string> executableName(std::int32_t /*pid*/) const {
    return std::nullopt;
  }

  // True unless the parent is known to be something other than an app (a shell, say).
  virtual bool parentRunsInApp(std::int32_t /*pid*/) const { return true; }

  // The working folders of Codex processes started from terminals; nothing when it cannot tell.
  virtual std::optional<std::set<std::string>> terminalCodexFolders() const { return std::nullopt; }
};
