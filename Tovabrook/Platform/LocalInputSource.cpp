#include "Platform/LocalInputSource.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

enum class KeyGroup { control, modifier, lock, other };

KeyGroup groupOf(int key) {
  switch (key) {
    case Qt::Key_Control:
      return KeyGroup::control;
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_AltGr:
    case Qt::Key_Mode_switch:
      return KeyGroup::modifier;
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return KeyGroup::lock;
    default:
      return KeyGroup::other;
  }
}

}  // namespace

LocalInputSource::LocalInputSource(Sink sink) : sink_(std::move(sink)) {
  QCoreApplication::instance()->installEventFilter(this);
}

LocalInputSource::~LocalInputSource() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

std::optional<TapEvent::Kind> LocalInputSource::kindOf(const QEvent& event) {
  using Kind = TapEvent::Kind;
  const bool pressed = event.type() == QEvent::KeyPress;
  if (pressed || event.type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.isAutoRepeat()) return std::nullopt;
    switch (groupOf(key.key())) {
      case KeyGroup::control:
        return pressed ? Kind::controlPressed : Kind::controlReleased;
      case KeyGroup::modifier:
        return pressed ? Kind::modifierPressed : Kind::modifierReleased;
      case KeyGroup::lock:
        return std::nullopt;
      case KeyGroup::other:
        if (pressed) return Kind::keyPressed;
        return std::nullopt;
    }
  }
  // Qt gives the wheel events of their own, so every press is a click.
  if (event.type() == QEvent::MouseButtonPress) return Kind::clicked;
  return std::nullopt;
}

bool LocalInputSource::eventFilter(QObject* watched, QEvent* event) {
  // Input reaches a window first and is then passed on to its widgets: hear it once.
  if (!watched->isWindowType()) return false;
  if (const auto kind = kindOf(*event)) {
    const auto& input = static_cast<const QInputEvent&>(*event);
    sink_(TapEvent{*kind, clock_.seconds(static_cast<std::uint32_t>(input.timestamp()))});
  }
  return false;
}
