/*
 * Stores each window's stacking level as a dynamic property on the widget itself. raiseStrip can
 * therefore find the windows to lift by going through the application's top-level widgets, with no
 * list to keep up to date.
 */
#include "Platform/StripLevel.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "Platform/StripWindows.h"
#include "Platform/WindowStates.h"

namespace StripLevels {
namespace {

constexpr const char* levelProperty = "stripLevel";

}  // namespace

void set(QWidget& window, StripLevel level) {
  window.setProperty(levelProperty, static_cast<int>(level));
  // Through the window: QWidget::setWindowFlags would re-create it.
  if (QWindow* handle = window.windowHandle())
    handle->setFlag(Qt::WindowStaysOnTopHint, true);
  else
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

StripLevel of(const QWidget& window) {
  const QVariant level = window.property(levelProperty);
  // A window never marked, or marked with another number, counts as being on the strip's level.
  return level.isValid() && level.toInt() == static_cast<int>(StripLevel::aboveStrip)
             ? StripLevel::aboveStrip
             : StripLevel::strip;
}

void markShown(QWidget& window, WindowStates* states, StripWindows* windows, bool above) {
  // winId creates the native window if there is none yet.
  const auto id = static_cast<std::uint32_t>(window.winId());
  if (states) states->change(id, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}, true);
  if (states && above) states->change(id, {"_NET_WM_STATE_ABOVE"}, true);
  if (windows) windows->showOnAllDesktops(id);
}

void raiseStrip(QWidget& panel) {
  // The panel goes first, as each raise puts its window on top; the reverse order would leave the
  // panel covering the others.
  panel.raise();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != &panel && window->isVisible() && of(*window) == StripLevel::aboveStrip)
      window->raise();
}

}  // namespace StripLevels
