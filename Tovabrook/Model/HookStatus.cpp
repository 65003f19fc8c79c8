/*
 * Tracks whether the app's hooks are in Claude's and Codex's files, installs or removes them, and
 * follows how many Codex hooks the user has approved. The flags are also saved in the settings, so
 * refreshing leaves the files of a tool with hidden sessions unread. The Codex status is derived
 * from the saved flag and codexTrust_ in updateCodexStatus(), which emits only on a change. While
 * a view is watching, a timer repeats the approval check, which reads files in the background and
 * applies the result on the main thread.
 */
#include "Model/HookStatus.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <variant>

#include <QPointer>

#include "Files/FileSystem.h"
#include "Hooks/CodexHookTrust.h"
#include "Hooks/HookTarget.h"
#include "L10n/L10n.h"
#include "Model/PathPresence.h"
#include "Platform/OpenLog.h"

namespace {

constexpr double trustPollInterval = 3;

}  // namespace

HookStatus::HookStatus(const ToolFolders& folders, const std::string& supportDir,
                       AppSettings& settings, const CorvelStore& store, Executor& executor,
                       CorvelEnvironment::Clock clock)
    : folders_(folders),
      settings_(settings),
      store_(store),
      executor_(executor),
      clock_(std::move(clock)),
      claude_(folders.claudeSettings, supportDir, folders.helper),
      codex_(HookTarget::codex((std::filesystem::path(folders.codexDir) / "hooks.json").string(),
                               supportDir),
             supportDir, folders.helper),
      codexTrust_(settings.codexHookSeen()) {
  // Works from the saved settings, so a status is there before the first refresh.
  updateCodexStatus();
}

std::string HookStatus::message(const HookFailure& failure, bool codex) {
  if (const auto* error = std::get_if<HookInstallerError>(&failure)) {
    if (error->kind == HookInstallerError::Kind::missingHookScript)
      return L10n::tr("앱 안에서 훅 스크립트를 찾지 못했어요. 앱을 다시 설치해 주세요.");
    return codex ? L10n::tr(
                       "~/.codex/hooks.json을 읽지 못해서 그대로 뒀어요. 파일을 확인해 "
                       "주세요. (%@)",
                       error->detail)
                 : L10n::tr(
                       "~/.claude/settings.json을 읽지 못해서 그대로 뒀어요. 파일을 "
                       "확인해 주세요. (%@)",
                       error->detail);
  }
  return L10n::tr("훅을 바꾸지 못했어요: %@", std::get<FileError>(failure).description());
}

bool HookStatus::claudeFolderPresent() const { return PathPresence::folder(folders_.claudeDir); }

bool HookStatus::codexFolderPresent() const { return PathPresence::folder(folders_.codexDir); }

void HookStatus::storeClaudeStatus() {
  // Has to come first: the two lines below save the members this call updates.
  setClaudeFlags(claude_.isInstalled(), claude_.hasOurEntries());
  settings_.setClaudeHookInstalled(installed_);
  settings_.setClaudeHookHasEntries(hasEntries_);
}

void HookStatus::refreshClaudeStatus() {
  // Only shown sessions lead to the file being read; otherwise the flags last saved are used.
  if (settings_.showClaudeSessions()) return storeClaudeStatus();
  setClaudeFlags(settings_.claudeHookInstalled(), settings_.claudeHookHasEntries());
}

void HookStatus::setClaudeFlags(bool installed, bool hasEntries) {
  if (installed != installed_) {
    installed_ = installed;
    emit installedChanged();
  }
  if (hasEntries != hasEntries_) {
    hasEntries_ = hasEntries;
    emit hasEntriesChanged();
  }
}

void HookStatus::updateInstalledClaudeHook() {
  // An up-to-date hook needs only its helper refreshed, so the flags are not read again. After a
  // migration they are, whether it worked or not.
  if (!claude_.needsMigration()) return claude_.refreshHelper();
  if (const auto failure = claude_.migrate())
    qCCritical(openLog, "hook update skipped: %s", message(*failure, false).c_str());
  refreshClaudeStatus();
}

void HookStatus::refreshCodexStatus() {
  // Returning here leaves the saved flags as they were; a missing Codex folder does not clear
  // them.
  if (!settings_.showCodexSessions() || !PathPresence::anything(folders_.codexDir)) return;
  storeCodexFlags();
}

void HookStatus::storeCodexFlags() {
  settings_.setCodexHookInstalled(codex_.isInstalled());
  settings_.setCodexHookHasEntries(codex_.hasOurEntries());
  updateCodexStatus();
}

void HookStatus::refreshAtLaunch() {
  refreshClaudeStatus();
  if (settings_.showClaudeSessions()) updateInstalledClaudeHook();
  refreshCodexStatus();
  if (settings_.showCodexSessions() && PathPresence::anything(folders_.codexDir))
    codex_.refreshHelper();
}

std::optional<std::string> HookStatus::installCodex() {
  std::optional<std::string> result;
  // A failed install leaves the trust state alone. After a success it is reset before
  // storeCodexFlags(), which derives the status from it.
  if (const auto failure = codex_.install()) {
    result = message(*failure, true);
  } else {
    restartCodexTrust(clock_());
  }
  storeCodexFlags();
  return result;
}

std::optional<std::string> HookStatus::uninstallClaude() {
  // Tells the uninstaller whether Codex still has entries of ours. With Codex sessions hidden this
  // comes from the saved flag, so its file stays unread.
  const bool keepShared =
      settings_.showCodexSessions() ? codex_.hasOurEntries() : settings_.codexHookHasEntries();
  std::optional<std::string> result;
  if (const auto failure = claude_.uninstall(keepShared)) result = message(*failure, false);
  storeClaudeStatus();
  return result;
}

