/*
 * Routes requests to open windows, the update page and Codex. Window requests go through
 * showWindow(), which brings welcome forward instead while that is open and does nothing without a
 * window opener. Opening Codex looks for the installed app first, searches for a command only when
 * there is none, and answers through a callback.
 */
#include "Model/AppModel.h"

#include <utility>

#include <QPointer>

#include "Hooks/CodexApprovalOpen.h"
#include "L10n/L10n.h"
#include "Platform/OpenLog.h"
#include "Update/UpdateCheck.h"

namespace {

std::string codexNotFound() { return L10n::tr("Codex를 찾지 못했어요"); }

}  // namespace

void AppModel::reveal(const std::string& id) {
  marks_.selectAndHold(id);
  openCorvel();
}

void AppModel::setWelcomeOpen(bool value) {
  if (value == welcomeOpen_) return;
  welcomeOpen_ = value;
  emit welcomeOpenChanged();
}

void AppModel::setSettingsPane(SettingsPane pane) {
  if (pane == settingsPane_) return;
  settingsPane_ = pane;
  emit settingsPaneChanged();
}

void AppModel::openCorvel() { showWindow(&WindowOpener::showCorvel); }

void AppModel::openSettings(std::optional<SettingsPane> pane) {
  // With welcome open showWindow() won't show settings, so the pane keeps its value.
  if (!welcomeOpen_ && pane) setSettingsPane(*pane);
  showWindow(&WindowOpener::showSettings);
}

void AppModel::openPastFriends() { showWindow(&WindowOpener::showPastFriends); }

void AppModel::openUpdatePage() {
  const auto offer = updates_.offer(settings_->checkForUpdates());
  if (!offer) return;
  if (const auto page = UpdateCheck::pageOnSite(offer->url, platform_.updateSite))
    workspace().openLink(*page);
}

void AppModel::openLegend() {
  // Tested before openCorvel(), which would bring welcome forward too but still let the legend be
  // switched on behind it.
  if (bringWelcomeForward()) return;
  openCorvel();
  setShowLegend(true);
}

void AppModel::setShowLegend(bool value) {
  if (value == showLegend_) return;
  showLegend_ = value;
  emit showLegendChanged();
}

bool AppModel::bringWelcomeForward() {
  // The result follows welcomeOpen_ alone: callers stop even when there is no windows_ to bring
  // anything forward.
  if (!welcomeOpen_) return false;
  if (windows_) windows_->bringWelcomeForward();
  return true;
}

void AppModel::showWindow(void (WindowOpener::*show)()) {
  if (bringWelcomeForward() || !windows_) return;
  (windows_->*show)();
}

void AppModel::openCodexForApproval(std::function<void(std::optional<std::string>)> done) {
  const auto model = QPointer<AppModel>(this);
  // Nullopt passed to done means success, a string is the text to show. If the model goes before
  // the search answers, the plan is dropped and done is not called.
  const auto openPlan = [model, done](std::optional<std::string> command, bool appInstalled) {
    if (!model) return;
    const CodexApprovalOpen plan = CodexApprovalOpen::plan(appInstalled, command);
    switch (plan.kind) {
      case CodexApprovalOpen::Kind::url:
        // The app is launched directly only when the link could not be opened. The detailed launch
        // error goes to the log, and the caller gets the general text.
        if (model->workspace().openLink(plan.value)) return done(std::nullopt);
        model->workspace().launch(Workspace::codexApp, [done](std::optional<std::string> error) {
          if (!error) return done(std::nullopt);
          qCCritical(openLog, "Codex app didn't open: %s", error->c_str());
          done(codexNotFound());
        });
        return;
      case CodexApprovalOpen::Kind::terminal:
        model->runInTerminal(plan.value, "~", done);
        return;
      case CodexApprovalOpen::Kind::none:
        return done(codexNotFound());
    }
  };
  if (workspace().isInstalled(Workspace::codexApp)) return openPlan(std::nullopt, true);
  findCodex(std::string(), [openPlan](std::optional<std::string> command) {
    openPlan(std::move(command), false);
  });
}
