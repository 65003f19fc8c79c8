#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "Hooks/HookInstaller.h"
#include "Onboarding/HookSide.h"

class AppModel;
class CodexApprovalView;
class DialogKeys;
class EventList;
class OnboardingPage;
class OnboardingText;
class QPushButton;
class QVBoxLayout;

// The sheet that asks before the app adds its hooks to one agent's settings: what would change,
// what the hooks write and where the backups go, and on consent the install through the model.
// Every show previews the change afresh, leaving the file untouched, until the hooks are in;
// once Codex's are, the sheet turns into the approval guide with the same done action. Colours
// and fonts follow the stored theme.
class HookConsentView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int contentWidth = 460;
  static constexpr int padding = 20;
  static constexpr int spacing = 14;

  HookConsentView(AppModel& model, HookSide target, std::function<void()> done,
                  QWidget* parent = nullptr);

  HookSide target() const { return target_; }
  const std::optional<HookChange>& change() const { return change_; }
  const std::optional<std::string>& error() const { return error_; }
  bool installed() const { return installed_; }

  // The consent's parts, hidden once the guide shows.
  OnboardingPage* consent() const { return consent_; }
  OnboardingText* title() const { return title_; }
  OnboardingText* whatChanges() const { return whatChanges_; }
  OnboardingText* whatIsWritten() const { return whatIsWritten_; }
  // The boxed lists of the preview, none while the preview lacks their events.
  EventList* addedList() const { return added_; }
  EventList* presentList() const { return present_; }
  OnboardingText* errorLine() const { return errorLine_; }
  OnboardingText* installedLine() const { return installedLine_; }
  // The update-check notice, only on Claude Code's sheet in a build with an update host.
  OnboardingText* notice() const { return notice_; }
  QPushButton* laterButton() const { return later_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* closeButton() const { return close_; }
  // The guide, once Codex's hooks are in.
  CodexApprovalView* guide() const { return guide_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void loadPreview();
  void showPreview();
  void install();
  void follow();
  void applyTheme();

  AppModel& model_;
  HookSide target_;
  std::function<void()> done_;
  std::optional<HookChange> change_;
  std::optional<std::string> error_;
  bool installed_ = false;
  QVBoxLayout* body_;
  OnboardingPage* consent_;
  OnboardingText* title_;
  OnboardingText* whatChanges_;
  OnboardingText* whatIsWritten_;
  QVBoxLayout* lists_;
  EventList* added_ = nullptr;
  EventList* present_ = nullptr;
  OnboardingText* errorLine_;
  OnboardingText* installedLine_;
  OnboardingText* notice_ = nullptr;
  QPushButton* later_;
  QPushButton* add_;
  QPushButton* close_;
  DialogKeys* keys_;
  CodexApprovalView* guide_ = nullptr;
};
