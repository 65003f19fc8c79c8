#pragma once

#include <limits>
#include <optional>
#include <variant>

#include "Geometry/Point.h"
#include "Geometry/Vector.h"
#include "Strip/StripTarget.h"

// Turns the mouse events that reach the strip panel into decisions: let the event through,
// swallow it, activate what it landed on, move or drop the strip, or cancel a press whose mouse-up
// was lost. Times are seconds on the caller's event clock.
class StripPress {
 public:
  static constexpr double staleAfter = 0.25;
  // How far the pointer must travel before a press becomes a drag.
  static constexpr double dragThreshold = 4;

  struct Press {
    Point start;
    Vector base;  // the strip's drag offset when the button went down
    StripTarget target;
    bool moving = false;

    bool operator==(const Press&) const = default;
  };

  struct Move {
    Vector offset;
    bool operator==(const Move&) const = default;
  };
  struct Enter {
    StripTarget target;
    bool operator==(const Enter&) const = default;
  };
  struct Cancelled {
    bool wasMoving = false;
    bool operator==(const Cancelled&) const = default;
  };
  struct Pass {
    bool operator==(const Pass&) const = default;
  };
  struct Handled {
    bool operator==(const Handled&) const = default;
  };
  struct Dropped {
    bool operator==(const Dropped&) const = default;
  };
  using Result = std::variant<Move, Enter, Cancelled, Pass, Handled, Dropped>;

  const std::optional<Press>& press() const { return press_; }
  bool swallowing() const { return swallowing_; }
  double lastEvent() const { return lastEvent_; }

  // While active the panel takes the mouse instead of letting clicks through.
  bool isActive() const { return press_.has_value() || swallowing_; }
  bool isMoving() const { return press_ && press_->moving; }
  std::optional<StripTarget> target() const;

  Result down(Point point, Vector base, const std::optional<StripTarget>& target, int clickCount,
              double time);
  Result dragged(Point point, double time);
  // Does not count as an event for the stale check.
  Result up();
  std::optional<Result> cancelIfStale(bool buttonDown, double now);

 private:
  std::optional<Press> press_;
  bool swallowing_ = false;
  double lastEvent_ = -std::numeric_limits<double>::infinity();
};
