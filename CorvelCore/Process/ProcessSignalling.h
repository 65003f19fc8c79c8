#pragma once

#include <cstdint>
#include <functional>

// Ends processes on the app's behalf. A process id can be reused between looking at a process
// and signalling it, so an implementation holds the process before the last look where the
// system allows it.
class ProcessSignalling {
 public:
  enum class Result {
    sent,
    refused,  // the process is gone or `verify` turned it down: nothing was sent
    failed,   // the system did not deliver the signal
  };

  virtual ~ProcessSignalling() = default;

  // Sends SIGTERM to `pid` only when `verify`, asked right before the send with no wait in
  // between, says it is the expected process.
  virtual Result terminateVerified(std::int32_t pid, const std::function<bool()>& verify) = 0;
};
