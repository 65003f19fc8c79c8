#pragma once

#include <QWidget>

#include "L10n/AppTheme.h"
#include "SettingsWindow/FormSection.h"

class AppModel;
class ErrorLine;
class QAbstractButton;
class QLabel;
class SettingsState;

// Claude Code's hooks: whether they work, adding them through the consent sheet, taking them
// out, and the last removal's failure, which stays until the next removal.
class ClaudeHooksSection : public FormSection {
  Q_OBJECT

 public:
  ClaudeHooksSection(AppModel& model, SettingsState& state, AppTheme theme,
                     QWidget* parent = nullptr);

  QLabel* status() const { return status_; }
  QAbstractButton* installButton() const { return install_; }
  QAbstractButton* uninstallButton() const { return uninstall_; }
  ErrorLine* error() const { return error_; }

 private:
  void follow();

  AppModel& model_;
  SettingsState& state_;
  QLabel* status_;
  QAbstractButton* install_;
  QAbstractButton* uninstall_;
  ErrorLine* error_;
};
