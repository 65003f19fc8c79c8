/*
 * Makes the commands from one table: each entry gives a button in the row and a window shortcut
 * that run the same action. The actions come from the caller and are run as they are.
 */
#include "Tray/MenuBar/MenuCommands.h"

#include <utility>

#include <QHBoxLayout>
#include <QShortcut>

#include "L10n/L10n.h"
#include "Style/PillButton.h"
#include "Style/Theme.h"

MenuCommands::MenuCommands(Action openCorvel, Action openSettings, Action quit, QWidget* parent)
    : QWidget(parent) {
  struct Command {
    const char* title;
    bool prominent;
    // Written out, so that they stay the same whatever the desktop's standard keys are.
    QKeySequence keys;
    Action action;
  };
  // The order here is the order on screen and in buttons_.
  Command commands[] = {
      {"코르벨 열기", true, QKeySequence(Qt::CTRL | Qt::Key_O), std::move(openCorvel)},
      {"설정", false, QKeySequence(Qt::CTRL | Qt::Key_Comma), std::move(openSettings)},
      {"종료", false, QKeySequence(Qt::CTRL | Qt::Key_Q), std::move(quit)},
  };
  auto* row = new QHBoxLayout(this);
  row->setSpacing(6);
  row->setContentsMargins(0, 0, 0, 0);
  int index = 0;
  for (Command& command : commands) {
    auto* button = new PillButton(QString::fromStdString(L10n::tr(command.title)), Theme::paper(),
                                  command.prominent, this);
    // The first keeps its whole title; the others share what is left.
    if (command.prominent) button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Both lambdas copy the action, so neither depends on the table, which is gone when the
    // constructor returns.
    const Action action = std::move(command.action);
    connect(button, &QAbstractButton::clicked, this, [action] { action(); });
    auto* shortcut = new QShortcut(command.keys, this, [action] { action(); });
    // Works wherever the focus is within the active window, not just on these buttons.
    shortcut->setContext(Qt::WindowShortcut);
    row->addWidget(button);
    buttons_[index++] = button;
  }
}
