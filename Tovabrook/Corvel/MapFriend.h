#pragma once

#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "Animations/ArtContent.h"
#include "Friends/Friend.h"
#include "Map/CorvelPlace.h"
#include "Motion/ArtEnvironment.h"

class CharacterFrames;

// One friend on the map, a column 60 wide: its character with the done burst and the wake-up
// round it, the selection ring behind it, and its name tag below. Positions are relative to the
// column's top left.
struct MapFriend {
  static constexpr double width = 60;
  static constexpr double characterSize = 30;
  // What the pointer finds a friend by, at the column's top left.
  static constexpr QSizeF box{60, 60};
  static constexpr double offStripOpacity = 0.55;

  Friend friendRecord;
  CorvelPlace place = CorvelPlace::workshop;
  // What assistive technology says of it.
  std::string label;
  bool walking = false;
  bool facingLeft = false;
  // How far the character is lifted, in points.
  double hop = 0;
  bool selected = false;
  std::optional<double> celebrating;
  std::optional<double> waking;

  // The character's square, 4 points below the column's top.
  static QRectF characterFrame();
  // Behind the character, 4 points larger on every side.
  static QRectF ringRect();

  static QFont tagFont();
  // The name as the tag shows it, cut with an ellipsis where it is too long.
  std::string tagText() const;
  QRectF tagRect() const;
  // Seated in the plaza, the tag is dark.
  bool darkTag() const { return place == CorvelPlace::plaza && !walking; }
  static const QColor& plum();

  // The character mirrored and lifted as it walks, inside its animations, framed by
  // `characterFrame`. With `frames`, a character that no animation carries is drawn from them.
  ArtContent content(CharacterFrames* frames = nullptr) const;

  void paint(QPainter& painter, QPointF topLeft, double t, const ArtEnvironment& environment,
             CharacterFrames* frames = nullptr) const;

 private:
  void paintColumn(QPainter& painter, double t, const ArtEnvironment& environment,
                   CharacterFrames* frames) const;
};
