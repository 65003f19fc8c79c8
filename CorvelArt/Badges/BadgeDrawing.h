#pragma once

#include <optional>
#include <span>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include "Paint/Surface.h"
#include "State/CorvelState.h"

// One frame of a state's badge, painted into a context already moved and scaled to its 56 × 36
// design box. It may reach 14 points beyond the box on every side.
struct BadgeDrawing {
  // One part of a sticker, in design units.
  struct Piece {
    QPainterPath path;
    // None: outline only.
    std::optional<QColor> fill;
    // 0: no line.
    double lineWidth = 0;
    QColor lineColor;
  };

  // A round element at one time: where it is, how big and how visible.
  struct Disc {
    QPointF centre;
    double radius = 0;
    double scale = 1;
    double opacity = 1;
  };

  CorvelState state;
  // Art time in seconds.
  double t = 0;
  // Points per design unit.
  double unit = 1;
  QColor ink;
  // On an opaque surface the stickers cast no shadow.
  Surface surface = Surface::blended;

  // Leaves the painter as it found it.
  void draw(QPainter& painter) const;

  // A white die-cut border 4.5 points wide round the pieces, lifted by the sticker shadow, then
  // the pieces.
  void sticker(QPainter& painter, std::span<const Piece> pieces) const;

  // Trouble's smoke puff k (0 or 1).
  static Disc smokePuff(double t, int k);
  // The attention ring, before its scale.
  static Disc attentionRing(double t);
  // Work's busy dot k (0 to 2).
  static Disc busyDot(double t, int k);
  // The long run's falling droplet.
  static Disc droplet(double t);

 private:
  void trouble(QPainter& painter) const;
  void needsAttention(QPainter& painter) const;
  void scheduled(QPainter& painter) const;
  void longRunning(QPainter& painter) const;
  void working(QPainter& painter) const;
  void newFriend(QPainter& painter) const;
  void done(QPainter& painter) const;
  void sleepLetters(QPainter& painter) const;
  // A four-pointed spark turning and pulsing every 1.6 s after `delay`.
  void spark(QPainter& painter, QPointF centre, double radius, const QColor& fill,
             double delay) const;
};
