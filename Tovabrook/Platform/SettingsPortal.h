#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

// The desktop's settings portal, the one reader of the desktop's settings: reads a setting
// asynchronously and follows the changes the portal announces. Without a bus it asks and hears
// nothing. Main thread only.
class SettingsPortal : public QObject {
  Q_OBJECT

 public:
  using Answer = std::function<void(std::optional<QVariant> value)>;

  // How long a read waits for the portal, which may have to be started first.
  static constexpr int readTimeoutMs = 2000;

  explicit SettingsPortal(std::optional<QDBusConnection> sessionBus, QObject* parent = nullptr);

  // Asks for the setting; `answered` runs once, later, with its value out of its variants, or
  // with nothing when there is no bus, no portal, an error, no reply in time or not one value.
  // When a change of the setting is announced first, the answer is dropped unheard: the
  // announced value is the newer one.
  void read(const QString& space, const QString& key, Answer answered);

  // A value out of the variants that wrap it: Read answers one inside another, ReadOne and the
  // change signal a single one.
  static QVariant unwrapped(QVariant value);

 signals:
  void settingChanged(const QString& space, const QString& key, const QVariant& value);

 private slots:
  void onSettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

 private:
  std::optional<QDBusConnection> bus_;
  // How many changes of each setting were announced, so that a read can tell it went stale.
  std::map<std::pair<QString, QString>, int> changes_;
};
