/*
 * Supplies the sample states that tests walk by index and compare with lists of ranks and places,
 * so a change of order here shifts what those lists mean.
 */
#pragma once

#include <vector>

#include "State/CorvelState.h"

// One state of every case, in case order.
inline std::vector<CorvelState> everyCorvelState() {
  return {CorvelState::trouble("boom"),
          CorvelState::needsAttention(AttentionKind::approval, "allow?"),
          CorvelState::scheduled(Instant(1'700'000'000)),
          CorvelState::longRunning(),
          CorvelState::working(),
          CorvelState::newFriend(),
          CorvelState::done(),
          CorvelState::drowsy(),
          CorvelState::asleep(),
          CorvelState::deepSleep(),
          CorvelState::unknown()};
}
