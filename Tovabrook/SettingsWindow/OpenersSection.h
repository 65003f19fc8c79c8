#pragma once

#include <vector>

#include <QWidget>

#include "L10n/AppTheme.h"
#include "Settings/CodexOpener.h"
#include "Settings/SessionOpener.h"
#include "SettingsWindow/FormSection.h"
#include "Terminal/TerminalApp.h"

class AppSettings;
class QComboBox;

// How sessions open: the terminal app, where a Claude session opens and, while Codex sessions
// show, where a Codex one opens. The terminal chooser offers only the installed apps and shows a
// stored choice whose app is gone as the default terminal, without rewriting it.
class OpenersSection : public FormSection {
  Q_OBJECT

 public:
  OpenersSection(AppSettings& settings, AppTheme theme, TerminalApps::InstalledTest installed,
                 QWidget* parent = nullptr);

  QComboBox* terminalChooser() const { return terminal_; }
  QComboBox* claudeChooser() const { return claude_; }
  // Its group is hidden while Codex sessions are.
  QComboBox* codexChooser() const { return codex_; }
  QWidget* codexGroup() const { return codexGroup_; }
  // The terminals offered, in the chooser's order.
  const std::vector<TerminalApp>& terminals() const { return terminals_; }

 private:
  void follow();

  AppSettings& settings_;
  TerminalApps::InstalledTest installed_;
  std::vector<TerminalApp> terminals_;
  QComboBox* terminal_;
  QComboBox* claude_;
  QComboBox* codex_;
  QWidget* codexGroup_;
};
