#pragma once

#include <optional>
#include <string>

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
