#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <QObject>

#include "Filters/WaitingFilter.h"
#include "Geometry/Vector.h"
#include "L10n/AppTheme.h"
#include "Scene/SceneRanges.h"
#include "Scene/TimeOfDay.h"
#include "Session/Thresholds.h"
#include "Settings/CodexOpener.h"
#include "Settings/DockIcon.h"
#include "Settings/LoginItem.h"
#include "Settings/SceneMode.h"
#include "Settings/SessionOpener.h"
#include "Settings/SettingsDomain.h"
#include "Strip/ScreenInfo.h"
#include "Strip/StripDirection.h"
#include "Strip/StripRows.h"
#include "Strip/StripSize.h"
#include "Terminal/TerminalApp.h"
#include "Time/Instant.h"
#include "Visibility/SessionVisibility.h"

// The user's preferences and the app's small persistent flags, over one settings domain. Every
// value is read once when built (building writes nothing) and written back on every assignment;
// a value of the wrong type reads as its default. Observers hear of a property only when an
// assignment changes it. Main thread only.
class AppSettings : public QObject {
  Q_OBJECT

 public:
  using DockDirection = std::function<StripDirection()>;

  // The keys that other types own.
  struct Key {
    static constexpr std::string_view theme = AppTheme::defaultsKey;
    static constexpr std::string_view showDockIcon = DockIcon::defaultsKey;
    static constexpr std::string_view waitingOnlyStrip = WaitingFilter::stripKey;
  };

  // `home` expands "~" in hidden folders. Without `dockDirection`, the Dock's screen now.
  AppSettings(SettingsDomain defaults, LoginItem loginItem, std::string home,
              DockDirection dockDirection = {}, QObject* parent = nullptr);

  // Horizontal for a Dock at the bottom or no screen at all, vertical for a Dock at a side.
  static StripDirection dockDirectionOn(const std::vector<ScreenInfo>& screens);

  // The legacy "pinnedOnly" when it holds a Boolean.
  static constexpr std::string_view legacyPinnedOnlyKey = "pinnedOnly";
  static std::optional<bool> legacyPinnedOnly(const SettingsDomain& defaults);

  SettingsDomain& defaults() { return defaults_; }

