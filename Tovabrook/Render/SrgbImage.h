#pragma once

#include <optional>

#include <QImage>

namespace Marketing {

// The image scaled to `width` pixels, its height in proportion (halves rounded away from zero),
// opaque in sRGB: whatever it leaves transparent comes out white. None for an image with no
// pixels, a width below one, or a bitmap that cannot be made.
std::optional<QImage> srgb(const QImage& image, int width);

}  // namespace Marketing
