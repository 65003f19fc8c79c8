#pragma once

#include <optional>

#include <QPoint>
#include <QPointF>
#include <QRectF>

#include "Corvel/DraggableFriend.h"

// A press on a draggable friend that turns into a drag once the pointer has moved past the
// desktop's drag distance. Positions of the pointer are the widget's; frames and presses are in
// the coordinates the friend was laid out in.
class FriendDragPress {
 public:
  struct Pending {
    DraggableFriend source;
    // The picked view's size and where the press fell in it.
    QSizeF frame;
    QPointF pressed;
  };

  void press(DraggableFriend source, QRectF frame, QPointF at, QPoint widgetAt);
  // The drag to start, once the pointer has gone far enough; the press is spent then.
  std::optional<Pending> moved(QPoint widgetAt);
  void release() { pending_.reset(); }
  bool pressed() const { return pending_.has_value(); }

 private:
  std::optional<Pending> pending_;
  QPoint start_;
};
