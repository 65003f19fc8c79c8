/*
 * Takes the app from its first check to normal running. launchSteps shows the welcome if it is
 * due, launchAfterWelcome refreshes the hooks and ticks the store, and launchAfterRefresh starts
 * the store and the update checks and opens what is left to show. Each stage begins in the
 * callback of the one before, so they keep this order even when the welcome stays open for long.
 * The mode is handed along because it decides which notices may follow.
 */
#include "Model/AppModel.h"

#include <utility>
#include <vector>

#include <QPointer>

#include "Codex/CodexLocator.h"
#include "L10n/L10n.h"
#include "Model/PathPresence.h"

namespace {

// Seconds between two passes of the update check's loop; a check runs only once a day.
constexpr double updatePassInterval = 3600;

}  // namespace

ToolPresence::Found AppModel::toolsFound(bool claudeOnPATH, bool codexOnPATH) const {
  return ToolPresence::detect(folders_.toolHome, claudeOnPATH, codexOnPATH,
                              store_.codexAppInstalled(), PathPresence::anything);
}

void AppModel::detectTools(std::function<void(ToolPresence::Found)> found) {
  executor_.inBackground(Executor::Priority::userInitiated, [&executor = executor_,
                                                             loginPATH = platform_.loginPATH,
                                                             claudeOnPATH = platform_.claudeOnPATH,
                                                             model = QPointer<AppModel>(this),
                                                             found = std::move(found)] {
    const auto path = loginPATH();
    const bool claude = claudeOnPATH();
    const bool codex = CodexLocator::find(path, std::string(CodexLocator::bundledPath)).has_value();
    // The answer is delivered on the main thread, and not at all if the model is gone.
    executor.onMain([model, found, claude, codex] {
      if (model) found(model->toolsFound(claude, codex));
    });
  });
}

FirstRun::Facts AppModel::firstRunFacts(bool codexPresent, bool codexHookInstalled,
                                        bool welcomeClosed) const {
  return {.welcomeDone = settings_->welcomeDone(),
          .hookConsentShown = settings_->hookConsentShown(),
          .lastLaunch = settings_->lastLaunch(),
          .codexAskShown = settings_->codexAskShown(),
          .codexPresent = codexPresent,
          .codexHookInstalled = codexHookInstalled,
          .welcomeClosed = welcomeClosed};
}

void AppModel::launchSteps() {
  // Codex is not looked at yet: this first answer is only the welcome or nothing.
  const FirstRun::Mode mode =
      FirstRun::mode(firstRunFacts(false, false, settings_->welcomeClosed()));
  // Without windows_ the welcome cannot be shown, so the launch goes straight on and keeps the
  // welcome mode.
  if (mode != FirstRun::Mode::welcome || !windows_) return launchAfterWelcome(mode);
  setWelcomeOpen(true);
  // Both PATH answers are given as false, because those lookups belong to detectTools, which makes
  // them in the background.
  windows_->openWelcome(toolsFound(false, false), [model = QPointer<AppModel>(this)] {
    if (!model) return;
    model->setWelcomeOpen(false);
    model->launchAfterWelcome(FirstRun::Mode::welcome);
  });
}

void AppModel::launchAfterWelcome(FirstRun::Mode mode) {
  hookStatus_.refreshAtLaunch();
  // After a welcome the mode stays the welcome, so no notice or question follows it.
  if (mode != FirstRun::Mode::welcome)
    mode = FirstRun::mode(firstRunFacts(PathPresence::anything(folders_.codexDir),
                                        settings_->codexHookInstalled(), false));
  store_.setVisibility(settings_->visibility());
  store_.tick([model = QPointer<AppModel>(this), mode] {
    if (model) model->launchAfterRefresh(mode);
  });
}

void AppModel::launchAfterRefresh(FirstRun::Mode mode) {
  // Read before setLastLaunch overwrites it: the recovery candidates depend on the previous
  // launch, and an empty value marks the first one.
  const std::optional<Instant> lastLaunch = settings_->lastLaunch();
  std::vector<Friend> candidates = store_.recoveryCandidates(lastLaunch);
  settings_->setLastLaunch(clock_());
  if (!lastLaunch) openCorvel();
  store_.start();
  // A launch in welcome mode leaves the flag unset, so the notice can still come at a later
  // launch. Otherwise the flag is set even if no toast is due.
  if (!settings_->updateDisclosureShown() && mode != FirstRun::Mode::welcome) {
    settings_->setUpdateDisclosureShown(true);
    if (settings_->checkForUpdates() && platform_.updateSite)
      offerToast("update-notice",
                 L10n::tr("하루에 한 번 " + platform_.updateSite->host +
                          "에 새 버전이 있는지 물어봐요. 설정에서 끌 수 있어요."),
                 ToastKind::notice);
  }
  // The condition is a function, so a changed setting counts without a restart. It holds a plain
  // pointer, so the settings must outlive the update loop.
  updates_.start(
      [settings = settings_.get()] {
        return settings->checkForUpdates() && !settings->welcomeClosed();
      },
      updatePassInterval);
  if (!candidates.empty() && windows_) windows_->showRecovery(std::move(candidates));
  if (mode == FirstRun::Mode::codexOnly) {
    // Marked before the question opens; firstRunFacts passes this flag on at the next launch.
    settings_->setCodexAskShown(true);
    if (windows_) windows_->showCodexAsk();
  }
}
