#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>

#include "Activity/ActivityGate.h"
#include "Concurrency/Executor.h"
#include "Environment/CorvelEnvironment.h"
#include "Friends/Friend.h"
#include "Geometry/Rect.h"
#include "Hooks/CodexHookStatus.h"
#include "Hooks/CodexTrustTracker.h"
#include "Hooks/HookInstaller.h"
#include "Hooks/HookInstallerError.h"
#include "Model/LetGoToast.h"
#include "Model/SettingsPane.h"
#include "Model/ToastDisplay.h"
#include "Model/ToolFolders.h"
#include "Model/WindowOpener.h"
#include "Platform/DesktopOpener.h"
#include "Platform/DesktopWindows.h"
#include "Platform/ReduceMotion.h"
#include "Platform/SoundPlayer.h"
#include "Platform/TerminalLauncher.h"
#include "Platform/Workspace.h"
#include "Process/ProcessSource.h"
#include "Prompts/Alert.h"
#include "Settings/AppSettings.h"
#include "Sound/SoundEffect.h"
#include "Sound/SoundPlanner.h"
#include "Store/CorvelStore.h"
#include "Store/RecoveryPlanner.h"
#include "Strip/DockEdge.h"
#include "Strip/StripBadge.h"
#include "Toast/ToastKind.h"
#include "Toast/ToastQueue.h"
#include "Update/UpdateChecker.h"

// The one application model: owns the store, the settings, the hook installers and the activity
// gate, and wires the store to the desktop through the callbacks it installs.
// The store's published values are observed once, here, and re-emitted as this object's
// signals, which is what views connect to. Observed fields signal only when an assignment
// changes them. Main thread only; built wired but idle, `launch()` starts the store.
class AppModel : public QObject {
  Q_OBJECT

 public:
  // What the model reaches of the desktop besides the store's environment.
  struct Platform {
    std::shared_ptr<Workspace> workspace;
    std::shared_ptr<SoundPlayer> sounds;
    // The PATH of the user's login shell; blocks, so it is only called on a worker.
    std::function<std::optional<std::string>()> loginPATH;
    // Starts the one lookup of the `claude` command in the background.
    std::function<void()> warmLookup;
    // The folder of the app's executable, beside which the build puts the hook helper.
    std::string appFolder;
    // The process table and the desktop's windows, for focusing terminals and activating apps.
    std::shared_ptr<const ProcessSource> processes;
    std::shared_ptr<DesktopWindows> windows;
    // Runs commands in the user's terminal.
    std::shared_ptr<TerminalLauncher> terminals;
    // Shows the current toast beside the strip.
    std::shared_ptr<ToastDisplay> toastDisplay;
    // Asks the app's modal questions.
    std::shared_ptr<AlertRunner> alerts;
  };

