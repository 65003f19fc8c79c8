#pragma once

#include <optional>

#include "Hooks/CodexHookStatus.h"
#include "Hooks/CodexHookTrust.h"
#include "Time/Instant.h"

// The app's progress towards Codex running its hooks: when they were installed, whether an event
// newer than that was heard, and the last approval count read.
struct CodexTrustTracker {
  explicit CodexTrustTracker(bool seenBefore) : seen(seenBefore) {}

  std::optional<Instant> installedAt;
  bool seen = false;
  // Absent when the configuration gave no text.
  std::optional<int> approved;
  int total = 0;

  // The hooks were installed (at that time) or removed (no time): start over.
  void hookChanged(std::optional<Instant> time);
  // Only an event later than the installation counts; once seen, always seen.
  void heard(std::optional<Instant> time, bool installed);
  void counted(const CodexHookTrust::Approval& result);
  CodexHookStatus status(bool installed) const;

  bool operator==(const CodexTrustTracker&) const = default;
};
