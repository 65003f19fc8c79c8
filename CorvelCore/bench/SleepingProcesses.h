#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Processes that only sleep, one per session of a synthetic home, so that a pass probes as many
// distinct processes as it would for real. Killed and reaped when this goes.
class SleepingProcesses {
 public:
  explicit SleepingProcesses(std::size_t count);
  ~SleepingProcesses();
  SleepingProcesses(const SleepingProcesses&) = delete;
  SleepingProcesses& operator=(const SleepingProcesses&) = delete;

  std::int32_t operator[](std::size_t index) const { return pids_[index]; }

 private:
  std::vector<std::int32_t> pids_;
};
