/*
 * Supplies a fixed list of sample states for tests to loop over, and a printer that GoogleTest
 * picks up by argument-dependent lookup when a comparison fails.
 */
#pragma once

#include <ostream>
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

// Readable states in failure messages.
inline void PrintTo(const CorvelState& state, std::ostream* out) {
  *out << toString(state.kind());
  if (state.attention())
    *out << "(" << toString(*state.attention()) << ", \"" << state.text() << "\")";
  else if (state.kind() == CorvelState::Kind::trouble)
    *out << "(\"" << state.text() << "\")";
  // Stands outside the chain above, so a wake time is appended whichever branch ran, or when
  // neither did.
  if (state.wakeTime()) *out << "(" << state.wakeTime()->secondsSince1970() << ")";
}
