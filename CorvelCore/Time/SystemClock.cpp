/*
 * Reads the system clock as fractional seconds, so results can jump when that clock is set.
 */
#include "Time/SystemClock.h"

#include <chrono>

namespace SystemClock {

Instant now() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return Instant(std::chrono::duration<double>(sinceEpoch).count());
}

}  // namespace SystemClock
