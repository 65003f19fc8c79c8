#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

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
#include "Model/DesktopOpener.h"
#include "Model/ToolFolders.h"
#include "Platform/DesktopWindows.h"
#include "Platform/ReduceMotion.h"
#include "Platform/TerminalLauncher.h"
#include "Platform/Workspace.h"
#include "Process/ProcessSource.h"
#include "Settings/AppSettings.h"
#include "Sound/SoundEffect.h"
#include "Sound/SoundPlanner.h"
#include "Sound/SoundPlayer.h"
#include "Store/CorvelStore.h"
#include "Strip/DockEdge.h"
#include "Windows/AppWindows.h"
#include "Windows/SettingsPane.h"

// The one application model: owns the store, the settings, the hook installers, the activity
// gate and the windows, and wires the store to the desktop through the callbacks it installs.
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

    static Platform live();
  };

  // Without buses the activity gate and the reduce-motion reader ask and hear nothing, so no
  // D-Bus connection is opened.
  AppModel(CorvelEnvironment env, std::unique_ptr<AppSettings> settings, Executor& executor,
           std::optional<ActivityGate::Buses> buses, Platform platform = Platform::live(),
           QObject* parent = nullptr);
  ~AppModel() override;

  // The running app's model, built on first use from the user's own environment and settings,
  // and never destroyed.
  static AppModel& shared();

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
  AppWindows& windows() { return *windows_; }
  SoundPlanner& sounds() { return sounds_; }
  Executor& executor() { return executor_; }
  Workspace& workspace() { return *platform_.workspace; }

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

  // While the welcome is open these only bring the welcome forward; otherwise each shows its
  // window, made on first use.
  void openCorvel();
  void openSettings(std::optional<SettingsPane> pane = std::nullopt);
  void openPastFriends();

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

 signals:
  void selectionChanged();
  void heldSelectionChanged();
  void welcomeOpenChanged();
  void settingsPaneChanged();
  void codexHookStatusChanged();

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
  // While the welcome is open, the welcome; else the window, made on first use.
  void showWindow(QWidget* (AppWindows::*window)());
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

  std::optional<std::string> selection_;
  std::optional<std::string> heldSelection_;
  bool holding_ = false;
  bool launched_ = false;
  bool welcomeOpen_ = false;
  SettingsPane settingsPane_ = SettingsPane::view;
  CodexHookStatus codexHookStatus_ = CodexHookStatus::off();
  CodexTrustTracker codexTrust_{false};

  CorvelStore store_;
  std::string supportDir_;
  std::unique_ptr<AppSettings> settings_;
  HookInstaller hooks_;
  HookInstaller codexHooks_;
  // Last, so that the windows, whose contents read everything above, go first.
  std::unique_ptr<AppWindows> windows_;
};
