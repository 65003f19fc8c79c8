#pragma once

#include <QWidget>

#include "L10n/AppTheme.h"

class AppSettings;
class FormSection;
class SettingRow;
class SwitchButton;

// The alerts pane, in the look it was made in: notifications, the sound of picking up and
// dropping the strip, and the chime when a friend finishes. Each switch writes its setting and
// follows it, however it was written.
class AlertsPane : public QWidget {
  Q_OBJECT

 public:
  AlertsPane(AppSettings& settings, AppTheme theme, QWidget* parent = nullptr);

  FormSection* section() const { return section_; }
  SettingRow* notificationsRow() const { return notifications_; }
  SettingRow* soundEffectsRow() const { return soundEffects_; }
  SettingRow* doneChimeRow() const { return doneChime_; }
  SwitchButton* notificationsSwitch() const;
  SwitchButton* soundEffectsSwitch() const;
  SwitchButton* doneChimeSwitch() const;

 private:
  SettingRow* addSwitch(const QString& title, const QString& description,
                        void (AppSettings::*write)(bool));
  void follow();

  AppSettings& settings_;
  FormSection* section_;
  SettingRow* notifications_;
  SettingRow* soundEffects_;
  SettingRow* doneChime_;
};
