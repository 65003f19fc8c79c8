/*
 * Watches one window's events and runs a stored action at its first Close event, which still goes
 * on to the window.
 */
#include "Prompts/CloseObserver.h"

#include <utility>

#include <QEvent>
#include <QWidget>

CloseObserver::CloseObserver(QWidget& window, std::function<void()> onClose)
    : QObject(&window), onClose_(std::move(onClose)) {
  window.installEventFilter(this);
}

bool CloseObserver::eventFilter(QObject* watched, QEvent* event) {
  // The action is taken out before it runs, so a close from within it finds nothing to run again.
  if (watched == parent() && event->type() == QEvent::Close)
    if (const auto action = std::exchange(onClose_, {})) action();
  return false;
}
