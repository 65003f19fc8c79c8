#pragma once

#include <cstdint>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>

#include "Platform/SettingsPortal.h"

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

 private:
  void take(const QVariant& value);

  SettingsPortal portal_;
  std::optional<std::uint32_t> colorScheme_;
};
