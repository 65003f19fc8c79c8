#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include <QAction>
#include <QToolBar>
#include <QToolButton>

#include "L10n/AppTheme.h"

class AppModel;

// The Corvel window's toolbar: labelled buttons with a symbol and a tooltip, the new-session and
// past-friends pair apart from the legend, settings and quit, worded for the look as it
// changes. Not movable; the frame puts it on the window.
class CorvelToolBar : public QToolBar {
  Q_OBJECT

 public:
  enum class Button { newFriend, pastFriends, legend, settings, quit };
  static constexpr std::array buttons{Button::newFriend, Button::pastFriends, Button::legend,
                                      Button::settings, Button::quit};
  static constexpr int iconSide = 16;

  struct Face {
    std::string label;
    std::string symbol;
    std::string toolTip;
    bool operator==(const Face&) const = default;
  };

  static Face face(Button button, AppTheme theme);

  // `newFriend` shows the new-session sheet.
  CorvelToolBar(AppModel& model, std::function<void()> newFriend, QWidget* parent = nullptr);

  QAction* action(Button button) const { return actions_.at(button); }
  QToolButton* button(Button button) const;

 private:
  void retitle();

  AppModel& model_;
  std::map<Button, QAction*> actions_;
};
