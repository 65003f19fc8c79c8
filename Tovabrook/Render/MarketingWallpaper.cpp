/*
 * Paints a diagonal four-colour gradient over the frame and then four round glows on top. The
 * glows are kept as fractions and turned into circles for the given frame, so the same arrangement
 * fits any size.
 */
#include "Render/MarketingWallpaper.h"

#include <algorithm>
#include <array>

#include <QLinearGradient>
#include <QRadialGradient>

namespace {

struct BlobShare {
  QRgb colour;
  double opacity;
  // Of the larger side.
  double diameter;
  // Of the width and the height.
  double centreX;
  double centreY;
};

constexpr std::array<BlobShare, 4> shares{
    BlobShare{0xFFF4C9, 0.85, 0.55, 0.12, 0.20},
    BlobShare{0xFFC8DD, 0.55, 0.50, 0.86, 0.12},
    BlobShare{0xC9F0E4, 0.60, 0.50, 0.78, 0.95},
    BlobShare{0xE3D4FF, 0.55, 0.45, 0.20, 0.92},
};

QColor atOpacity(QRgb rgb, double opacity) {
  // QColor built from a QRgb ignores the alpha byte and is opaque, so six-digit colours work here
  // and the opacity is set apart.
  QColor colour(rgb);
  colour.setAlphaF(static_cast<float>(opacity));
  return colour;
}

}  // namespace

std::array<MarketingWallpaper::Blob, 4> MarketingWallpaper::blobs(QSizeF frame) {
  const double w = frame.width(), h = frame.height();
  const double m = std::max(w, h);
  std::array<Blob, 4> placed;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const BlobShare& share = shares[i];
    const double diameter = share.diameter * m;
    // The centre less half the diameter gives the corner. On 1440 × 900 the first blob is 0.55 of
    // 1440, or 792, across and centred at 172.8, 180, so it starts at -223.2, -216, outside the
    // frame.
    placed[i] = {QRectF(share.centreX * w - diameter / 2, share.centreY * h - diameter / 2,
                        diameter, diameter),
                 atOpacity(share.colour, share.opacity)};
  }
  return placed;
}

void MarketingWallpaper::paint(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Corner to corner in the frame's own unit square, so the bands run parallel to the other
  // diagonal on any shape of frame.
  QLinearGradient wash(0, 0, 1, 1);
  wash.setCoordinateMode(QGradient::ObjectBoundingMode);
  const std::array<QRgb, 4> stops{0xFFE6D6, 0xF8D9EA, 0xDCDCFF, 0xCFE9FB};
  // Spreads the stops evenly at 0, 1/3, 2/3 and 1; without the cast, integer division would put
  // all but the last at 0.
  for (std::size_t i = 0; i < stops.size(); ++i)
    wash.setColorAt(static_cast<double>(i) / (stops.size() - 1), QColor(stops[i]));
  painter.fillRect(QRectF(QPointF(), frame), wash);

  // Without this the painter's current pen would outline every circle.
  painter.setPen(Qt::NoPen);
  for (const Blob& blob : blobs(frame)) {
    QRadialGradient glow(blob.circle.center(), blob.circle.width() / 2);
    // The same colour at alpha 0 ends the glow exactly at the circle's edge, so no rim shows.
    QColor clear = blob.colour;
    clear.setAlpha(0);
    glow.setColorAt(0, blob.colour);
    glow.setColorAt(1, clear);
    painter.setBrush(glow);
    painter.drawEllipse(blob.circle);
  }
  painter.restore();
}
