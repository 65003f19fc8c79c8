#pragma once

#include <QWidget>

#include "L10n/AppTheme.h"
#include "SettingsWindow/FormSection.h"

class AppSettings;
class ErrorLine;
class SettingsState;
class SwitchButton;

// The app's place on the desktop: the taskbar entry and the login item, with the login item's
// last failure. The login switch shows the system's state as last read, never its own wish.
class AppSection : public FormSection {
  Q_OBJECT

 public:
  AppSection(AppSettings& settings, SettingsState& state, AppTheme theme,
             QWidget* parent = nullptr);

  SwitchButton* dockIconSwitch() const { return dockIcon_; }
  SwitchButton* loginSwitch() const { return login_; }
  // Shown only while a login failure is held.
  ErrorLine* loginError() const { return loginError_; }

 private:
  void follow();

  AppSettings& settings_;
  SettingsState& state_;
  SwitchButton* dockIcon_;
  SwitchButton* login_;
  ErrorLine* loginError_;
};
