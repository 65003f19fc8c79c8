#pragma once

#include <QWidget>

#include "Terminal/TerminalApp.h"

class AppModel;
class ClaudeHooksSection;
class CodexHooksSection;
class OpenersSection;
class SettingsState;

// The connections pane, in the look it was made in: Claude Code's hooks, Codex's hooks when
// something stands at the Codex folder as the pane is made, and how sessions open.
class ConnectionsPane : public QWidget {
  Q_OBJECT

 public:
  // `installed` tells which terminal apps the chooser offers.
  ConnectionsPane(AppModel& model, SettingsState& state, TerminalApps::InstalledTest installed,
                  QWidget* parent = nullptr);

  ClaudeHooksSection* claude() const { return claude_; }
  // None without the Codex folder.
  CodexHooksSection* codex() const { return codex_; }
  OpenersSection* openers() const { return openers_; }

 private:
  ClaudeHooksSection* claude_;
  CodexHooksSection* codex_ = nullptr;
  OpenersSection* openers_;
};
