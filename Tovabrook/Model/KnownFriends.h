#pragma once

#include <string_view>
#include <vector>

#include "Friends/Friend.h"

namespace KnownFriends {

// The friend with the id in `first`, else in `second`; null when neither holds it. Callers pass
// the store's friends and past friends in the order they trust first.
inline const Friend* find(const std::vector<Friend>& first, const std::vector<Friend>& second,
                          std::string_view id) {
  const Friend* found = findFriend(first, id);
  return found ? found : findFriend(second, id);
}

}  // namespace KnownFriends
