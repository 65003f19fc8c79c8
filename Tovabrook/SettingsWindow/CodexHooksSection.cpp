/*
 * Presents Codex's hook status and carries the user's actions to the model. Change signals from
 * the model, its settings and the shared state lead to follow, which redraws the whole section.
 * Results of opening Codex and of removal meet in one message slot of the state, so the later
 * replaces the earlier. Show and hide events drive the approval watch.
 */
#include "SettingsWindow/CodexHooksSection.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "SettingsWindow/CrossFadeLabel.h"
#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/HookSectionParts.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/SettingsCopy.h"
#include "SettingsWindow/SettingsState.h"
#include "Style/SettingRow.h"

using PaneParts::text;

namespace {

// Returns the Korean key, not the shown text; callers pass it through L10n::tr. A kind without a
// case of its own would read as off.
const char* statusText(const CodexHookStatus& status) {
  switch (status.kind) {
    case CodexHookStatus::Kind::working:
      return "작동 중";
    case CodexHookStatus::Kind::waitingForApproval:
      return "Codex에서 허락을 기다리고 있어요";
    case CodexHookStatus::Kind::off:
      break;
  }
  return "꺼짐";
}

}  // namespace

// The label starts with the current status, so the first follow passes an equal text and no fade
// runs as the section opens. statusRow_ takes status_ and so must stay declared after it.
CodexHooksSection::CodexHooksSection(AppModel& model, SettingsState& state, AppTheme theme,
                                     QWidget* parent)
    : FormSection(PaneParts::header(text(L10n::tr("Codex 훅")), HelpTopic::hooks, theme), parent,
                  HookSectionParts::footer()),
      model_(model),
      state_(state),
      watch_(model),
      status_(new CrossFadeLabel(text(L10n::tr(statusText(model.codexHookStatus()))))),
      statusRow_(new SettingRow(text(L10n::tr("상태")), std::nullopt,
                                text(SettingsCopy::help(HelpTopic::codexApproval, theme)),
                                status_)),
      count_(PaneParts::note({})),
      open_(PaneParts::button(text(L10n::tr("Codex 열어서 허락하기")), TextStyle::body)),
      install_(PaneParts::button(text(L10n::tr("Codex 훅 넣기…")), TextStyle::body)),
      uninstall_(PaneParts::button(text(L10n::tr("Codex 훅 빼기")), TextStyle::body)),
      error_(PaneParts::errorText({}, theme)),
      unreadable_(PaneParts::errorText(
          text(L10n::tr("Codex 기록을 읽지 못해서 Codex 세션을 잠시 숨겼어요.")), theme)) {
  addRow(statusRow_);
  addRow(count_);
  addRow(open_);
  addRow(HookSectionParts::row(install_, uninstall_));
  addRow(error_);
  addRow(unreadable_);
  // The answer comes after a wait, into the state that outlives this section; a section shown
  // then follows it through the state's signal.
  connect(open_, &QAbstractButton::clicked, this, [this] {
    // The pointer turns null if the state is destroyed first, and a late answer is then dropped.
    model_.openCodexForApproval([state = QPointer<SettingsState>(&state_)](auto message) {
      if (state) state->setCodexMessage(std::move(message));
    });
  });
  connect(install_, &QAbstractButton::clicked, this, [this] {
    // An earlier message would otherwise stand beside the new attempt.
    state_.setCodexMessage(std::nullopt);
    state_.setShowCodexConsent(true);
  });
  connect(uninstall_, &QAbstractButton::clicked, this,
          [this] { state_.setCodexMessage(model_.uninstallCodexHooks()); });
  follow();
  connect(&model_, &AppModel::codexHookStatusChanged, this, &CodexHooksSection::follow);
  connect(&model_, &AppModel::storeCodexSourceChanged, this, &CodexHooksSection::follow);
  connect(&model_.settings(), &AppSettings::codexHookInstalledChanged, this,
          &CodexHooksSection::follow);
  connect(&model_.settings(), &AppSettings::codexHookHasEntriesChanged, this,
          &CodexHooksSection::follow);
  connect(&state_, &SettingsState::codexMessageChanged, this, &CodexHooksSection::follow);
}

void CodexHooksSection::showEvent(QShowEvent* event) {
  watch_.hold(true);
  FormSection::showEvent(event);
}

void CodexHooksSection::hideEvent(QHideEvent* event) {
  watch_.hold(false);
  FormSection::hideEvent(event);
}

void CodexHooksSection::follow() {
  // One copy serves both the text and the open button, so the two agree.
  const CodexHookStatus status = model_.codexHookStatus();
  status_->setText(text(L10n::tr(statusText(status))));
  // The count is optional: none empties and hides the label, whatever the status kind.
  const std::optional<std::string> count = model_.codexApprovalCountText();
  count_->setText(count ? text(*count) : QString());
  count_->setVisible(count.has_value());
  open_->setVisible(status.kind == CodexHookStatus::Kind::waitingForApproval);
  install_->setEnabled(!model_.settings().codexHookInstalled());
  uninstall_->setEnabled(model_.settings().codexHookHasEntries());
  error_->hold(state_.codexMessage());
  // The text stays fixed; only its visibility follows the store.
  unreadable_->setVisible(model_.store().codexSource.value() == CodexSourceStatus::unreadable);
}
