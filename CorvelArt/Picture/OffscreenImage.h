#pragma once

#include <concepts>
#include <optional>

#include <QImage>
#include <QPainter>
#include <QSizeF>

#include "Motion/ArtEnvironment.h"

// A drawing that knows its own size and paints itself at the painter's origin, steered by the
// art environment when it animates.
template <typename Item>
concept PainterValue = requires(const Item& item) {
  { item.size() } -> std::convertible_to<QSizeF>;
}
&&(
    requires(const Item& item, QPainter& painter, const ArtEnvironment& environment) {
      item.paint(painter, environment);
    } ||
    requires(const Item& item, QPainter& painter) { item.paint(painter); });

// The one way a picture is made off screen: a transparent premultiplied image of the picture's
// size in points times the scale, rounded up, at that device pixel ratio.
namespace OffscreenImage {

// Nothing painted yet; none when the size is empty or the image cannot be allocated.
std::optional<QImage> blank(QSizeF size, double scale);

// The item painted at its own size.
template <PainterValue Item>
std::optional<QImage> of(const Item& item, double scale, const ArtEnvironment& environment = {}) {
  auto image = blank(QSizeF(item.size()), scale);
  if (!image) return std::nullopt;
  QPainter painter(&*image);
  if constexpr (requires(QPainter & p) { item.paint(p, environment); })
    item.paint(painter, environment);
  else
    item.paint(painter);
  painter.end();
  return image;
}

}  // namespace OffscreenImage
