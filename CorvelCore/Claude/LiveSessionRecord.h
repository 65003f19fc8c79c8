#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Claude/LiveStatus.h"
#include "Session/SessionOrigin.h"
#include "Time/Instant.h"

// One of Claude Code's live-session files: a running session process and what it is doing.
struct LiveSessionRecord {
  std::int32_t pid = 0;
  // The process start time exactly as Claude Code wrote it, for the pid-reuse check.
  std::optional<std::string> procStart{};
  std::string sessionId{};
  std::string cwd{};
  std::optional<std::string> name{};
  // "derived" marks a name Claude Code made up itself.
  std::optional<std::string> nameSource{};
  std::optional<std::string> kind{};
  std::optional<std::string> entrypoint{};
  LiveStatus status = LiveStatus::unknown;
  std::optional<std::string> waitingFor{};
  std::optional<Instant> statusUpdatedAt{};
  std::optional<Instant> startedAt{};
  std::optional<std::string> bridgeSessionId{};

  // The host, from the entry point first and the kind second; never `codexApp`.
  SessionOrigin origin() const;
  // Started by a program through the SDK rather than by a person; the registry leaves these out.
  bool isScripted() const;

  bool operator==(const LiveSessionRecord&) const = default;
};
