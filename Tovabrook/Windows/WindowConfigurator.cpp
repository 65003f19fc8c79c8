/*
 * Watches one window through an event filter and the application through its state signal, and
 * both lead to the same check for a stays-on-top hint. Attaching the same window again adds no
 * second filter or connection and just repeats the check.
 */
#include "Windows/WindowConfigurator.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

WindowConfigurator::WindowConfigurator(QObject* parent) : QObject(parent) {}

void WindowConfigurator::attach(QWidget& window) {
  if (window_ != &window) {
    if (window_) window_->removeEventFilter(this);
    window_ = &window;
    window.installEventFilter(this);
  }
  if (!listening_) {
    listening_ = true;
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this] { apply(); });
  }
  apply();
}

// Also false while the widget has no platform window yet, as there are no flags to read.
bool WindowConfigurator::apply() {
  if (!window_ || !window_->windowHandle()) return false;
  QWindow& platform = *window_->windowHandle();
  const Qt::WindowFlags flags = platform.flags();
  if (!flags.testFlag(Qt::WindowStaysOnTopHint)) return false;
  const Qt::WindowFlags ordinary = flags & ~Qt::WindowStaysOnTopHint;
  platform.setFlags(ordinary);
  // The widget's own record follows without making the platform window again.
  window_->overrideWindowFlags(ordinary);
  // The captured pointer is only compared: nothing is raised when the lowered window is itself the
  // active one.
  QTimer::singleShot(0, this, [lowered = window_] {
    QWidget* active = QApplication::activeWindow();
    if (active && active != lowered && active->isVisible()) active->raise();
  });
  return true;
}

bool WindowConfigurator::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed; the base class's answer lets it go on to the window.
  if (watched == window_ && event->type() == QEvent::ActivationChange) apply();
  return QObject::eventFilter(watched, event);
}
