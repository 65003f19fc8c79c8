/*
 * Makes the band by drawing the content seventeen times into one layer, in place and shifted
 * sixteen ways, and whitening the result, then draws the content itself over it; `content` must
 * therefore draw the same on each call.
 */
#include "Paint/Sticker.h"

#include <array>
#include <cmath>
#include <numbers>

#include <QPointF>

#include "Paint/ShadowLayer.h"
#include "Palette/Palette.h"

namespace Sticker {
namespace {

// Sixteen directions round the circle, a sixteenth of a turn apart.
const std::array<QPointF, 16>& directions() {
  static const std::array<QPointF, 16> made = [] {
    std::array<QPointF, 16> unit;
    for (std::size_t j = 0; j < unit.size(); ++j) {
      const double angle = static_cast<double>(j) * std::numbers::pi / 8;
      unit[j] = {std::cos(angle), std::sin(angle)};
    }
    return unit;
  }();
  return made;
}

}  // namespace

void paint(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& content,
           double outline, bool shadow) {
  const QRectF banded = bounds.adjusted(-outline, -outline, outline, outline);
  // The content in place and pushed out in each direction, flattened, then turned white.
  const auto band = [&](QPainter& layer) {
    content(layer);
    for (const QPointF& direction : directions()) {
      layer.save();
      // An edge facing midway between two directions moves out by outline × cos(π/16), about 4.41
      // for 4.5.
      layer.translate(direction * outline);
      content(layer);
      layer.restore();
    }
    // Back to the layer's own pixels, so that the rectangle covers it whole; SourceIn then keeps
    // the alpha drawn so far and replaces just the colour, leaving soft edges soft.
    layer.resetTransform();
    layer.setCompositionMode(QPainter::CompositionMode_SourceIn);
    layer.fillRect(QRect(0, 0, layer.device()->width(), layer.device()->height()), Qt::white);
  };
  if (shadow) {
    ShadowLayer::paint(painter, banded, band, Palette::stickerShadow(),
                       Palette::stickerShadowRadius, {0, Palette::stickerShadowY});
  } else {
    // One device pixel of padding leaves room for antialiased edges.
    DeviceGroup::render(painter, banded, 1, band).drawOn(painter);
  }
  content(painter);
}

void sticker(QPainter& painter, const QRectF& bounds, const DeviceGroup::Operations& content,
             Surface surface) {
  paint(painter, bounds, content, Palette::stickerOutline, surface == Surface::blended);
}

}  // namespace Sticker
