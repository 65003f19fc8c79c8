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
#include "Map/CorvelDrop.h"
#include "Map/Seat.h"
#include "Model/FriendMarks.h"
#include "Model/HookStatus.h"
#include "Model/LetGoToast.h"
#include "Model/SessionActions.h"
#include "Model/SettingsPane.h"
#include "Model/StripLineup.h"
#include "Model/ToastDisplay.h"
#include "Model/ToastPresenter.h"
#include "Model/ToolFolders.h"
#include "Model/UpdateRelay.h"
#include "Model/WindowOpener.h"
#include "Onboarding/FirstRun.h"
#include "Onboarding/ToolPresence.h"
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
#include "Update/UpdateFetcher.h"
#include "Update/UpdateSite.h"

// The one application model: owns the store, the settings, the activity gate and the helpers
// that do its jobs (the marks on friends, the toasts, the session actions, the hooks' status),
// and wires the store to the desktop through the callbacks it installs. The store's published
// values are observed once, here, and re-emitted, with the helpers' own signals, as this
// object's signals, which is what views connect to. Observed fields signal only when an
// assignment changes them. Main thread only; built wired but idle, `launch()` starts the store.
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
    // Whether that lookup found `claude` on the login PATH; waits for it, so only on a worker.
    std::function<bool()> claudeOnPATH;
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
    // Fetches the update manifest from the update site; without a site nothing is fetched.
    std::shared_ptr<UpdateFetcher> updateFetcher;
    std::optional<UpdateSite> updateSite;
  };

  // Without buses the activity gate and the reduce-motion reader ask and hear nothing, so no
  // D-Bus connection is opened.
  AppModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings, Executor& executor,
           std::optional<ActivityGate::Buses> buses, Platform platform, QObject* parent = nullptr);
  ~AppModel() override;

  // This build's version, "dev" when the build gave none.
  static std::string appVersion();
  // The user's text for a failed change of Claude Code's (`codex` false) or Codex's hooks.
  static std::string message(const HookFailure& failure, bool codex) {
    return HookStatus::message(failure, codex);
  }

  CorvelStore& store() { return store_; }
  const CorvelStore& store() const { return store_; }
  AppSettings& settings() { return *settings_; }
  const AppSettings& settings() const { return *settings_; }
  HookInstaller& hooks() { return hookStatus_.claude(); }
  HookInstaller& codexHooks() { return hookStatus_.codex(); }
  ActivityGate& gate() { return gate_; }
  // The desktop's wish for less motion, which hosts copy into the art's environment.
  const ReduceMotion& reduceMotion() const { return reduceMotion_; }
  SoundPlanner& sounds() { return sounds_; }
  Executor& executor() { return executor_; }
  Workspace& workspace() { return *platform_.workspace; }
  // Where the app's modal questions are asked.
  AlertRunner& alerts() { return *platform_.alerts; }
  UpdateChecker& updates() { return updates_; }
  const UpdateChecker& updates() const { return updates_; }
  // Signals each change of the update checker's offer and state.
  UpdateRelay& updateRelay() { return updateRelay_; }
  // The time on the environment's clock.
  Instant now() const { return clock_(); }

  // The home folder the environment was built for.
  const std::string& home() const { return home_; }
  const std::string& supportDir() const { return supportDir_; }
  const std::optional<std::string>& terminalScriptsDir() const { return terminalScriptsDir_; }
  const std::string& claudeDir() const { return folders_.claudeDir; }
  const std::string& codexDir() const { return folders_.codexDir; }
  const std::string& toolHome() const { return folders_.toolHome; }

  // The selection and the held selection, kept by the friends' marks.
  const std::optional<std::string>& selection() const { return marks_.selection(); }
  void setSelection(std::optional<std::string> id) { marks_.setSelection(std::move(id)); }
  const std::optional<std::string>& heldSelection() const { return marks_.heldSelection(); }
  void setHeldSelection(std::optional<std::string> id) { marks_.setHeldSelection(std::move(id)); }
  bool holding() const { return marks_.holding(); }
  void setHolding(bool value) { marks_.setHolding(value); }
  // Selects the friend, holds the selection and shows the Corvel window.
  void reveal(const std::string& id);
  std::optional<Friend> selectedFriend() const { return marks_.selectedFriend(); }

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
  // The download page of the offered version, while checking is on and the page is on the
  // update site.
  void openUpdatePage();
  // The Corvel window with its state legend sheet.
  void openLegend();
  bool showLegend() const { return showLegend_; }
  void setShowLegend(bool value);

  // The friends still on the strip, narrowed by the waiting-only mode, folded or not.
  const StripLineup& stripLineup() const { return stripLineup_; }
  // What the strip shows: nothing while folded, else the lineup's friends.
  const std::vector<Friend>& stripFriends() const;
  // How many friends the waiting-only mode hides from the strip, when it hides any.
  std::optional<std::int64_t> stripHint() const;
  static std::optional<StripBadge> badge(const std::vector<Friend>& friends, bool folded) {
    return StripBadge::of(friends, folded);
  }

  // The friends' arrival, done-burst and wake-up marks; see FriendMarks.
  static constexpr double arrivalLife = FriendMarks::arrivalLife;
  static constexpr double celebrationLife = FriendMarks::celebrationLife;
  static constexpr double wakingLife = FriendMarks::wakingLife;
  void noteArrival(const std::string& id, Instant now) { marks_.noteArrival(id, now); }
  std::set<std::string> arrivals(Instant now) const { return marks_.arrivals(now); }
  const std::map<std::string, double>& celebrating() const { return marks_.celebrating(); }
  const std::map<std::string, double>& waking() const { return marks_.waking(); }

  // Takes the friend off the strip or puts it back, with an undoable toast.
  bool setStripOut(const std::string& id, bool off) { return marks_.setStripOut(id, off); }
  // The sounds of carrying the strip.
  void stripPickedUp();
  void stripDropped();

  // The toasts beside the strip; see ToastPresenter.
  const std::optional<LetGoToast>& toast() const { return toasts_.current(); }
  const ToastQueue<LetGoToast>& toasts() const { return toasts_.queue(); }
  void offerToast(std::string id, std::string text, ToastKind kind,
                  std::optional<bool> stripOutBefore = std::nullopt) {
    toasts_.offer(std::move(id), std::move(text), kind, stripOutBefore);
  }
  void present(const LetGoToast& toast) { toasts_.present(toast); }
  void dismissToast() { toasts_.dismiss(); }
  // Takes the current toast's step back, when its kind has one.
  void undoToast();
  // Hides the strip, with an undoable toast that says where to bring it back.
  void hideStrip();

  // Written by the strip each time it lays itself out.
  std::optional<Rect> stripFrame;
  DockEdge stripEdge = DockEdge::bottom;

  // The seat the map drew each friend at, written by the map view at each evaluation; nobody is
  // told of it.
  SeatMap seats;

  // How many friends have been dropped on any target; the map lets go of the friend it holds at
  // each drop.
  std::int64_t drops() const { return drops_; }
  void setDrops(std::int64_t value);
  // The longest text a drop may carry and still be taken for an id.
  static constexpr std::size_t longestDroppedID = 4096;
  // Drops the friend with the id on the target and does what that means: true when the strip
  // changed or an action started. Counts every drop, of unknown ids too.
  bool drop(const std::string& id, CorvelDrop target);

  // Runs the launch once per process: the pin migration, the command lookup and the launch
  // steps, which end with the store's refresh loop started.
  void launch();
  bool launched() const { return launched_; }
  // Whether Claude Code and Codex are on this machine: on the PATH as the caller found, or by
  // their folders in the tools' home, Codex also as an installed app.
  ToolPresence::Found toolsFound(bool claudeOnPATH, bool codexOnPATH) const;
  // Asks on a worker whether the login PATH holds `claude` and `codex`, then answers on the
  // main thread with what is found with those answers; nothing once the model has gone.
  void detectTools(std::function<void(ToolPresence::Found)> found);
  // Moves the legacy pins to the off-strip flags, once; a failed move is tried again next time.
  void migratePinsOnce();

  // The user's actions on sessions; see SessionActions.
  static constexpr std::string_view createKey = SessionActions::createKey;
  using Outcome = SessionActions::Outcome;
  const std::set<std::string>& inFlight() const { return actions_.inFlight(); }
  const std::map<std::string, std::string>& failures() const { return actions_.failures(); }
  bool isBusy(const std::optional<std::string>& id) const { return actions_.isBusy(id); }
  std::optional<std::string> failure(const std::optional<std::string>& id) const {
    return actions_.failure(id);
  }
  // Takes out the failure text under the key, with a signal only when there was one.
  void clearFailure(const std::string& key) { actions_.forgetFailures({key}); }
  void perform(const SessionAction& action, const std::optional<std::string>& id, bool confirmed,
               Outcome done = {}) {
    actions_.perform(action, id, confirmed, std::move(done));
  }
  void letGo(const std::string& id) { actions_.letGo(id); }
  void letGoNow(const std::string& id) { actions_.letGoNow(id); }
  void bringBack(const std::string& id, std::optional<bool> stripOut) {
    actions_.bringBack(id, stripOut);
  }
  void restore(const std::vector<std::string>& ids,
               std::function<void(RecoveryPlanner::Outcomes)> done) {
    actions_.restore(ids, std::move(done));
  }
  void cancelRestore() { actions_.cancelRestore(); }

  // Both agents' hooks; see HookStatus.
  bool hookInstalled() const { return hookStatus_.installed(); }
  bool hookHasEntries() const { return hookStatus_.hasEntries(); }
  bool claudeFolderPresent() const { return hookStatus_.claudeFolderPresent(); }
  bool codexFolderPresent() const { return hookStatus_.codexFolderPresent(); }
  void storeHookStatus() { hookStatus_.storeClaudeStatus(); }
  void refreshHookStatus() { hookStatus_.refreshClaudeStatus(); }
  void refreshCodexHookStatus() { hookStatus_.refreshCodexStatus(); }
  std::optional<std::string> installCodexHooks() { return hookStatus_.installCodex(); }
  std::optional<std::string> uninstallHooks() { return hookStatus_.uninstallClaude(); }
  std::optional<std::string> uninstallCodexHooks() { return hookStatus_.uninstallCodex(); }
  // Takes out the hooks and the login item, moves the support folder to the Trash and removes
  // the settings, stopping at the first step that fails with its text. After it succeeded
  // nothing writes again.
  std::optional<std::string> removeEverything();

  CodexHookStatus codexHookStatus() const { return hookStatus_.codexStatus(); }
  CodexTrustTracker& codexTrust() { return hookStatus_.codexTrust(); }
  void updateCodexHookStatus() { hookStatus_.updateCodexStatus(); }
  void watchCodexTrust(bool start) { hookStatus_.watchCodexTrust(start); }
  int codexTrustWatchers() const { return hookStatus_.codexTrustWatchers(); }
  bool codexTrustPolling() const { return hookStatus_.codexTrustPolling(); }
  void refreshCodexTrust() { hookStatus_.refreshCodexTrust(); }
  std::optional<std::string> codexApprovalCountText() const {
    return hookStatus_.codexApprovalCountText();
  }
  // Opens Codex where its hooks are approved; `done` gets nothing, or the text to show.
  void openCodexForApproval(std::function<void(std::optional<std::string>)> done);

 signals:
  void selectionChanged();
  void heldSelectionChanged();
  void welcomeOpenChanged();
  void settingsPaneChanged();
  void codexHookStatusChanged();
  void showLegendChanged();
  void dropsChanged();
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
  // Passes each changed setting on to the store and the windows, whoever wrote it.
  void followSettings();
  // The helpers' signals as this object's.
  void relayHelpers();
  void observeStore();
  void logStart() const;
  void onStateChange(const Friend& who, const std::optional<CorvelState>& from,
                     const CorvelState& to);
  // The launch from the first-run decision to a running store; it waits for the welcome, when
  // one is due, and for the first refresh, and goes on from each where it left off.
  void launchSteps();
  void launchAfterWelcome(FirstRun::Mode mode);
  void launchAfterRefresh(FirstRun::Mode mode);
  // The stored onboarding flags with what this launch knows of Codex and the welcome.
  FirstRun::Facts firstRunFacts(bool codexPresent, bool codexHookInstalled,
                                bool welcomeClosed) const;
  // While the welcome is open, brings it forward and answers true.
  bool bringWelcomeForward();
  // While the welcome is open, the welcome; else the window, made on first use.
  void showWindow(void (WindowOpener::*show)());
  // Runs the command in the user's chosen terminal, with the app's terminal scripts.
  void runInTerminal(const std::string& command, const std::string& cwd,
                     TerminalLauncher::Done done);
  // Looks for the Codex command on a worker, on the login PATH else at `bundled`.
  void findCodex(std::string bundled, std::function<void(std::optional<std::string>)> done);
  void play(std::optional<SoundEffect> effect);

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

  bool launched_ = false;
  bool welcomeOpen_ = false;
  bool showLegend_ = false;
  std::int64_t drops_ = 0;
  SettingsPane settingsPane_ = SettingsPane::view;

  CorvelStore store_;
  std::string home_;
  std::string supportDir_;
  std::unique_ptr<AppSettings> settings_;
  // On the store's action log and the settings' domain.
  UpdateChecker updates_;
  UpdateRelay updateRelay_;
  // Last, as they work on everything above; each reaches only the helpers before it.
  StripLineup stripLineup_;
  ToastPresenter toasts_;
  FriendMarks marks_;
  SessionActions actions_;
  HookStatus hookStatus_;
};
