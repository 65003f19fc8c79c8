#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "HookEvents/CodexProcess.h"
#include "HookEvents/HookKind.h"
#include "Session/SessionProvider.h"
#include "Time/Instant.h"

// One parsed line of the hook event log.
struct HookEvent {
  Instant time;
  HookKind kind = HookKind::sessionStart;
  std::string sessionId;
  std::optional<std::string> message;
  std::optional<std::int64_t> activeBackgroundTasks;
  SessionProvider provider = SessionProvider::claude;
  std::optional<CodexProcess> codexProcess;

  bool operator==(const HookEvent&) const = default;
};
