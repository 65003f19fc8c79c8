#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Characters/CharacterAssignment.h"
#include "Session/SessionOrigin.h"
#include "Session/SessionProvider.h"
#include "State/CorvelState.h"
#include "Time/Instant.h"

// What every view and the notifier are handed for one session; identified by `id`, never stored.
// Built memberwise or with designated initialisers; every field has an initialiser.
struct Friend {
  std::string id{};  // the session id (codexKey(thread id) for Codex)
  std::string name{};
  std::string cwd{};
  SessionOrigin origin = SessionOrigin::terminal;
  bool remoteControl = false;
  CharacterAssignment character{};
  CorvelState state = CorvelState::unknown();
  std::optional<Instant> stateSince{};
  std::optional<std::string> detail{};
  std::optional<std::string> jobShortId{};
  std::optional<Instant> hiddenAt{};  // when the friend was let go
  bool backgroundWork = false;
  SessionProvider provider = SessionProvider::claude;
  std::optional<std::string> ideBundleId{};
  bool stripOut = false;  // the user took the friend off the desktop strip

  bool operator==(const Friend&) const = default;
};

// The first friend of the list with the id, or null.
inline const Friend* findFriend(const std::vector<Friend>& friends, std::string_view id) {
  const auto found =
      std::find_if(friends.begin(), friends.end(), [&](const Friend& one) { return one.id == id; });
  return found == friends.end() ? nullptr : &*found;
}
