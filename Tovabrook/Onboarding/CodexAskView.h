#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QWidget>

class AppModel;
class CodexApprovalView;
class OnboardingPage;
class OnboardingText;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

// The one-time question whether to watch Codex too and add the app's hooks to it, for a Codex
// set up after the welcome. The switch writes the stored setting at once; the model's own
// reaction to it pushes the visibility and rereads the hooks. Once the hooks are in, it turns
// into the approval guide with the same done action. Colours and fonts follow the stored theme.
class CodexAskView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int contentWidth = 460;
  static constexpr int padding = 20;
  static constexpr int spacing = 14;

  CodexAskView(AppModel& model, std::function<void()> done, QWidget* parent = nullptr);

  bool approving() const { return guide_ != nullptr; }
  const std::optional<std::string>& error() const { return error_; }

  // The question's parts, hidden once the guide shows.
  OnboardingPage* ask() const { return ask_; }
  OnboardingText* title() const { return title_; }
  QCheckBox* showCodex() const { return showCodex_; }
  OnboardingText* fileCaption() const { return caption_; }
  OnboardingText* errorLine() const { return errorLine_; }
  QPushButton* laterButton() const { return later_; }
  QPushButton* installButton() const { return install_; }
  // The guide, once the hooks are in.
  CodexApprovalView* guide() const { return guide_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void follow();
  void applyTheme();
  void install();
  void showGuide();

  AppModel& model_;
  std::function<void()> done_;
  std::optional<std::string> error_;
  QVBoxLayout* body_;
  OnboardingPage* ask_;
  OnboardingText* title_;
  QCheckBox* showCodex_;
  OnboardingText* caption_;
  OnboardingText* errorLine_;
  QPushButton* later_;
  QPushButton* install_;
  CodexApprovalView* guide_ = nullptr;
};
