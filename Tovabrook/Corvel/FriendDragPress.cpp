/*
 * Holds at most one press and hands it over once, so one press starts at most one drag.
 */
#include "Corvel/FriendDragPress.h"

#include <utility>

#include <QApplication>

void FriendDragPress::press(DraggableFriend source, QRectF frame, QPointF at, QPoint widgetAt) {
  pending_ = Pending{std::move(source), frame.size(), at - frame.topLeft()};
  start_ = widgetAt;
}

std::optional<FriendDragPress::Pending> FriendDragPress::moved(QPoint widgetAt) {
  if (!pending_ || (widgetAt - start_).manhattanLength() < QApplication::startDragDistance())
    return std::nullopt;
  std::optional<Pending> started = std::move(pending_);
  // A moved-from optional stays engaged, so pressed() would remain true without this.
  pending_.reset();
  return started;
}
