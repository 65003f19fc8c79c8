/*
 * Works out eight sparkles from the progress, the radius and the still flag, and keeps nothing
 * between frames. The layout settles place, size, turn and opacity; painting moves the painter to
 * each sparkle in turn and draws a star there. Sizes are given for a radius of 78 and scaled from
 * it.
 */
#include "Animations/DoneSparkles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QPen>

#include "Paint/FlatPen.h"
#include "Paint/TransparencyLayer.h"
#include "Palette/Colour.h"
#include "Palette/Palette.h"
#include "Shapes/Shapes.h"

namespace DoneSparkles {

std::array<Sparkle, 8> layout(double progress, double radius, bool still) {
  const double p = progress;
  const double u = radius / 78;
  double opacity = std::sin(std::numbers::pi * p);
  double spread = 0.8;
  double scale = 1;
  double turn = 0;
  if (!still) {
    // Fast at first, then slowing: at progress 0.5 the spread is already 1 − 0.125 = 0.875, which
    // puts an even sparkle 1.075 radii out.
    spread = 1 - std::pow(1 - p, 3);
    scale = std::sin(std::min(1.15 * p, 1.0) * std::numbers::pi);
    opacity = p < 0.85 ? 1 : (1 - p) / 0.15;
    turn = p * 40;
  }
  std::array<Sparkle, 8> made;
  for (std::size_t i = 0; i < made.size(); ++i) {
    const bool odd = i % 2 == 1;
    // Sparkle 0 points straight up and the rest follow clockwise, 45° apart. Odd ones are twisted
    // 0.2 radians further and sit closer in.
    const double angle = static_cast<double>(i) * 45 * std::numbers::pi / 180 -
                         std::numbers::pi / 2 + (odd ? 0.2 : 0);
    const double distance = radius * (0.55 + 0.6 * spread) * (odd ? 0.8 : 1);
    made[i] = {QPointF(std::cos(angle), std::sin(angle)) * distance, (odd ? 11 : 16) * u * scale,
               turn, opacity, colours[i]};
  }
  return made;
}

void paint(QPainter& painter, QPointF centre, double progress, double radius, bool still) {
  const double lineWidth = std::max(1.6 * radius / 78, 0.8);
  const QPen outline = flatPen(Palette::ink(), lineWidth);
  for (const Sparkle& sparkle : layout(progress, radius, still)) {
    // At progress 0 the size is zero, or the opacity when still.
    if (sparkle.side <= 0 || sparkle.opacity <= 0) continue;
    painter.save();
    painter.translate(centre + sparkle.offset);
    painter.rotate(sparkle.turn);
    const QRectF box(-sparkle.side / 2, -sparkle.side / 2, sparkle.side, sparkle.side);
    const QPainterPath star = Shapes::twinkle(box);
    const auto draw = [&](QPainter& target) {
      target.fillPath(star, Colour::srgb(sparkle.colour));
      target.strokePath(star, outline);
    };
    // Faded as one, so that the fill does not show through the outline.
    if (sparkle.opacity < 1)
      TransparencyLayer::paint(painter, box.adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth),
                               sparkle.opacity, draw);
    else
      draw(painter);
    painter.restore();
  }
}

}  // namespace DoneSparkles
