/*
 * Lays out the sheet and drives it from change_, error_ and installed_. Each show before the
 * install runs loadPreview(), which asks the installer for a preview, rebuilds the lists and ends
 * in follow(). The add button runs install(), which settles error_ and installed_ and also ends in
 * follow(), unless Codex's success puts the guide in the page's place. follow() turns that state
 * into visible lines, enabled buttons and the target of Return.
 */
#include "Onboarding/HookConsentView.h"

#include <utility>
#include <variant>

#include <QPushButton>
#include <QVBoxLayout>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "Onboarding/CodexApprovalView.h"
#include "Onboarding/EventList.h"
#include "Onboarding/OnboardingPage.h"
#include "Onboarding/OnboardingParts.h"
#include "Onboarding/OnboardingText.h"
#include "Prompts/DialogKeys.h"
#include "Text/PathDisplay.h"
#include "Update/UpdateCheck.h"

namespace {

using Role = OnboardingLook::Role;
using Weight = ArtFonts::Weight;

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The two paragraphs, naming the support folder where it really is.
std::pair<std::string, std::string> paragraphs(HookSide target, const std::string& folder) {
  // The folder fills the %@ of each text: with "~/Support" the Claude backup reads
  // ~/Support/settings.json.backup.
  if (target == HookSide::claude)
    return {L10n::tr("~/.claude/settings.json에 아래 이벤트를 알려 주는 훅을 더해요. 다른 설정은 "
                     "그대로 두고, 원래 파일은 %@/settings.json.backup에 백업해요.",
                     folder),
            L10n::tr("훅은 이벤트 이름, 세션 ID, 짧은 상태만 %@/hook-events.jsonl에 적어요. "
                     "프롬프트·답변·명령은 적지 않아요. 앱은 읽은 줄을 바로 지우고, 훅을 빼면 이 "
                     "파일도 지워요.",
                     folder)};
  return {L10n::tr("~/.codex/hooks.json에 아래 이벤트를 알려 주는 훅을 더해요. 다른 훅은 그대로 "
                   "둬요. 원래 파일은 %@/codex-hooks.json.backup에 백업해요.",
                   folder),
          L10n::tr("훅은 이벤트 이름, 스레드 ID, Codex에서 왔다는 표시, 그리고 훅을 부른 Codex "
                   "프로그램의 프로세스 번호와 시작 시각만 %@/hook-events.jsonl에 적어요. 그 "
                   "프로그램이 꺼졌는지 알려고 적어요. 프롬프트·답변·명령은 적지 않아요.",
                   folder)};
}

}  // namespace

HookConsentView::HookConsentView(AppModel& model, HookSide target, std::function<void()> done,
                                 QWidget* parent)
    : QWidget(parent),
      model_(model),
      target_(target),
      done_(std::move(done)),
      body_(new QVBoxLayout(this)),
      consent_(new OnboardingPage(contentWidth, padding, spacing)),
      lists_(new QVBoxLayout) {
  body_->setContentsMargins(0, 0, 0, 0);
  body_->addWidget(consent_);
  const AppTheme theme = model_.settings().theme();
  QVBoxLayout& stack = consent_->stack();
  const bool claude = target_ == HookSide::claude;

  title_ = new OnboardingText(qt(claude ? L10n::tr("훅을 추가할까요?") : L10n::tr("Codex 훅")),
                              {17, Weight::heavy}, theme);
  stack.addWidget(title_);
  const auto [changes, written] =
      paragraphs(target_, PathDisplay::abbreviated(model_.supportDir(), model_.home()));
  whatChanges_ = new OnboardingText(qt(changes), {12.5, Weight::medium}, theme);
  whatIsWritten_ = new OnboardingText(qt(written), {12.5, Weight::medium}, theme);
  stack.addWidget(whatChanges_);
  stack.addWidget(whatIsWritten_);
  lists_->setSpacing(spacing);
  stack.addLayout(lists_);
  errorLine_ = new OnboardingText({}, {12, Weight::bold, Role::warning}, theme,
                                  "exclamationmark.triangle.fill");
  stack.addWidget(errorLine_);
  installedLine_ = new OnboardingText(qt(L10n::tr("훅을 추가했어요. 새로 여는 세션부터 적용돼요.")),
                                      {12.5, Weight::bold}, theme, "checkmark.seal.fill");
  stack.addWidget(installedLine_);
  // Without a host, or on Codex's sheet, notice_ stays null.
  if (const std::optional<std::string> host = UpdateCheck::hostName(); host && claude) {
    notice_ = new OnboardingText(
        qt(L10n::tr("하루에 한 번 " + *host +
                    "에 새 버전을 물어봐요. 앱 버전만 보내요. 설정 > 업데이트에서 끌 수 있어요.")),
        {11.5, Weight::medium, Role::secondary}, theme);
    stack.addWidget(notice_);
  }
  later_ = OnboardingParts::button(L10n::tr("나중에"));
  add_ = OnboardingParts::button(L10n::tr("추가하기"));
  close_ = OnboardingParts::button(L10n::tr("닫기"));
  add_->setDefault(true);
  close_->setDefault(true);
  stack.addLayout(OnboardingParts::trailingRow({later_, add_, close_}));
  keys_ = new DialogKeys(*consent_, later_, add_);

  connect(later_, &QAbstractButton::clicked, this, [this] { done_(); });
  connect(close_, &QAbstractButton::clicked, this, [this] { done_(); });
  connect(add_, &QAbstractButton::clicked, this, &HookConsentView::install);
  connect(&model_.settings(), &AppSettings::themeChanged, this, &HookConsentView::applyTheme);
  // No preview has run yet, so change_ is empty and the add button starts disabled until the first
  // show.
  follow();
}

