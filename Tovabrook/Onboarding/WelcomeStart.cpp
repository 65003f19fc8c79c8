/*
 * Turns the welcome's choices into stored settings and system changes, one step after another. A
 * failing step adds its message to the outcome and the later steps still run, so one outcome can
 * carry errors and an installed Codex together.
 */
#include "Onboarding/WelcomeStart.h"

#include "Model/AppModel.h"
#include "Onboarding/WelcomeChoices.h"

namespace WelcomeStart {

bool codexAsked(bool codexFolderPresent, bool codexFound, bool codexChosen) {
  return codexFolderPresent || (codexFound && !codexChosen);
}

Outcome startFromWelcome(AppModel& model, WelcomeChoices& choices, bool withHooks) {
  AppSettings& settings = model.settings();
  // The stored theme retitles the open windows as it is written.
  choices.apply(settings,
                codexAsked(model.codexFolderPresent(), choices.codexFound(), choices.codex()));
  Outcome outcome;
  // Turns the login item on but never off: an unchecked choice leaves an existing one to the
  // settings.
  if (choices.launchAtLogin() && !settings.launchAtLoginEnabled())
    if (auto error = settings.setLaunchAtLogin(true)) outcome.errors.push_back(std::move(*error));
  if (!withHooks) return outcome;
  if (choices.claude() && model.claudeFolderPresent()) {
    if (const auto failure = model.hooks().install())
      outcome.errors.push_back(AppModel::message(*failure, false));
    // Runs after a failed install too.
    model.storeHookStatus();
  }
  if (choices.codex() && model.codexFolderPresent()) {
    auto error = model.installCodexHooks();
    if (!error) {
      outcome.codexInstalled = true;
      return outcome;
    }
    outcome.errors.push_back(std::move(*error));
  }
  return outcome;
}

}  // namespace WelcomeStart