  AppTheme theme() const { return theme_.value; }
  void setTheme(AppTheme value);
  const Thresholds& thresholds() const { return thresholds_.value; }
  void setThresholds(const Thresholds& value);
  SceneMode sceneMode() const { return sceneMode_.value; }
  void setSceneMode(SceneMode value);
  const SceneRanges& sceneRanges() const { return sceneRanges_.value; }
  void setSceneRanges(const SceneRanges& value);
  bool notificationsEnabled() const { return notificationsEnabled_.value; }
  void setNotificationsEnabled(bool value);
  bool hookConsentShown() const { return hookConsentShown_.value; }
  void setHookConsentShown(bool value);
  bool welcomeDone() const { return welcomeDone_.value; }
  void setWelcomeDone(bool value);
  bool welcomeClosed() const { return welcomeClosed_.value; }
  void setWelcomeClosed(bool value);
  bool codexAskShown() const { return codexAskShown_.value; }
  void setCodexAskShown(bool value);
  bool updateDisclosureShown() const { return updateDisclosureShown_.value; }
  void setUpdateDisclosureShown(bool value);
  std::optional<Instant> lastLaunch() const { return lastLaunch_.value; }
  void setLastLaunch(std::optional<Instant> value);
  bool soundEffects() const { return soundEffects_.value; }
  void setSoundEffects(bool value);
  bool doneChime() const { return doneChime_.value; }
  void setDoneChime(bool value);
  bool showDockIcon() const { return showDockIcon_.value; }
  void setShowDockIcon(bool value);
  bool showStripNames() const { return showStripNames_.value; }
  void setShowStripNames(bool value);
  bool waitingOnlyStrip() const { return waitingOnlyStrip_.value; }
  void setWaitingOnlyStrip(bool value);
  bool stripFolded() const { return stripFolded_.value; }
  void setStripFolded(bool value);
  bool stripHidden() const { return stripHidden_.value; }
  void setStripHidden(bool value);
  bool stripOutMigrated() const { return stripOutMigrated_.value; }
  void setStripOutMigrated(bool value);
  bool hideWithCommandTap() const { return hideWithCommandTap_.value; }
  void setHideWithCommandTap(bool value);
  bool checkForUpdates() const { return checkForUpdates_.value; }
  void setCheckForUpdates(bool value);
  SessionOpener openSessionsIn() const { return openSessionsIn_.value; }
  void setOpenSessionsIn(SessionOpener value);
  CodexOpener codexOpenIn() const { return codexOpenIn_.value; }
  void setCodexOpenIn(CodexOpener value);
  TerminalApp terminalApp() const { return terminalApp_.value; }
  void setTerminalApp(TerminalApp value);
  bool showClaudeSessions() const { return showClaudeSessions_.value; }
  void setShowClaudeSessions(bool value);
  bool showCodexSessions() const { return showCodexSessions_.value; }
  void setShowCodexSessions(bool value);
  bool showProjectSessions() const { return showProjectSessions_.value; }
  void setShowProjectSessions(bool value);
  bool codexHookInstalled() const { return codexHookInstalled_.value; }
  void setCodexHookInstalled(bool value);
  bool codexHookHasEntries() const { return codexHookHasEntries_.value; }
  void setCodexHookHasEntries(bool value);
  bool claudeHookInstalled() const { return claudeHookInstalled_.value; }
  void setClaudeHookInstalled(bool value);
  bool claudeHookHasEntries() const { return claudeHookHasEntries_.value; }
  void setClaudeHookHasEntries(bool value);
  bool codexHookSeen() const { return codexHookSeen_.value; }
  void setCodexHookSeen(bool value);
  const std::vector<std::string>& hiddenFolders() const { return hiddenFolders_.value; }
  void setHiddenFolders(const std::vector<std::string>& value);
  std::optional<Vector> stripOffset() const { return stripOffset_.value; }
  void setStripOffset(std::optional<Vector> value);
  const std::optional<std::string>& stripScreen() const { return stripScreen_.value; }
  void setStripScreen(const std::optional<std::string>& value);
  StripDirection dockDirection() const { return dockDirection_(); }
  std::optional<StripDirection> stripDirection() const { return stripDirection_.value; }
  void setStripDirection(std::optional<StripDirection> value);
  StripRows stripRows() const { return stripRows_.value; }
  void setStripRows(StripRows value);
  StripSize stripSize() const { return stripSize_.value; }
  void setStripSize(StripSize value);
  // The Corvel window's frame as Qt saves a window's geometry, in base64.
  const std::optional<std::string>& corvelFrame() const { return corvelFrame_.value; }
  void setCorvelFrame(const std::optional<std::string>& value);

  // The three show switches and the hidden folders; visibilityChanged follows all four.
  SessionVisibility visibility() const;

  // Shows or hides one folder, normalized; the key is written even when nothing changes.
  void setFolder(std::string_view path, bool visible);

  // The background scene at a time: by the local calendar for "auto", else the fixed scene.
  TimeOfDay::Scene scene(Instant at) const;

  // Stores the value as JSON under the key; a value with no JSON form writes nothing.
  void save(const nlohmann::json& value, std::string_view key);

  // None on success, else the text to show. The state is the autostart entry's, never stored.
  std::optional<std::string> setLaunchAtLogin(bool on);
  bool launchAtLoginEnabled() const;

