#pragma once

#include <cstdint>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariant>

#include "Platform/SettingsPortal.h"

// The desktop's wish for less motion, from the settings portal: its own "reduced-motion" of
// "org.freedesktop.appearance" when it has one, else GNOME's "enable-animations" through the same
// portal, else no wish. Read at start and followed as the portal announces changes; false until
// an answer comes, and for good without a bus. Main thread only.
class ReduceMotion : public QObject {
  Q_OBJECT

 public:
  explicit ReduceMotion(std::optional<QDBusConnection> sessionBus, QObject* parent = nullptr);

  bool value() const { return value_; }

  // The rule over what the portal said of each key, nothing where it said nothing usable:
  // "reduced-motion" 1 reduces, any other number does not; without it, animations switched off
  // reduce; without either, nothing is reduced.
  static bool reduces(std::optional<std::uint32_t> reducedMotion,
                      std::optional<bool> enableAnimations);

 signals:
  void changed(bool reduce);

 private:
  void take(const QString& space, const QString& key, const QVariant& value);

  SettingsPortal portal_;
  std::optional<std::uint32_t> reducedMotion_;
  std::optional<bool> enableAnimations_;
  bool value_ = false;
};
