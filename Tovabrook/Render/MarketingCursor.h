#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QSizeF>

#include "Motion/ArtEnvironment.h"

// The mouse pointer of the made-up desktop: a black arrow with a white rim, its tip at the top
// left, a little smaller while pressed.
struct MarketingCursor {
  bool pressed = false;

  static QPainterPath arrow();

  QSizeF size() const { return {14, 22}; }
  void paint(QPainter& painter, const ArtEnvironment& environment) const;
};