 signals:
  void themeChanged();
  void thresholdsChanged();
  void sceneModeChanged();
  void sceneRangesChanged();
  void notificationsEnabledChanged();
  void hookConsentShownChanged();
  void welcomeDoneChanged();
  void welcomeClosedChanged();
  void codexAskShownChanged();
  void updateDisclosureShownChanged();
  void lastLaunchChanged();
  void soundEffectsChanged();
  void doneChimeChanged();
  void showDockIconChanged();
  void showStripNamesChanged();
  void waitingOnlyStripChanged();
  void stripFoldedChanged();
  void stripHiddenChanged();
  void stripOutMigratedChanged();
  void hideWithCommandTapChanged();
  void checkForUpdatesChanged();
  void openSessionsInChanged();
  void codexOpenInChanged();
  void terminalAppChanged();
  void showClaudeSessionsChanged();
  void showCodexSessionsChanged();
  void showProjectSessionsChanged();
  void codexHookInstalledChanged();
  void codexHookHasEntriesChanged();
  void claudeHookInstalledChanged();
  void claudeHookHasEntriesChanged();
  void codexHookSeenChanged();
  void hiddenFoldersChanged();
  void stripOffsetChanged();
  void stripScreenChanged();
  void stripDirectionChanged();
  void stripRowsChanged();
  void stripSizeChanged();
  void corvelFrameChanged();
  void visibilityChanged();

 private:
  using Changed = void (AppSettings::*)();

  // A property's value with the key it is stored under.
  template <typename T>
  struct Setting {
    std::string_view key;
    T value;
  };

  // The key's stored value through its read rule.
  template <typename Rule>
  auto read(std::string_view key, Rule rule) const
      -> Setting<decltype(rule(std::optional<nlohmann::json>{}))> {
    return {key, rule(defaults_.object(key))};
  }

  // Stores the value, signals when it differs from the old one, then writes its key.
  template <typename T>
  void assign(Setting<T>& setting, T value, Changed changed);
  void write(std::string_view key, const std::optional<nlohmann::json>& value);

  SettingsDomain defaults_;
  LoginItem loginItem_;
  std::string home_;
  DockDirection dockDirection_;

  Setting<AppTheme> theme_;
  Setting<Thresholds> thresholds_;
  Setting<SceneMode> sceneMode_;
  Setting<SceneRanges> sceneRanges_;
  Setting<bool> notificationsEnabled_;
  Setting<bool> hookConsentShown_;
  Setting<bool> welcomeDone_;
  Setting<bool> welcomeClosed_;
  Setting<bool> codexAskShown_;
  Setting<bool> updateDisclosureShown_;
  Setting<std::optional<Instant>> lastLaunch_;
  Setting<bool> soundEffects_;
  Setting<bool> doneChime_;
  Setting<bool> showDockIcon_;
  Setting<bool> showStripNames_;
  Setting<bool> waitingOnlyStrip_;
  Setting<bool> stripFolded_;
  Setting<bool> stripHidden_;
  Setting<bool> stripOutMigrated_;
  Setting<bool> hideWithCommandTap_;
  Setting<bool> checkForUpdates_;
  Setting<SessionOpener> openSessionsIn_;
  Setting<CodexOpener> codexOpenIn_;
  Setting<TerminalApp> terminalApp_;
  Setting<bool> showClaudeSessions_;
  Setting<bool> showCodexSessions_;
  Setting<bool> showProjectSessions_;
  Setting<bool> codexHookInstalled_;
  Setting<bool> codexHookHasEntries_;
  Setting<bool> claudeHookInstalled_;
  Setting<bool> claudeHookHasEntries_;
  Setting<bool> codexHookSeen_;
  Setting<std::vector<std::string>> hiddenFolders_;
  Setting<std::optional<Vector>> stripOffset_;
  Setting<std::optional<std::string>> stripScreen_;
  Setting<std::optional<StripDirection>> stripDirection_;
  Setting<StripRows> stripRows_;
  Setting<StripSize> stripSize_;
  Setting<std::optional<std::string>> corvelFrame_;
};
