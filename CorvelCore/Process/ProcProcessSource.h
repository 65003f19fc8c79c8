#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include "Process/ProcessSource.h"

// The running system's process facts from /proc and kill(2). Keeps only the boot time, for a
// moment: reading /proc/stat costs tens of microseconds (it lists every CPU and interrupt) and
// a refresh asks for it once per session.
class ProcProcessSource final : public ProcessSource {
 public:
  // A wall-clock step moves btime; the probe sees the new value within this time.
  static constexpr std::chrono::milliseconds bootTimeReuse{500};

  std::optional<std::string> stat(std::int32_t pid) const override;
  std::optional<std::string> exeLink(std::int32_t pid) const override;
  std::optional<std::string> cwdLink(std::int32_t pid) const override;
  std::optional<std::string> cmdline(std::int32_t pid) const override;
  std::optional<std::string> environ(std::int32_t pid) const override;
  std::optional<std::vector<std::int32_t>> processIds() const override;
  std::optional<double> bootTime() const override;
  int signalZero(std::int32_t pid) const override;
  int hold(std::int32_t pid) const override;
  std::vector<bool> ended(const std::vector<int>& handles) const override;
  void release(int handle) const override;

 private:
  mutable std::mutex bootTimeMutex_;
  mutable std::optional<double> bootTime_;
  mutable std::chrono::steady_clock::time_point bootTimeReadAt_;
};
