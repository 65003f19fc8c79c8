#pragma once

#include <optional>
#include <string>

#include <QObject>

#include "Concurrency/Executor.h"
#include "Environment/CorvelEnvironment.h"
#include "Hooks/CodexHookStatus.h"
#include "Hooks/CodexTrustTracker.h"
#include "Hooks/HookInstaller.h"
#include "Hooks/HookInstallerError.h"
#include "Model/ToolFolders.h"
#include "Settings/AppSettings.h"
#include "Store/CorvelStore.h"

// Both agents' hooks: the installers, whether the app's handlers are in place, kept in the
// settings too, and the approval of the Codex hooks, followed every 3 s while a view watches.
// Observed values signal only when an assignment changes them. Main thread only.
class HookStatus : public QObject {
  Q_OBJECT

 public:
  HookStatus(const ToolFolders& folders, const std::string& supportDir, AppSettings& settings,
             const CorvelStore& store, Executor& executor, CorvelEnvironment::Clock clock);

  // The user's text for a failed change of Claude Code's (`codex` false) or Codex's hooks.
  static std::string message(const HookFailure& failure, bool codex);

  HookInstaller& claude() { return claude_; }
  HookInstaller& codex() { return codex_; }

  // The Claude Code hooks: whether every event has the app's handler, and whether any does.
  bool installed() const { return installed_; }
  bool hasEntries() const { return hasEntries_; }
  bool claudeFolderPresent() const;
  bool codexFolderPresent() const;
  // Copies the Claude installer's state into this and the settings.
  void storeClaudeStatus();
  // Like `storeClaudeStatus`, but from the stored settings while Claude sessions are hidden.
  void refreshClaudeStatus();
  // The Codex installer's state into the settings, while Codex is shown and its folder exists.
  void refreshCodexStatus();
  // Both agents' status, with the Claude hook commands brought up to date and the Codex helper
  // recopied when needed.
  void refreshAtLaunch();
  // Each gives nothing, or the text to show; the stored flags follow the installer either way.
  std::optional<std::string> installCodex();
  std::optional<std::string> uninstallClaude();
  std::optional<std::string> uninstallCodex();
  // Takes out each agent's hooks that hold the app's entries, stopping at the first that fails
  // with its text.
  std::optional<std::string> uninstallAll();

  CodexHookStatus codexStatus() const { return codexStatus_; }
  CodexTrustTracker& codexTrust() { return codexTrust_; }
  void updateCodexStatus();
  // Follows the approval of the Codex hooks every 3 s while at least one view watches.
  void watchCodexTrust(bool start);
  int codexTrustWatchers() const { return codexTrustWatchers_; }
  bool codexTrustPolling() const { return codexTrustTimer_.has_value(); }
  void stopCodexTrustPolling();
  void refreshCodexTrust();
  // "5개 중 3개를 허락했어요" while some, not all, handlers are approved.
  std::optional<std::string> codexApprovalCountText() const;

 signals:
  void installedChanged();
  void hasEntriesChanged();
  void codexStatusChanged();

 private:
  void updateInstalledClaudeHook();
  // Observers hear only what changed.
  void setClaudeFlags(bool installed, bool hasEntries);
  // The Codex installer's two flags into the settings, then the status.
  void storeCodexFlags();
  // The Codex hooks were installed (at that time) or removed (no time): approval starts over.
  void restartCodexTrust(std::optional<Instant> installedAt);
  void noteCodexHookEvent();
  // One read now and the next link of the chain in 3 s.
  void pollCodexTrust();

  const ToolFolders& folders_;
  AppSettings& settings_;
  const CorvelStore& store_;
  Executor& executor_;
  CorvelEnvironment::Clock clock_;
  HookInstaller claude_;
  HookInstaller codex_;

  bool installed_ = false;
  bool hasEntries_ = false;
  CodexHookStatus codexStatus_ = CodexHookStatus::off();
  CodexTrustTracker codexTrust_;
  int codexTrustGeneration_ = 0;
  bool codexTrustReading_ = false;
  int codexTrustWatchers_ = 0;
  std::optional<Executor::Cancellation> codexTrustTimer_;
};
