#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Model/CodexTrustWatch.h"
#include "Onboarding/OnboardingPage.h"

class AppModel;
class DialogKeys;
class FadingBlock;
class OnboardingText;
class QAbstractButton;
class QPushButton;

// The guide to approving the app's hooks inside Codex: the steps, a way into Codex, and live
// whether Codex runs them, with the count of approved entries while some are missing. While on
// screen it holds one of the model's approval watches, and gives it back when hidden or gone,
// so that the count never drifts over minimising, switching sheets or destroying it. Colours
// and fonts follow the stored theme.
class CodexApprovalView : public OnboardingPage {
  Q_OBJECT

 public:
  static constexpr int contentWidth = 460;
  static constexpr int padding = 20;
  static constexpr int spacing = 14;
  static constexpr int stepSpacing = 6;
  static constexpr int hintIndent = 14;
  static constexpr int statusSpacing = 2;
  static constexpr int statusIndent = 26;

  CodexApprovalView(AppModel& model, std::function<void()> done, QWidget* parent = nullptr);

  bool opening() const { return opening_; }
  const std::optional<std::string>& openError() const { return openError_; }

  OnboardingText* title() const { return title_; }
  OnboardingText* terminalHint() const { return hint_; }
  QPushButton* openButton() const { return open_; }
  OnboardingText* error() const { return error_; }
  FadingBlock* statusBlock() const { return block_; }
  OnboardingText* status() const { return status_; }
  OnboardingText* count() const { return count_; }
  OnboardingText* request() const { return request_; }
  QPushButton* laterButton() const { return later_; }
  QPushButton* doneButton() const { return finish_; }
  // The button Return presses now: "완료" once approved, else none.
  QAbstractButton* returnButton() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void openCodex();
  void finishOpening(std::optional<std::string> error);
  void follow();
  // The status block's rows for the model's status now.
  void showStatus();

  AppModel& model_;
  std::function<void()> done_;
  CodexTrustWatch watch_;
  bool opening_ = false;
  std::optional<std::string> openError_;
  std::optional<bool> approved_;
  OnboardingText* title_;
  OnboardingText* hint_;
  QPushButton* open_;
  OnboardingText* error_;
  FadingBlock* block_;
  OnboardingText* status_;
  OnboardingText* count_;
  OnboardingText* request_;
  QPushButton* later_;
  QPushButton* finish_;
  DialogKeys* keys_;
};
