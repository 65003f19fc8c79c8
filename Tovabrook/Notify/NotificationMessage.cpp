/*
 * Builds a notification as plain values, then lays them out as Notify's arguments. `make` fits the
 * content to the server's capabilities; `notifyArguments` encodes the picture and adds the id to
 * replace.
 */
#include "Notify/NotificationMessage.h"

#include <utility>

#include "Notify/NotificationIcon.h"

namespace {

QString qText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The server never lets the notification expire by itself.
constexpr std::int32_t untilClosed = -1;

}  // namespace

NotificationMessage NotificationMessage::make(const std::string& title,
                                              const std::optional<std::string>& detail,
                                              const QStringList& capabilities,
                                              const Localizer& localizer,
                                              std::optional<QImage> picture) {
  NotificationMessage message;
  message.summary = qText(title);
  if (detail && !detail->empty()) {
    message.body = qText(localizer.lookup(*detail));
    // Escaping follows the lookup, so the lookup gets the text as it was written.
    if (capabilities.contains("body-markup")) message.body = escapedMarkup(message.body);
  }
  if (capabilities.contains("actions"))
    message.actions = {qText(defaultAction), qText(localizer.tr("열기"))};
  message.hints = {{"desktop-entry", qText(desktopEntry)}, {"sound-name", qText(soundName)}};
  message.picture = std::move(picture);
  return message;
}

// Qt marshals by the type inside each variant, so the id goes as an unsigned and the timeout as a
// signed 32-bit integer.
QVariantList NotificationMessage::notifyArguments(std::uint32_t replacesID) const {
  QVariantMap sentHints = hints;
  if (picture)
    sentHints.insert("image-data", QVariant::fromValue(NotificationIcon::imageData(*picture)));
  return {qText(appName),
          QVariant::fromValue(static_cast<uint>(replacesID)),
          qText(iconName),
          summary,
          body,
          actions,
          sentHints,
          QVariant::fromValue(untilClosed)};
}

// One pass over the source, so the `&` of an added entity is not escaped again: `a<b` becomes
// `a&lt;b`.
QString NotificationMessage::escapedMarkup(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    if (c == u'&')
      escaped += "&amp;";
    else if (c == u'<')
      escaped += "&lt;";
    else if (c == u'>')
      escaped += "&gt;";
    else
      escaped += c;
  }
  return escaped;
}
