/*
 * Paints the pieces that move with art time t, and the workshop's heat, sheets and meter for the
 * back layer. The moving and still routes share floorHeat, papers and paperSheet and differ only
 * in the opacity and sheet positions they ask MapMotion for. The moving route does not test
 * reduceMotion itself, so the choice to run it rests with the caller.
 */
#include <algorithm>
#include <array>
#include <vector>

#include <QFontMetricsF>
#include <QRadialGradient>
#include <QString>

#include "L10n/L10n.h"
#include "Map/CorvelMap.h"
#include "Map/MapColours.h"
#include "Map/MapElement.h"
#include "Map/MapPainter.h"
#include "Map/MapPaths.h"
#include "Map/MapShapes.h"
#include "Paint/FlatPen.h"
#include "Palette/Colour.h"
#include "Shapes/Shapes.h"
#include "Text/ArtFonts.h"
#include "Text/TextLine.h"

namespace {

using MapColours::ink;
using MapColours::white;

constexpr std::array lampCentres{72.0, 176.0};
// These are the left edges in dormFloor's dormLampLefts plus 5, half a lamp base's width: 58 + 5 =
// 63.
constexpr std::array dormLampCentres{63.0, 124.0, 185.0};
constexpr std::uint32_t heat = 0xFF9650;
constexpr std::uint32_t glow = 0xFFE9A8;

}  // namespace

void MapPainter::effects(QPainter& painter, double t) const {
  insideBody(painter, CorvelPlace::workshop, [&](QPainter& inside) { workshopMotion(inside, t); });
  insideBody(painter, CorvelPlace::plaza,
             [&](QPainter& inside) { fountainSpout(inside, MapMotion::jetLift(t)); });
  insideBody(painter, CorvelPlace::dorm, [&](QPainter& inside) {
    QPainterPath glows = MapShapes::gathered();
    // 89 is the 60-point band, the 18 points down to a row's strip in dormFloor and 11 more to the
    // glow's centre there.
    for (int row = 0; row < rows; ++row)
      for (const double x : dormLampCentres)
        glows.addEllipse(QPointF(x, 89 + CorvelMap::cellHeight * row), 6, 6);
    inside.fillPath(glows, Colour::srgb(glow, MapMotion::dormGlowOpacity(t)));
  });
}

void MapPainter::workshopMotion(QPainter& painter, double t) const {
  if (busy == 0) return;
  floorHeat(painter, MapMotion::heatOpacity(busy, t));
  for (const int k : papers()) paperSheet(painter, MapMotion::floatingSheet(k, t));
  for (const double x : lampCentres) {
    painter.fillPath(MapShapes::circle({x, 20}, 11),
                     Colour::srgb(0xFFE27A, MapMotion::haloOpacity(busy, t)));
    // The halo has just tinted the shade that the band painted, so the shade is painted again on
    // top.
    litShade(painter, x);
  }
  const MapMotion::Steam steam = MapMotion::steam(t);
  painter.save();
  painter.translate(0, -steam.lift);
  MapElement::stroked(Shapes::svg("M233 27C231 24 235 23 233 20"), white, 1.6, steam.opacity)
      .paint(painter);
  painter.restore();
}

void MapPainter::litShade(QPainter& painter, double x) const {
  MapElement::outlined(Shapes::svg(MapPaths::workshopLampShade(x)), 0xFFE27A, ink, 1.2)
      .paint(painter);
}

void MapPainter::paperSheet(QPainter& painter, const MapMotion::Sheet& sheet) const {
  const QRectF paper(sheet.x, sheet.y, 9, 11);
  painter.save();
  // Turns the sheet about its own centre; without the two shifts it would swing around the
  // building's origin. The lines use the same coordinates, so they turn with the paper.
  painter.translate(paper.center());
  painter.rotate(sheet.turn);
  painter.translate(-paper.center());
  MapElement::outlined(MapShapes::rounded(paper, 1.5), white, ink, 1.2, sheet.opacity)
      .paint(painter);
  MapElement::stroked(Shapes::svg(MapPaths::paperLines(sheet.x, sheet.y)), 0x99AAAA, 1,
                      sheet.opacity)
      .paint(painter);
  painter.restore();
}

