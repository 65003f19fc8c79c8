/*
 * Guides the user through approving the hooks and mirrors the model's hook status. The constructor
 * builds the rows and ends with `follow`, which runs again on each status change: it updates the
 * Return button and has `showStatus` fill the status block. Opening Codex is a separate path, from
 * `openCodex` to `finishOpening`, with its own error row. Both buttons at the bottom run the same
 * `done_`.
 */
#include "Onboarding/CodexApprovalView.h"

#include <utility>

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Onboarding/FadingBlock.h"
#include "Onboarding/OnboardingParts.h"
#include "Onboarding/OnboardingText.h"
#include "Prompts/DialogKeys.h"

namespace {

using Role = OnboardingLook::Role;
using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CodexApprovalView::CodexApprovalView(AppModel& model, std::function<void()> done, QWidget* parent)
    : OnboardingPage(contentWidth, padding, spacing, parent),
      model_(model),
      done_(std::move(done)),
      watch_(model) {
  const AppTheme theme = model_.settings().theme();
  const auto text = [theme](const std::string& shown, OnboardingText::Style style,
                            std::string_view symbol = {}) {
    return new OnboardingText(qt(shown), style, theme, symbol);
  };
  const OnboardingText::Style body{12.5, Weight::medium};
  const OnboardingText::Style small{11.5, Weight::medium, Role::secondary, statusIndent};

  title_ = text(L10n::tr("Codex에서 한 번만 허락해 주세요"), {17, Weight::heavy});
  stack().addWidget(title_);
  stack().addWidget(text(
      L10n::tr("Codex는 직접 허락한 훅만 실행해요. 토바브룩이 대신 허락할 수는 없어요."), body));

  auto* steps = new QVBoxLayout;
  steps->setSpacing(stepSpacing);
  steps->addWidget(text(L10n::tr("1. Codex 열기를 눌러요."), body));
  steps->addWidget(text(L10n::tr("2. 설정 \u203A Hooks에서 corvel-hook 항목을 허락해요."), body));
  hint_ = text(L10n::tr("터미널에서는 codex를 열고 /hooks를 입력해요."),
               {12.5, Weight::medium, Role::secondary, hintIndent});
  steps->addWidget(hint_);
  stack().addLayout(steps);

  open_ = OnboardingParts::button(L10n::tr("Codex 열기"));
  stack().addLayout(OnboardingParts::leadingRow(open_));

  error_ = text({}, {12, Weight::bold, Role::warning}, "exclamationmark.triangle.fill");
  error_->hide();
  stack().addWidget(error_);

  block_ = new FadingBlock(statusSpacing);
  status_ = text({}, {12.5, Weight::bold}, "hourglass");
  count_ = text({}, small);
  request_ = text({}, small);
  block_->stack().addWidget(status_);
  block_->stack().addWidget(count_);
  block_->stack().addWidget(request_);
  stack().addWidget(block_);

  later_ = OnboardingParts::button(L10n::tr("나중에"));
  finish_ = OnboardingParts::button(L10n::tr("완료"));
  stack().addLayout(OnboardingParts::trailingRow({later_, finish_}));
  // No button for Enter yet; `follow` sets it from the status.
  keys_ = new DialogKeys(*this, later_, nullptr);

  connect(open_, &QAbstractButton::clicked, this, &CodexApprovalView::openCodex);
  connect(later_, &QAbstractButton::clicked, this, [this] { done_(); });
  connect(finish_, &QAbstractButton::clicked, this, [this] { done_(); });
  connect(&model_, &AppModel::codexHookStatusChanged, this, &CodexApprovalView::follow);
  connect(&model_.settings(), &AppSettings::themeChanged, this,
          [this] { setTheme(model_.settings().theme()); });
  // Comes last because it uses the keys, the finish button and the status rows made above.
  follow();
}

// Before the first `follow` the state is unset and counts as not approved.
QAbstractButton* CodexApprovalView::returnButton() const {
  return approved_.value_or(false) ? finish_ : nullptr;
}

// Show and hide take and return the watch in pairs, so it is held just while the guide is shown.
void CodexApprovalView::showEvent(QShowEvent* event) {
  watch_.hold(true);
  OnboardingPage::showEvent(event);
}

void CodexApprovalView::hideEvent(QHideEvent* event) {
  watch_.hold(false);
  OnboardingPage::hideEvent(event);
}

void CodexApprovalView::openCodex() {
  // One request at a time. The flag is set before the call, so that an answer given at once can
  // clear it again.
  if (opening_) return;
  opening_ = true;
  open_->setEnabled(false);
  // Codex may answer after the guide has gone, with its sheet or window.
  model_.openCodexForApproval([view = QPointer<CodexApprovalView>(this)](auto error) {
    if (view) view->finishOpening(std::move(error));
  });
}

// Success arrives as no error, which also clears and hides the message of an earlier failed try.
// The button works again either way.
void CodexApprovalView::finishOpening(std::optional<std::string> error) {
  openError_ = std::move(error);
  error_->setText(openError_ ? qt(*openError_) : QString());
  error_->setVisible(openError_.has_value());
  opening_ = false;
  open_->setEnabled(true);
}

void CodexApprovalView::follow() {
  const bool approved = model_.codexHookStatus().kind == CodexHookStatus::Kind::working;
  // The first call has nothing to compare with, so it fills the block without a change effect.
  // After that, false to true or true to false counts as a flip, while a new count with the same
  // approval does not.
  const bool flipped = approved_.has_value() && *approved_ != approved;
  approved_ = approved;
  // `returnButton` reads `approved_`, so the new value must be stored first.
  keys_->setEnter(returnButton());
  finish_->setDefault(approved);
  // `showStatus` reads the model when it runs, so it shows the status of that moment, not one
  // captured here.
  if (flipped)
    block_->change([this] { showStatus(); });
  else
    showStatus();
}

void CodexApprovalView::showStatus() {
  const CodexHookStatus status = model_.codexHookStatus();
  // Approved needs one line; the rows hidden here are shown again by the code below if approval is
  // lost.
  if (status.kind == CodexHookStatus::Kind::working) {
    status_->setText(qt(L10n::tr("허락했어요")));
    status_->setSymbol("checkmark.circle.fill");
    count_->hide();
    request_->hide();
    return;
  }
  status_->setText(qt(L10n::tr("허락을 기다리고 있어요")));
  status_->setSymbol("hourglass");
  const std::optional<std::string> count = model_.codexApprovalCountText();
  count_->setText(count ? qt(*count) : QString());
  count_->setVisible(count.has_value());
  // The number is named only when it is known: waiting with a total of 3 asks for 3 entries, while
  // a total of 0 or another kind gives the sentence without a number.
  const bool counted =
      status.kind == CodexHookStatus::Kind::waitingForApproval && status.total >= 1;
  request_->setText(qt(counted ? L10n::trn("%ld개 항목을 모두 허락해 주세요.", status.total)
                               : L10n::tr("항목을 모두 허락해 주세요.")));
  request_->show();
}