void HookConsentView::showEvent(QShowEvent* event) {
  // After a success the sheet keeps its finished state; a new preview would rebuild the lists
  // beside the line that says the hooks are in.
  if (!installed_) loadPreview();
  QWidget::showEvent(event);
}

void HookConsentView::loadPreview() {
  const bool codex = target_ == HookSide::codex;
  HookInstaller& installer = codex ? model_.codexHooks() : model_.hooks();
  auto preview = installer.preview();
  if (auto* change = std::get_if<HookChange>(&preview)) {
    change_ = std::move(*change);
  } else {
    // With no change held, showPreview() leaves both lists out and follow() disables the add
    // button, so nothing can be installed from a failed preview.
    change_.reset();
    error_ = AppModel::message(std::get<HookInstallerError>(preview), codex);
  }
  showPreview();
  follow();
}

void HookConsentView::showPreview() {
  // Deleting a widget also takes it out of its layout, and deleting null does nothing. Both
  // pointers are cleared at once because applyTheme() and the accessors read them, and a list
  // without events is not made again.
  delete added_;
  delete present_;
  added_ = present_ = nullptr;
  if (!change_) return;
  const AppTheme theme = model_.settings().theme();
  if (!change_->addedEvents.empty()) {
    added_ = new EventList(L10n::tr("추가할 훅"), change_->addedEvents, "plus.circle.fill",
                           Role::accent, theme);
    lists_->addWidget(added_);
    // A widget added to a page already on screen is otherwise shown only from a queued call, after
    // the current event.
    added_->show();
  }
  if (!change_->alreadyPresent.empty()) {
    present_ = new EventList(L10n::tr("이미 있어요"), change_->alreadyPresent,
                             "checkmark.circle.fill", Role::quiet, theme);
    lists_->addWidget(present_);
    present_->show();
  }
}

void HookConsentView::install() {
  if (target_ == HookSide::codex) {
    // This one call yields the error text or nothing. On the Claude side the sheet words the
    // failure itself and stores the hook status after success and failure alike.
    error_ = model_.installCodexHooks();
  } else if (const std::optional<HookFailure> failure = model_.hooks().install()) {
    const std::string message = AppModel::message(*failure, false);
    model_.storeHookStatus();
    error_ = message;
  } else {
    model_.storeHookStatus();
    error_.reset();
  }
  // A failed install leaves change_ in place, so the add button stays enabled for another try.
  installed_ = !error_;
  if (installed_ && target_ == HookSide::codex) {
    // The page is hidden and not deleted, since the accessors still point to its parts. follow()
    // is skipped because it would move the focus to the hidden page's close button.
    consent_->hide();
    guide_ = new CodexApprovalView(model_, done_);
    body_->addWidget(guide_);
    guide_->show();
    guide_->openButton()->setFocus();
    return;
  }
  follow();
}

void HookConsentView::follow() {
  errorLine_->setText(error_ ? qt(*error_) : QString());
  errorLine_->setVisible(error_.has_value());
  installedLine_->setVisible(installed_);
  later_->setVisible(!installed_);
  add_->setVisible(!installed_);
  add_->setEnabled(change_.has_value());
  close_->setVisible(installed_);
  // Return must press the button that is visible: add before the install, close after it.
  keys_->setEnter(installed_ ? close_ : add_);
  if (installed_) close_->setFocus();
}

void HookConsentView::applyTheme() {
  const AppTheme theme = model_.settings().theme();
  // This reaches the texts inside the lists too, but not the boxes around them, which keep a theme
  // of their own and are told below.
  consent_->setTheme(theme);
  for (EventList* list : {added_, present_})
    if (list) list->setTheme(theme);
}
