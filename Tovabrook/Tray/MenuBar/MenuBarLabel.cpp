/*
 * Scans the friends until one is in needsAttention; an empty list gives false.
 */
#include "Tray/MenuBar/MenuBarLabel.h"

#include <algorithm>

bool MenuBarLabel::attention(const std::vector<Friend>& friends) {
  return std::any_of(friends.begin(), friends.end(), [](const Friend& shown) {
    return shown.state.kind() == CorvelState::Kind::needsAttention;
  });
}
