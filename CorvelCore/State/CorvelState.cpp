#include "State/CorvelState.h"

#include <utility>

CorvelState CorvelState::trouble(std::string text) {
  CorvelState state(Kind::trouble);
  state.text_ = std::move(text);
  return state;
}

CorvelState CorvelState::needsAttention(AttentionKind attention, std::string text) {
  CorvelState state(Kind::needsAttention);
  state.attention_ = attention;
  state.text_ = std::move(text);
  return state;
}

CorvelState CorvelState::scheduled(Instant wake) {
  CorvelState state(Kind::scheduled);
  state.wake_ = wake;
  return state;
}

int CorvelState::urgencyRank() const {
  switch (kind_) {
    case Kind::needsAttention:
      return 0;
    case Kind::trouble:
      return 1;
    case Kind::longRunning:
      return 2;
    case Kind::working:
      return 3;
    case Kind::scheduled:
      return 4;
    case Kind::newFriend:
      return 5;
    case Kind::done:
      return 6;
    case Kind::drowsy:
      return 7;
    case Kind::asleep:
      return 8;
    case Kind::deepSleep:
      return 9;
    case Kind::unknown:
      return 10;
  }
  return 10;
}
