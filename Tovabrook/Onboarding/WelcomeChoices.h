#pragma once

#include <QObject>

#include "L10n/AppTheme.h"

class AppSettings;

// What the first-run welcome asks, with what was found of the two agents, until the user starts
// and the choices are copied into the settings. Observed fields signal only when a store changes
// them. Every store to a tool's switch from outside the late detection marks that switch as
// touched, so that a detection ending later leaves the user's choice alone. Main thread only.
class WelcomeChoices : public QObject {
  Q_OBJECT

 public:
  // A tool that was found starts switched on; every other option starts on, in the dessert look.
  WelcomeChoices(bool claude, bool codex, QObject* parent = nullptr);

  bool claudeFound() const { return claudeFound_; }
  bool codexFound() const { return codexFound_; }
  bool claude() const { return claude_; }
  void setClaude(bool value);
  bool codex() const { return codex_; }
  void setCodex(bool value);
  bool claudeTouched() const { return claudeTouched_; }
  bool codexTouched() const { return codexTouched_; }
  AppTheme theme() const { return theme_; }
  void setTheme(AppTheme value);
  bool notifications() const { return notifications_; }
  void setNotifications(bool value);
  bool sounds() const { return sounds_; }
  void setSounds(bool value);
  bool stripNames() const { return stripNames_; }
  void setStripNames(bool value);
  bool launchAtLogin() const { return launchAtLogin_; }
  void setLaunchAtLogin(bool value);
  bool checkForUpdates() const { return checkForUpdates_; }
  void setCheckForUpdates(bool value);
  bool applied() const { return applied_; }

  // The late detection's answer: a tool newly found is marked found, and switched on unless
  // the user has touched its switch. A false answer changes nothing.
  void updateFound(bool claude, bool codex);

  // Copies the choices into the settings: the tools only when one is chosen, the sounds into
  // both the effects and the done chime, the first-run flags, and the Codex question as shown
  // when `codexAsked`.
  void apply(AppSettings& settings, bool codexAsked);

 signals:
  void claudeFoundChanged();
  void codexFoundChanged();
  void claudeChanged();
  void codexChanged();
  void themeChanged();
  void notificationsChanged();
  void soundsChanged();
  void stripNamesChanged();
  void launchAtLoginChanged();
  void checkForUpdatesChanged();
  void appliedChanged();

 private:
  // Stores the value, signalling only a change.
  template <typename Value>
  void store(Value& field, Value value, void (WelcomeChoices::*changed)());

  bool claudeFound_;
  bool codexFound_;
  bool claude_;
  bool codex_;
  bool claudeTouched_ = false;
  bool codexTouched_ = false;
  bool updating_ = false;
  AppTheme theme_ = AppTheme::dessert;
  bool notifications_ = true;
  bool sounds_ = true;
  bool stripNames_ = true;
  bool launchAtLogin_ = true;
  bool checkForUpdates_ = true;
  bool applied_ = false;
};
