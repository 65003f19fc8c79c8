#pragma once

#include <array>

#include <QWidget>

#include "L10n/AppTheme.h"

class AppSettings;
class FormSection;
class SettingRow;
class Stepper;
class SwitchButton;

// The thresholds pane, in the look it was made in: how long until working turns long-running,
// finished turns drowsy and ended turns deep sleep, and whether, and when, long-ended sessions
// leave the list. Opening it writes nothing; each step writes its one field, in whole units.
class ThresholdsPane : public QWidget {
  Q_OBJECT

 public:
  // The stepped rows, in order.
  enum Row { longRun, drowsy, deepSleep, autoHide };

  ThresholdsPane(AppSettings& settings, AppTheme theme, QWidget* parent = nullptr);

  FormSection* section() const { return section_; }
  Stepper* stepper(Row row) const { return steppers_[row]; }
  SettingRow* row(Row row) const { return rows_[row]; }
  SwitchButton* autoHideSwitch() const { return autoHideSwitch_; }
  SettingRow* autoHideSwitchRow() const { return autoHideSwitchRow_; }
  // The auto-hide stepper with its caption, shown while auto-hide is on.
  QWidget* autoHideGroup() const { return autoHideGroup_; }

 private:
  void follow();

  AppSettings& settings_;
  FormSection* section_;
  std::array<Stepper*, 4> steppers_{};
  std::array<SettingRow*, 4> rows_{};
  SwitchButton* autoHideSwitch_ = nullptr;
  SettingRow* autoHideSwitchRow_ = nullptr;
  QWidget* autoHideGroup_ = nullptr;
};
