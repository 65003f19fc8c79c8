#pragma once

#include "Time/Instant.h"

// The machine's wall clock, for the live environment and the readers that space their work by it.
namespace SystemClock {

Instant now();

}  // namespace SystemClock
