#pragma once

#include <string>
#include <vector>

#include "CorvelStateSamples.h"
#include "Friends/Friend.h"

// A friend of the menu-bar tests, in a state, with a character that differs by index.
inline Friend menuFriend(const std::string& id, const std::string& name, CorvelState state,
                         int index = 0) {
  Friend one;
  one.id = id;
  one.name = name;
  one.state = std::move(state);
  one.character = {static_cast<CharacterID::Case>(index % 20), 0};
  return one;
}

// One friend in each of the eleven states, in the states' order.
inline std::vector<Friend> friendInEveryState() {
  const std::vector<CorvelState> states = everyCorvelState();
  std::vector<Friend> friends;
  for (std::size_t i = 0; i < states.size(); ++i)
    friends.push_back(menuFriend("s" + std::to_string(i), "친구" + std::to_string(i), states[i],
                                 static_cast<int>(i)));
  return friends;
}
