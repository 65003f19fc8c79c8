/*
 * Holds the adopted windows and brings their taskbar states and menu bars in line with one current
 * kind. Changing the kind updates both, while a new menu maker or a newly adopted window updates
 * menu bars. An event filter writes the taskbar states at each show while accessory. The windows
 * are not owned: a destroyed one turns into a null QPointer and is passed over.
 */
#include "Windows/ActivationPolicy.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QEvent>
#include <QLayout>
#include <QMainWindow>

namespace {

const std::vector<std::string> taskbarStates = {"_NET_WM_STATE_SKIP_TASKBAR",
                                                "_NET_WM_STATE_SKIP_PAGER"};

// The layout must let go of the bar before it is deleted, or it would be left with a pointer to
// it.
void removeMenuBar(QWidget& window) {
  QMenuBar* bar = ActivationPolicy::menuBar(window);
  if (!bar) return;
  if (QLayout* layout = window.layout(); layout && layout->menuBar() == bar)
    layout->setMenuBar(nullptr);
  delete bar;
}

}  // namespace

ActivationPolicy::ActivationPolicy(std::shared_ptr<WindowStates> states, QObject* parent)
    : QObject(parent), states_(std::move(states)) {}

void ActivationPolicy::set(Kind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  for (QWidget* window : windows()) {
    // A window not yet made native gets its states when it is first shown.
    if (window->testAttribute(Qt::WA_WState_Created)) applyTaskbarStates(*window);
    applyMenuBar(*window);
  }
}

void ActivationPolicy::setMainMenu(MenuBarMaker maker) {
  mainMenu_ = std::move(maker);
  for (QWidget* window : windows()) applyMenuBar(*window);
}

void ActivationPolicy::adopt(QWidget& window) {
  // Adopting a window twice has no effect. The entry of a destroyed window is null, so a new
  // window at the same address is still taken in.
  if (std::find(windows_.begin(), windows_.end(), &window) != windows_.end()) return;
  windows_.emplace_back(&window);
  window.installEventFilter(this);
  applyMenuBar(window);
}

std::vector<QWidget*> ActivationPolicy::windows() const {
  std::vector<QWidget*> live;
  for (const auto& window : windows_)
    if (window) live.push_back(window.data());
  return live;
}

QMenuBar* ActivationPolicy::menuBar(const QWidget& window) {
  // The lookup goes by object name, so applyMenuBar has to name each bar; a menu bar under another
  // name is left alone.
  return window.findChild<QMenuBar*>(menuBarName, Qt::FindDirectChildrenOnly);
}

// A window's show event comes before it is mapped, the one moment its states can be written
// for the window manager to read; they are dropped again whenever it is withdrawn.
bool ActivationPolicy::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && kind_ == Kind::accessory && watched->isWidgetType())
    applyTaskbarStates(*static_cast<QWidget*>(watched));
  return QObject::eventFilter(watched, event);
}

void ActivationPolicy::applyMenuBar(QWidget& window) {
  // Removing the old bar first keeps repeated calls from stacking bars, and is all that happens
  // while accessory or without a maker.
  removeMenuBar(window);
  if (kind_ != Kind::regular || !mainMenu_) return;
  // The maker must return a bar, as the result is used unchecked. In each branch below the window
  // becomes its owner, which is why the unique_ptr is released.
  std::unique_ptr<QMenuBar> bar = mainMenu_();
  bar->setObjectName(menuBarName);
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    main->setMenuBar(bar.release());
  } else if (QLayout* layout = window.layout()) {
    bar->setParent(&window);
    layout->setMenuBar(bar.release());
  } else {
    bar.release()->setParent(&window);
  }
}

void ActivationPolicy::applyTaskbarStates(QWidget& window) {
  // winId would create a native window if there were none, which is why set checks for one before
  // calling this.
  states_->change(static_cast<std::uint32_t>(window.winId()), taskbarStates,
                  kind_ == Kind::accessory);
}
