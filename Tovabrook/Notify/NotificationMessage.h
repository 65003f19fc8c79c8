#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "L10n/Localizer.h"

// One notification as org.freedesktop.Notifications takes it, built from values.
struct NotificationMessage {
  static constexpr std::string_view appName = "Tovabrook";
  // The desktop entry the app is installed under, which the server may show and start.
  static constexpr std::string_view desktopEntry = "tovabrook";
  // The icon theme's name of the app's icon, which the desktop entry names too.
  static constexpr std::string_view iconName = "tovabrook";
  static constexpr std::string_view soundName = "message-new-instant";
  static constexpr std::string_view defaultAction = "default";

  QString summary;
  QString body;
  QStringList actions;
  QVariantMap hints;
  // The app's icon, sent as the "image-data" hint, for a desktop whose icon theme lacks it.
  std::optional<QImage> picture;

  // The title as the summary; the detail, looked up, as the body when it is not empty, with
  // `&`, `<` and `>` escaped for a server that reads markup (the agents write these texts); the
  // default action only for a server that has actions; the icon's picture when given.
  static NotificationMessage make(const std::string& title,
                                  const std::optional<std::string>& detail,
                                  const QStringList& capabilities, const Localizer& localizer,
                                  std::optional<QImage> picture = std::nullopt);

  // Notify's arguments, replacing the notification with that server id (0: none).
  QVariantList notifyArguments(std::uint32_t replacesID) const;

  // The text with `&`, `<` and `>` as entities, so that markup shows as written.
  static QString escapedMarkup(const QString& text);

  bool operator==(const NotificationMessage&) const = default;
};
