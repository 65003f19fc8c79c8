/*
 * Collects installs, heard events and the latest count, from which the status is derived on
 * request.
 */
#include "Hooks/CodexTrustTracker.h"

void CodexTrustTracker::hookChanged(std::optional<Instant> time) {
  installedAt = time;
  seen = false;
  approved.reset();
  total = 0;
}

void CodexTrustTracker::heard(std::optional<Instant> time, bool installed) {
  if (!installed || seen || !time) return;
  // With no install time known, an event that has a time is enough.
  if (!installedAt || *time > *installedAt) seen = true;
}

void CodexTrustTracker::counted(const CodexHookTrust::Approval& result) {
  approved = result.approved;
  total = result.total;
}

CodexHookStatus CodexTrustTracker::status(bool installed) const {
  return CodexHookStatus::derive(installed, approved, total, seen);
}
