#pragma once

#include <vector>

#include "Filters/WaitingFilter.h"
#include "Friends/Friend.h"

// The desktop strip's list: the friends still on the strip, narrowed by the waiting-only mode.
namespace ShowFilter {

// `hidden` counts only the friends the waiting-only mode left out, never those taken off the
// strip.
WaitingFilter::Filtered strip(const std::vector<Friend>& friends, bool waitingOnly);

}  // namespace ShowFilter
