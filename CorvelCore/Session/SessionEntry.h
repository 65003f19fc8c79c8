#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Characters/CharacterAssignment.h"
#include "Session/CodexPhase.h"
#include "Session/EndReason.h"
#include "Session/SessionOrigin.h"
#include "Session/SessionProvider.h"
#include "Time/Instant.h"

// The persisted record of one agent session, one element of the registry. Built with designated
// initialisers; a field left out takes its default, so `codexConfirmed` starts true. Every field
// has an initialiser so that leaving one out draws no missing-initializer warning.
struct SessionEntry {
  std::string id{};  // Claude Code's session id, or codexKey(thread id)
  std::string name{};
  std::string cwd{};
  SessionOrigin origin = SessionOrigin::terminal;
  std::optional<std::string> jobShortId{};
  bool remoteControl = false;
  std::optional<std::string> bridgeSessionId{};
  std::optional<CharacterAssignment> character{};
  Instant firstSeen{};
  Instant lastSeenAlive{};
  std::optional<Instant> endedAt{};
  std::optional<EndReason> endReason{};
  bool hasCompletedTurn = false;
  std::optional<Instant> workingSince{};
  std::optional<Instant> doneSince{};
  std::optional<std::string> troubleMessage{};
  bool hidden = false;
  std::optional<Instant> hiddenAt{};
  std::optional<std::string> movedTo{};
  std::optional<CharacterAssignment> previousCharacter{};
  std::optional<std::int32_t> lastPid{};
  bool deathPending = false;
  bool sessionEndSeen = false;
  std::optional<Instant> unhiddenAt{};
  bool nameDerived = false;
  std::optional<std::string> customName{};
  std::optional<std::string> transcriptCustomTitle{};
  std::optional<std::string> transcriptAITitle{};
  std::optional<std::int64_t> backgroundTasksAtStop{};
  SessionProvider provider = SessionProvider::claude;
  std::optional<std::string> ideBundleId{};
  std::optional<CodexPhase> codexPhase{};
  std::optional<Instant> codexSignalAt{};
  std::optional<std::int32_t> codexPid{};
  std::optional<double> codexProcStart{};  // seconds since 1970
  bool codexConfirmed = true;
  bool stripOut = false;
  bool legacyPinned = false;

  bool operator==(const SessionEntry&) const = default;
};
