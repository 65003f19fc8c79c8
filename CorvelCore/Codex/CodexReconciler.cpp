#include "Codex/CodexReconciler.h"

namespace CodexReconciler {

bool isEnded(const SessionEntry& entry) {
  return entry.codexPhase == CodexPhase::ended || entry.endedAt.has_value();
}

}  // namespace CodexReconciler
