#pragma once

#include <functional>
#include <memory>

#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "Model/AppModel.h"
#include "Windows/AppWindows.h"

// The app's menus and its place in the taskbar. Linux has no Dock: the Dock icon's switch is
// the activation policy of the app's ordinary windows, and the Dock's menu is the tray icon's
// context menu. Main thread only.
namespace AppMenus {

// Whether the app is active, and bringing one of its windows forward again.
struct Activation {
  std::function<bool()> isActive;
  std::function<void(QWidget* window)> activate;

  // The application's state, and its window raised and activated.
  static Activation live();
};

// The windows' policy: regular (in the taskbar, with the main menu) when `show`, else
// accessory; nothing happens when the policy already is the wanted one. An app that was active
// stays active.
void applyDockIcon(bool show, AppModel& model, AppWindows& windows,
                   const Activation& activation = Activation::live());

// Gives every one of the windows a new main menu bar while the policy is regular.
void installMainMenu(AppModel& model, AppWindows& windows);
// One window's main menu bar: the app, edit and window menus.
std::unique_ptr<QMenuBar> mainMenu(AppModel& model, AppWindows& windows);

// The Dock's menu, worded by the current look: the Corvel window, past friends, settings.
std::unique_ptr<QMenu> dockMenu(AppModel& model);
// Refills the menu from dockMenu() each time it is about to show, so it follows the look.
void followDockMenu(QMenu& menu, AppModel& model);

}  // namespace AppMenus
