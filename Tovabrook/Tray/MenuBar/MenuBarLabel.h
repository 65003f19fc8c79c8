#pragma once

#include <vector>

#include "Friends/Friend.h"

// What the tray's label shows of the published friends.
namespace MenuBarLabel {

// A friend waits for an approval or an answer; trouble does not count.
bool attention(const std::vector<Friend>& friends);

}  // namespace MenuBarLabel
