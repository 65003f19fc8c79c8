/*
 * Turns the application's own Qt key and mouse events into timed tap events for the sink. The
 * constructor installs the object as an event filter on the application, eventFilter picks the
 * events that arrive at a window, and kindOf decides which of them count. Events are only
 * observed, never consumed.
 */
#include "Platform/LocalInputSource.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

TapEvent::Key keyOf(int key) {
  switch (key) {
    case Qt::Key_Control:
      return TapEvent::Key::control;
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_AltGr:
    case Qt::Key_Mode_switch:
      return TapEvent::Key::modifier;
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return TapEvent::Key::lock;
    default:
      return TapEvent::Key::other;
  }
}

}  // namespace

LocalInputSource::LocalInputSource(Sink sink) : sink_(std::move(sink)) {
  // The application object must already exist when this is constructed.
  QCoreApplication::instance()->installEventFilter(this);
}

LocalInputSource::~LocalInputSource() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

std::optional<TapEvent::Kind> LocalInputSource::kindOf(const QEvent& event) {
  const bool pressed = event.type() == QEvent::KeyPress;
  if (pressed || event.type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    // A held key makes Qt send repeated events; just the real press and release may count.
    if (key.isAutoRepeat()) return std::nullopt;
    return TapEvent::ofKey(keyOf(key.key()), pressed);
  }
  // Qt gives the wheel events of their own, so every press is a click.
  if (event.type() == QEvent::MouseButtonPress) return TapEvent::Kind::clicked;
  return std::nullopt;
}

bool LocalInputSource::eventFilter(QObject* watched, QEvent* event) {
  // Input reaches a window first and is then passed on to its widgets: hear it once.
  if (!watched->isWindowType()) return false;
  if (const auto kind = kindOf(*event)) {
    // The cast holds because kindOf gives a kind only to key and mouse events, both QInputEvents.
    const auto& input = static_cast<const QInputEvent&>(*event);
    // Only the low 32 bits of the millisecond timestamp are passed on, so they start over after
    // 2^32 ms, about 49.7 days.
    sink_(TapEvent{*kind, clock_.seconds(static_cast<std::uint32_t>(input.timestamp()))});
  }
  return false;
}
