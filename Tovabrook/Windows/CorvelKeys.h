#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Friends/Friend.h"
#include "L10n/AppTheme.h"
#include "Map/CorvelMap.h"
#include "Map/Seat.h"

// What the Corvel window's arrow keys and Return do, over the store's live friends: an arrow
// steps through the board's rows in the plain look and through the map's seats in the dessert
// look; Return enters the selected live friend.
namespace CorvelKeys {

// The friend an arrow key selects, the selected one itself when nobody stands that way; none
// when the key has nothing to act on. A selected past friend counts as no selection.
std::optional<std::string> moveTarget(AppTheme theme, const std::vector<Friend>& friends,
                                      const std::optional<std::string>& selection,
                                      const SeatMap& seats, CorvelMap::Direction direction);

// The friend Return enters: the selection when it is a live friend whose action or wake-up is
// not under way.
std::optional<std::string> enterTarget(const std::vector<Friend>& friends,
                                       const std::optional<std::string>& selection,
                                       const std::function<bool(const std::string&)>& busy);

}  // namespace CorvelKeys
