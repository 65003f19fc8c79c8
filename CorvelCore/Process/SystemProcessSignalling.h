#pragma once

#include "Process/ProcessSignalling.h"

// Signals through a pidfd, so the signal reaches the process that was verified even when its id
// is reused in between; where pidfds are not available, the checks run right before kill(2).
// Keeps no state; callable from any thread.
class SystemProcessSignalling final : public ProcessSignalling {
 public:
  Result terminateVerified(std::int32_t pid, const std::function<bool()>& verify) override;
};
