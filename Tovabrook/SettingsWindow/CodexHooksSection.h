#pragma once

#include <QWidget>

#include "L10n/AppTheme.h"
#include "Model/CodexTrustWatch.h"
#include "SettingsWindow/FormSection.h"

class AppModel;
class CrossFadeLabel;
class ErrorLine;
class QAbstractButton;
class QLabel;
class SettingRow;
class SettingsState;

// Codex's hooks: their status, fading between its texts, the approval count and the way into
// Codex while it waits for the user's approval, adding and removing, and the last message.
// While on screen it holds one of the model's approval watches, and gives it back when hidden
// or gone, so that the count never drifts over minimising and pane switches.
class CodexHooksSection : public FormSection {
  Q_OBJECT

 public:
  CodexHooksSection(AppModel& model, SettingsState& state, AppTheme theme,
                    QWidget* parent = nullptr);

  SettingRow* statusRow() const { return statusRow_; }
  CrossFadeLabel* status() const { return status_; }
  QLabel* approvalCount() const { return count_; }
  QAbstractButton* openButton() const { return open_; }
  QAbstractButton* installButton() const { return install_; }
  QAbstractButton* uninstallButton() const { return uninstall_; }
  ErrorLine* error() const { return error_; }
  ErrorLine* unreadable() const { return unreadable_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void follow();

  AppModel& model_;
  SettingsState& state_;
  CodexTrustWatch watch_;
  CrossFadeLabel* status_;
  SettingRow* statusRow_;
  QLabel* count_;
  QAbstractButton* open_;
  QAbstractButton* install_;
  QAbstractButton* uninstall_;
  ErrorLine* error_;
  ErrorLine* unreadable_;
};