  // Without buses the activity gate and the reduce-motion reader ask and hear nothing, so no
  // D-Bus connection is opened.
  AppModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings, Executor& executor,
           std::optional<ActivityGate::Buses> buses, Platform platform, QObject* parent = nullptr);
  ~AppModel() override;

  // This build's version, "dev" when the build gave none.
  static std::string appVersion();
  // The user's text for a failed change of Claude Code's (`codex` false) or Codex's hooks.
  static std::string message(const HookFailure& failure, bool codex);

  CorvelStore& store() { return store_; }
  const CorvelStore& store() const { return store_; }
  AppSettings& settings() { return *settings_; }
  const AppSettings& settings() const { return *settings_; }
  HookInstaller& hooks() { return hooks_; }
  HookInstaller& codexHooks() { return codexHooks_; }
  ActivityGate& gate() { return gate_; }
  // The desktop's wish for less motion, which hosts copy into the art's environment.
  const ReduceMotion& reduceMotion() const { return reduceMotion_; }
  SoundPlanner& sounds() { return sounds_; }
  Executor& executor() { return executor_; }
  Workspace& workspace() { return *platform_.workspace; }
  // Where the app's modal questions are asked.
  AlertRunner& alerts() { return *platform_.alerts; }
  const UpdateChecker& updates() const { return updates_; }
  // The time on the environment's clock.
  Instant now() const { return clock_(); }

  const std::string& supportDir() const { return supportDir_; }
  const std::optional<std::string>& terminalScriptsDir() const { return terminalScriptsDir_; }
  const std::string& claudeDir() const { return folders_.claudeDir; }
  const std::string& codexDir() const { return folders_.codexDir; }
  const std::string& toolHome() const { return folders_.toolHome; }

  // The selected friend. Every assignment, even of the same id, also clears the held selection
  // unless a hold is being set.
  const std::optional<std::string>& selection() const { return selection_; }
  void setSelection(std::optional<std::string> id);
  // A selection kept on behalf of the strip, the menu bar or a notification.
  const std::optional<std::string>& heldSelection() const { return heldSelection_; }
  void setHeldSelection(std::optional<std::string> id);
  bool holding() const { return holding_; }
  void setHolding(bool value) { holding_ = value; }
  // Selects the friend, holds the selection and shows the Corvel window.
  void reveal(const std::string& id);
  // The selected friend among the friends, else among the past friends.
  std::optional<Friend> selectedFriend() const;

  bool welcomeOpen() const { return welcomeOpen_; }
  void setWelcomeOpen(bool value);
  SettingsPane settingsPane() const { return settingsPane_; }
  void setSettingsPane(SettingsPane pane);

  // The windows the opening operations show, which the app owns and attaches; without them
  // nothing opens.
  void setWindowOpener(WindowOpener* windows) { windows_ = windows; }
  // While the welcome is open these only bring the welcome forward; otherwise each shows its
  // window, made on first use.
  void openCorvel();
  void openSettings(std::optional<SettingsPane> pane = std::nullopt);
  void openPastFriends();
  // The download page of the offered version; there is none to open yet.
  void openUpdatePage() {}
  // The Corvel window with its state legend sheet.
  void openLegend();
  bool showLegend() const { return showLegend_; }
  void setShowLegend(bool value);

  // What the strip shows, read again when the store's friends or the strip settings change:
  // nothing while folded, else the friends still on it, narrowed by the waiting-only mode.
  std::vector<Friend> stripFriends() const;
  // How many friends the waiting-only mode hides from the strip, when it hides any.
  std::optional<std::int64_t> stripHint() const;
  static std::optional<StripBadge> badge(const std::vector<Friend>& friends, bool folded) {
    return StripBadge::of(friends, folded);
  }

  // Friends just brought back, marked for 10 s.
  static constexpr double arrivalLife = 10;
  // Forgets the marks that have run out, then marks the friend as arriving now.
  void noteArrival(const std::string& id, Instant now);
  // The friends marked less than 10 s before now; a mark after now counts too.
  std::set<std::string> arrivals(Instant now) const;

  // The start of each friend's done burst and wake-up, in seconds on the art's time base; a
  // mark lives 1.0 s (0.9 s for a wake-up) unless a newer one replaces it.
  static constexpr double celebrationLife = 1.0;
  static constexpr double wakingLife = 0.9;
  const std::map<std::string, double>& celebrating() const { return celebrating_; }
  const std::map<std::string, double>& waking() const { return waking_; }

  // Takes the friend off the strip or puts it back, with an undoable toast; false, and no
  // toast, when the store changed nothing.
  bool setStripOut(const std::string& id, bool off);
  // The sounds of carrying the strip.
  void stripPickedUp();
  void stripDropped();

  // The toast shown now; at most one, the queue holding those that wait.
  const std::optional<LetGoToast>& toast() const { return toast_; }
  const ToastQueue<LetGoToast>& toasts() const { return toasts_; }
  // Builds a toast with a fresh token, offers it to the queue and presents it when the queue
  // says it shows now.
  void offerToast(std::string id, std::string text, ToastKind kind,
                  std::optional<bool> stripOutBefore = std::nullopt);
  // Makes the toast current, shows its panel and starts its timer.
  void present(const LetGoToast& toast);
  // Ends the current toast and presents the next waiting one.
  void dismissToast();
  // Takes the current toast's step back, when its kind has one.
  void undoToast();
  // Hides the strip, with an undoable toast that says where to bring it back.
  void hideStrip();

  // Written by the strip each time it lays itself out.
  std::optional<Rect> stripFrame;
  DockEdge stripEdge = DockEdge::bottom;

  // Runs the launch once per process: the pin migration, the command lookup and the launch
  // steps, which end with the store's refresh loop started.
  void launch();
  bool launched() const { return launched_; }
  // Moves the legacy pins to the off-strip flags, once; a failed move is tried again next time.
  void migratePinsOnce();

  CodexHookStatus codexHookStatus() const { return codexHookStatus_; }
  CodexTrustTracker& codexTrust() { return codexTrust_; }
  void updateCodexHookStatus();

  // The user's actions on sessions. The action key of an action is its session id, or "create"
  // without one; at most one action per key runs at a time.
  static constexpr std::string_view createKey = "create";
  using Outcome = std::function<void(ActionOutcome)>;
  const std::set<std::string>& inFlight() const { return inFlight_; }
  // The themed text of each key's last failure, until the key's next action starts.
  const std::map<std::string, std::string>& failures() const { return failures_; }
  bool isBusy(const std::optional<std::string>& id) const;
  std::optional<std::string> failure(const std::optional<std::string>& id) const;
  // Runs the action unless the welcome is open, the friend is a past one (but for let-go and
  // create) or its key is in flight; asks first before a Codex process that still works is
  // stopped, unless `confirmed`. Shows the outcome as a hint, a failure toast or a question.
  void perform(const SessionAction& action, const std::optional<std::string>& id, bool confirmed,
               Outcome done = {});
  // Asks how to let the friend go, then lets it go with an undoable toast.
  void letGo(const std::string& id);
  void letGoNow(const std::string& id);
  // Brings a past friend back, with its off-strip flag set when one is given, and an undoable
  // toast.
  void bringBack(const std::string& id, std::optional<bool> stripOut);
  // Wakes the sessions a reboot ended, one after another; every id goes to the store, and the
  // ids not yet in flight stay in flight until it is done.
  void restore(const std::vector<std::string>& ids,
               std::function<void(RecoveryPlanner::Outcomes)> done);
  // Stops a running restore at its next pause.
  void cancelRestore();

  // The Claude Code hooks: whether every event has the app's handler, and whether any does.
  bool hookInstalled() const { return hookInstalled_; }
  bool hookHasEntries() const { return hookHasEntries_; }
  bool claudeFolderPresent() const;
  bool codexFolderPresent() const;
  // Copies the Claude installer's state into the model and the settings.
  void storeHookStatus();
  // Like `storeHookStatus`, but from the stored settings while Claude sessions are hidden.
  void refreshHookStatus();
  // The Codex installer's state into the settings, while Codex is shown and its folder exists.
  void refreshCodexHookStatus();
  // Each gives nothing, or the text to show; the stored flags follow the installer either way.
  std::optional<std::string> installCodexHooks();
  std::optional<std::string> uninstallHooks();
  std::optional<std::string> uninstallCodexHooks();
  // Takes out the hooks and the login item, moves the support folder to the Trash and removes
  // the settings, stopping at the first step that fails with its text. After it succeeded
  // nothing writes again.
  std::optional<std::string> removeEverything();

  // Follows the approval of the Codex hooks every 3 s while at least one view watches.
  void watchCodexTrust(bool start);
  int codexTrustWatchers() const { return codexTrustWatchers_; }
  bool codexTrustPolling() const { return codexTrustTimer_.has_value(); }
  void refreshCodexTrust();
  // "5개 중 3개를 허락했어요" while some, not all, handlers are approved.
  std::optional<std::string> codexApprovalCountText() const;
  // Opens Codex where its hooks are approved; `done` gets nothing, or the text to show.
  void openCodexForApproval(std::function<void(std::optional<std::string>)> done);

 signals:
  void selectionChanged();
  void heldSelectionChanged();
  void welcomeOpenChanged();
  void settingsPaneChanged();
  void codexHookStatusChanged();
  void showLegendChanged();
  void celebratingChanged();
  void wakingChanged();
  void toastChanged();
  void inFlightChanged();
  void failuresChanged();
  void hookInstalledChanged();
  void hookHasEntriesChanged();

  // The store's published values.
  void storeFriendsChanged();
  void storePastFriendsChanged();
  void storeThresholdsChanged();
  void storeWakingChanged();
  void storeVisibilityChanged();
  void storeFoldersChanged();
  void storeScreenedCountChanged();
  void storeScreenedPastCountChanged();
  void storeCodexSourceChanged();
  void storeLastCodexHookEventAtChanged();

 private:
  void installStoreCallbacks();
  void observeStore();
  void logStart() const;
  void onStateChange(const Friend& who, const std::optional<CorvelState>& from,
                     const CorvelState& to);
  void launchSteps();
  // While the welcome is open, brings it forward and answers true.
  bool bringWelcomeForward();
  // While the welcome is open, the welcome; else the window, made on first use.
  void showWindow(void (WindowOpener::*show)());
  void play(std::optional<SoundEffect> effect);
  // The screen is locked or the screens sleep.
  bool quiet() const;
  void setToast(std::optional<LetGoToast> toast);
  void celebrate(const std::string& id);
  void wakeUp(const std::string& id);
  // Marks the friend in `marks` from now, and removes that mark after `life` seconds unless a
  // newer one replaced it.
  void mark(std::map<std::string, double> AppModel::*marks, void (AppModel::*changed)(),
            const std::string& id, double life);
  // The friend's name, looked up in the friends, then the past friends; empty when unknown.
  std::string nameOf(const std::optional<std::string>& id) const;
  void showBusyHint(const SessionAction& action, const std::optional<std::string>& id);
  void showFailure(const std::string& text, const std::optional<std::string>& id);
  // Shows the store's outcome, then runs `then`: after the question of a stop elsewhere, and
  // the enter it may lead to.
  void afterOutcome(const SessionAction& action, const std::optional<std::string>& id,
                    const std::string& key, const ActionOutcome& outcome,
                    std::function<void()> then);
  void run(const SessionAction& action, const std::optional<std::string>& id, Outcome done);
  // Lets the friend go and offers the let-go toast.
  void letGoWithToast(const std::string& id, const std::string& name);
  // The store's unhide with the arrival mark; `done` gets whether the store brought it back.
  void unhide(const std::string& id, std::optional<bool> stripOut, std::function<void(bool)> done);
  void updateInstalledHook();
  // Observers hear only what changed.
  void setHookFlags(bool installed, bool hasEntries);
  // The Codex installer's two flags into the settings, then the status.
  void storeCodexHookFlags();
  // Launch step: both agents' hook status, with the Claude hook commands brought up to date
  // and the Codex helper recopied when needed.
  void refreshHooksAtLaunch();
  // The Codex hooks were installed (at that time) or removed (no time): approval starts over.
  void restartCodexTrust(std::optional<Instant> installedAt);
  void noteCodexHookEvent();
  // One read now and the next link of the chain in 3 s.
  void pollCodexTrust();
  void stopCodexTrustPolling();
  void setInFlight(std::set<std::string> keys);
  void setFailures(std::map<std::string, std::string> failures);
  // The failures of sessions that left go with them.
  void forgetFailures(const std::set<std::string>& ids);

  Executor& executor_;
  Platform platform_;
  CorvelEnvironment::Clock clock_;
  ToolFolders folders_;
  std::optional<std::string> terminalScriptsDir_;
  ReduceMotion reduceMotion_;
  ActivityGate gate_;
  SoundPlanner sounds_;
  DesktopOpener opener_;
  WindowOpener* windows_ = nullptr;

  std::optional<std::string> selection_;
  std::optional<std::string> heldSelection_;
  bool holding_ = false;
  bool launched_ = false;
  bool welcomeOpen_ = false;
  bool showLegend_ = false;
  std::map<std::string, Instant> arrivedAt_;
  std::map<std::string, double> celebrating_;
  std::map<std::string, double> waking_;
  std::optional<LetGoToast> toast_;
  ToastQueue<LetGoToast> toasts_;
  SettingsPane settingsPane_ = SettingsPane::view;
  CodexHookStatus codexHookStatus_ = CodexHookStatus::off();
  CodexTrustTracker codexTrust_{false};
  std::set<std::string> inFlight_;
  std::map<std::string, std::string> failures_;
  Executor::Cancellation restoreCancel_;
  bool hookInstalled_ = false;
  bool hookHasEntries_ = false;
  int codexTrustGeneration_ = 0;
  bool codexTrustReading_ = false;
  int codexTrustWatchers_ = 0;
  std::optional<Executor::Cancellation> codexTrustTimer_;

  UpdateChecker updates_;
  CorvelStore store_;
  std::string supportDir_;
  std::unique_ptr<AppSettings> settings_;
  HookInstaller hooks_;
  HookInstaller codexHooks_;
};
