#pragma once

#include <functional>

#include <QWidget>

class PillButton;

// The panel's last row: open the Corvel window (Ctrl+O), the settings (Ctrl+,) and quit
// (Ctrl+Q). The shortcuts work while the window holding the row is active.
class MenuCommands : public QWidget {
  Q_OBJECT

 public:
  using Action = std::function<void()>;

  MenuCommands(Action openCorvel, Action openSettings, Action quit, QWidget* parent = nullptr);

  PillButton* openCorvelButton() const { return buttons_[0]; }
  PillButton* settingsButton() const { return buttons_[1]; }
  PillButton* quitButton() const { return buttons_[2]; }

 private:
  PillButton* buttons_[3];
};
