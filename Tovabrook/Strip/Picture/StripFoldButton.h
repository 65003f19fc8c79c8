#pragma once

#include <string>

#include <QPainter>
#include <QRectF>

#include "L10n/AppTheme.h"
#include "L10n/Localizer.h"
#include "Motion/ArtEnvironment.h"
#include "Motion/TimelineMode.h"
#include "Paint/Surface.h"

// The round button beside the strip's end cell that folds the strip. It only paints; the strip
// finds it by its rectangle, and its size is all the strip's scale changes. The dessert face's
// sticker band and bob reach beyond the square it is given.
class StripFoldButton {
 public:
  // `horizontal`: the strip runs along the bottom, so the chevron points down; `showing`: the
  // dessert face rocks and bobs only while the button is shown.
  StripFoldButton(AppTheme theme, bool horizontal, bool showing);

  // Centred in `frame` at its shorter side, at art time `t`.
  void paint(QPainter& painter, const QRectF& frame, double t,
             const ArtEnvironment& environment) const;

  // The time the dessert face moves by: still under reduce motion and while not shown.
  double motionTime(double t, const ArtEnvironment& environment) const;
  // Every display frame while the dessert face moves; the plain button stands still.
  TimelineMode timeline(const ArtEnvironment& environment) const;

  static std::string accessibilityLabel(const Localizer& localizer = Localizer::current());

 private:
  void paintPlain(QPainter& painter, const QRectF& square, Surface surface) const;
  void paintDessert(QPainter& painter, const QRectF& square, double a, Surface surface) const;

  AppTheme theme_;
  bool horizontal_;
  bool showing_;
};
