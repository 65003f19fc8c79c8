/*
 * Turns raw modifier changes into down, up and other events, then tracks them through two presses.
 * The first good release is remembered, a second one in time completes the double tap, and a
 * failed step clears the state so that a new sequence can begin.
 */
#include "Strip/CommandDoubleTap.h"

std::optional<CommandDoubleTap::Input> CommandDoubleTap::input(bool command, bool others,
                                                               bool wasCommand) {
  if (others) return Input::other;
  if (command && !wasCommand) return Input::down;
  if (!command && wasCommand) return Input::up;
  return std::nullopt;
}

bool CommandDoubleTap::handle(Input input, double time, std::optional<std::uint64_t> activity) {
  switch (input) {
    case Input::down:
      // A late second press starts a new sequence: released at 1.0, a press at 1.3 continues it,
      // one at 1.5 counts as a first press.
      if (firstReleasedAt_ && time - *firstReleasedAt_ > maxGap) {
        firstReleasedAt_.reset();
        activityAtStart_ = activity;
      } else if (!firstReleasedAt_) {
        activityAtStart_ = activity;
      }
      pressedAt_ = time;
      return false;
    case Input::up: {
      if (!pressedAt_) return false;
      const double pressed = *pressedAt_;
      // Cleared at once, so a repeated up without a down is ignored.
      pressedAt_.reset();
      // Any other input since the sequence began shows in a changed count.
      const bool tap = time - pressed <= maxHold && activity == activityAtStart_;
      if (!tap) {
        firstReleasedAt_.reset();
        activityAtStart_.reset();
        return false;
      }
      if (!firstReleasedAt_) {
        firstReleasedAt_ = time;
        return false;
      }
      reset();
      return true;
    }
    case Input::other:
      reset();
      return false;
  }
  return false;
}

void CommandDoubleTap::reset() {
  pressedAt_.reset();
  firstReleasedAt_.reset();
  activityAtStart_.reset();
}
