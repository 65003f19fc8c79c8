/*
 * Stacks the sections in one column, with the Codex section only if something stands at its
 * folder's path. That test and the theme are read once, in the constructor, so a folder made later
 * needs a new pane to show.
 */
#include "SettingsWindow/ConnectionsPane.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include <QVBoxLayout>

#include "Model/AppModel.h"
#include "SettingsWindow/ClaudeHooksSection.h"
#include "SettingsWindow/CodexHooksSection.h"
#include "SettingsWindow/OpenersSection.h"
#include "SettingsWindow/PaneLayout.h"

ConnectionsPane::ConnectionsPane(AppModel& model, SettingsState& state,
                                 TerminalApps::InstalledTest installed, QWidget* parent)
    : QWidget(parent) {
  const AppTheme theme = model.settings().theme();
  QVBoxLayout& column = PaneLayout::column(*this);
  claude_ = new ClaudeHooksSection(model, state, theme);
  column.addWidget(claude_);
  std::error_code error;
  // symlink_status does not follow a final link, so a dangling one counts as present; with `error`
  // passed, a failed lookup does not throw.
  if (std::filesystem::exists(std::filesystem::symlink_status(model.codexDir(), error))) {
    codex_ = new CodexHooksSection(model, state, theme);
    column.addWidget(codex_);
  }
  openers_ = new OpenersSection(model.settings(), theme, std::move(installed));
  column.addWidget(openers_);
  column.addStretch(1);
}
