/*
 * Asks whether to show Codex sessions and, on request, installs the hooks. The checkbox writes the
 * setting, and the setting's change signal leads back to `follow`, which brings the checkbox,
 * caption and install button in line with the model. A successful `install` hides the question and
 * puts the approval guide in the same layout; a failed one keeps the question and shows the error.
 * `guide_` marks which of the two stages is on.
 */
#include "Onboarding/CodexAskView.h"

#include <utility>

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/OnboardingPage.h"
#include "Onboarding/OnboardingParts.h"
#include "Onboarding/OnboardingText.h"
#include "Prompts/DialogKeys.h"
#include "Style/ThemeFont.h"

namespace {

using Role = OnboardingLook::Role;
using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CodexAskView::CodexAskView(AppModel& model, std::function<void()> done, QWidget* parent)
    : QWidget(parent),
      model_(model),
      done_(std::move(done)),
      body_(new QVBoxLayout(this)),
      ask_(new OnboardingPage(contentWidth, padding, spacing)) {
  // The pages inside bring their own padding.
  body_->setContentsMargins(0, 0, 0, 0);
  body_->addWidget(ask_);
  const AppTheme theme = model_.settings().theme();
  QVBoxLayout& stack = ask_->stack();

  title_ = new OnboardingText(qt(L10n::tr("Codex도 볼까요?")), {17, Weight::heavy}, theme);
  stack.addWidget(title_);
  stack.addWidget(new OnboardingText(
      qt(L10n::tr("이 맥에서 Codex를 찾았어요. 훅을 더하면 Codex 세션이 승인을 기다릴 때 바로 "
                  "보여요.")),
      {12.5, Weight::medium}, theme));
  showCodex_ = new QCheckBox(qt(L10n::tr("Codex 세션 보이기")));
  stack.addWidget(showCodex_);
  caption_ = new OnboardingText(
      qt(L10n::tr("Codex: ~/.codex/hooks.json에 토바브룩 항목만 더해요. 원본은 백업해요.")),
      {11.5, Weight::medium, Role::secondary}, theme);
  stack.addWidget(caption_);
  errorLine_ = new OnboardingText({}, {12, Weight::bold, Role::warning}, theme,
                                  "exclamationmark.triangle.fill");
  errorLine_->hide();
  stack.addWidget(errorLine_);
  later_ = OnboardingParts::button(L10n::tr("나중에"));
  install_ = OnboardingParts::button(L10n::tr("훅 넣기…"));
  install_->setDefault(true);
  stack.addLayout(OnboardingParts::trailingRow({later_, install_}));
  new DialogKeys(*ask_, later_, install_);

  connect(showCodex_, &QAbstractButton::toggled, this,
          [this](bool on) { model_.settings().setShowCodexSessions(on); });
  connect(later_, &QAbstractButton::clicked, this, [this] { done_(); });
  connect(install_, &QAbstractButton::clicked, this, &CodexAskView::install);
  connect(&model_.settings(), &AppSettings::showCodexSessionsChanged, this, &CodexAskView::follow);
  // The Codex folder may come or go while the question is open; the store's next look at it
  // says so.
  connect(&model_, &AppModel::storeCodexSourceChanged, this, &CodexAskView::follow);
  connect(&model_.settings(), &AppSettings::themeChanged, this, &CodexAskView::applyTheme);
  applyTheme();
  follow();
}

// Read again on each show, so that a reopened question starts from the current setting and folder.
void CodexAskView::showEvent(QShowEvent* event) {
  follow();
  QWidget::showEvent(event);
}

void CodexAskView::changeEvent(QEvent* event) {
  // Coming back from another window is a chance that the Codex folder has changed meanwhile.
  if (event->type() == QEvent::ActivationChange) follow();
  QWidget::changeEvent(event);
}

void CodexAskView::follow() {
  // Once the guide is up, the question's page is hidden and needs no more updates.
  if (approving()) return;
  const bool shown = model_.settings().showCodexSessions();
  const bool folder = model_.codexFolderPresent();
  {
    // Without the blocker, setting the checkbox from the model would emit `toggled` and write the
    // setting back.
    const QSignalBlocker quiet(showCodex_);
    showCodex_->setChecked(shown);
  }
  caption_->setVisible(folder);
  // Both are needed: with the folder there but the box unticked, the caption shows and the button
  // stays disabled.
  install_->setEnabled(shown && folder);
}

// The checkbox is a plain Qt widget, so its font and text colour are set by hand. The guide is
// left out because it listens for theme changes itself.
void CodexAskView::applyTheme() {
  const AppTheme theme = model_.settings().theme();
  ask_->setTheme(theme);
  showCodex_->setFont(themeFont(theme, 13, Weight::medium));
  QPalette palette = showCodex_->palette();
  palette.setColor(QPalette::WindowText, OnboardingLook::colour(Role::ink, theme));
  showCodex_->setPalette(palette);
}

// An error leaves the button in place, so the user can try again.
void CodexAskView::install() {
  error_ = model_.installCodexHooks();
  if (!error_) {
    showGuide();
    return;
  }
  errorLine_->setText(qt(*error_));
  errorLine_->show();
}

// The page is hidden, not deleted: this runs inside the click of its own install button, and the
// accessors still return its parts.
void CodexAskView::showGuide() {
  ask_->hide();
  // `done_` is copied, since the question's later button keeps using it. The layout makes this
  // widget the guide's parent.
  guide_ = new CodexApprovalView(model_, done_);
  body_->addWidget(guide_);
  guide_->show();
  // The button just clicked is now hidden, so keyboard focus moves to the guide's first action.
  guide_->openButton()->setFocus();
}
