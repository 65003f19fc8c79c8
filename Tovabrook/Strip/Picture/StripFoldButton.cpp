/*
 * Draws the round fold button in one of two looks, centred in whatever frame it is given. paint
 * picks the square, saves the painter and hands over to paintPlain or paintDessert; the dessert
 * one gets its time through motionTime, so a button that must stand still is drawn as at time 0.
 * timeline tests the same conditions, so the frames asked for and the movement drawn agree. The
 * object changes nothing in itself while painting.
 */
#include "Strip/Picture/StripFoldButton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPainterPath>

#include "Paint/RoundPen.h"
#include "Paint/ShadowLayer.h"
#include "Paint/Sticker.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Palette/SeriousPalette.h"
#include "Strip/Picture/FoldChevron.h"
#include "Symbols/Symbols.h"

namespace {

QRectF centredSquare(QPointF centre, double side) {
  return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

// An ellipse of `size` centred at `centre`.
QRectF ellipseAt(QPointF centre, double width, double height) {
  return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

// The little macaron face of diameter d centred at the origin.
void paintFace(QPainter& painter, double d, bool horizontal) {
  // The outline never gets thinner than 1.3: a face of 16 would give 1.2 and gets 1.3, one of 24
  // gets 1.8.
  const double line = std::max(0.075 * d, 1.3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Palette::skinMacaron());
  painter.drawEllipse(QPointF(0, 0), d / 2, d / 2);

  painter.save();
  painter.translate(-0.22 * d, -0.27 * d);
  painter.rotate(-30);
  painter.setBrush(QColor(255, 255, 255, 179));
  painter.drawEllipse(ellipseAt({0, 0}, 0.2 * d, 0.12 * d));
  painter.restore();

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Palette::ink(), line));
  // The radius gives up half the line, so the stroke's outer edge lands on the face's edge: at d =
  // 24 it is 12 − 0.9 = 11.1.
  painter.drawEllipse(QPointF(0, 0), d / 2 - line / 2, d / 2 - line / 2);

  painter.setPen(Qt::NoPen);
  painter.setBrush(Palette::ink());
  const double eye = 0.11 * d;
  // 0.24 d is the gap between the eyes, not between their centres, which stand (0.11 d + 0.24 d) /
  // 2 = 0.175 d to each side. The cheeks below are spaced in the same way.
  for (const double side : {-1.0, 1.0})
    painter.drawEllipse(ellipseAt({side * (eye + 0.24 * d) / 2, -0.1 * d}, eye, eye));
  painter.setBrush(Palette::blush());
  const double cheek = 0.17 * d;
  for (const double side : {-1.0, 1.0})
    painter.drawEllipse(ellipseAt({side * (cheek + 0.4 * d) / 2, 0.05 * d}, cheek, 0.1 * d));

  painter.save();
  // The origin moves to the mouth's centre first, so the half turn flips the chevron in place
  // instead of swinging it up the face.
  painter.translate(0, 0.16 * d);
  if (!horizontal) painter.rotate(180);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(roundPen(Palette::ink(), line));
  painter.drawPath(FoldChevron::path(ellipseAt({0, 0}, 0.3 * d, 0.13 * d)));
  painter.restore();
}

}  // namespace

StripFoldButton::StripFoldButton(AppTheme theme, bool horizontal, bool showing)
    : theme_(theme), horizontal_(horizontal), showing_(showing) {}

double StripFoldButton::motionTime(double t, const ArtEnvironment& environment) const {
  return environment.reduceMotion || !showing_ ? 0 : t;
}

TimelineMode StripFoldButton::timeline(const ArtEnvironment& environment) const {
  return TimelineMode::perFrame(
      std::nullopt, theme_ != AppTheme::dessert || !showing_ || environment.reduceMotion);
}

void StripFoldButton::paint(QPainter& painter, const QRectF& frame, double t,
                            const ArtEnvironment& environment) const {
  const QRectF square = centredSquare(frame.center(), std::min(frame.width(), frame.height()));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (theme_ == AppTheme::dessert)
    paintDessert(painter, square, motionTime(t, environment), environment.surface);
  else
    paintPlain(painter, square, environment.surface);
  painter.restore();
}

void StripFoldButton::paintPlain(QPainter& painter, const QRectF& square, Surface surface) const {
  const double side = square.width();
  const auto button = [&](QPainter& layer) {
    layer.setRenderHint(QPainter::Antialiasing);
    layer.setPen(Qt::NoPen);
    layer.setBrush(Qt::white);
    layer.drawEllipse(square);
    layer.setBrush(Qt::NoBrush);
    layer.setPen(QPen(Colour::srgb(SeriousPalette::borderHex), 1));
    // Half a unit inwards keeps the 1-wide outline within the square.
    layer.drawEllipse(square.adjusted(0.5, 0.5, -0.5, -0.5));
    Symbols::paint(layer, horizontal_ ? "chevron.down" : "chevron.up",
                   centredSquare(square.center(), side * 0.42),
                   Colour::srgb(SeriousPalette::secondaryHex));
  };
  ShadowLayer::paint(painter, square, button, QColor(0, 0, 0, 31), 3, QPointF(0, 1.5), surface);
}

void StripFoldButton::paintDessert(QPainter& painter, const QRectF& square, double a,
                                   Surface surface) const {
  const double side = square.width();
  const double d = 0.8 * side;
  // Because of the absolute value the face only dips below its centre, by up to 0.06 of the side
  // (1.8 for 30), and never rises above it. It dips four times in one full rock, and is back at
  // its centre whenever the tilt is greatest. Moving before turning keeps the dip vertical and the
  // turn about the face's own centre; the restore in paint undoes both.
  painter.translate(square.center() + QPointF(0, std::abs(std::sin(3.2 * a)) * 0.06 * side));
  painter.rotate(std::sin(1.6 * a) * 7);
  const QRectF face = centredSquare({0, 0}, d);
  Sticker::sticker(
      painter, face,
      [&](QPainter& layer) {
        layer.setRenderHint(QPainter::Antialiasing);
        paintFace(layer, d, horizontal_);
      },
      surface);
}

std::string StripFoldButton::accessibilityLabel(const Localizer& localizer) {
  return localizer.lookup("줄 접기");
}
