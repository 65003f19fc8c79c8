#pragma once

#include <cstdint>
#include <optional>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <QString>

// The desktop's light or dark preference, "color-scheme" of "org.freedesktop.appearance", read
// from the settings portal once and then followed as the portal announces changes. Unknown
// without a bus, a portal or an answer of the expected type. Main thread only.
class AppearancePortal : public QObject {
  Q_OBJECT

 public:
  explicit AppearancePortal(std::optional<QDBusConnection> sessionBus, QObject* parent = nullptr);

  // 0 no preference, 1 prefers dark, 2 prefers light.
  std::optional<std::uint32_t> colorScheme() const { return colorScheme_; }

 signals:
  void colorSchemeChanged();

 private slots:
  void onSettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

 private:
  void take(const QVariant& value);

  std::optional<std::uint32_t> colorScheme_;
  // A change announced before the first read's answer makes that answer stale.
  bool heardChange_ = false;
};
