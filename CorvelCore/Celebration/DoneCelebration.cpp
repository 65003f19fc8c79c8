/*
 * Decides whether a change of state earns a burst and how large that burst may be.
 */
#include "Celebration/DoneCelebration.h"

#include <algorithm>
#include <cmath>

namespace DoneCelebration {

bool shouldCelebrate(const std::optional<CorvelState>& from, const CorvelState& to) {
  // Without an earlier state there is no change to celebrate.
  if (to.kind() != CorvelState::Kind::done || !from) return false;
  switch (from->kind()) {
    case CorvelState::Kind::trouble:
    case CorvelState::Kind::needsAttention:
    case CorvelState::Kind::scheduled:
    case CorvelState::Kind::longRunning:
    case CorvelState::Kind::working:
    case CorvelState::Kind::newFriend:
      return true;
    default:
      return false;
  }
}

double radius(double character, double room) {
  // Rounding down keeps the burst within its room: character 100 and room 80 give min(65, 59.26),
  // so 59.
  return std::floor(std::min(0.65 * character, room / reach));
}

}  // namespace DoneCelebration
