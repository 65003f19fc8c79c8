/*
 * Derives a session's host, and whether a program started it, from its entry point and kind.
 */
#include "Claude/LiveSessionRecord.h"

SessionOrigin LiveSessionRecord::origin() const {
  if (entrypoint == "claude-vscode") return SessionOrigin::ide;
  if (entrypoint == "claude-desktop") return SessionOrigin::desktop;
  // Reached only for other entry points: "claude-vscode" with kind "bg" still counts as `ide`.
  if (kind == "bg" || kind == "daemon" || kind == "daemon-worker") return SessionOrigin::background;
  return SessionOrigin::terminal;
}

bool LiveSessionRecord::isScripted() const {
  return entrypoint && entrypoint->starts_with("sdk-") && origin() != SessionOrigin::background;
}