void MapPainter::workshopEffects(QPainter& painter) const {
  if (reduceMotion) {
    floorHeat(painter, MapMotion::heatStrength(busy));
    for (const int k : papers()) paperSheet(painter, MapMotion::stillSheet(k));
  }
  meter(painter);
}

void MapPainter::floorHeat(QPainter& painter, double opacity) const {
  // Written this way round, the test also stops a NaN opacity.
  if (!(opacity > 0)) return;
  const double h = seatsHeight();
  // With a factor of about the square root of 2, the ellipse passes through the seat area's top
  // corners. The heat ends at 0.7 of it, and 0.7 * 1.414 is 0.99, so it fades out just short of
  // the sides and the band.
  const double rx = CorvelMap::buildingWidth * 0.5 * 1.414;
  const double ry = 0.6 * h * 1.414;
  QRadialGradient gradient(QPointF(0, 0), ry);
  gradient.setColorAt(0, Colour::srgb(heat, opacity));
  gradient.setColorAt(0.7, Colour::srgb(heat, 0));
  painter.save();
  painter.setClipRect(QRectF(0, CorvelMap::band, CorvelMap::buildingWidth, h), Qt::IntersectClip);
  painter.translate(CorvelMap::buildingWidth / 2, CorvelMap::band + 0.6 * h);
  // The gradient is a circle of radius ry; stretching x by rx / ry makes it the ellipse. The clip
  // is set before this, while the units are still building-local points.
  painter.scale(rx / ry, 1);
  painter.fillRect(QRectF(-2 * ry, -2 * ry, 4 * ry, 4 * ry), gradient);
  painter.restore();
}

std::vector<int> MapPainter::papers() const {
  std::vector<int> shown;
  // The start heights are scattered, so the result can skip a number: k = 0 to 3 give 131, 228,
  // 325 and 162, and a body 300 high drops only k = 2.
  for (int k = 0; k < MapMotion::paperCandidates(busy); ++k)
    if ((97 * k) % 260 + 131 < bodyHeight()) shown.push_back(k);
  return shown;
}

void MapPainter::meter(QPainter& painter) const {
  const std::string label = L10n::trc("meter", "열기");
  const QFont font = ArtFonts::font(ArtFonts::Design::standard, ArtFonts::Weight::bold, 8);
  const QSizeF measured =
      QFontMetricsF(font)
          .boundingRect(QRectF(0, 0, 60, 20), Qt::TextSingleLine, QString::fromStdString(label))
          .size();
  drawTextLine(painter, label, font, Colour::srgb(ink),
               QRectF(84, 45 - measured.height() / 2, measured.width(), measured.height()),
               Qt::AlignLeft | Qt::AlignVCenter);

  const double x0 = 84 + measured.width() + 3;
  // The bar takes what the label leaves and ends at x 166: a label 20 wide gives x0 = 107 and w =
  // 59. A label wider than 69 leaves the bar its minimum of 10, which then passes 166.
  const double w = std::max(82 - measured.width() - 3, 10.0);
  const auto count = counts.find(CorvelPlace::workshop);
  // Four per row fills the bar: 6 in 2 rows is 6 / 8 = 0.75. A missing count reads as 0, a larger
  // one stops at full, and the inner maximum avoids dividing by zero rows.
  const double filled =
      std::clamp((count == counts.end() ? 0 : count->second) / std::max(rows * 4.0, 1.0), 0.0, 1.0);
  const QRectF bar(x0, 41.4, w, 7.2);
  painter.save();
  painter.setClipPath(MapShapes::rounded(bar, 4), Qt::IntersectClip);
  painter.fillRect(bar, Qt::white);
  painter.fillRect(QRectF(x0, 41.4, filled * w, 7.2), Colour::srgb(MapMotion::meterColour(busy)));
  painter.restore();
  // Inset by 0.6, half the stroke, so the outline's outer edge meets the bar's. It comes after the
  // restore, or the clip would still apply.
  painter.strokePath(MapShapes::rounded({x0 + 0.6, 42, w - 1.2, 6}, 4),
                     flatPen(Colour::srgb(ink), 1.2));
}
