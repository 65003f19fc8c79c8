#include "Corvel/BoardSwitch.h"

#include <QPainter>

#include "Art/ArtEnvironmentHolder.h"
#include "Corvel/OffscreenSwitchStyle.h"

BoardSwitch::BoardSwitch(const QString& accessibleText, QWidget* parent)
    : SwitchButton(accessibleText, Size::small, parent), follower_(*this, [this] {
        updateGeometry();
        update();
      }) {}

// Read at each question, so that a board put under its holder after it was built, and drawn
// without ever being shown, draws right.
bool BoardSwitch::offscreen() const {
  const ArtEnvironmentHolder* holder = ArtEnvironmentHolder::nearest(*this);
  return holder && holder->boardOffscreen();
}

QSize BoardSwitch::sizeHint() const {
  return offscreen() ? OffscreenSwitchStyle::size.toSize() : SwitchButton::sizeHint();
}

void BoardSwitch::paintEvent(QPaintEvent* event) {
  if (!offscreen()) {
    SwitchButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QSizeF size = OffscreenSwitchStyle::size;
  const QPointF centre = QRectF(rect()).center();
  OffscreenSwitchStyle::paint(painter, centre - QPointF(size.width() / 2, size.height() / 2),
                              isChecked());
}

bool BoardSwitch::hitButton(const QPoint& position) const {
  return !offscreen() && SwitchButton::hitButton(position);
}
