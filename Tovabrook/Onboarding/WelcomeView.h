#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "Onboarding/WelcomeForm.h"

class AppModel;
class CodexApprovalView;
class WelcomeChoices;

// The first-run welcome's content: the form until a start installs the Codex hooks, then the
// guide to approving them in the same window. A start that reports errors keeps the form with
// its errors and only a close button.
class WelcomeView : public QWidget {
  Q_OBJECT

 public:
  // `finish` closes the welcome's window.
  WelcomeView(AppModel& model, WelcomeChoices& choices, WelcomeForm::HooksHelp hooksHelp,
              std::function<void()> finish, QWidget* parent = nullptr);

  WelcomeForm& form() const { return *form_; }
  // None until the guide is shown.
  CodexApprovalView* guide() const { return guide_; }
  bool approving() const { return guide_ != nullptr; }
  const std::vector<std::string>& errors() const { return errors_; }
  bool codexInstalled() const { return codexInstalled_; }

 private:
  void start(bool withHooks);
  void close();
  void approve();

  AppModel& model_;
  WelcomeChoices& choices_;
  std::function<void()> finish_;
  WelcomeForm* form_;
  CodexApprovalView* guide_ = nullptr;
  std::vector<std::string> errors_;
  bool codexInstalled_ = false;
};
