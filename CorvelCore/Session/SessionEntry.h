#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
  // The most user-perceived characters a custom name keeps.
  static constexpr std::size_t customNameLimit = 60;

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

  // The name shown everywhere: the first usable of the custom name, the transcript's custom
  // title, the source's own name and the transcript's generated title, each cleaned to one line.
  std::string displayName() const;
  // The name handed to the `claude` command for a remote-control session.
  std::string remoteControlName() const;
  // The agent's own id: a Codex thread id without its registry prefix.
  std::string nativeId() const;

  // What the user typed as a new name, cleaned to one line without leading dashes and cut to
  // `customNameLimit` characters; nothing when nothing is left.
  static std::optional<std::string> cleanCustomName(std::string_view raw);
  // The text trimmed, with every leading "-" dropped and trimmed again after each.
  static std::string withoutLeadingDashes(std::string_view text);
};
