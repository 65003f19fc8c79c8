/*
 * Subscribes to the portal's SettingChanged signal and asks once, without blocking, for the
 * present value. Both paths meet in take, which unwraps the variant, stores the number and emits
 * colorSchemeChanged only when it differs from the stored one. Without a connected bus neither is
 * set up and the value stays empty.
 */
#include "Tray/AppearancePortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

constexpr const char* portal = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* appearance = "org.freedesktop.appearance";
constexpr const char* colorSchemeKey = "color-scheme";

// Read answers a variant inside a variant; ReadOne and the change signal, a single one.
QVariant unwrapped(QVariant value) {
  // A loop rather than a single step, so one wrapper or two both end at the plain value.
  while (value.metaType() == QMetaType::fromType<QDBusVariant>())
    value = qvariant_cast<QDBusVariant>(value).variant();
  return value;
}

}  // namespace

AppearancePortal::AppearancePortal(std::optional<QDBusConnection> sessionBus, QObject* parent)
    : QObject(parent) {
  if (!sessionBus || !sessionBus->isConnected()) return;
  // Subscribed before the read is sent, so a change between the two is not missed.
  sessionBus->connect(portal, portalPath, settingsInterface, "SettingChanged", this,
                      SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  QDBusMessage read = QDBusMessage::createMethodCall(portal, portalPath, settingsInterface, "Read");
  read << QString(appearance) << QString(colorSchemeKey);
  auto* watcher = new QDBusPendingCallWatcher(sessionBus->asyncCall(read), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    // An error reply, as when no portal answers, leaves the value as it was.
    if (heardChange_ || reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
      return;
    take(reply.arguments().front());
  });
}

void AppearancePortal::onSettingChanged(const QString& space, const QString& key,
                                        const QDBusVariant& value) {
  if (space != appearance || key != colorSchemeKey) return;
  heardChange_ = true;
  take(value.variant());
}

void AppearancePortal::take(const QVariant& value) {
  const QVariant scheme = unwrapped(value);
  std::optional<std::uint32_t> read;
  // Any type but uint leaves read empty, which turns a known value back to unknown.
  if (scheme.metaType() == QMetaType::fromType<uint>()) read = scheme.toUInt();
  if (read == colorScheme_) return;
  colorScheme_ = read;
  emit colorSchemeChanged();
}
