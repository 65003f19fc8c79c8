#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "Process/ProcessSignalling.h"

// Signals nothing: records which processes would have been sent SIGTERM.
class RecordingSignalling final : public ProcessSignalling {
 public:
  Result terminateVerified(std::int32_t pid, const std::function<bool()>& verify) override {
    if (gone.contains(pid)) return Result::refused;
    if (beforeVerify) beforeVerify();
    ++verifications;
    if (!verify()) return Result::refused;
    if (sendFails) return Result::failed;
    sent.push_back(pid);
    return Result::sent;
  }

  std::set<std::int32_t> gone;  // no handle opens on these
  // Runs once the handle is held, before the checks: the world may change in between.
  std::function<void()> beforeVerify;
  bool sendFails = false;
  int verifications = 0;
  std::vector<std::int32_t> sent;
};