std::optional<std::string> HookStatus::uninstallCodex() {
  const bool keepShared =
      settings_.showClaudeSessions() ? claude_.hasOurEntries() : settings_.claudeHookHasEntries();
  std::optional<std::string> result;
  if (const auto failure = codex_.uninstall(keepShared)) {
    result = message(*failure, true);
  } else {
    // No install time is passed, as no hook is left to wait for. This too has to precede
    // storeCodexFlags().
    restartCodexTrust(std::nullopt);
  }
  storeCodexFlags();
  return result;
}

std::optional<std::string> HookStatus::uninstallAll() {
  // Stops at the first failure, so Codex is not tried if Claude's removal fails. Claude goes first
  // and saves its new flags, which uninstallCodex() then reads if Claude sessions are hidden.
  if (claude_.hasOurEntries())
    if (auto text = uninstallClaude()) return text;
  if (codexFolderPresent() && codex_.hasOurEntries())
    if (auto text = uninstallCodex()) return text;
  return std::nullopt;
}

void HookStatus::restartCodexTrust(std::optional<Instant> installedAt) {
  codexTrust_.hookChanged(installedAt);
  // Outdates an approval reading already under way: one started at generation 4 is ignored once an
  // install has made it 5.
  ++codexTrustGeneration_;
  settings_.setCodexHookSeen(false);
}

void HookStatus::updateCodexStatus() {
  const CodexHookStatus status = codexTrust_.status(settings_.codexHookInstalled());
  if (status == codexStatus_) return;
  codexStatus_ = status;
  emit codexStatusChanged();
}

void HookStatus::watchCodexTrust(bool start) {
  // Counts the watching views and never drops below zero. Two starts and one stop leave 1, so
  // polling goes on; a stop at 0 stays at 0.
  codexTrustWatchers_ = std::max(0, codexTrustWatchers_ + (start ? 1 : -1));
  if (codexTrustWatchers_ == 0) return stopCodexTrustPolling();
  // A timer means polling already runs, so a further watcher must not start a second chain.
  if (codexTrustTimer_) return;
  pollCodexTrust();
}

void HookStatus::stopCodexTrustPolling() {
  if (codexTrustTimer_) codexTrustTimer_->cancel();
  codexTrustTimer_.reset();
}

void HookStatus::pollCodexTrust() {
  // The next poll is set before this one reads, so a skipped or slow reading doesn't break the
  // chain. Stopping cancels the timer kept here.
  codexTrustTimer_ = executor_.afterDelay(trustPollInterval, [status = QPointer<HookStatus>(this)] {
    if (status) status->pollCodexTrust();
  });
  refreshCodexTrust();
}

void HookStatus::noteCodexHookEvent() {
  codexTrust_.heard(store_.lastCodexHookEventAt.value(), settings_.codexHookInstalled());
  // Runs with every poll, so the setting is written only when the value differs.
  if (settings_.codexHookSeen() != codexTrust_.seen) settings_.setCodexHookSeen(codexTrust_.seen);
}

void HookStatus::refreshCodexTrust() {
  noteCodexHookEvent();
  // Without a shown, installed hook there is no approval to read, but the status still has to
  // follow the flags.
  if (!settings_.showCodexSessions() || !settings_.codexHookInstalled()) return updateCodexStatus();
  // One reading at a time: if it takes longer than the 3 s between polls, the next poll skips its
  // own.
  if (codexTrustReading_) return;
  codexTrustReading_ = true;
  const std::filesystem::path folder(folders_.codexDir);
  // The task works on copies of the installer, paths and generation and uses this object only back
  // on the main thread. The executor is captured by reference and has to outlive the task.
  executor_.inBackground(
      Executor::Priority::utility,
      [status = QPointer<HookStatus>(this), &executor = executor_, installer = codex_,
       hooksPath = (folder / "hooks.json").string(), configPath = (folder / "config.toml").string(),
       generation = codexTrustGeneration_] {
        const auto positions = installer.ourGroupPositions();
        // Null when the positions could not be read; an empty HookPositions is then passed on.
        const HookPositions* found = std::get_if<HookPositions>(&positions);
        const auto config = CodexHookTrust::configForApproval(FileSystem::system(), configPath);
        const auto result = CodexHookTrust::approval(FileSystem::system(), config, hooksPath,
                                                     found ? *found : HookPositions{});
        executor.onMain([status, generation, result] {
          if (!status) return;
          // Cleared before the result is judged. If an outdated result left it set, no later poll
          // would read again.
          status->codexTrustReading_ = false;
          // The settings may have changed during the reading, so they are checked again before the
          // result counts.
          if (status->settings_.showCodexSessions() && status->settings_.codexHookInstalled() &&
              generation == status->codexTrustGeneration_)
            status->codexTrust_.counted(result);
          status->updateCodexStatus();
        });
      });
}

std::optional<std::string> HookStatus::codexApprovalCountText() const {
  const CodexHookStatus status = codexStatus_;
  // Gives no text until at least one hook is approved.
  if (status.kind != CodexHookStatus::Kind::waitingForApproval || status.approved <= 0 ||
      status.total <= 0)
    return std::nullopt;
  // The Korean sentence names the total first, so 2 approved of 3 reads "3개 중 2개를 허락했어요"; the
  // arguments must keep this order.
  return L10n::tr("%ld개 중 %ld개를 허락했어요", std::int64_t{status.total},
                  std::int64_t{status.approved});
}
