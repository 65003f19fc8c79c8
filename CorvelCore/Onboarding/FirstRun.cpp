/*
 * Picks the launch mode from the stored flags, testing the welcome first so that it wins over the
 * Codex question.
 */
#include "Onboarding/FirstRun.h"

namespace FirstRun {

Mode mode(const Facts& facts) {
  if (!facts.welcomeDone && !facts.hookConsentShown && (!facts.lastLaunch || facts.welcomeClosed))
    return Mode::welcome;
  if (facts.codexPresent && !facts.codexAskShown && !facts.codexHookInstalled)
    return Mode::codexOnly;
  return Mode::none;
}

}  // namespace FirstRun
