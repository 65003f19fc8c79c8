#pragma once

#include <memory>

#include <QMimeData>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <Qt>

#include "Friends/Friend.h"
#include "Motion/ArtEnvironment.h"

// A friend the Corvel window lets the user pick up: the drag carries its id as plain text and
// shows its calm character under the pointer, standing where it stood in the view picked up.
struct DraggableFriend {
  // The view's size until it has been laid out.
  static constexpr QSizeF unknownFrame{34, 34};

  Friend friendRecord;
  // The character's side in the preview.
  double size = 30;
  // Where the character, with `top` points above it, sits in the preview's frame.
  Qt::Alignment alignment = Qt::AlignCenter;
  double top = 0;

  // What a drag of the friend hands the desktop; the pixmap is `previewSize` at the ratio.
  struct Drag {
    std::unique_ptr<QMimeData> payload;
    QPixmap pixmap;
    QPoint hotSpot;
  };

  // At least the picked view's `frame`, and at least the character with its top inset.
  QSizeF previewSize(QSizeF frame) const;
  // The character's square in the preview.
  QRectF characterRect(QSizeF frame) const;
  // The drag of a press at `pressed` in the view's frame, drawn at the device pixel ratio.
  Drag drag(QSizeF frame, QPointF pressed, double pixelRatio, const ArtEnvironment& environment,
            double artTime) const;
  // Runs the drag from `source` until it ends; what became of it is the target's to know.
  void exec(QObject* source, QSizeF frame, QPointF pressed, double pixelRatio,
            const ArtEnvironment& environment, double artTime) const;
};
