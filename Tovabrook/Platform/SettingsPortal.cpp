/*
 * Reads desktop settings over the session bus and passes on their announced changes. The two
 * routes meet in changes_: a read notes the setting's count when it is sent and compares it when
 * the reply comes. Values from both are unwrapped before they leave.
 */
#include "Platform/SettingsPortal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace {

constexpr const char* portal = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";

}  // namespace

SettingsPortal::SettingsPortal(std::optional<QDBusConnection> sessionBus, QObject* parent)
    : QObject(parent) {
  // bus_ stays empty here, which is what read tests for.
  if (!sessionBus || !sessionBus->isConnected()) return;
  bus_ = std::move(sessionBus);
  bus_->connect(portal, portalPath, settingsInterface, "SettingChanged", this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void SettingsPortal::read(const QString& space, const QString& key, Answer answered) {
  if (!bus_) {
    // Later, as with a portal, so that callers see one order either way.
    QTimer::singleShot(0, this, [answered = std::move(answered)] { answered(std::nullopt); });
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(portal, portalPath, settingsInterface, "Read");
  call << space << key;
  const std::pair setting{space, key};
  const int changesBefore = changes_[setting];
  auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(call, readTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, setting, changesBefore,
           answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
            // The watcher is the sender of the running signal, so it must not be deleted before
            // that returns.
            finished->deleteLater();
            // Sent at count 0, with one announcement before the reply, the read finds 1 and drops
            // its answer.
            if (changes_[setting] != changesBefore) return;
            const QDBusMessage reply = finished->reply();
            // Errors and timeouts also finish the call, but with a message of another type.
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
              answered(std::nullopt);
              return;
            }
            answered(unwrapped(reply.arguments().front()));
          });
}

QVariant SettingsPortal::unwrapped(QVariant value) {
  // Peels layer by layer, so a doubly wrapped value takes two rounds and a plain one none.
  while (value.metaType() == QMetaType::fromType<QDBusVariant>())
    value = qvariant_cast<QDBusVariant>(value).variant();
  return value;
}

void SettingsPortal::onSettingChanged(const QString& space, const QString& key,
                                      const QDBusVariant& value) {
  // Counted before the emit, so that a read started by a listener begins with the new count and
  // keeps its answer.
  ++changes_[{space, key}];
  emit settingChanged(space, key, unwrapped(value.variant()));
}
