#pragma once

#include <vector>

#include "Session/SessionAction.h"
#include "State/CorvelState.h"

// The actions the menu-bar list offers beside a friend.
namespace QuickActions {

// Enter for every state; wake as well for the sleeping ones and for unknown.
std::vector<SessionAction> menu(const CorvelState& state);

}  // namespace QuickActions
