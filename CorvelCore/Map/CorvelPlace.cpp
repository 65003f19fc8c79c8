#include "Map/CorvelPlace.h"

CorvelPlace CorvelPlace::of(const CorvelState& state) {
  using Kind = CorvelState::Kind;
  switch (state.kind()) {
    case Kind::scheduled:
    case Kind::longRunning:
    case Kind::working:
      return workshop;
    case Kind::asleep:
    case Kind::deepSleep:
      return dorm;
    case Kind::trouble:
    case Kind::needsAttention:
    case Kind::newFriend:
    case Kind::done:
    case Kind::drowsy:
    case Kind::unknown:
      return plaza;
  }
  return plaza;
}
