#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "Platform/WindowStates.h"

// Whether the app's ordinary windows stand in the taskbar with the main menu bar (regular), or
// stay out of the taskbar and the pager without one (accessory). Applies to every window it is
// given, now and whenever the policy changes; the strip and the tray are never given to it.
// Main thread only.
class ActivationPolicy : public QObject {
  Q_OBJECT

 public:
  enum class Kind { regular, accessory };
  // A new menu bar for one window; each window needs its own.
  using MenuBarMaker = std::function<std::unique_ptr<QMenuBar>()>;

  static constexpr const char* menuBarName = "mainMenu";

  explicit ActivationPolicy(std::shared_ptr<WindowStates> states, QObject* parent = nullptr);

  Kind kind() const { return kind_; }
  void set(Kind kind);

  // Gives every window a new menu bar from the maker while regular, and later windows too.
  void setMainMenu(MenuBarMaker maker);

  // Follows the window from now on; it may not have been shown yet.
  void adopt(QWidget& window);
  std::vector<QWidget*> windows() const;

  // The window's menu bar, when it has one.
  static QMenuBar* menuBar(const QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyMenuBar(QWidget& window);
  void applyTaskbarStates(QWidget& window);

  std::shared_ptr<WindowStates> states_;
  Kind kind_ = Kind::regular;
  MenuBarMaker mainMenu_;
  std::vector<QPointer<QWidget>> windows_;
};
