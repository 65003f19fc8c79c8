/*
 * Turns a friend into a drag: the preview's size gives the character's place, drag() paints that
 * into a pixmap with the payload and hot spot, and exec() hands all three to Qt.
 */
#include "Corvel/DraggableFriend.h"

#include <algorithm>
#include <cmath>

#include <QDrag>
#include <QPainter>

#include "View/CharacterView.h"

QSizeF DraggableFriend::previewSize(QSizeF frame) const {
  return {std::max(frame.width(), size), std::max(frame.height(), size + top)};
}

// Centred unless an edge is asked for. In a frame of 100 by 40 with size 30 and top 4, the spare
// room is 70 by 6, so a centred character lands at x 35 and y 3 + 4 = 7.
QRectF DraggableFriend::characterRect(QSizeF frame) const {
  const QSizeF preview = previewSize(frame);
  const double spareX = preview.width() - size;
  const double spareY = preview.height() - size - top;
  double x = spareX / 2, y = spareY / 2;
  if (alignment & Qt::AlignLeft) x = 0;
  if (alignment & Qt::AlignRight) x = spareX;
  if (alignment & Qt::AlignTop) y = 0;
  if (alignment & Qt::AlignBottom) y = spareY;
  return {x, y + top, size, size};
}

DraggableFriend::Drag DraggableFriend::drag(QSizeF frame, QPointF pressed, double pixelRatio,
                                            const ArtEnvironment& environment,
                                            double artTime) const {
  Drag made;
  made.payload = std::make_unique<QMimeData>();
  made.payload->setText(QString::fromStdString(friendRecord.id));

  const QSizeF preview = previewSize(frame);
  QPixmap pixmap(static_cast<int>(std::ceil(preview.width() * pixelRatio)),
                 static_cast<int>(std::ceil(preview.height() * pixelRatio)));
  // Set before painting, so that the painter works in the view's own units.
  pixmap.setDevicePixelRatio(pixelRatio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A copy, so the caller's environment keeps its motion.
    ArtEnvironment calm = environment;
    calm.calmMotion = true;
    CharacterView(friendRecord.character, friendRecord.state, size)
        .paint(painter, characterRect(frame).topLeft(), artTime, calm);
  }
  made.pixmap = pixmap;
  // The clamp keeps the hot spot within the preview even for a press outside it.
  made.hotSpot =
      QPoint(static_cast<int>(std::round(std::clamp(pressed.x(), 0.0, preview.width()))),
             static_cast<int>(std::round(std::clamp(pressed.y(), 0.0, preview.height()))));
  return made;
}

void DraggableFriend::exec(QObject* source, QSizeF frame, QPointF pressed, double pixelRatio,
                           const ArtEnvironment& environment, double artTime) const {
  Drag made = drag(frame, pressed, pixelRatio, environment, artTime);
  auto* running = new QDrag(source);
  // QDrag takes ownership of the payload, hence the release.
  running->setMimeData(made.payload.release());
  running->setPixmap(made.pixmap);
  running->setHotSpot(made.hotSpot);
  running->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}
