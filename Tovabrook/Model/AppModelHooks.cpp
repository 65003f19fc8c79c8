/*
 * Installs, updates and removes the Claude and Codex hooks and keeps their state in the settings.
 * The kept flags stand in for the hook files while the sessions of that tool are hidden, so the
 * files need not be read then. Install and uninstall return a message on failure and nothing on
 * success, and store the flags again in both cases. removeEverything builds on the uninstallers to
 * clear away the app's data.
 */
#include <filesystem>
#include <system_error>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Platform/OpenLog.h"
#include "Platform/Trash.h"

namespace {

bool isFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Launch and the Codex refresh only ask whether anything stands at the path.
bool exists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is missing still counts as
  // something at the path.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

}  // namespace

bool AppModel::claudeFolderPresent() const { return isFolder(folders_.claudeDir); }

bool AppModel::codexFolderPresent() const { return isFolder(folders_.codexDir); }

void AppModel::storeHookStatus() {
  setHookFlags(hooks_.isInstalled(), hooks_.hasOurEntries());
  settings_->setClaudeHookInstalled(hookInstalled_);
  settings_->setClaudeHookHasEntries(hookHasEntries_);
}

void AppModel::refreshHookStatus() {
  if (settings_->showClaudeSessions()) return storeHookStatus();
  setHookFlags(settings_->claudeHookInstalled(), settings_->claudeHookHasEntries());
}

void AppModel::setHookFlags(bool installed, bool hasEntries) {
  if (installed != hookInstalled_) {
    hookInstalled_ = installed;
    emit hookInstalledChanged();
  }
  if (hasEntries != hookHasEntries_) {
    hookHasEntries_ = hasEntries;
    emit hookHasEntriesChanged();
  }
}

void AppModel::updateInstalledHook() {
  if (!hooks_.needsMigration()) return hooks_.refreshHelper();
  // A failed update is only logged, and the status is read again either way.
  if (const auto failure = hooks_.migrate())
    qCCritical(openLog, "hook update skipped: %s", message(*failure, false).c_str());
  refreshHookStatus();
}

void AppModel::refreshCodexHookStatus() {
  if (!settings_->showCodexSessions() || !exists(folders_.codexDir)) return;
  storeCodexHookFlags();
}

void AppModel::storeCodexHookFlags() {
  settings_->setCodexHookInstalled(codexHooks_.isInstalled());
  settings_->setCodexHookHasEntries(codexHooks_.hasOurEntries());
  updateCodexHookStatus();
}

void AppModel::refreshHooksAtLaunch() {
  refreshHookStatus();
  if (settings_->showClaudeSessions()) updateInstalledHook();
  refreshCodexHookStatus();
  if (settings_->showCodexSessions() && exists(folders_.codexDir)) codexHooks_.refreshHelper();
}

std::optional<std::string> AppModel::installCodexHooks() {
  std::optional<std::string> result;
  if (const auto failure = codexHooks_.install()) {
    result = message(*failure, true);
  } else {
    // Must come before storeCodexHookFlags, which ends by updating the status and should find the
    // trust already reset.
    restartCodexTrust(clock_());
  }
  storeCodexHookFlags();
  return result;
}

std::optional<std::string> AppModel::uninstallHooks() {
  // Tells the uninstaller whether the Codex hook still has entries: asked of the hook itself while
  // Codex sessions are shown, else taken from the kept flag.
  const bool keepShared = settings_->showCodexSessions() ? codexHooks_.hasOurEntries()
                                                         : settings_->codexHookHasEntries();
  std::optional<std::string> result;
  if (const auto failure = hooks_.uninstall(keepShared)) result = message(*failure, false);
  storeHookStatus();
  return result;
}

std::optional<std::string> AppModel::uninstallCodexHooks() {
  const bool keepShared =
      settings_->showClaudeSessions() ? hooks_.hasOurEntries() : settings_->claudeHookHasEntries();
  std::optional<std::string> result;
  if (const auto failure = codexHooks_.uninstall(keepShared)) {
    result = message(*failure, true);
  } else {
    restartCodexTrust(std::nullopt);
  }
  storeCodexHookFlags();
  return result;
}

void AppModel::restartCodexTrust(std::optional<Instant> installedAt) {
  codexTrust_.hookChanged(installedAt);
  // A read already under way carries the old number, so refreshCodexTrust drops its result.
  ++codexTrustGeneration_;
  settings_->setCodexHookSeen(false);
}

// Stops at the first failure and returns its text; steps already done stay done. Hooks go first,
// while the store still runs.
std::optional<std::string> AppModel::removeEverything() {
  if (hooks_.hasOurEntries())
    if (auto text = uninstallHooks()) return text;
  if (codexFolderPresent() && codexHooks_.hasOurEntries())
    if (auto text = uninstallCodexHooks()) return text;
  if (settings_->launchAtLoginEnabled())
    if (auto text = settings_->setLaunchAtLogin(false)) return text;
  // The store is shut down before its folder moves to the trash, and resumed if the move fails
  // because the app then carries on.
  store_.shutDown();
  if (exists(supportDir_)) {
    if (const auto error = Trash::move(supportDir_)) {
      store_.resume();
      return L10n::tr("토바브룩 폴더를 휴지통으로 옮기지 못했어요: %@", *error);
    }
  }
  // Cleared only now, because the uninstallers above still write their flags to the settings.
  settings_->defaults().removeDomain();
  // The app runs on until its caller quits it; nothing may write the support folder back.
  stopCodexTrustPolling();
  cancelRestore();
  return std::nullopt;
}
