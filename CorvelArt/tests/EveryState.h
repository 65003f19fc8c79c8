/*
 * Builds a new list with one sample CorvelState per case, using sample text or a zero instant
 * where needed.
 */
#pragma once

#include <vector>

#include "State/CorvelState.h"

// One state of each case, in the case order.
inline std::vector<CorvelState> everyState() {
  // Written by hand, so a new case needs its own entry here.
  return {CorvelState::trouble("failed"),
          CorvelState::needsAttention(AttentionKind::approval, "may I?"),
          CorvelState::scheduled(Instant(0)),
          CorvelState::longRunning(),
          CorvelState::working(),
          CorvelState::newFriend(),
          CorvelState::done(),
          CorvelState::drowsy(),
          CorvelState::asleep(),
          CorvelState::deepSleep(),
          CorvelState::unknown()};
}
