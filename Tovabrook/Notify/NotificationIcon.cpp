/*
 * Decides whether the icon's pixels must travel with a notification, and packs them into the D-Bus
 * structure.
 */
#include "Notify/NotificationIcon.h"

#include <string_view>

#include <QByteArray>
#include <QIcon>
#include <QString>

#include "Art/AppWindowIcon.h"
#include "Notify/NotificationMessage.h"

namespace NotificationIcon {

std::optional<QImage> pictureUnlessThemed() {
  const std::string_view name = NotificationMessage::iconName;
  if (QIcon::hasThemeIcon(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))))
    return std::nullopt;
  return AppWindowIcon::picture(picturePixels);
}

QDBusArgument imageData(const QImage& picture) {
  // The fields below promise alpha and four 8-bit channels, so other formats are converted first.
  // A picture 64 pixels wide then has rows of 256 bytes.
  const QImage straight = picture.convertToFormat(QImage::Format_RGBA8888);
  QDBusArgument data;
  data.beginStructure();
  data << straight.width() << straight.height() << static_cast<int>(straight.bytesPerLine()) << true
       << 8 << 4
       << QByteArray(reinterpret_cast<const char*>(straight.constBits()),
                     static_cast<qsizetype>(straight.sizeInBytes()));
  data.endStructure();
  return data;
}

}  // namespace NotificationIcon
