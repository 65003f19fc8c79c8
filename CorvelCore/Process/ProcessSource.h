#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The raw process facts the probe reads, one call each, so that its rules can run over a table.
class ProcessSource {
 public:
  // Just under 4 MiB: the most of another process's environment that is ever read.
  static constexpr std::size_t environCap = 4'194'303;

  virtual ~ProcessSource() = default;

  // The text of /proc/PID/stat.
  virtual std::optional<std::string> stat(std::int32_t pid) const = 0;
  // The targets of the links /proc/PID/exe and /proc/PID/cwd, byte for byte.
  virtual std::optional<std::string> exeLink(std::int32_t pid) const = 0;
  virtual std::optional<std::string> cwdLink(std::int32_t pid) const = 0;
  // The NUL-separated arguments of /proc/PID/cmdline, cut short as
  // CodexAncestor::readCommandLine does: the probe only looks at the first two.
  virtual std::optional<std::string> cmdline(std::int32_t pid) const = 0;
  // The bytes of /proc/PID/environ; nothing when unreadable or larger than `environCap`.
  virtual std::optional<std::string> environ(std::int32_t pid) const = 0;
  // Every running process id.
  virtual std::optional<std::vector<std::int32_t>> processIds() const = 0;
  // "btime" of /proc/stat, seconds since 1970.
  virtual std::optional<double> bootTime() const = 0;
  // The errno of kill(pid, 0), or 0 when it succeeds.
  virtual int signalZero(std::int32_t pid) const = 0;

  // A handle on the process that has `pid` now (a pidfd), which keeps naming that process when
  // the id is reused; -1 when none can be had.
  virtual int hold(std::int32_t pid) const = 0;
  // For each handle, whether its process has ended, in one look; every one counts as ended when
  // the look fails.
  virtual std::vector<bool> ended(const std::vector<int>& handles) const = 0;
  virtual void release(int handle) const = 0;
};
