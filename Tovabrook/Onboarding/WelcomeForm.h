#pragma once

#include <functional>
#include <string>
#include <vector>

#include "L10n/AppTheme.h"
#include "Onboarding/OnboardingPage.h"

class AppModel;
class DialogKeys;
class HelpButton;
class OnboardingText;
class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class WelcomeChoices;

// The welcome's form: which agents' sessions to show with what was found of each, the look, the
// basic options, what the hooks would add, the last start's errors and its buttons. Each control
// writes its choice at once; colours and fonts follow the chosen look before anything is stored.
class WelcomeForm : public OnboardingPage {
  Q_OBJECT

 public:
  // The hooks' help text in a look's voice.
  using HooksHelp = std::function<std::string(AppTheme)>;

  static constexpr int contentWidth = 480;
  static constexpr int padding = 24;
  static constexpr int spacing = 18;
  static constexpr int sectionSpacing = 6;
  static constexpr int toolWidth = 140;
  static constexpr int themeSpacing = 14;
  static constexpr int updateSpacing = 3;
  static constexpr int captionIndent = 20;
  static constexpr int hooksTitleSpacing = 4;
  static constexpr int hookLineIndent = 12;

  WelcomeForm(AppModel& model, WelcomeChoices& choices, HooksHelp hooksHelp,
              QWidget* parent = nullptr);

  // One row per message, in order, replacing the rows before.
  void setErrors(const std::vector<std::string>& errors);

  OnboardingText* title() const { return title_; }
  QCheckBox* claudeCheck() const { return claudeCheck_; }
  QCheckBox* codexCheck() const { return codexCheck_; }
  OnboardingText* claudeStatus() const { return claudeStatus_; }
  OnboardingText* codexStatus() const { return codexStatus_; }
  OnboardingText* warning() const { return warning_; }
  QRadioButton* themeButton(AppTheme theme) const;
  // The five options, in the form's order.
  const std::vector<QCheckBox*>& options() const { return options_; }
  // None without an update host.
  OnboardingText* hostCaption() const { return hostCaption_; }
  HelpButton* hooksHelp() const { return help_; }
  OnboardingText* claudeHookLine() const { return claudeHookLine_; }
  OnboardingText* codexHookLine() const { return codexHookLine_; }
  std::vector<OnboardingText*> errorRows() const;
  QPushButton* withoutHooksButton() const { return withoutHooks_; }
  QPushButton* startButton() const { return start_; }
  QPushButton* closeButton() const { return close_; }

 private:
  QHBoxLayout* toolRow(const char* name, QCheckBox*& check, OnboardingText*& status);
  QCheckBox* check(const std::string& label);
  OnboardingText* caption(const std::string& text, int indent = 0);
  QVBoxLayout* section(const std::string& title);
  OnboardingText* rowTitle(const std::string& text);
  // The rows that depend on the choices, as they are now.
  void follow();
  void applyTheme();
  void placeHelp();

  AppModel& model_;
  WelcomeChoices& choices_;
  HooksHelp hooksHelpText_;
  OnboardingText* title_;
  QCheckBox* claudeCheck_;
  QCheckBox* codexCheck_;
  OnboardingText* claudeStatus_;
  OnboardingText* codexStatus_;
  OnboardingText* warning_;
  QRadioButton* dessert_;
  QRadioButton* serious_;
  std::vector<QCheckBox*> options_;
  OnboardingText* hostCaption_ = nullptr;
  QHBoxLayout* hooksTitleRow_;
  HelpButton* help_ = nullptr;
  OnboardingText* claudeHookLine_;
  OnboardingText* codexHookLine_;
  QVBoxLayout* errors_;
  QPushButton* withoutHooks_;
  QPushButton* start_;
  QPushButton* close_;
  DialogKeys* keys_;
};
