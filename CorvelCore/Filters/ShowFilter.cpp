/*
 * Copies the friends without stripOut, in order, and hands them to WaitingFilter::apply, whose
 * hidden count therefore starts from that shorter list.
 */
#include "Filters/ShowFilter.h"

#include <algorithm>

namespace ShowFilter {

WaitingFilter::Filtered strip(const std::vector<Friend>& friends, bool waitingOnly) {
  std::vector<Friend> onStrip;
  std::copy_if(friends.begin(), friends.end(), std::back_inserter(onStrip),
               [](const Friend& f) { return !f.stripOut; });
  return WaitingFilter::apply(onStrip, waitingOnly);
}

}  // namespace ShowFilter
