#pragma once

#include <QWidget>

#include "L10n/AppTheme.h"
#include "SettingsWindow/FormSection.h"
#include "Strip/StripDirection.h"

class AppSettings;
class QAbstractButton;
class QLabel;
class SegmentedPicker;
class SettingRow;
class StripAccess;
class SwitchButton;

// The desktop strip's settings: whether it shows, the double tap that hides it with its
// permission notice, names, direction, rows, size, the way back onto the Dock and the
// waiting-only mode. It follows the settings, however they were written, and the shortcut's
// permission.
class StripSection : public FormSection {
  Q_OBJECT

 public:
  StripSection(AppSettings& settings, StripAccess& strip, AppTheme theme,
               QWidget* parent = nullptr);

  // The stored direction, else the Dock's.
  static StripDirection shownDirection(const AppSettings& settings);

  SwitchButton* shownSwitch() const { return shown_; }
  // Said under the first switch where the display cannot show the strip; none where it can.
  QLabel* unavailableCaption() const { return unavailable_; }
  SwitchButton* shortcutSwitch() const { return shortcut_; }
  QWidget* permissionNotice() const { return notice_; }
  QLabel* permissionCaption() const { return noticeCaption_; }
  // None where there is no system page to open.
  QAbstractButton* permissionButton() const { return noticeButton_; }
  SwitchButton* namesSwitch() const { return names_; }
  SegmentedPicker* directionPicker() const { return direction_; }
  SegmentedPicker* rowsPicker() const { return rows_; }
  SegmentedPicker* sizePicker() const { return size_; }
  QAbstractButton* resetButton() const { return reset_; }
  SwitchButton* waitingOnlySwitch() const { return waitingOnly_; }

 private:
  void addShownRow();
  void addShortcutRow(AppTheme theme);
  void addPickers(AppTheme theme);
  void addResetRow();
  void addWaitingOnlyRow(AppTheme theme);
  void follow();

  AppSettings& settings_;
  StripAccess& strip_;
  SwitchButton* shown_ = nullptr;
  QLabel* unavailable_ = nullptr;
  SwitchButton* shortcut_ = nullptr;
  QWidget* notice_ = nullptr;
  QLabel* noticeCaption_ = nullptr;
  QAbstractButton* noticeButton_ = nullptr;
  SwitchButton* names_ = nullptr;
  SegmentedPicker* direction_ = nullptr;
  SegmentedPicker* rows_ = nullptr;
  SegmentedPicker* size_ = nullptr;
  QAbstractButton* reset_ = nullptr;
  SwitchButton* waitingOnly_ = nullptr;
};
