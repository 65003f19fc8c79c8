/*
 * Derives one yes or no from two desktop settings. The first reads and the later announcements
 * both end in take, which stores the setting, applies reduces to the pair and signals only when
 * the result differs.
 */
#include "Platform/ReduceMotion.h"

namespace {

constexpr const char* appearance = "org.freedesktop.appearance";
constexpr const char* reducedMotionKey = "reduced-motion";
constexpr const char* gnomeInterface = "org.gnome.desktop.interface";
constexpr const char* enableAnimationsKey = "enable-animations";

}  // namespace

ReduceMotion::ReduceMotion(std::optional<QDBusConnection> sessionBus, QObject* parent)
    : QObject(parent), portal_(std::move(sessionBus)) {
  connect(&portal_, &SettingsPortal::settingChanged, this, &ReduceMotion::take);
  // Both at once: the rule needs the second only when the first is missing, and waiting for
  // one before asking the other would double the wait at start.
  for (const auto& [space, key] :
       {std::pair{appearance, reducedMotionKey}, std::pair{gnomeInterface, enableAnimationsKey}}) {
    portal_.read(space, key, [this, space, key](const std::optional<QVariant>& value) {
      // A read without an answer leaves the setting missing, as it began.
      if (value) take(space, key, *value);
    });
  }
}

bool ReduceMotion::reduces(std::optional<std::uint32_t> reducedMotion,
                           std::optional<bool> enableAnimations) {
  // A present reduced-motion wins even when it asks for nothing: 0 with animations switched off
  // gives false.
  if (reducedMotion) return *reducedMotion == 1;
  if (enableAnimations) return !*enableAnimations;
  return false;
}

void ReduceMotion::take(const QString& space, const QString& key, const QVariant& value) {
  if (space == appearance && key == reducedMotionKey) {
    // A value of another type counts as missing and is not converted: a string "1" would clear the
    // setting and leave the choice to GNOME's key.
    reducedMotion_ = value.metaType() == QMetaType::fromType<uint>() ? std::optional(value.toUInt())
                                                                     : std::nullopt;
  } else if (space == gnomeInterface && key == enableAnimationsKey) {
    enableAnimations_ = value.metaType() == QMetaType::fromType<bool>()
                            ? std::optional(value.toBool())
                            : std::nullopt;
  } else {
    return;
  }
  const bool reduce = reduces(reducedMotion_, enableAnimations_);
  if (reduce == value_) return;
  value_ = reduce;
  emit changed(reduce);
}
