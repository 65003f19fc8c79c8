/*
 * Sorts friend states into the three buildings and names each building for the chosen theme. Both
 * functions fall back after the switch, to the plaza or to an empty title, for a value that
 * matches no case.
 */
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

std::string CorvelPlace::title(AppTheme theme, const Localizer& localizer) const {
  switch (value_) {
    case workshop:
      // The context keeps this name's translation apart from the same words used elsewhere.
      return theme == AppTheme::serious ? localizer.trc("serious", "진행 중")
                                        : localizer.lookup("작업실");
    case plaza:
      return theme == AppTheme::serious ? localizer.trc("serious", "나를 기다려요")
                                        : localizer.lookup("내 차례 광장");
    case dorm:
      return theme == AppTheme::serious ? localizer.trc("serious", "쉬는 중")
                                        : localizer.lookup("숙소");
  }
  return {};
}
