/*
 * Follows one mouse press from down to up, or to cancelIfStale when no up arrives. A held press
 * and swallowing exclude each other, since down clears both before setting at most one.
 */
#include "Strip/StripPress.h"

#include <algorithm>
#include <cmath>

std::optional<StripTarget> StripPress::target() const {
  if (!press_) return std::nullopt;
  return press_->target;
}

StripPress::Result StripPress::down(Point point, Vector base,
                                    const std::optional<StripTarget>& target, int clickCount,
                                    double time) {
  press_.reset();
  swallowing_ = false;
  lastEvent_ = time;
  if (!target) return Pass{};
  // A double click must not enter twice or start a drag: its second press is swallowed whole.
  if (clickCount > 1) {
    swallowing_ = true;
    return Handled{};
  }
  press_ = Press{point, base, *target, false};
  return Handled{};
}

StripPress::Result StripPress::dragged(Point point, double time) {
  // An event with an older time must not move the clock back and make the press look stale early.
  lastEvent_ = std::max(time, lastEvent_);
  if (swallowing_) return Handled{};
  if (!press_) return Pass{};
  const Vector travel = point - press_->start;
  if (!press_->moving) {
    if (travel.length() < dragThreshold) return Handled{};
    // Stays set even if the pointer returns to its start, so the press ends as a drop and not as
    // Enter.
    press_->moving = true;
  }
  // Travel is measured from the start of the press, so rounding does not add up over many events.
  const Vector offset = press_->base + travel;
  return Move{{std::round(offset.dx), std::round(offset.dy)}};
}

StripPress::Result StripPress::up() {
  if (swallowing_) {
    swallowing_ = false;
    return Handled{};
  }
  if (!press_) return Pass{};
  const Press ended = *press_;
  press_.reset();
  if (ended.moving) return Dropped{};
  return Enter{ended.target};
}

std::optional<StripPress::Result> StripPress::cancelIfStale(bool buttonDown, double now) {
  if (!isActive() || buttonDown || !(now - lastEvent_ > staleAfter)) return std::nullopt;
  const bool wasMoving = isMoving();
  press_.reset();
  swallowing_ = false;
  return Cancelled{wasMoving};
}
