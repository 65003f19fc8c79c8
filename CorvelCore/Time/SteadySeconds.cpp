/*
 * Reads a clock that never runs backwards, as fractional seconds.
 */
#include "Time/SteadySeconds.h"

#include <chrono>

namespace SteadySeconds {

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace SteadySeconds
