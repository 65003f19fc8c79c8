/*
 * Chooses the actions from the state's kind alone; enter comes first in both lists, and kinds not
 * named in the switch get nothing else.
 */
#include "Session/QuickActions.h"

namespace QuickActions {

std::vector<SessionAction> menu(const CorvelState& state) {
  using Kind = CorvelState::Kind;
  switch (state.kind()) {
    case Kind::asleep:
    case Kind::deepSleep:
    case Kind::unknown:
      return {SessionAction::enter(), SessionAction::wake()};
    default:
      return {SessionAction::enter()};
  }
}

}  // namespace QuickActions
