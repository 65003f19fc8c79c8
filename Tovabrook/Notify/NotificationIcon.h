#pragma once

#include <optional>

#include <QDBusArgument>
#include <QImage>

// How a notification shows the app's icon: always by the name of its desktop entry's icon, and
// where the icon theme has no such icon, as on a run from the build tree, by the picture too.
namespace NotificationIcon {

inline constexpr int picturePixels = 64;

// The 64-pixel picture, unless the desktop's icon theme has the app's icon.
std::optional<QImage> pictureUnlessThemed();

// The picture as Notify's "image-data" hint takes it (iiibiiay): width, height, row stride,
// alpha, 8 bits a sample, 4 channels, then the rows of straight RGBA bytes.
QDBusArgument imageData(const QImage& picture);

}  // namespace NotificationIcon
