/*
 * Shows the model's hook state and routes the two buttons. Adding only raises a flag in the shared
 * state, on which the consent sheet opens; removal runs at once in the model, and its result goes
 * into the state as the message. Neither handler touches the widgets: the change signals call
 * follow, which redraws them.
 */
#include "SettingsWindow/ClaudeHooksSection.h"

#include <QLabel>
#include <QPushButton>

#include "L10n/L10n.h"
#include "Model/AppModel.h"
#include "SettingsWindow/ErrorLine.h"
#include "SettingsWindow/HookSectionParts.h"
#include "SettingsWindow/PaneParts.h"
#include "SettingsWindow/SettingsState.h"
#include "Style/SettingRow.h"
#include "Style/ThemeFont.h"

using PaneParts::text;

ClaudeHooksSection::ClaudeHooksSection(AppModel& model, SettingsState& state, AppTheme theme,
                                       QWidget* parent)
    : FormSection(PaneParts::header(text(L10n::tr("Claude Code 훅")), HelpTopic::hooks, theme),
                  parent, HookSectionParts::footer()),
      model_(model),
      state_(state),
      status_(new QLabel),
      install_(PaneParts::button(text(L10n::tr("훅 넣기…")), TextStyle::body)),
      uninstall_(PaneParts::button(text(L10n::tr("훅 빼기")), TextStyle::body)),
      error_(PaneParts::errorText({}, theme)) {
  // Plain text keeps QLabel from guessing that a text is rich text.
  status_->setTextFormat(Qt::PlainText);
  status_->setFont(textStyleFont(TextStyle::body));
  addRow(new SettingRow(text(L10n::tr("상태")), std::nullopt, std::nullopt, status_));
  addRow(HookSectionParts::row(install_, uninstall_));
  addRow(error_);
  connect(install_, &QAbstractButton::clicked, this, [this] { state_.setShowConsent(true); });
  // A removal that returns none clears the earlier failure.
  connect(uninstall_, &QAbstractButton::clicked, this,
          [this] { state_.setHookMessage(model_.uninstallHooks()); });
  follow();
  connect(&model_, &AppModel::hookInstalledChanged, this, &ClaudeHooksSection::follow);
  connect(&model_, &AppModel::hookHasEntriesChanged, this, &ClaudeHooksSection::follow);
  connect(&state_, &SettingsState::hookMessageChanged, this, &ClaudeHooksSection::follow);
}

void ClaudeHooksSection::follow() {
  status_->setText(text(L10n::tr(model_.hookInstalled() ? "작동 중" : "꺼짐")));
  // The buttons hang on two separate facts: with entries present but the hooks not installed, both
  // are enabled.
  install_->setEnabled(!model_.hookInstalled());
  uninstall_->setEnabled(model_.hookHasEntries());
  error_->hold(state_.hookMessage());
}
