#pragma once

#include "Session/SessionEntry.h"

// Folds Codex's signals into the registry's "codex:" records.
namespace CodexReconciler {

// A Codex session has ended once its phase says so or an end time is recorded.
bool isEnded(const SessionEntry& entry);

}  // namespace CodexReconciler
