#pragma once

#include <optional>
#include <string>
#include <utility>

#include <QObject>

#include "Update/UpdateChecker.h"

// What the settings window's panes share, kept from the window's first opening until the app
// quits, across changes of pane: the consent sheets' flags, the last hook, login and update
// messages, and the login item as last read from the system. Each field signals only when an
// assignment changes it. Main thread only.
class SettingsState : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool showConsent() const { return showConsent_; }
  void setShowConsent(bool value) {
    assign(showConsent_, value, &SettingsState::showConsentChanged);
  }
  bool showCodexConsent() const { return showCodexConsent_; }
  void setShowCodexConsent(bool value) {
    assign(showCodexConsent_, value, &SettingsState::showCodexConsentChanged);
  }
  const std::optional<std::string>& codexMessage() const { return codexMessage_; }
  void setCodexMessage(std::optional<std::string> value) {
    assign(codexMessage_, std::move(value), &SettingsState::codexMessageChanged);
  }
  const std::optional<std::string>& hookMessage() const { return hookMessage_; }
  void setHookMessage(std::optional<std::string> value) {
    assign(hookMessage_, std::move(value), &SettingsState::hookMessageChanged);
  }
  const std::optional<std::string>& loginMessage() const { return loginMessage_; }
  void setLoginMessage(std::optional<std::string> value) {
    assign(loginMessage_, std::move(value), &SettingsState::loginMessageChanged);
  }
  bool launchAtLogin() const { return launchAtLogin_; }
  void setLaunchAtLogin(bool value) {
    assign(launchAtLogin_, value, &SettingsState::launchAtLoginChanged);
  }
  bool loginNeedsApproval() const { return loginNeedsApproval_; }
  void setLoginNeedsApproval(bool value) {
    assign(loginNeedsApproval_, value, &SettingsState::loginNeedsApprovalChanged);
  }
  const std::optional<UpdateChecker::Result>& updateResult() const { return updateResult_; }
  void setUpdateResult(std::optional<UpdateChecker::Result> value) {
    assign(updateResult_, std::move(value), &SettingsState::updateResultChanged);
  }

 signals:
  void showConsentChanged();
  void showCodexConsentChanged();
  void codexMessageChanged();
  void hookMessageChanged();
  void loginMessageChanged();
  void launchAtLoginChanged();
  void loginNeedsApprovalChanged();
  void updateResultChanged();

 private:
  template <typename T>
  void assign(T& field, T value, void (SettingsState::*changed)()) {
    if (field == value) return;
    field = std::move(value);
    emit(this->*changed)();
  }

  bool showConsent_ = false;
  bool showCodexConsent_ = false;
  std::optional<std::string> codexMessage_;
  std::optional<std::string> hookMessage_;
  std::optional<std::string> loginMessage_;
  bool launchAtLogin_ = false;
  bool loginNeedsApproval_ = false;
  std::optional<UpdateChecker::Result> updateResult_;
};
