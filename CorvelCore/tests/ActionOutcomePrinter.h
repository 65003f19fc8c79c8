/*
 * Lets GoogleTest, which finds `PrintTo` by argument-dependent lookup, show an ActionOutcome
 * readably.
 */
#pragma once

#include <ostream>

#include "Session/ActionOutcome.h"

// Shows an outcome's case and payload in test failures.
inline void PrintTo(const ActionOutcome& outcome, std::ostream* out) {
  *out << toString(outcome.kind());
  // A kind that matches none of these branches prints its name alone.
  if (const auto* ok = outcome.as<ActionOutcome::Ok>())
    *out << "(" << (ok->newShortId ? "\"" + *ok->newShortId + "\"" : "none") << ")";
  else if (const auto* failed = outcome.as<ActionOutcome::Failed>())
    *out << "(\"" << failed->message << "\")";
  else if (const auto* elsewhere = outcome.as<ActionOutcome::StopElsewhere>())
    *out << "(\"" << elsewhere->message << "\")";
}
