#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "Process/ProcessSource.h"

// Processes whose start has been read once, each held by a handle, so that later questions
// about them take one look at the handles instead of a fresh read of /proc. A handle is kept only
// for the process whose start was read: it is opened first, the stat record read after, and it
// must still run after that, so a reused id never takes over a held start. Guarded by its own
// lock; at most `limit` handles are held, the one asked about longest ago going first.
class HeldProcesses {
 public:
  HeldProcesses(std::shared_ptr<const ProcessSource> source, std::size_t limit);
  ~HeldProcesses();
  HeldProcesses(const HeldProcesses&) = delete;
  HeldProcesses& operator=(const HeldProcesses&) = delete;

  // For each of `pids`, the start ticks of its process when it is held and still runs, in one
  // look; held processes among them that ended are let go.
  std::vector<std::optional<std::uint64_t>> running(const std::vector<std::int32_t>& pids);

  // The start ticks from `pid`'s own stat record, read afresh; the process is held from then on
  // where a handle can be had. Nothing without a record of that pid.
  std::optional<std::uint64_t> readStart(std::int32_t pid);

  // Whether `pid` is the shared Codex server: for a held process the answer `ask` gave the first
  // time, kept while it is held (a process keeps the arguments it was started with), else `ask`.
  bool isSharedServer(std::int32_t pid, const std::function<bool()>& ask);

  // Lets go of those of `pids` that are held, running or not.
  void letGo(const std::set<std::int32_t>& pids);

 private:
  struct Held {
    int handle = -1;
    std::uint64_t startTicks = 0;
    std::uint64_t askedAt = 0;
    std::optional<bool> sharedServer;
  };

  void letGo(std::map<std::int32_t, Held>::iterator held);
  void makeRoom();

  std::shared_ptr<const ProcessSource> source_;
  std::size_t limit_;
  std::mutex mutex_;
  std::map<std::int32_t, Held> held_;
  std::uint64_t asks_ = 0;
};
