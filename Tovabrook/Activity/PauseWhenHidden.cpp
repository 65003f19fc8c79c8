/*
 * Listens to the widget and its native window through one event filter and to the gate through two
 * signals. All of them lead to update(), which works out the whole state afresh and emits only
 * when the pause flips.
 */
#include "Activity/PauseWhenHidden.h"

#include <QEvent>
#include <QWindow>

PauseWhenHidden::PauseWhenHidden(ActivityGate& gate, QWidget& window)
    : QObject(&window), gate_(&gate), window_(window) {
  window_.installEventFilter(this);
  watchWindowHandle();
  connect(&gate, &ActivityGate::screenLockedChanged, this, &PauseWhenHidden::update);
  connect(&gate, &ActivityGate::screensAsleepChanged, this, &PauseWhenHidden::update);
  update();
}

bool PauseWhenHidden::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      watchWindowHandle();
      [[fallthrough]];
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
      update();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// Exposure is told to the native window, which exists only once the widget is shown.
void PauseWhenHidden::watchWindowHandle() {
  if (QWindow* handle = window_.windowHandle()) {
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
  }
}

void PauseWhenHidden::update() {
  const QWindow* handle = window_.windowHandle();
  // Without a native window there is no exposure to ask about, so the widget's own state decides.
  windowVisible_ =
      window_.isVisible() && !window_.isMinimized() && (!handle || handle->isExposed());
  // gate_ becomes null when the gate is destroyed; from then on visibility alone counts.
  const bool paused =
      !windowVisible_ || (gate_ && (gate_->screenLocked() || gate_->screensAsleep()));
  if (paused == paused_) return;
  paused_ = paused;
  emit pausedChanged(paused_);
}
